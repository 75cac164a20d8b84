#include "match/commands/blockers/DestroyJewelCaseCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

using Constant::LevelTargetType;

DestroyJewelCaseCommand::DestroyJewelCaseCommand(int index, int count, int level, int duration) : CommandBase(index), matchCount(count), originLevel(level)
{
    // A zero duration would mean no countdown and a command that never ends.
    Duration = duration <= 0 ? 10 : duration;
}

void DestroyJewelCaseCommand::RunningLogic(BoardContext& context)
{
    ItemData* item = context.GetItem(itemIndex);
    if (!item) return;
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);

    }
    else if (status == CommandStatus::End)
    {
        NextStatus(CommandStatus::Destroy);
        if (originLevel - matchCount < 1) context.ReduceTargetCount(LevelTargetType::JewelCase, 1);
        if (originLevel - matchCount < 1)
        {
            item->CleanItemData();
            context.SetBlockerStatusChange(itemIndex);
        }
    }
}

void DestroyJewelCaseCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        view->PlayBlockerDestroy(originLevel, matchCount, -1, &context, this);
}

} // namespace Orvik::Match
