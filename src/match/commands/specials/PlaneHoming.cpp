/*
 * Runs a plane from its wait to its arrival through two separate drivers. Update, the logic side,
 * chooses the target and switches between the flying and retargeting phases; Fly, the view side,
 * moves the plane and sets Success. They share runningInnerState, lostTarget and the target piece,
 * so a retarget asked for by one takes effect in the other. The owner calls HitTarget separately.
 */
#include "match/commands/specials/PlaneHoming.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"
#include "platform/core/Log.h"

#include <cmath>

namespace Orvik::Match
{

Vector3 PlaneHoming::TargetCentre() const
{
    // Without a piece the last known point still serves, so the flight can finish.
    if (!PlaneTargetItem) return targetPos;
    const float row = static_cast<float>(PlaneTargetItem->Coord().x);
    const float col = static_cast<float>(PlaneTargetItem->Coord().y);
    Vector3 point = CommandUtil::CellPos(row, col);
    // Larger blockers are aimed at by their middle: one at row 4, column 2 gives 4.5 and 2.5 here,
    // or 5 and 3 in the next case.
    if (PlaneTargetItem->IsBigGridBlocker()) point = CommandUtil::CellPos(row + 0.5f, col + 0.5f);
    if (PlaneTargetItem->IsThreeMult3Blocker()) point = CommandUtil::CellPos(row + 1.0f, col + 1.0f);
    return point;
}

int PlaneHoming::TargetIndex() const
{
    return PlaneTargetItem ? PlaneTargetItem->Index() : -1;
}

bool PlaneHoming::Update(BoardContext& context, const CommandPtr& self, const std::function<void()>& onChosen)
{
    bool chose = false;
    switch (runningInnerState)
    {
    case InnerState::Start:
        ++time;
        // With a wait of 6 the first five updates return here and the sixth chooses the target.
        if (time < takeOffWait) return false;
        if (!hasDestroy)
        {
            hasDestroy = true;
            PlaneTargetItem = context.GetItem(context.GetTargetItem(self, hasCheckAround, exploderType));
            chose = true;
            if (onChosen) onChosen();
        }
        // While the target holds, the phase simply stays Start, in which flying is allowed too.
        // Flying is entered only by way of ReFly.
        if (!context.CheckHasTarget(self) || (reflyOnLost && lostTarget)) runningInnerState = InnerState::ReFly;
        return chose;
    case InnerState::Flying:
        ++time;
        if (!context.CheckHasTarget(self) || (reflyOnLost && lostTarget)) runningInnerState = InnerState::ReFly;
        return false;
    case InnerState::ReFly:
        // With maxTries 4 the counts 0 to 3 pass, which makes four retargets. A refused retry
        // still returns to Flying below.
        if ((maxTries < 0 || tryCount <= maxTries - 1) && (!retargetMidLegOnly || IsMidLeg()))
        {
            ++tryCount;
            context.TargetTryAgain(self, hasCheckAround, exploderType);
            // Starts a new leg and caps the current speed at 0.17; the plane may accelerate again
            // afterwards.
            flight.Retarget(0.17f);
            if (readTargetOnRetarget)
            {
                const int idx = context.GetPlaneTargetItemIndex(self, false, Constant::ExploderType::None);
                if (idx != -1) PlaneTargetItem = context.GetItem(idx);
            }
        }
        runningInnerState = InnerState::Flying;
        return false;
    case InnerState::Success:
        return false;
    }
    return false;
}

void PlaneHoming::Fly(BoardContext& context, const CommandPtr& self, int go)
{
    const int idx = context.GetPlaneTargetItemIndex(self, false, Constant::ExploderType::None);
    // Update reads this flag in a later logic step when reflyOnLost is set.
    lostTarget = idx == -1;
    // An index of -1 keeps the previous piece, so the plane goes on toward it.
    if (idx != -1 && (maxTries < 0 || tryCount <= maxTries)) PlaneTargetItem = context.GetItem(idx);
    targetPos = TargetCentre();
    bool arrived = flight.Step(targetPos);
    // Only steps without arrival are counted. The limit guarantees an end even if the plane keeps
    // circling its target.
    if (!arrived && ++flightSteps >= MaxFlightSteps)
    {
        Platform::Log::Warning("plane flight of cell {0} did not arrive after {1} steps; landing on its target", cell,
                               flightSteps);
        flight.position = targetPos;
        arrived = true;
    }
    CommandView::Get().PlaneMove(go, flight.position, flight.orientation, flight.scale);
    if (arrived) runningInnerState = InnerState::Success;
}

void PlaneHoming::FlyAndShowArrival(BoardContext& context, const CommandPtr& self, int go)
{
    if ((runningInnerState == InnerState::Start || runningInnerState == InnerState::Flying) && CanStartFly())
        Fly(context, self, go);
    if (runningInnerState == InnerState::Success && !isPlay)
    {
        isPlay = true;
        CommandView::Get().PlayExplode2(TargetCentre(), 1.67f);
    }
}

void PlaneHoming::HitTarget(BoardContext& context, const CommandPtr& source, const IBoardCommand* owner) const
{
    if (!PlaneTargetItem) return;
    const int idx = PlaneTargetItem->Index();
    // Index and count are read before the explosion, which may change the piece they describe.
    const int n = context.CheckActivityNeedChessType(*PlaneTargetItem);
    ExplodingSystem::TryExplodeItem(context, idx, nullptr, source, 1, 0, -1);
    ExplodingSystem::CheckSendActivityCollect(context, idx, n, idx, owner);
}

bool PlaneHoming::IsMidLeg() const
{
    // Early or late in a leg the plane keeps its target.
    const float dx = targetPos.x - flight.position.x, dy = targetPos.y - flight.position.y;
    // On a leg of length 5 the result is true from 3 down to just above 0.25. A leg not yet
    // measured has length -1 and counts as ratio 1, so it gives false.
    const float ratio = flight.distanceEnd > 0.0f ? std::sqrt(dx * dx + dy * dy) / flight.distanceEnd : 1.0f;
    return ratio > 0.05f && ratio <= 0.6f;
}

} // namespace Orvik::Match
