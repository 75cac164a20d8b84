#include "match/commands/blockers/DestroySurfBoardCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

using Constant::LevelTargetType;

DestroySurfBoardCommand::DestroySurfBoardCommand(int index, int count, int level, int duration) : CommandBase(index), matchCount(count), originLevel(level)
{
    // A zero duration would mean no countdown and a command that never ends.
    Duration = duration <= 0 ? 10 : duration;
}

void DestroySurfBoardCommand::RunningLogic(BoardContext& context)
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
        if (originLevel - matchCount < 1)
        {
            if (const std::vector<int>* others = context.surfBoardItemList.Find(itemIndex))
            {
                const std::vector<int> cells = *others;
                for (int cell : cells)
                    if (ItemData* other = context.GetItem(cell)) other->CleanItemData();
            }
            context.RemoveSurfBoardList(itemIndex);
            item->CleanItemData();
            context.SetBlockerStatusChange(itemIndex);
        }
    }
}

void DestroySurfBoardCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        view->PlayBlockerDestroy(originLevel, matchCount, -1, &context, this);
}

} // namespace Orvik::Match
