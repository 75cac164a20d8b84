/*
 * Flies a plane to a target and then sweeps that target's row to both sides. Start takes off,
 * Running updates the homing until Success, and the cells left and right of the target are then
 * listed for the sweep. During End one cell per side is hit every third step, with delays that
 * shrink as the sweep moves out. The view shares the homing object to show the flight, and plays
 * the end effects once the target is known.
 */
#include "match/commands/ExplodingPlaneRowCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingRocketFlyCommand.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/PlaneTakeOff.h"

#include <algorithm>

namespace Orvik::Match
{

ExplodingPlaneRowCommand::ExplodingPlaneRowCommand(int index1, int index2)
    : CommandBase(index2), itemIndex1(index1), itemIndex2(index2)
{
    homing.hasCheckAround = true;
    homing.exploderType = Constant::ExploderType::RowPlane;
    homing.maxTries = 4;
    homing.readTargetOnRetarget = true;
    homing.flight.nearAccel = 0.01f;
    homing.flight.maxSpeed = 0.3f;
}

void ExplodingPlaneRowCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        const Vector3 position = CommandUtil::CellPos(itemIndex2);
        // Gives the flight its starting point, so the Start view has to come before any call to
        // Fly.
        homing.flight.position = position;
        go = CommandView::NextHandle();
        CommandView::Get().PlaneCarryStart(go, position, Constant::ExploderType::Row);
        CommandView::Get().PlayPlane(position, 3.0f);
        if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex2)) view->Hide();
    }
    else if (status == CommandStatus::Running)
    {
        using S = PlaneHoming::InnerState;
        if ((homing.runningInnerState == S::Start || homing.runningInnerState == S::Flying) && homing.CanStartFly())
            homing.Fly(context, Self(), go);
    }
    else if (status == CommandStatus::End)
        EndView(context);
}

void ExplodingPlaneRowCommand::TakeOff(BoardContext& context)
{
    CommandUtil::PlaySound(56);
    playSound = CommandUtil::PlaySound(30, 1.0f, true);
    NextStatus(CommandStatus::Running);
    PlaneTakeOff::HitCross(context, itemIndex1, itemIndex2, nullptr, "ExplodingPlaneRowCommand");
}

void ExplodingPlaneRowCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        TakeOff(context);
    else if (status == CommandStatus::Running)
    {
        // Until homing reports Success, the step only updates it. The return keeps targetIndex and
        // the lists from being filled with an unfinished result.
        if (homing.runningInnerState != PlaneHoming::InnerState::Success)
        {
            homing.Update(context, Self());
            return;
        }
        targetIndex = homing.TargetIndex();
        const int r = targetIndex / 9, c = targetIndex % 9;
        leftItemList.clear();
        rightItemList.clear();
        // Nearest cells come first on both sides. Target 38 is row 4, column 2, giving 37 and 36
        // on the left and 39 to 44 on the right.
        for (int col = c - 1; col >= 0; --col) leftItemList.push_back(r * 9 + col);
        for (int col = c + 1; col <= 8; ++col) rightItemList.push_back(r * 9 + col);
        // The last position in the longer list. With nine columns one side has at least 4 cells,
        // so this runs from 3 in the middle column to 7 at an edge. Target 38 has 6 cells on its
        // right, giving 5.
        maxDelay = static_cast<int>(std::max(leftItemList.size(), rightItemList.size())) - 1;
        NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
    {
        const int t = rowTime;
        if (t % 3 == 0)
        {
            if (t == 0)
            {
                CommandView::Get().StopSound(playSound);
                CommandUtil::PlaySound(58);
                // The target gets the longest delay, equal to that of its direct neighbours hit in
                // this same step. With maxDelay 5 that is 25.
                const DestroyInfo info = ExplodingSystem::DelayInfo(3 * maxDelay + 10);
                ExplodingSystem::TryExplodeItem(context, targetIndex, &info, Self(), 1, 0, -1);
            }
            const size_t k = static_cast<size_t>(t / 3);
            // The delay falls by exactly the time already spent, so t plus delay stays constant
            // across the sweep. With maxDelay 5, step 0 gives 25, step 3 gives 22 and step 15
            // gives 10, always adding up to 25. The value can drop below 10 on later steps, but by
            // then both lists have run out and it is not used.
            const DestroyInfo info = ExplodingSystem::DelayInfo(3 * maxDelay - t + 10);
            if (k < rightItemList.size())
                ExplodingSystem::TryExplodeItem(context, rightItemList[k], &info, Self(), 1, 0, -1);
            if (k < leftItemList.size())
                ExplodingSystem::TryExplodeItem(context, leftItemList[k], &info, Self(), 1, 0, -1);
        }
        // True in the step with t = 23. The longest side has 8 cells and its last is hit at t =
        // 21, so the sweep is complete before the command leaves the plane list.
        if (++rowTime > 23)
        {
            context.RemovePlaneCommand(Self());
            NextStatus(CommandStatus::Destroy);
        }
    }
}

void ExplodingPlaneRowCommand::EndView(BoardContext& context)
{
    // Called on every End view; the flag limits the effects to the first one.
    if (m_EndShown) return;
    m_EndShown = true;
    CommandUtil::PlaySound(21);
    ExplodingRocketFlyCommand::PlayRow(context, CommandUtil::CellPos(targetIndex));
    CommandView::Get().PlayExplode2(CommandUtil::CellPos(targetIndex), 1.67f);
    CommandView::Get().PlaneEnd(go);
}

} // namespace Orvik::Match
