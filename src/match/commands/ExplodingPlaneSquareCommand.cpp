/*
 * Flies a plane to a target and then hits the five by five block around it. Take-off and homing
 * run through Start and Running, while the view moves the plane using the same homing object.
 * Unlike a sweep, the blast is done in a single End step: it gathers the cells, reports them for
 * activity collection, hits them all with the same delay and destroys the command. The end effects
 * use targetIndex, which is set only after homing succeeds.
 */
#include "match/commands/ExplodingPlaneSquareCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingRocketFlyCommand.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/PlaneTakeOff.h"

#include <algorithm>

namespace Orvik::Match
{

ExplodingPlaneSquareCommand::ExplodingPlaneSquareCommand(int index1, int index2)
    : CommandBase(index2), itemIndex1(index1), itemIndex2(index2)
{
    homing.hasCheckAround = true;
    homing.exploderType = Constant::ExploderType::SquarePlane;
    homing.maxTries = -1;
    homing.readTargetOnRetarget = true;
    homing.flight.nearAccel = 0.01f;
    homing.flight.maxSpeed = 0.3f;
}

void ExplodingPlaneSquareCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        const Vector3 position = CommandUtil::CellPos(itemIndex2);
        homing.flight.position = position;
        go = CommandView::NextHandle();
        CommandView::Get().PlaneCarryStart(go, position, Constant::ExploderType::Square);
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

void ExplodingPlaneSquareCommand::TakeOff(BoardContext& context)
{
    CommandUtil::PlaySound(56);
    playSound = CommandUtil::PlaySound(30, 1.0f, true);
    NextStatus(CommandStatus::Running);
    PlaneTakeOff::HitCross(context, itemIndex1, itemIndex2, this, nullptr);
}

void ExplodingPlaneSquareCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        // Set before TakeOff and so before the first homing update, which comes only in Running.
        homing.reflyOnLost = true;
        TakeOff(context);
    }
    else if (status == CommandStatus::Running)
    {
        if (homing.runningInnerState != PlaneHoming::InnerState::Success)
        {
            homing.Update(context, Self());
            return;
        }
        targetIndex = homing.TargetIndex();
        // The counter is tested before it goes up, so a count starting from 0 holds the command in
        // Running for one more step after the first Success.
        if (endTime++ >= 1) NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
    {
        CommandView::Get().StopSound(playSound);
        CommandUtil::PlaySound(58);
        const int r = targetIndex / 9, c = targetIndex % 9;
        std::vector<int> cells;
        auto take = [&](int row, int col) {
            // Row and column are checked rather than the index, because an index would wrap. For
            // target 9, in row 1 and column 0, the column to the left would give index 8, the far
            // end of row 0. The range check comes first, so only coordinates on the board reach
            // IsTileEnable.
            if (BoardContext::IsCoordInRange(row, col) && context.IsTileEnable(row, col)) cells.push_back(row * 9 + col);
        };
        // Cells are gathered from the inside out: 9 in the middle block, 3 on each of the four
        // sides, then 4 corners, 25 at most and none twice. For target 0 only 9 remain, rows 0 to
        // 2 by columns 0 to 2.
        for (int row = r - 1; row <= r + 1; ++row)
            for (int col = c - 1; col <= c + 1; ++col) take(row, col);
        for (int row = r - 1; row <= r + 1; ++row) take(row, c - 2);
        for (int row = r - 1; row <= r + 1; ++row) take(row, c + 2);
        for (int col = c - 1; col <= c + 1; ++col) take(r - 2, col);
        for (int col = c - 1; col <= c + 1; ++col) take(r + 2, col);
        for (const auto& rc : {std::pair{r - 2, c - 2}, std::pair{r - 2, c + 2}, std::pair{r + 2, c - 2},
                               std::pair{r + 2, c + 2}})
            take(rc.first, rc.second);
        // Done before the hits below, so the pieces are examined while they are still in place.
        ExplodingSystem::CheckSendActivityCollect(context, targetIndex, context.CheckActivityNeedChessType(cells), -1,
                                                  this);
        const DestroyInfo info = ExplodingSystem::DelayInfo(20);
        for (int cell : cells) ExplodingSystem::TryExplodeItem(context, cell, &info, Self(), 1, 0, -1);
        // The whole blast fits into this one step, so the command leaves the plane list at once;
        // the delay of 20 is carried by the hit cells.
        context.RemovePlaneCommand(Self());
        NextStatus(CommandStatus::Destroy);
    }
}

void ExplodingPlaneSquareCommand::EndView(BoardContext& context)
{
    // Keeps the effects to one showing, however many End views there are.
    if (m_EndShown) return;
    m_EndShown = true;
    const Vector3 position = CommandUtil::CellPos(targetIndex);
    CommandView::Get().PlayExplode2(position, 1.67f);
    CommandView::Get().PlayExplode(position, 1.3f);
    CommandView::Get().PlayPrimaryShake();
    CommandView::Get().PlaneEnd(go);
    CommandUtil::PlaySound(23);
}

} // namespace Orvik::Match
