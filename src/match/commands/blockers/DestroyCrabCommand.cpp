#include "match/commands/blockers/DestroyCrabCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

using Constant::LevelTargetType;

DestroyCrabCommand::DestroyCrabCommand(int index, int count, int level, int duration) : CommandBase(index), matchCount(count), originLevel(level)
{
    // A zero duration would mean no countdown and a command that never ends.
    Duration = duration < 1 ? 30 : duration;
}

void DestroyCrabCommand::RunningLogic(BoardContext& context)
{
    ItemData* item = context.GetItem(itemIndex);
    if (!item) return;
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        if (originLevel - matchCount < 1) context.ReduceTargetCount(LevelTargetType::Crab, 1);
    }
    else if (status == CommandStatus::End)
    {
        NextStatus(CommandStatus::Destroy);
        if (originLevel - matchCount < 1)
        {
            context.RemoveRandomAnimBlock(itemIndex);
            item->CleanItemData();
            context.SetBlockerStatusChange(itemIndex);
        }
    }
}

void DestroyCrabCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        view->PlayBlockerDestroy(originLevel, matchCount, -1, &context, this);
}

} // namespace Orvik::Match
