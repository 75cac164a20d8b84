#pragma once
// A hit on a crab. Destroy list.

#include "match/commands/blockers/BlockerHitCommand.h"

namespace Orvik::Match
{

class DestroyCrabCommand final : public BlockerHitCommand
{
    ORVIK_COMMAND(DestroyCrabCommand)
public:
    DestroyCrabCommand(int index, int matchCount, int originLevel, int duration);

protected:
    void OnStart(BoardContext& context, ItemData& item) override;
    void OnEnd(BoardContext& context, ItemData& item) override;
};

} // namespace Orvik::Match
