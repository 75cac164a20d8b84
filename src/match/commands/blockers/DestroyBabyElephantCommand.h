/*
 * A blocker hit that counts towards the baby elephant goal and shows its destroy view only on the
 * last hit; the countdown and status steps come from the base class.
 */
#pragma once
// A hit on a baby elephant. Destroy list.

#include "match/commands/blockers/BlockerHitCommand.h"

namespace Orvik::Match
{

class DestroyBabyElephantCommand final : public BlockerHitCommand
{
    ORVIK_COMMAND(DestroyBabyElephantCommand)
public:
    DestroyBabyElephantCommand(int index, int matchCount, int originLevel, int duration);

protected:
    void OnStart(BoardContext& context, ItemData& item) override;
    void OnEnd(BoardContext& context, ItemData& item) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
