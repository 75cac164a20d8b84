/*
 * Runs a pole hit in two halves: the view draws the pull once, in the Start step, while the board
 * data changes only in the End step. There the goal drops by one, the line's last cell is emptied,
 * and the command moves on to Destroy. FishOtherList is only read for drawing.
 */
#include "match/commands/blockers/DestroyFishPoleCommond.h"

#include "match/commands/CommandUtil.h"

#include <utility>

namespace Orvik::Match
{

DestroyFishPoleCommond::DestroyFishPoleCommond(int head, int first, int end, int level, std::vector<int> line)
    : CommandBase(head), FishPoleIndex(head), OtherFirstIndex(first), OtherEndIndex(end), Level(level),
      FishOtherList(std::move(line))
{
    Duration = 18;
}

void DestroyFishPoleCommond::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        NextStatus(CommandStatus::Running);
    else if (status == CommandStatus::End)
    {
        context.ReduceTargetCount(Constant::LevelTargetType::FishPole, 1);
        if (ItemData* end = context.GetItem(OtherEndIndex); end && !end->IsEmpty())
        {
            end->CleanItemData();
            context.SetBlockerStatusChange(OtherEndIndex);
        }
        // Level is the value before this hit, so 1 means the pole itself goes too, while at 2 the
        // pole stays.
        if (Level <= 1)
            if (ItemData* head = context.GetItem(FishPoleIndex))
            {
                head->CleanItemData();
                context.SetBlockerStatusChange(FishPoleIndex);
            }
        NextStatus(CommandStatus::Destroy);
    }
}

void DestroyFishPoleCommond::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, FishPoleIndex))
        view->PlayBlockerDestroy(Level, 1, -1, nullptr, this);
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, OtherFirstIndex))
        view->PlayBlockerDestroy(Level, 1, -1, &context, this);
    // Each line cell moves onto the one before it, and pairs that touch the pole are skipped. With
    // pole 7 and list 7, 8, 9, 10 the moves are 9 to 8, then 10 to 9. Writing i + 1 < size keeps
    // an empty list from wrapping the unsigned size.
    for (size_t i = 0; i + 1 < FishOtherList.size(); ++i)
    {
        const int a = FishOtherList[i], b = FishOtherList[i + 1];
        if (a == FishPoleIndex || b == FishPoleIndex) continue;
        CommandView::Get().MoveFishLine(b, a);
    }
    CommandView::Get().RemoveViewMap(OtherEndIndex);
}

} // namespace Orvik::Match
