#pragma once
// The plane special: waits five frames, hits its four neighbours, takes off and flies
// to the target the board's plane-target registry gives it (asking again while it
// flies, retargeting at most four times), and hits that cell on arrival. No countdown.
// Exploding list.

#include "match/commands/CommandBase.h"
#include "match/commands/specials/PlaneFlight.h"

#include <vector>

namespace Orvik::Match
{

class ItemData;

class ExplodingPlaneCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingPlaneCommand)
public:
    enum class InnerState : int32_t
    {
        Start = 0,
        Flying = 1,
        ReFly = 2,
        Success = 3,
    };
    // A flight that has not arrived after this many steps lands where it is aimed.
    static constexpr int MaxFlightSteps = 900;

    explicit ExplodingPlaneCommand(int itemIndex1);

    bool CanStartFly() const { return time > 5; }

    int itemIndex1 = -1;
    const ItemData* PlaneTargetItem = nullptr; // the target cell's piece entity (cells keep their entities)
    std::vector<const ItemData*> PlaneBombList;
    bool hasDestroy = false;
    int tryCount = 0;
    InnerState runningInnerState = InnerState::Start;
    int time = 0;
    int playSound = 0;
    int go = 0; // handle of the flying plane view
    bool isPlay = false;
    Vector3 targetPos;
    PlaneFlight flight;
    int flightSteps = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    void CheckPlaneTargetItem(BoardContext& context);
    void checkPlaneBombList(BoardContext& context);
    void PLaneBomb(BoardContext& context);
    void UpdateRunningInnerState(BoardContext& context);
    void CheckFlyAgain(BoardContext& context);
    void Flying(BoardContext& context);
    void TargetPointInput(BoardContext& context);
    Vector3 TargetCentre() const;
    void PlayArrival();
};

} // namespace Orvik::Match
