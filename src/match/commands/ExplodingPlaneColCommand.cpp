/*
 * Flies a plane to a target and then sweeps that target's column. The logic takes off at Start,
 * updates the homing through Running, and on Success lists the cells above and below the target.
 * At End it works outward through both lists, one cell each way every third step. The view drives
 * the visible flight through the same homing object and shows the end effects once. targetIndex is
 * set only on Success, so the sweep and EndView depend on Running having finished.
 */
#include "match/commands/ExplodingPlaneColCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingRocketFlyCommand.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/PlaneTakeOff.h"

#include <algorithm>

namespace Orvik::Match
{

ExplodingPlaneColCommand::ExplodingPlaneColCommand(int index1, int index2)
    : CommandBase(index2), itemIndex1(index1), itemIndex2(index2)
{
    homing.hasCheckAround = true;
    homing.exploderType = Constant::ExploderType::ColPlane;
    homing.maxTries = -1;
    homing.readTargetOnRetarget = true;
    homing.flight.nearAccel = 0.01f;
    homing.flight.maxSpeed = 0.3f;
}

void ExplodingPlaneColCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        const Vector3 position = CommandUtil::CellPos(itemIndex2);
        // The flight's starting point is set here, in the view, so this must happen before the
        // first Fly call.
        homing.flight.position = position;
        go = CommandView::NextHandle();
        CommandView::Get().PlaneCarryStart(go, position, Constant::ExploderType::Column);
        CommandView::Get().PlayPlane(position, 3.0f);
        if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex1)) view->Hide();
    }
    else if (status == CommandStatus::Running)
    {
        using S = PlaneHoming::InnerState;
        // Fly is called from the view and Update from the logic, both on the same homing state.
        // Once homing leaves Start and Flying, the view stops moving the plane.
        if ((homing.runningInnerState == S::Start || homing.runningInnerState == S::Flying) && homing.CanStartFly())
            homing.Fly(context, Self(), go);
    }
    else if (status == CommandStatus::End)
        EndView(context);
}

void ExplodingPlaneColCommand::TakeOff(BoardContext& context)
{
    CommandUtil::PlaySound(56);
    // The handle is kept because this sound plays through the whole flight and is stopped in the
    // first End step.
    playSound = CommandUtil::PlaySound(30, 1.0f, true);
    NextStatus(CommandStatus::Running);
    PlaneTakeOff::HitCross(context, itemIndex1, itemIndex2, nullptr, "ExplodingPlaneColCommand");
}

void ExplodingPlaneColCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        TakeOff(context);
    else if (status == CommandStatus::Running)
    {
        if (homing.runningInnerState != PlaneHoming::InnerState::Success)
        {
            homing.Update(context, Self());
            return;
        }
        // Reached once, on the step that finds Success. The target is copied out here and the
        // sweep works from this copy.
        targetIndex = homing.TargetIndex();
        const int r = targetIndex / 9, c = targetIndex % 9;
        topItemList.clear();
        botItemList.clear();
        // Both lists run from the target outward, so position k is k + 1 rows away. Target 40 is
        // row 4, column 4: above it are 31, 22, 13 and 4, below it 49, 58 and so on to 94 in row
        // 10.
        for (int row = r - 1; row >= 0; --row) topItemList.push_back(row * 9 + c);
        for (int row = r + 1; row <= 10; ++row) botItemList.push_back(row * 9 + c);
        NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
    {
        const int t = colTime;
        if (t == 0)
        {
            CommandView::Get().StopSound(playSound);
            CommandUtil::PlaySound(58);
            ExplodingSystem::TryExplodeItem(context, targetIndex, nullptr, Self(), 1, 0, -1);
        }
        // Steps 0, 3, 6 and so on handle list positions 0, 1, 2. Upper cells go into the waiting
        // map, which is worked off below in each End step; lower cells are hit at once and then
        // locked. The shorter list simply runs out first.
        if (t % 3 == 0)
        {
            const size_t k = static_cast<size_t>(t / 3);
            if (k < topItemList.size()) explodingWaitingMap.Set(topItemList[k], 0);
            if (k < botItemList.size())
            {
                ExplodingSystem::TryExplodeItem(context, botItemList[k], nullptr, Self(), 1, 0, -1);
                ExplodingColCommand::LockItemTemp(context, botItemList[k], tempLockItemMap);
            }
        }
        ++colTime;
        ExplodingColCommand::ExplodeWaitingItems(context, explodingWaitingMap, tempLockItemMap, Self());
        ExplodingColCommand::UnlockTempItems(context, tempLockItemMap);
        // True in the step with t = 33. The longest list has 10 cells, from a target in the top or
        // bottom row, and its last one is due at t = 27, so six steps remain for waiting cells and
        // locks.
        if (colTime > 33)
        {
            // Locks made in the last frames would outlive the command: release them here.
            tempLockItemMap.ForEach([&](int cell, int&) {
                ItemData* item = context.GetItem(cell);
                // Only items still in ExplodingLock are reset. An item that has since moved to
                // another status keeps it.
                if (item && item->GetStatus() == ItemStatusType::ExplodingLock) item->AddStatus(ItemStatusType::None);
            });
            tempLockItemMap.Clear();
            context.RemovePlaneCommand(Self());
            NextStatus(CommandStatus::Destroy);
        }
    }
}

void ExplodingPlaneColCommand::EndView(BoardContext& context)
{
    // End lasts for many steps and each of them calls this, so the flag keeps sounds and effects
    // from starting again.
    if (m_EndShown) return;
    m_EndShown = true;
    CommandUtil::PlaySound(21);
    ExplodingRocketFlyCommand::PlayCol(context, CommandUtil::CellPos(targetIndex));
    CommandView::Get().PlayExplode2(CommandUtil::CellPos(targetIndex), 1.67f);
    CommandView::Get().PlaneEnd(go);
}

} // namespace Orvik::Match
