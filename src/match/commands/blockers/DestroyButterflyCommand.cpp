/*
 * Takes a hit on a balloon in two steps: a finishing hit lowers the goal at the start, and at the
 * end empties the cell and sets off the balloons grouped with it. The view cuts the connecting
 * lines at the start, while the group entry still exists, because the end step removes that entry.
 * Balloons set off through a group are noted in a list on the board, which these commands share.
 */
#include "match/commands/blockers/DestroyButterflyCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::ItemType;
using Constant::LevelTargetType;

DestroyButterflyCommand::DestroyButterflyCommand(int index, int count, int level)
    : CommandBase(index), matchCount(count), originLevel(level)
{
    Duration = 3;
}

bool DestroyButterflyCommand::HaveDestroyGroupItem(BoardContext& board) const
{
    const std::vector<int>* group = board.ButterflyGroupDic.Find(itemIndex);
    return group && !group->empty();
}

void DestroyButterflyCommand::DestroyGroup(BoardContext& board)
{
    board.ButterflyGroupDic.Remove(itemIndex);
}

void DestroyButterflyCommand::RunningLogic(BoardContext& context)
{
    // Level 2 hit with a count of 1 leaves 1, so the balloon stays; level 1 leaves 0 and is
    // finished.
    const bool finished = originLevel - matchCount < 1;
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        if (finished) context.ReduceTargetCount(LevelTargetType::ButterflyBalloon, 1);
    }
    else if (status == CommandStatus::End)
    {
        ItemData* item = context.GetItem(itemIndex);
        if (finished && item->ItemType() == ItemType::ButterflyBalloon)
        {
            item->CleanItemData();
            context.SetBlockerStatusChange(itemIndex);
            if (HaveDestroyGroupItem(context))
            {
                // Copied so that the walk does not depend on the dictionary entry, whatever the
                // hits set off below do to it.
                const std::vector<int> group = *context.ButterflyGroupDic.Find(itemIndex);
                for (int j : group)
                {
                    ItemData* other = context.GetItem(j);
                    Blocker* blocker = other ? other->GetComponent<Blocker>() : nullptr;
                    if (!other || other->ItemType() != ItemType::ButterflyBalloon || !blocker || blocker->Level < 1 ||
                        j == itemIndex)
                        continue;
                    // A balloon can be reached from more than one group; while it is in this list
                    // it is not set off again.
                    auto& done = context.DestroyedBalloonIndexList;
                    if (std::find(done.begin(), done.end(), j) != done.end()) continue;
                    done.push_back(j);
                    blocker->DecreaseLevel(blocker->Level);
                    ExplodingSystem::TryExplodeItem(context, j, nullptr, nullptr, 1, 0, -1);
                }
            }
            DestroyGroup(context);
        }
        NextStatus(CommandStatus::Destroy);
    }
}

void DestroyButterflyCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (matchCount == 1)
        if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
            view->PlayBlockerDestroy(originLevel, 1, -1, &context, this);
    if (originLevel - matchCount >= 1 || !HaveDestroyGroupItem(context)) return;
    CommandView::Get().DestroyBalloonLines(itemIndex);
    for (int j : *context.ButterflyGroupDic.Find(itemIndex))
    {
        using D = Constant::FishPoleDir;
        // A step of 9 is one row. With the finished balloon at 40, cell 31 gets Bottom, 49 Top, 41
        // Left and 39 Right, the side facing the finished one; a cell that is no direct neighbour
        // keeps None and cuts no line.
        D dir = D::None;
        if (j + 9 == itemIndex)
            dir = D::Bottom;
        else if (j == itemIndex + 9)
            dir = D::Top;
        else if (j == itemIndex + 1)
            dir = D::Left;
        else if (j + 1 == itemIndex)
            dir = D::Right;
        if (dir != D::None) CommandView::Get().DestroyGroupLine(j, dir);
    }
}

} // namespace Orvik::Match
