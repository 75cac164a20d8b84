#pragma once
// A hit on a 2x2 surf board (the caller lowers its goal). Destroy list.

#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class DestroySurfBoardCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroySurfBoardCommand)
public:
    DestroySurfBoardCommand(int index, int matchCount, int originLevel, int duration);

    int matchCount = 0;
    int originLevel = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
