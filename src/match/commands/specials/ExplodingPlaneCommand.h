#pragma once
// The plane special: waits five frames, hits its four neighbours, takes off and flies
// to the target the board's plane-target registry gives it (asking again while it
// flies, retargeting at most four times), and hits that cell on arrival. No countdown.
// Exploding list.

#include "match/commands/CommandBase.h"
#include "match/commands/specials/PlaneHoming.h"

#include <vector>

namespace Orvik::Match
{

class ItemData;

class ExplodingPlaneCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingPlaneCommand)
public:
    using InnerState = PlaneHoming::InnerState;
    // A flight that has not arrived after this many steps lands where it is aimed.
    static constexpr int MaxFlightSteps = PlaneHoming::MaxFlightSteps;

    explicit ExplodingPlaneCommand(int itemIndex1);

    int itemIndex1 = -1;
    std::vector<const ItemData*> PlaneBombList;
    int playSound = 0;
    int go = 0;         // handle of the flying plane view
    PlaneHoming homing; // target (PlaneTargetItem: the target cell's piece entity), retargets, flight

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    void checkPlaneBombList(BoardContext& context);
    void PLaneBomb(BoardContext& context);
};

} // namespace Orvik::Match
