#include "match/commands/blockers/DestroyBlockerBoxCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

using Constant::LevelTargetType;

DestroyBlockerBoxCommand::DestroyBlockerBoxCommand(int index, int count, int level, int duration) : CommandBase(index), matchCount(count), originLevel(level)
{
    // A zero duration would mean no countdown and a command that never ends.
    Duration = duration <= 0 ? 10 : duration;
}

void DestroyBlockerBoxCommand::RunningLogic(BoardContext& context)
{
    ItemData* item = context.GetItem(itemIndex);
    if (!item) return;
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        if (originLevel - matchCount < 1)
        {
            if (item->ItemType() == Constant::ItemType::ColorBox)
                context.ReduceTargetCount(LevelTargetType::ColorBox, 1);
            else if (item->ItemType() == Constant::ItemType::Box)
                context.ReduceTargetCount(LevelTargetType::BlockerBox, 1);
        }
    }
    else if (status == CommandStatus::End)
    {
        NextStatus(CommandStatus::Destroy);
        if (originLevel - matchCount < 1)
        {
            item->CleanItemData();
            context.SetBlockerStatusChange(itemIndex);
        }
    }
}

void DestroyBlockerBoxCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        view->PlayBlockerDestroy(originLevel, matchCount, -1, &context, this);
}

} // namespace Orvik::Match
