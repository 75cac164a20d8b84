#pragma once
// A hit on a jewel case; its goal drops at the end. Destroy list.

#include "match/commands/blockers/BlockerHitCommand.h"

namespace Orvik::Match
{

class DestroyJewelCaseCommand final : public BlockerHitCommand
{
    ORVIK_COMMAND(DestroyJewelCaseCommand)
public:
    DestroyJewelCaseCommand(int index, int matchCount, int originLevel, int duration);

protected:
    void OnEnd(BoardContext& context, ItemData& item) override;
};

} // namespace Orvik::Match
