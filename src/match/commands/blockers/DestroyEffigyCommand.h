#pragma once
// A hit on an effigy. Destroy list.

#include "match/commands/blockers/BlockerHitCommand.h"

namespace Orvik::Match
{

class DestroyEffigyCommand final : public BlockerHitCommand
{
    ORVIK_COMMAND(DestroyEffigyCommand)
public:
    DestroyEffigyCommand(int index, int matchCount, int originLevel, int duration);

protected:
    void OnStart(BoardContext& context, ItemData& item) override;
};

} // namespace Orvik::Match
