#pragma once
// The phases of a homing plane shared by the plane combinations: the wait before take
// off, the target choice, the retargets and the flight steps (PlaneFlight). The owner
// command passes itself for the registry calls.

#include "config/Constant.h"
#include "match/commands/specials/PlaneFlight.h"
#include "match/model/BoardCommand.h"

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
    bool Update(BoardContext& context, const CommandPtr& self);
    // One flight step (view step while Running, phase Start or Flying, past the wait).
    void Fly(BoardContext& context, const CommandPtr& self, int go);
    bool CanStartFly() const { return time > 5; }
    Vector3 TargetCentre() const;
    int TargetIndex() const;

    bool hasCheckAround = false;
    Constant::ExploderType exploderType = Constant::ExploderType::None;
    int maxTries = 4; // retargets allowed; -1: no limit
    bool readTargetOnRetarget = false;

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
};

} // namespace Orvik::Match
