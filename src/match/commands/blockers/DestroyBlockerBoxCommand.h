#pragma once
// A hit on a levelled blocker that has no command of its own (a box, a colour box, a plain
// kind); its last hit counts towards the goal of the kind's row. Destroy list.

#include "match/commands/blockers/BlockerHitCommand.h"

namespace Orvik::Match
{

class DestroyBlockerBoxCommand final : public BlockerHitCommand
{
    ORVIK_COMMAND(DestroyBlockerBoxCommand)
public:
    DestroyBlockerBoxCommand(int index, int matchCount, int originLevel, int duration);

protected:
    void OnStart(BoardContext& context, ItemData& item) override;
};

} // namespace Orvik::Match
