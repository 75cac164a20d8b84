/*
 * Takes off in Start, waits for arrival in Running, then strikes the target's row outward from the
 * target in End. Arrival fixes the cell lists and maxDelay, and rowTime then picks which pair of
 * cells is due. Unlike the column variant it keeps no wave maps: each cell is hit directly with a
 * destroy delay worked out from the step's time.
 */
#include "match/commands/pairs/ExplodingPlaneRowCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/Match3Const.h"
#include "match/commands/specials/ExplodingRocketFlyCommand.h"
#include "match/commands/specials/ExplodingRowCommand.h"

#include <algorithm>

namespace Orvik::Match
{

ExplodingPlaneRowCommand::ExplodingPlaneRowCommand(int index1, int index2)
    : PlaneCarryCommand(
          index1, index2,
          Carry{.planeType = Constant::ExploderType::RowPlane, .carried = Constant::ExploderType::Row, .maxTries = 4})
{
}

void ExplodingPlaneRowCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        TakeOff(context);
    else if (status == CommandStatus::Running)
    {
        if (!ReachedTarget(context)) return;
        ExplodingRowCommand::RowCells(targetIndex, leftItemList, rightItemList);
        // Index of the last step on the longer side: with 2 cells on the left and 6 on the right
        // it is 5. If both lists are empty it is -1.
        maxDelay = static_cast<int>(std::max(leftItemList.size(), rightItemList.size())) - 1;
        NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
    {
        const int t = rowTime;
        if (t % Match3Const::LineStepFrames == 0)
        {
            if (t == 0)
            {
                CommandView::Get().StopSound(playSound);
                CommandUtil::PlaySound(SoundId::PlaneLand);
                // The target cell is in neither step below, so it gets a hit of its own with the
                // delay for time 0.
                const DestroyInfo info = ExplodingSystem::DelayInfo(Match3Const::SweepDestroyFrames(maxDelay, 0));
                ExplodingSystem::TryExplodeItem(context, targetIndex, &info, Self(), 1, 0, -1);
            }
            const size_t k = static_cast<size_t>(t / Match3Const::LineStepFrames);
            const DestroyInfo info = ExplodingSystem::DelayInfo(Match3Const::SweepDestroyFrames(maxDelay, t));
            // The sides can differ in length, so each is checked alone. With 2 cells left and 6
            // right, steps 2 to 5 hit only the right.
            if (k < rightItemList.size())
                ExplodingSystem::TryExplodeItem(context, rightItemList[k], &info, Self(), 1, 0, -1);
            if (k < leftItemList.size())
                ExplodingSystem::TryExplodeItem(context, leftItemList[k], &info, Self(), 1, 0, -1);
        }
        // End covers rowTime 0 to 23, which is 24 calls; a step that would fall later is not
        // struck.
        if (++rowTime > 23)
        {
            context.RemovePlaneCommand(Self());
            NextStatus(CommandStatus::Destroy);
        }
    }
}

void ExplodingPlaneRowCommand::EndView(BoardContext& context)
{
    // Later End calls return here, so the effects start once although the sweep goes on.
    if (!FirstEndView()) return;
    CommandUtil::PlaySound(SoundId::LineExplode);
    ExplodingRocketFlyCommand::PlayRow(context, CommandUtil::CellPos(targetIndex));
    CommandView::Get().PlayExplode2(CommandUtil::CellPos(targetIndex), 1.67f);
    CommandView::Get().PlaneEnd(go);
}

} // namespace Orvik::Match
