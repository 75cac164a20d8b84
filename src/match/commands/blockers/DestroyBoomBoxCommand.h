#pragma once
// A hit on a boom box; a finished one blasts its neighbours. Destroy list.

#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class DestroyBoomBoxCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyBoomBoxCommand)
public:
    DestroyBoomBoxCommand(int index, int matchCount, int originLevel, int duration);

    int matchCount = 0;
    int originLevel = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
