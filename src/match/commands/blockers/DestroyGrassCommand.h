#pragma once
// A hit on grass (floor, bottom layer). Destroy list.

#include "match/commands/blockers/FloorHitCommand.h"

namespace Orvik::Match
{

class DestroyGrassCommand final : public FloorHitCommand
{
    ORVIK_COMMAND(DestroyGrassCommand)
public:
    DestroyGrassCommand(int index, int originLevel);

protected:
    void OnStart(BoardContext& context) override;
    void OnEnd(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
