/*
 * Blasts the whole board in rings around a candle holder. Start sorts the enabled tiles by
 * distance into dic; once the countdown has led to End, each logic pass strikes one ring and
 * removes it, and an empty dic ends the command. The view step shares dic and uses its shrinking
 * size to decide when the holder itself is taken off the board.
 */
#include "match/commands/blockers/CandleHolderBombCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/Match3Const.h"
#include "match/model/presentation/IViewController.h"
#include "match/model/rules/MatchCoverLogic.h"

#include <algorithm>

namespace Orvik::Match
{

CandleHolderBombCommand::CandleHolderBombCommand(int origin) : CommandBase(origin), itemIndex1(origin)
{
    Duration = Match3Const::CandleHolderBombFrames;
}

// Keys are Manhattan distances, so the holder's own cell is ring 0 and its direct neighbours are
// ring 1. The search before the insert keeps a cell from being listed twice if this is called
// again.
void CandleHolderBombCommand::CheckPlaneTargetItem(BoardContext& board)
{
    for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
    {
        if (!board.IsTileEnable(cell)) continue;
        std::vector<int>& ring = dic.GetOrAdd(CommandUtil::Manhattan(cell, itemIndex1));
        if (std::find(ring.begin(), ring.end(), cell) == ring.end()) ring.push_back(cell);
    }
}

void CandleHolderBombCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        count = 0;
        CheckPlaneTargetItem(context);
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::End)
    {
        if (dic.IsEmpty())
        {
            NextStatus(CommandStatus::Destroy);
            return;
        }
        // count goes up even when no ring has that distance, so a gap costs one pass and does not
        // stall the blast.
        if (const std::vector<int>* found = dic.Find(count))
        {
            // Walks a copy, so the loop does not depend on dic's storage while the hits run.
            const std::vector<int> ring = *found;
            const DestroyInfo info = ExplodingSystem::DelayInfo(10, 0);
            for (int cell : ring)
                ExplodingSystem::TryExplodeItem(context, cell, &info, Self(), 1, 0, -1);
            dic.Remove(count);
        }
        ++count;
    }
}

void CandleHolderBombCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::End) return;
    // Played once, in the first view pass of End, at the middle of the holder's origin cell and
    // the cells next to it.
    if (!IsPlay)
    {
        IsPlay = true;
        CommandView::Get().PlayMagnetMagnetEnd(CommandUtil::CellPos(static_cast<float>(RowOf(itemIndex1)) + 0.5f,
                                                                    static_cast<float>(ColOf(itemIndex1)) + 0.5f));
    }
    // Runs once, when at most one ring is left. The holder is removed from the board here and not
    // in RunningLogic, so this step does its board work even when no item view exists.
    if (!IsEnd && dic.Count() <= 1)
    {
        IsEnd = true;
        IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex1);
        IViewController* controller = view ? view->GetBaseController() : nullptr;
        if (controller && controller->Kind() == ViewControllerKind::BlockerCandleHolderView)
            controller->PlayRealDestroy();
        context.GetItem(itemIndex1)->CleanItemData();
        if (view) view->CleanItemView();
        context.SetBlockerStatusChange(itemIndex1);
        MatchCoverLogic::MatchBottomBlockAt(context, itemIndex1, 1);
        if (const std::vector<int>* others = context.candleHolderItemList.Find(itemIndex1))
        {
            // A copy again, because the cells are cleared while the list is walked; the holder's
            // entry is removed only after the loop.
            const std::vector<int> cells = *others;
            for (int cell : cells)
            {
                context.GetItem(cell)->CleanItemData();
                context.SetBlockerStatusChange(cell);
            }
        }
        context.RemoveCandleHolderList(itemIndex1);
    }
}

} // namespace Orvik::Match
