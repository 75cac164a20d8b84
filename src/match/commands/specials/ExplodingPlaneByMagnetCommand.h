#pragma once
// A plane made by a magnet combination: it takes off at once, without hitting its
// neighbours, and flies to the target the plane-target registry gives it. No
// countdown. Exploding list.

#include "match/commands/CommandBase.h"
#include "match/commands/specials/PlaneHoming.h"

namespace Orvik::Match
{

class ExplodingPlaneByMagnetCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingPlaneByMagnetCommand)
public:
    using InnerState = PlaneHoming::InnerState;
    static constexpr int MaxFlightSteps = PlaneHoming::MaxFlightSteps;

    // itemIndex2 is not used; callers pass -1.
    ExplodingPlaneByMagnetCommand(int itemIndex1, int itemIndex2);

    int itemIndex1 = -1;
    int playSound = 0;
    int go = 0;
    PlaneHoming homing; // no wait before take off; retargets only in the middle of a leg

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
