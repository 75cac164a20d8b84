#pragma once
// A hit on a baby elephant. Destroy list.

#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class DestroyBabyElephantCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyBabyElephantCommand)
public:
    DestroyBabyElephantCommand(int index, int matchCount, int originLevel, int duration);

    int matchCount = 0;
    int originLevel = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
