#pragma once
// A hit on a boom box; a finished one blasts its neighbours. Destroy list.

#include "match/commands/blockers/BlockerHitCommand.h"

namespace Orvik::Match
{

class DestroyBoomBoxCommand final : public BlockerHitCommand
{
    ORVIK_COMMAND(DestroyBoomBoxCommand)
public:
    DestroyBoomBoxCommand(int index, int matchCount, int originLevel, int duration);

protected:
    void OnStart(BoardContext& context, ItemData& item) override;
};

} // namespace Orvik::Match
