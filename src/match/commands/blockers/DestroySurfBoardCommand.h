#pragma once
// A hit on a 2x2 surf board (the caller lowers its goal). Destroy list.

#include "match/commands/blockers/BlockerHitCommand.h"

namespace Orvik::Match
{

class DestroySurfBoardCommand final : public BlockerHitCommand
{
    ORVIK_COMMAND(DestroySurfBoardCommand)
public:
    DestroySurfBoardCommand(int index, int matchCount, int originLevel, int duration);

protected:
    void OnEnd(BoardContext& context, ItemData& item) override;
};

} // namespace Orvik::Match
