/*
 * Builds the four arms of a cross around the second cell in Start and strikes them outward
 * together in Running. The column arms go through SweepColumnStep and its wave maps, the row arms
 * are hit directly with a destroy delay. Both share one step number, so the arms keep pace with
 * each other. The base class's EndWaveFrame closes each Running call, and End releases the wave
 * locks.
 */
#include "match/commands/pairs/ExplodingRowColSwapCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/Match3Const.h"
#include "match/commands/specials/ExplodingRocketFlyCommand.h"
#include "match/commands/specials/ExplodingRowCommand.h"

#include <algorithm>

namespace Orvik::Match
{

ExplodingRowColSwapCommand::ExplodingRowColSwapCommand(int index1, int index2)
    : ColumnWaveCommand(index2), itemIndex1(index1), itemIndex2(index2)
{
    Duration = Match3Const::LinePairFrames;
}

void ExplodingRowColSwapCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        ExplodingRowCommand::RowCells(itemIndex2, rowLeftList, rowRightList);
        ColumnCells(itemIndex2, colUpList, colDownList);
        // Last step of the longest arm, with the column arms counted too, although only the row
        // hits use it. Arms of 2, 6, 4 and 4 cells give 5.
        maxDelay = static_cast<int>(
                       std::max({rowLeftList.size(), rowRightList.size(), colUpList.size(), colDownList.size()})) -
                   1;
        if (ItemData* item = context.GetItem(itemIndex2)) item->AddStatus(ItemStatusType::Destroy);
        if (ItemData* item = context.GetItem(itemIndex1)) item->AddStatus(ItemStatusType::Destroy);
        CommandUtil::PlaySound(SoundId::LineLineExplode);
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::Running)
    {
        const int t = time;
        if (t == 0)
        {
            // The swapped pieces explode in the first Running call, the second cell before the
            // first.
            ExplodingSystem::TryExplodeExploder(context, itemIndex2, -1, -1, false);
            ExplodingSystem::TryExplodeExploder(context, itemIndex1, -1, -1, false);
        }
        if (t % Match3Const::LineStepFrames == 0)
        {
            const size_t k = static_cast<size_t>(t / Match3Const::LineStepFrames);
            SweepColumnStep(context, colUpList, colDownList, k, explodingWaitingMap, tempLockItemMap, Self());
            const DestroyInfo info = ExplodingSystem::DelayInfo(Match3Const::SweepDestroyFrames(maxDelay, t));
            for (const std::vector<int>* list : {&rowLeftList, &rowRightList})
                if (k < list->size())
                {
                    const int cell = (*list)[k];
                    // The two swapped pieces had their own explosion at time 0, so the row must
                    // not strike them again.
                    if (cell != itemIndex1 && cell != itemIndex2)
                        ExplodingSystem::TryExplodeItem(context, cell, &info, Self(), 1, 0, -1);
                }
        }
        EndWaveFrame(context);
    }
    else if (status == CommandStatus::End)
    {
        // Must come before Destroy: this is the command's last call, and cells still locked would
        // stay so.
        ReleaseWaveLocks(context);
        NextStatus(CommandStatus::Destroy);
    }
}

void ExplodingRowColSwapCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    IItemView* v1 = CommandUtil::ItemViewOf(contextView, itemIndex1);
    IItemView* v2 = CommandUtil::ItemViewOf(contextView, itemIndex2);
    const Vector3 position = CommandUtil::CellPos(itemIndex2);
    // A cell may have no view, so each pointer is tested; the line effects need only the position
    // and play regardless.
    if (v2) v2->PlayExploderDestroy();
    ExplodingRocketFlyCommand::PlayRow(context, position);
    if (v2) v2->PlayExploderDestroy();
    ExplodingRocketFlyCommand::PlayCol(context, position);
    if (v1) v1->PlayExploderDestroy();
    if (v2) v2->PlayExploderDestroy();
}

} // namespace Orvik::Match
