#pragma once
// The shuffle prop: deals the movable pieces out again in a seeded random order, moves
// them over 40 frames and reports the prop's success at its end. Using-prop list.

#include "match/commands/CommandBase.h"
#include "match/commands/hints/ShuffleMove.h"

#include <vector>

namespace Orvik::Match
{

class UseRefreshCommand final : public CommandBase
{
    ORVIK_COMMAND(UseRefreshCommand)
public:
    UseRefreshCommand();

    void CheckRefreshItemList(BoardContext& context);
    void Refresh(BoardContext& context);

    std::vector<int> itemIndexList;
    bool hasSwap = false;
    float aniTime = 40.0f / 60.0f;
    CellMoves newCoord;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
