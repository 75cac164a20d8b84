#include "match/commands/specials/ExploderDestroyCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"

namespace Orvik::Match
{

ExploderDestroyCommand::ExploderDestroyCommand(int index, int itemDuration, int delay, bool shake)
    : CommandBase(index), itemDelay(delay), isShake(shake)
{
    Duration = itemDuration == -1 ? 10 : itemDuration;
    if (Duration <= 0) Duration = Match3Const::DestroyFallbackFrames; // a zero countdown would never end the command
    animTime = GetAnimationTime(Duration);
}

void ExploderDestroyCommand::RunningLogic(BoardContext& context)
{
    ItemData* item = context.GetItem(itemIndex);
    if (!item) return;
    if (status == CommandStatus::Start)
    {
        startedAsSpecial = item->HasComponent<Exploder>();
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::End)
    {
        // A pair's plain partner is removed here too; only a special that is no longer there,
        // with another piece in its cell, has given the cell away.
        ownsCell = !startedAsSpecial || item->HasComponent<Exploder>() || item->IsEmpty();
        if (ownsCell)
        {
            context.ReduceTargetItem(*item, 1);
            item->CleanItemData();
        }
        NextStatus(CommandStatus::Destroy);
    }
}

void ExploderDestroyCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    ++delayTime;
    IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex);
    if (status == CommandStatus::End)
    {
        if (view && ownsCell) view->CleanItemView();
    }
    else if (status == CommandStatus::Running)
    {
        if (delayTime >= itemDelay && !hasDestroyed)
        {
            hasDestroyed = true;
            if (view) view->PlayExploderDestroy();
        }
    }
    else if (status == CommandStatus::Start)
        NextStatus(CommandStatus::Running);
}

} // namespace Orvik::Match
