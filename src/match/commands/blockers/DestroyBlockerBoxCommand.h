#pragma once
// A hit on a box or a colour box. Destroy list.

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
