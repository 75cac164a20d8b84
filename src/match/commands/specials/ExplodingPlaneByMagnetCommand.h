#pragma once
// A plane made by a magnet combination: it takes off at once, without hitting its
// neighbours, and flies to the target the plane-target registry gives it. No
// countdown. Exploding list.

#include "match/commands/CommandBase.h"
#include "match/commands/specials/PlaneFlight.h"

namespace Orvik::Match
{

class ItemData;

class ExplodingPlaneByMagnetCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingPlaneByMagnetCommand)
public:
    enum class InnerState : int32_t
    {
        Start = 0,
        Flying = 1,
        ReFly = 2,
        Success = 3,
    };
    static constexpr int MaxFlightSteps = 900;

    // itemIndex2 is not used; callers pass -1.
    ExplodingPlaneByMagnetCommand(int itemIndex1, int itemIndex2);

    bool CanStartFly() const { return true; }

    int itemIndex1 = -1;
    int targetIndex = -1;
    const ItemData* PlaneTargetItem = nullptr;
    bool hasDestroy = false;
    int tryCount = 0;
    InnerState runningInnerState = InnerState::Start;
    int time = 0;
    int playSound = 0;
    int go = 0;
    bool isPlay = false;
    Vector3 targetPos;
    PlaneFlight flight;
    int flightSteps = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    void UpdateRunningInnerState(BoardContext& context);
    void CheckFlyAgain(BoardContext& context);
    void Flying(BoardContext& context);
    Vector3 TargetCentre() const;
};

} // namespace Orvik::Match
