#pragma once
// A hit on a mail box (the caller lowers its goal). Destroy list.

#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class DestroyMailBoxCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyMailBoxCommand)
public:
    // count: the goal count the caller computed, handed to the view.
    DestroyMailBoxCommand(int index, int matchCount, int count);

    int currentTargetNum = 0;
    int matchCount = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
