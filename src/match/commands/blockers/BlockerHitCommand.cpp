/*
 * Steps a blocker hit through its life: Start moves to Running and calls OnStart, End moves to
 * Destroy and calls OnEnd, and the time between is left to the countdown. Derived kinds fill in
 * the two hooks, since RunningLogic itself is final.
 */
#include "match/commands/blockers/BlockerHitCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

BlockerHitCommand::BlockerHitCommand(int index, int count, int level, int duration, int fallbackDuration)
    : CommandBase(index), matchCount(count), originLevel(level)
{
    Duration = duration <= 0 ? fallbackDuration : duration;
}

void BlockerHitCommand::CleanCells(BoardContext& context, const std::vector<int>* cells)
{
    if (!cells) return;
    const std::vector<int> copy = *cells;
    for (int cell : copy)
        if (ItemData* other = context.GetItem(cell)) other->CleanItemData();
}

void BlockerHitCommand::ClearOnLastHit(BoardContext& context, ItemData& item)
{
    // Level 2 hit once leaves 1, so the cell stays; level 2 hit twice leaves 0 and the cell is
    // emptied.
    if (!IsLastHit()) return;
    item.CleanItemData();
    context.SetBlockerStatusChange(itemIndex);
}

void BlockerHitCommand::RunningLogic(BoardContext& context)
{
    ItemData* item = context.GetItem(itemIndex);
    // Without an item the status does not advance and neither hook is called.
    if (!item) return;
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        OnStart(context, *item);
    }
    else if (status == CommandStatus::End)
    {
        NextStatus(CommandStatus::Destroy);
        OnEnd(context, *item);
    }
}

void BlockerHitCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    // The view must see the command while it is still in Start.
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        view->PlayBlockerDestroy(originLevel, matchCount, -1, &context, this);
}

} // namespace Orvik::Match
