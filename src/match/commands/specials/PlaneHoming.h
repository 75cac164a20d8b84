#pragma once
// The phases of a homing plane shared by every plane command: the wait before take off,
// the target choice, the retargets, the flight steps (PlaneFlight), the arrival blast and
// the hit on the target. The owner command passes itself for the registry calls.

#include "config/Constant.h"
#include "match/commands/specials/PlaneFlight.h"
#include "match/model/BoardCommand.h"

#include <functional>

namespace Orvik::Match
{

class BoardContext;
class ItemData;

class PlaneHoming
{
public:
    enum class InnerState : int32_t
    {
        Start = 0,
        Flying = 1,
        ReFly = 2,
        Success = 3,
    };
    static constexpr int MaxFlightSteps = 900;

    // One logic step while Running; true in the tick in which the target was chosen.
    // onChosen runs right after the choice, before the target is checked again (the
    // single plane hits its neighbours there).
    bool Update(BoardContext& context, const CommandPtr& self, const std::function<void()>& onChosen = {});
    // One flight step (view step while Running, phase Start or Flying, past the wait).
    void Fly(BoardContext& context, const CommandPtr& self, int go);
    // The view step of a plane that shows its own arrival: flies while it may and plays
    // the arrival blast once.
    void FlyAndShowArrival(BoardContext& context, const CommandPtr& self, int go);
    // The hit on the target at the end of the flight, counted for the owner's goal.
    void HitTarget(BoardContext& context, const CommandPtr& source, const IBoardCommand* owner) const;
    bool CanStartFly() const { return time >= takeOffWait; }
    bool HasArrived() const { return runningInnerState == InnerState::Success; }
    // The Running logic step of a plane that ends on arrival: true once it has arrived
    // (the owner then ends), else one Update.
    bool Advance(BoardContext& context, const CommandPtr& self, const std::function<void()>& onChosen = {})
    {
        if (HasArrived()) return true;
        Update(context, self, onChosen);
        return false;
    }
    Vector3 TargetCentre() const;
    int TargetIndex() const;

    bool hasCheckAround = false;
    Constant::ExploderType exploderType = Constant::ExploderType::None;
    int maxTries = 4; // retargets allowed; -1: no limit
    bool readTargetOnRetarget = false;
    int takeOffWait = 6;             // Start frames before the target choice and the first flight step
    bool retargetMidLegOnly = false; // retarget only while 5 to 60 per cent of the leg is left
    int cell = -1;                   // the owner's cell, for the log

    const ItemData* PlaneTargetItem = nullptr;
    bool hasDestroy = false;
    int tryCount = 0;
    InnerState runningInnerState = InnerState::Start;
    int time = 0;
    Vector3 targetPos;
    PlaneFlight flight;
    int flightSteps = 0;
    bool lostTarget = false;
    bool reflyOnLost = false; // the square plane also retargets when its mark is on no cell
    bool isPlay = false;      // the arrival blast was shown

private:
    bool IsMidLeg() const;
};

} // namespace Orvik::Match
