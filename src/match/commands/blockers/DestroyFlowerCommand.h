#pragma once
// A hit on a flower; a finished one spreads grass onto its 3x3 square and is emptied
// some frames later. Destroy list.

#include "match/commands/CommandBase.h"

#include <vector>

namespace Orvik::Match
{

class DestroyFlowerCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyFlowerCommand)
public:
    DestroyFlowerCommand(int index, int matchCount, int originLevel, int duration);

    int matchCount = 0;
    int originLevel = 0;
    std::vector<int> changeList;
    int frame = 0;
    int cleanDataFrame = 10;

    static bool CanChangeGrass(BoardContext& board, int row, int col);
    void CheckChangeGrass(BoardContext& board);

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
