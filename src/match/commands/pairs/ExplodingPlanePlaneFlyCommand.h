#pragma once
// One of the three planes of a plane pair: flies and hits like the single plane,
// without the take-off hit. No countdown. Exploding list.

#include "match/commands/CommandBase.h"
#include "match/commands/specials/PlaneHoming.h"

namespace Orvik::Match
{

class ExplodingPlanePlaneFlyCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingPlanePlaneFlyCommand)
public:
    ExplodingPlanePlaneFlyCommand(int itemIndex, int planeIndex);

    int planeIndex = 0;
    bool isCreateView = false;
    int go = 0;
    PlaneHoming homing;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
