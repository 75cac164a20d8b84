#pragma once
// A hit on sand (floor, bottom layer). Destroy list.

#include "match/commands/blockers/FloorHitCommand.h"

namespace Orvik::Match
{

class DestroySandCommand final : public FloorHitCommand
{
    ORVIK_COMMAND(DestroySandCommand)
public:
    DestroySandCommand(int index, int originLevel);

protected:
    void OnStart(BoardContext& context) override;
    void OnEnd(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
