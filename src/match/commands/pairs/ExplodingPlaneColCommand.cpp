/*
 * Sends the plane off in Start, waits in Running until it has arrived, then stays in End for 34
 * calls while the column through targetIndex is swept. The arrival call fills both cell lists, so
 * End can count on them being ready. colTime paces the sweep, and the two wave maps carry its
 * state from one call to the next.
 */
#include "match/commands/pairs/ExplodingPlaneColCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/Match3Const.h"
#include "match/commands/specials/ExplodingRocketFlyCommand.h"

#include <algorithm>

namespace Orvik::Match
{

ExplodingPlaneColCommand::ExplodingPlaneColCommand(int index1, int index2)
    : PlaneCarryCommand(index1, index2,
                        Carry{.planeType = Constant::ExploderType::ColPlane,
                              .carried = Constant::ExploderType::Column,
                              .hideFirstCell = true})
{
}

void ExplodingPlaneColCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        TakeOff(context);
    else if (status == CommandStatus::Running)
    {
        if (!ReachedTarget(context)) return;
        ExplodingColCommand::ColumnCells(targetIndex, topItemList, botItemList);
        NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
    {
        const int t = colTime;
        if (t == 0)
        {
            // Runs on the first End call only. The target cell gets its own hit here, without a
            // DestroyInfo, ahead of the first sweep step.
            CommandView::Get().StopSound(playSound);
            CommandUtil::PlaySound(SoundId::PlaneLand);
            ExplodingSystem::TryExplodeItem(context, targetIndex, nullptr, Self(), 1, 0, -1);
        }
        if (t % Match3Const::LineStepFrames == 0)
        {
            // k counts steps, not frames: 0 at t = 0, 1 at t = LineStepFrames.
            const size_t k = static_cast<size_t>(t / Match3Const::LineStepFrames);
            ExplodingColCommand::SweepColumnStep(context, topItemList, botItemList, k, explodingWaitingMap,
                                                 tempLockItemMap, Self());
        }
        ++colTime;
        // Kept outside the step test so that the wave also moves on in frames that add no new
        // cells.
        ExplodingColCommand::StepWave(context, explodingWaitingMap, tempLockItemMap, Self());
        if (colTime > 33)
        {
            // colTime is 34 here. The locks go first, because no later call of this command would
            // release them.
            ExplodingColCommand::ReleaseLocks(context, tempLockItemMap);
            context.RemovePlaneCommand(Self());
            NextStatus(CommandStatus::Destroy);
        }
    }
}

void ExplodingPlaneColCommand::EndView(BoardContext& context)
{
    // End lasts many calls; this guard keeps the effects from restarting in each of them.
    if (!FirstEndView()) return;
    CommandUtil::PlaySound(SoundId::LineExplode);
    ExplodingRocketFlyCommand::PlayCol(context, CommandUtil::CellPos(targetIndex));
    CommandView::Get().PlayExplode2(CommandUtil::CellPos(targetIndex), 1.67f);
    CommandView::Get().PlaneEnd(go);
}

} // namespace Orvik::Match
