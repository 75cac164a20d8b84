#include "match/commands/blockers/DestroyBabyElephantCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/model/rules/RoundBlockerSystem.h"

namespace Orvik::Match
{

using Constant::LevelTargetType;

DestroyBabyElephantCommand::DestroyBabyElephantCommand(int index, int count, int level, int duration) : CommandBase(index), matchCount(count), originLevel(level)
{
    // A zero duration would mean no countdown and a command that never ends.
    Duration = duration < 1 ? 26 : duration;
}

void DestroyBabyElephantCommand::RunningLogic(BoardContext& context)
{
    ItemData* item = context.GetItem(itemIndex);
    if (!item) return;
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        if (originLevel - matchCount < 1) context.ReduceTargetCount(LevelTargetType::BabyElephant, 1);
    }
    else if (status == CommandStatus::End)
    {
        NextStatus(CommandStatus::Destroy);
        if (originLevel - matchCount < 1)
        {
            item->CleanItemData();
            context.SetBlockerStatusChange(itemIndex);
        }
        RoundBlockerSystem::RemoveChangeStateBlock(itemIndex);
    }
}

void DestroyBabyElephantCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start || !(originLevel - matchCount < 1)) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        view->PlayBlockerDestroy(originLevel, matchCount, -1, &context, this);
}

} // namespace Orvik::Match
