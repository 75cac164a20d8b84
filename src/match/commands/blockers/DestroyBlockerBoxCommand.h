#pragma once
// A hit on a box or a colour box. Destroy list.

#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class DestroyBlockerBoxCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyBlockerBoxCommand)
public:
    DestroyBlockerBoxCommand(int index, int matchCount, int originLevel, int duration);

    int matchCount = 0;
    int originLevel = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
