#include "match/commands/specials/ExplodingPlaneByMagnetCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"
#include "platform/core/Log.h"

#include <cmath>

namespace Orvik::Match
{

using Constant::ExploderType;

ExplodingPlaneByMagnetCommand::ExplodingPlaneByMagnetCommand(int index1, int) : CommandBase(index1), itemIndex1(index1)
{
}

Vector3 ExplodingPlaneByMagnetCommand::TargetCentre() const
{
    if (!PlaneTargetItem) return targetPos;
    const float row = static_cast<float>(PlaneTargetItem->Coord().x);
    const float col = static_cast<float>(PlaneTargetItem->Coord().y);
    Vector3 point = CommandUtil::CellPos(row, col);
    if (PlaneTargetItem->IsBigGridBlocker()) point = CommandUtil::CellPos(row + 0.5f, col + 0.5f);
    if (PlaneTargetItem->IsThreeMult3Blocker()) point = CommandUtil::CellPos(row + 1.0f, col + 1.0f);
    return point;
}

void ExplodingPlaneByMagnetCommand::UpdateRunningInnerState(BoardContext& context)
{
    switch (runningInnerState)
    {
    case InnerState::Start:
        ++time;
        if (!hasDestroy)
        {
            hasDestroy = true;
            targetIndex = context.GetTargetItem(Self(), false, ExploderType::None);
            PlaneTargetItem = context.GetItem(targetIndex);
        }
        if (!context.CheckHasTarget(Self())) runningInnerState = InnerState::ReFly;
        return;
    case InnerState::Flying:
        ++time;
        if (!context.CheckHasTarget(Self())) runningInnerState = InnerState::ReFly;
        return;
    case InnerState::ReFly: CheckFlyAgain(context); return;
    case InnerState::Success: NextStatus(CommandStatus::End); return;
    }
}

void ExplodingPlaneByMagnetCommand::CheckFlyAgain(BoardContext& context)
{
    const float dx = targetPos.x - flight.position.x, dy = targetPos.y - flight.position.y;
    const float ratio = flight.distanceEnd > 0.0f ? std::sqrt(dx * dx + dy * dy) / flight.distanceEnd : 1.0f;
    // Only in the middle of a leg: early or late the plane keeps its target.
    if (tryCount <= 3 && ratio > 0.05f && ratio <= 0.6f)
    {
        ++tryCount;
        context.TargetTryAgain(Self(), false, ExploderType::None);
        flight.Retarget(0.17f);
    }
    runningInnerState = InnerState::Flying;
}

void ExplodingPlaneByMagnetCommand::Flying(BoardContext& context)
{
    const int idx = context.GetPlaneTargetItemIndex(Self(), false, ExploderType::None);
    if (idx != -1 && tryCount <= 4) PlaneTargetItem = context.GetItem(idx);
    targetPos = TargetCentre();
    bool arrived = flight.Step(targetPos);
    if (!arrived && ++flightSteps >= MaxFlightSteps)
    {
        Platform::Log::Warning("plane flight of cell {0} did not arrive after {1} steps; landing on its target",
                               itemIndex1, flightSteps);
        flight.position = targetPos;
        arrived = true;
    }
    CommandView::Get().PlaneMove(go, flight.position, flight.orientation, flight.scale);
    if (arrived)
    {
        isPlay = true;
        CommandView::Get().PlayExplode2(TargetCentre(), 1.67f);
        runningInnerState = InnerState::Success;
    }
}

void ExplodingPlaneByMagnetCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        CommandUtil::PlaySound(56);
        playSound = CommandUtil::PlaySound(57, 1.0f, true);
        if (ItemData* item = context.GetItem(itemIndex1)) item->AddStatus(ItemStatusType::Destroy);
        ExplodingSystem::TryExplodeExploder(context, itemIndex1, -1, -1, false);
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::Running)
        UpdateRunningInnerState(context);
    else if (status == CommandStatus::End)
    {
        if (PlaneTargetItem)
        {
            const int idx = PlaneTargetItem->Index();
            const int n = context.CheckActivityNeedChessType(*PlaneTargetItem);
            ExplodingSystem::TryExplodeItem(context, idx, nullptr, std::make_shared<CommandBase>(), 1, 0, -1);
            ExplodingSystem::CheckSendActivityCollect(context, idx, n, idx, this);
        }
        CommandView::Get().StopSound(playSound);
        CommandUtil::PlaySound(58);
        context.RemovePlaneCommand(Self());
        NextStatus(CommandStatus::Destroy);
    }
}

void ExplodingPlaneByMagnetCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        const Vector3 position = CommandUtil::CellPos(itemIndex1);
        flight.position = position;
        go = CommandView::NextHandle();
        CommandView::Get().PlaneStart(go, position);
        CommandView::Get().PlayExplode2(position, 2.0f);
    }
    else if (status == CommandStatus::Running)
    {
        if (runningInnerState == InnerState::Start || runningInnerState == InnerState::Flying)
            Flying(context);
        else if (runningInnerState == InnerState::Success && !isPlay)
        {
            isPlay = true;
            CommandView::Get().PlayExplode2(TargetCentre(), 1.67f);
        }
    }
    else if (status == CommandStatus::End && go != 0)
        CommandView::Get().PlaneEnd(go);
}

} // namespace Orvik::Match
