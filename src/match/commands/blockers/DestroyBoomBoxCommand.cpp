#include "match/commands/blockers/DestroyBoomBoxCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/blockers/ExplodingBoomBoxCommand.h"

namespace Orvik::Match
{

using Constant::LevelTargetType;

DestroyBoomBoxCommand::DestroyBoomBoxCommand(int index, int count, int level, int duration) : CommandBase(index), matchCount(count), originLevel(level)
{
    // A zero duration would mean no countdown and a command that never ends.
    Duration = duration <= 0 ? 10 : duration;
}

void DestroyBoomBoxCommand::RunningLogic(BoardContext& context)
{
    ItemData* item = context.GetItem(itemIndex);
    if (!item) return;
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        if (originLevel - matchCount < 1)
        {
            context.ReduceTargetCount(LevelTargetType::BlockerBoomBox, 1);
            context.AddExplodingCommand(std::make_shared<ExplodingBoomBoxCommand>(itemIndex));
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

void DestroyBoomBoxCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        view->PlayBlockerDestroy(originLevel, matchCount, -1, &context, this);
}

} // namespace Orvik::Match
