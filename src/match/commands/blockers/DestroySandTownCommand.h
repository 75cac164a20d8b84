#pragma once
// A hit on a 2x2 sand town; a finished one empties its cells and spreads sand of
// level 2 onto the 4x4 square around it. Destroy list.

#include "match/commands/CommandBase.h"

#include <vector>

namespace Orvik::Match
{

class DestroySandTownCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroySandTownCommand)
public:
    DestroySandTownCommand(int index, int matchCount, int originLevel, int duration);

    int matchCount = 0;
    int originLevel = 0;
    int delayFrame = 1;
    std::vector<int> changeList;
    bool isEnd = false;

    void CheckChangeSand(BoardContext& board);

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
