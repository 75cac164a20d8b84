/*
 * Plans three rows and three columns as lists of steps in Start, then plays one step from each
 * list every LineStepFrames in Running. The three directions are struck differently: sideways
 * cells are hit at once with a destroy delay, upward cells are queued in explodingWaitingMap, and
 * downward cells go through StrikeAndLock. Running has no status change of its own and relies on
 * EndWaveFrame from the base class. End gives back the locks before the command is destroyed.
 */
#include "match/commands/pairs/ExplodingRowColSquareCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/Match3Const.h"
#include "match/commands/specials/ExplodingRocketFlyCommand.h"

#include <algorithm>

namespace Orvik::Match
{

ExplodingRowColSquareCommand::ExplodingRowColSquareCommand(int index1, int index2)
    : ColumnWaveCommand(index2), itemIndex1(index1), itemIndex2(index2)
{
    Duration = Match3Const::LinePairFrames;
}

void ExplodingRowColSquareCommand::PlaySwapEffect(BoardContext& context, IBoardView* contextView, const Int2& coord1,
                                                  const Int2& coord2)
{
    // Both pieces' cells and the swap direction come from the two coordinates alone, so this can
    // be played without a command object.
    const CommandUtil::SwapCells swap = CommandUtil::SwapOf(coord1, coord2);
    CommandView::Get().PlayLinearSquareSwap(swap.index1, swap.index2, swap.dx, swap.dy);
    CommandView::Get().PlayLinearSquareSwapEffect(CommandUtil::CellPos(swap.index2), 0.5f, swap.dx, swap.dy);
}

void ExplodingRowColSquareCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        const int r = RowOf(itemIndex2);
        const int c = ColOf(itemIndex2);
        // Leaves out the two swapped cells, which are exploded on their own at time 0. Duplicates
        // are looked for within one step only: around row 4, column 4, the cell at row 3, column 3
        // is in the first sideways step and also in the first upward one.
        auto add = [&](std::vector<int>& step, int row, int col)
        {
            if (!BoardContext::IsCoordInRange(row, col)) return;
            const int cell = IndexOf(row, col);
            if (cell == itemIndex1 || cell == itemIndex2) return;
            if (std::find(step.begin(), step.end(), cell) == step.end()) step.push_back(cell);
        };
        // Left and right share a step, and the loop goes on until both sides are off the board. On
        // 9 columns with c = 2, the left side gives steps 0 and 1 and the right side steps 0 to 5,
        // so six steps are stored.
        for (int s = 0;; ++s)
        {
            const bool left = c - 1 - s >= 0;
            const bool right = c + 1 + s < BoardCols;
            if (!left && !right) break;
            std::vector<int> step;
            if (left)
                for (int dr : {0, -1, 1})
                    add(step, r + dr, c - 1 - s);
            if (right)
                for (int dr : {0, -1, 1})
                    add(step, r + dr, c + 1 + s);
            targetItems.push_back(step);
        }
        for (int s = 0; r - 1 - s >= 0; ++s)
        {
            std::vector<int> step;
            for (int dc : {0, -1, 1})
                add(step, r - 1 - s, c + dc);
            // Stored even if the filter left it empty, so that the position in the list stays the
            // step number.
            topList.push_back(step);
        }
        for (int s = 0; r + 1 + s < BoardRows; ++s)
        {
            std::vector<int> step;
            for (int dc : {0, -1, 1})
                add(step, r + 1 + s, c + dc);
            botList.push_back(step);
        }
        // Counts sideways steps only, as these are the hits that use a DestroyInfo. Six steps give
        // 5.
        maxDelay = static_cast<int>(targetItems.size()) - 1;
        if (ItemData* item = context.GetItem(itemIndex2)) item->AddStatus(ItemStatusType::Destroy);
        if (ItemData* item = context.GetItem(itemIndex1)) item->AddStatus(ItemStatusType::Destroy);
        CommandUtil::PlaySound(SoundId::LineSquareExplode);
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::Running)
    {
        const int t = time;
        if (t == 0)
        {
            // Both pieces were marked Destroy in Start, and they explode before the first step
            // strikes their neighbours.
            ExplodingSystem::TryExplodeExploder(context, itemIndex1, -1, -1, false);
            ExplodingSystem::TryExplodeExploder(context, itemIndex2, -1, -1, false);
        }
        if (t % Match3Const::LineStepFrames == 0)
        {
            const size_t s = static_cast<size_t>(t / Match3Const::LineStepFrames);
            // One delay is shared by the sideways cells of a step; SweepDestroyFrames works it out
            // from the last step and the current time.
            const DestroyInfo info = ExplodingSystem::DelayInfo(Match3Const::SweepDestroyFrames(maxDelay, t));
            if (s < targetItems.size())
                for (int cell : targetItems[s])
                    ExplodingSystem::TryExplodeItem(context, cell, &info, Self(), 1, 0, -1);
            if (s < topList.size())
                for (int cell : topList[s])
                    explodingWaitingMap.Set(cell, 0);
            if (s < botList.size())
                for (int cell : botList[s])
                    StrikeAndLock(context, cell, tempLockItemMap, Self());
        }
        // Comes after the strikes, so that cells queued or locked in this call are already in the
        // maps.
        EndWaveFrame(context);
    }
    else if (status == CommandStatus::End)
    {
        ReleaseWaveLocks(context);
        NextStatus(CommandStatus::Destroy);
    }
}

void ExplodingRowColSquareCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    // Start is the only status with effects, so the six line effects are launched together while
    // the logic strikes step by step.
    if (status != CommandStatus::Start) return;
    if (IItemView* v1 = CommandUtil::ItemViewOf(contextView, itemIndex1)) v1->PlayExploderDestroy();
    if (IItemView* v2 = CommandUtil::ItemViewOf(contextView, itemIndex2)) v2->PlayExploderDestroy();
    const float r = static_cast<float>(RowOf(itemIndex2));
    const float c = static_cast<float>(ColOf(itemIndex2));
    for (float dr : {-1.0f, 0.0f, 1.0f})
        ExplodingRocketFlyCommand::PlayRow(context, CommandUtil::CellPos(r + dr, c));
    for (float dc : {1.0f, 0.0f, -1.0f})
        ExplodingRocketFlyCommand::PlayCol(context, CommandUtil::CellPos(r, c + dc));
}

} // namespace Orvik::Match
