#include "match/commands/specials/ExplodingPlaneCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"
#include "match/model/events/MatchEvents.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::ExploderType;

ExplodingPlaneCommand::ExplodingPlaneCommand(int index) : CommandBase(index), itemIndex1(index) {}

void ExplodingPlaneCommand::CheckPlaneTargetItem(BoardContext& context)
{
    PlaneTargetItem = context.GetItem(context.GetTargetItem(Self(), false, ExploderType::None));
}

void ExplodingPlaneCommand::checkPlaneBombList(BoardContext& context)
{
    const int r = itemIndex1 / 9;
    const int c = itemIndex1 % 9;
    const int around[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
    for (const auto& rc : around)
    {
        if (!BoardContext::IsCoordInRange(rc[0], rc[1]) || !context.IsTileEnable(rc[0], rc[1])) continue;
        const ItemData* item = context.GetItem(rc[0], rc[1]);
        if (std::find(PlaneBombList.begin(), PlaneBombList.end(), item) == PlaneBombList.end())
            PlaneBombList.push_back(item);
    }
}

void ExplodingPlaneCommand::PLaneBomb(BoardContext& context)
{
    checkPlaneBombList(context);
    if (!PlaneBombList.empty())
    {
        ExplodingSystem::CheckSendActivityCollect(context, itemIndex1,
                                                  context.CheckActivityNeedChessType(PlaneBombList), -1, this);
        // A bare source: the take-off hits report no collection of their own.
        const CommandPtr bare = std::make_shared<CommandBase>();
        for (const ItemData* item : PlaneBombList)
            ExplodingSystem::TryExplodeItem(context, item->Index(), nullptr, bare, 1, 0, -1);
    }
    if (ItemData* item = context.GetItem(itemIndex1)) item->AddStatus(ItemStatusType::Destroy);
    ExplodingSystem::TryExplodeExploder(context, itemIndex1, -1, -1, false);
}

void ExplodingPlaneCommand::UpdateRunningInnerState(BoardContext& context)
{
    switch (runningInnerState)
    {
    case InnerState::Start:
        ++time;
        if (time < 6) return;
        if (!hasDestroy)
        {
            hasDestroy = true;
            CheckPlaneTargetItem(context);
            PLaneBomb(context);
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

void ExplodingPlaneCommand::CheckFlyAgain(BoardContext& context)
{
    if (tryCount <= 3)
    {
        ++tryCount;
        context.TargetTryAgain(Self(), false, ExploderType::None);
        flight.Retarget(0.17f);
    }
    runningInnerState = InnerState::Flying;
}

Vector3 ExplodingPlaneCommand::TargetCentre() const
{
    if (!PlaneTargetItem) return targetPos;
    const float row = static_cast<float>(PlaneTargetItem->Coord().x);
    const float col = static_cast<float>(PlaneTargetItem->Coord().y);
    Vector3 point = CommandUtil::CellPos(row, col);
    if (PlaneTargetItem->IsBigGridBlocker()) point = CommandUtil::CellPos(row + 0.5f, col + 0.5f);
    if (PlaneTargetItem->IsThreeMult3Blocker()) point = CommandUtil::CellPos(row + 1.0f, col + 1.0f);
    return point;
}

void ExplodingPlaneCommand::TargetPointInput(BoardContext& context)
{
    const int idx = context.GetPlaneTargetItemIndex(Self(), false, ExploderType::None);
    if (idx != -1 && tryCount <= 4) PlaneTargetItem = context.GetItem(idx);
    targetPos = TargetCentre();
}

void ExplodingPlaneCommand::Flying(BoardContext& context)
{
    TargetPointInput(context);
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
        PlayArrival();
        runningInnerState = InnerState::Success;
    }
}

void ExplodingPlaneCommand::PlayArrival()
{
    isPlay = true;
    CommandView::Get().PlayExplode2(TargetCentre(), 1.67f);
}

void ExplodingPlaneCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        CommandUtil::PlaySound(56);
        playSound = CommandUtil::PlaySound(57, 1.0f, true);
    }
    else if (status == CommandStatus::Running)
        UpdateRunningInnerState(context);
    else if (status == CommandStatus::End)
    {
        CommandView::Get().StopSound(playSound);
        CommandUtil::PlaySound(58);
        if (PlaneTargetItem)
        {
            const int idx = PlaneTargetItem->Index();
            const int n = context.CheckActivityNeedChessType(*PlaneTargetItem);
            ExplodingSystem::TryExplodeItem(context, idx, nullptr, Self(), 1, 0, -1);
            ExplodingSystem::CheckSendActivityCollect(context, idx, n, idx, this);
        }
        context.RemovePlaneCommand(Self());
        NextStatus(CommandStatus::Destroy);
    }
}

void ExplodingPlaneCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        const Vector3 position = CommandUtil::CellPos(itemIndex1);
        flight.position = position;
        go = CommandView::NextHandle();
        CommandView::Get().PlaneStart(go, position);
        CommandView::Get().PlayPlane(position, 2.2f);
        if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex1)) view->Hide();
        if (context.IsBonusState)
            CommandUtil::Fire(context, &context,
                              CoinFlyToObjEventArgs::Create(
                                  itemIndex1,
                                  Constant::GetRewardCoinNum(Constant::PassLeveLRewardType::PlaneExploder), nullptr));
    }
    else if (status == CommandStatus::Running)
    {
        if ((runningInnerState == InnerState::Start || runningInnerState == InnerState::Flying) && CanStartFly())
            Flying(context);
        else if (runningInnerState == InnerState::Success && !isPlay)
            PlayArrival();
    }
    else if (status == CommandStatus::End)
        CommandView::Get().PlaneEnd(go);
}

} // namespace Orvik::Match
