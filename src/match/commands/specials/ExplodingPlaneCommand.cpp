/*
 * Runs a plane that first strikes the cells beside it and then flies to a target. homing drives
 * the wait, the flight and the choice of target, and calls back into PLaneBomb for the take-off
 * strikes. The End pass stops the looping flight sound, strikes the target and takes the plane off
 * the board's list. The view keeps a separate flying picture under the handle in go.
 */
#include "match/commands/specials/ExplodingPlaneCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"
#include "match/model/events/MatchEvents.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::ExploderType;

ExplodingPlaneCommand::ExplodingPlaneCommand(int index) : CommandBase(index), itemIndex1(index)
{
    homing.cell = index;
}

// Adds the pieces above, below, left and right of the cell, skipping disabled cells and positions
// off the board. For a plane at row 0, column 0 only (1, 0) and (0, 1) can remain.
void ExplodingPlaneCommand::checkPlaneBombList(BoardContext& context)
{
    const int r = RowOf(itemIndex1);
    const int c = ColOf(itemIndex1);
    const int around[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
    for (const auto& rc : around)
    {
        if (!BoardContext::IsCoordInRange(rc[0], rc[1]) || !context.IsTileEnable(rc[0], rc[1])) continue;
        const ItemData* item = context.GetItem(rc[0], rc[1]);
        // The list is a member and is not cleared here, so this test keeps a piece from being
        // struck twice if the method runs again.
        if (std::find(PlaneBombList.begin(), PlaneBombList.end(), item) == PlaneBombList.end())
            PlaneBombList.push_back(item);
    }
}

// Strikes the neighbours first and the plane's own cell last. With no neighbours, only the plane's
// own piece goes.
void ExplodingPlaneCommand::PLaneBomb(BoardContext& context)
{
    checkPlaneBombList(context);
    if (!PlaneBombList.empty())
    {
        // Counted for the whole group before the loop, while the pieces are still unstruck, and
        // reported once.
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

void ExplodingPlaneCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        CommandUtil::PlaySound(SoundId::PlaneTakeOff);
        playSound = CommandUtil::PlaySound(SoundId::PlaneFlight, 1.0f, true);
    }
    else if (status == CommandStatus::Running)
    {
        // The lambda captures context by reference, so it is valid only during this call and
        // homing must not keep it.
        if (homing.Advance(context, Self(), [&] { PLaneBomb(context); })) NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
    {
        CommandView::Get().StopSound(playSound);
        CommandUtil::PlaySound(SoundId::PlaneLand);
        // Here the plane itself is the source, unlike the take-off hits, which use a bare command.
        homing.HitTarget(context, Self(), this);
        context.RemovePlaneCommand(Self());
        NextStatus(CommandStatus::Destroy);
    }
}

void ExplodingPlaneCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        const Vector3 position = CommandUtil::CellPos(itemIndex1);
        // The flight starts from the plane's cell, so this has to come before the first
        // FlyAndShowArrival.
        homing.flight.position = position;
        go = CommandView::NextHandle();
        CommandView::Get().PlaneStart(go, position);
        CommandView::Get().PlayPlane(position, 2.2f);
        // The flying picture takes over from here; if the piece stayed visible, the plane would
        // appear twice.
        if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex1)) view->Hide();
        if (context.IsBonusState)
            CommandUtil::Fire(
                context, &context,
                CoinFlyToObjEventArgs::Create(
                    itemIndex1, Constant::GetRewardCoinNum(Constant::PassLeveLRewardType::PlaneExploder), nullptr));
    }
    else if (status == CommandStatus::Running)
        homing.FlyAndShowArrival(context, Self(), go);
    else if (status == CommandStatus::End)
        CommandView::Get().PlaneEnd(go);
}

} // namespace Orvik::Match
