#include "match/commands/DestroyCanFallingBlockerCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

DestroyCanFallingBlockerCommand::DestroyCanFallingBlockerCommand(int index, int count, int level,
                                                                 Constant::LevelTargetType target, int duration)
    : CommandBase(index), matchCount(count), originLevel(level), targetType(target)
{
    // A zero duration would mean no countdown and a command that never ends.
    Duration = duration <= 0 ? 10 : duration;
}

void DestroyCanFallingBlockerCommand::RunningLogic(BoardContext& context)
{
    ItemData* item = context.GetItem(itemIndex);
    if (!item) return;
    const bool finished = originLevel - matchCount < 1;
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        if (finished) context.ReduceTargetCount(targetType, 1);
    }
    else if (status == CommandStatus::End)
    {
        NextStatus(CommandStatus::Destroy);
        if (finished)
        {
            item->CleanItemData();
            context.SetBlockerStatusChange(itemIndex);
        }
    }
}

void DestroyCanFallingBlockerCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        view->PlayBlockerDestroy(originLevel, matchCount, -1, &context, this);
}

} // namespace Orvik::Match
