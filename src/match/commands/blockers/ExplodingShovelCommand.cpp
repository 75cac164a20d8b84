/*
 * Sweeps a shovel's strike along one line of cells, from the shovel to the edge of the board.
 * Start collects the line in the direction of Face and derives Duration from its length; Running
 * waits, then strikes one cell further every speedFrame frames. CheckItemType marks an item that
 * can explode and then passes the cell to DestroyItemBlocker, which decides whether a blocker
 * there is hit. On the last hit the shovel itself is removed during the sweep.
 */
#include "match/commands/blockers/ExplodingShovelCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"
#include "match/model/rules/MatchCoverLogic.h"

namespace Orvik::Match
{

using Constant::ItemType;

ExplodingShovelCommand::ExplodingShovelCommand(int index, int level, int count)
    : CommandBase(index), originLevel(level), matchCount(count)
{
}

void ExplodingShovelCommand::RunningLogic(BoardContext& context)
{
    ItemData* item = context.GetItem(itemIndex);
    if (!item) return;
    if (status == CommandStatus::Start)
    {
        const int r = RowOf(itemIndex);
        const int c = ColOf(itemIndex);
        CollectBlocker* shovel = item->GetComponent<CollectBlocker>();
        if (shovel) shovel->AddState(CollectBlockerState::Destroy);
        // A curtained cell is left out of the list but does not stop the line, so the sweep goes
        // on behind it without spending a step on it.
        auto take = [&](std::vector<int>& list, int row, int col)
        {
            const BoardData* board = context.GetBoard(row, col);
            if (board && !board->HasCurtain()) list.push_back(IndexOf(row, col));
        };
        const int face = shovel ? shovel->Face : 0;
        std::vector<int>* filled = nullptr;
        // Each loop walks away from the shovel, because the sweep uses the list position as its
        // step number and the nearest cell has to come first.
        switch (face)
        {
        case 1:
            for (int row = r - 1; row >= 0; --row)
                take(topItemList, row, c);
            filled = &topItemList;
            break;
        case 2:
            for (int row = r + 1; row < BoardRows; ++row)
                take(bottomItemList, row, c);
            filled = &bottomItemList;
            break;
        case 3:
            for (int col = c - 1; col >= 0; --col)
                take(leftItemList, r, col);
            filled = &leftItemList;
            break;
        case 4:
            for (int col = c + 1; col < BoardCols; ++col)
                take(rightItemList, r, col);
            filled = &rightItemList;
            break;
        default:
            break;
        }
        if (filled)
        {
            // Facing up from row 4 with no curtains gives 4 cells, so maxDelay is 5 and Duration 5
            // * 5 + 37 = 62.
            maxDelay = static_cast<int>(filled->size()) + 1;
            Duration = maxDelay * 5 + 37;
        }
        else
            Duration = 37;
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::Running)
    {
        ++time;
        // The first 29 Running frames only wait; frameCounter starts moving in the 30th.
        if (time <= 29) return;
        if (frameCounter % speedFrame == 0)
        {
            const int s = frameCounter / speedFrame;
            offsetIndex = s;
            // The first step strikes the shovel's own cell together with the nearest cell of the
            // line.
            if (s == 0) CheckItemType(context, itemIndex);
            const size_t k = static_cast<size_t>(s);
            if (k < rightItemList.size()) CheckItemType(context, rightItemList[k]);
            if (k < leftItemList.size()) CheckItemType(context, leftItemList[k]);
            if (k < topItemList.size()) CheckItemType(context, topItemList[k]);
            if (k < bottomItemList.size()) CheckItemType(context, bottomItemList[k]);
            // Waits for the second step, because the first still needs the shovel's item in its
            // cell.
            if (s == 1 && originLevel == matchCount)
            {
                if (const int* other = context.ShovelList.Find(itemIndex))
                {
                    // Copied out first, as the pointer leads into the entry that RemoveShovelList
                    // takes away.
                    const int otherCell = *other;
                    context.RemoveShovelList(itemIndex);
                    if (ItemData* otherItem = context.GetItem(otherCell)) otherItem->CleanItemData();
                }
                item->CleanItemData();
                context.SetBlockerStatusChange(itemIndex);
            }
        }
        ++frameCounter;
    }
    else if (status == CommandStatus::End)
        NextStatus(CommandStatus::Destroy);
}

void ExplodingShovelCommand::CheckItemType(BoardContext& context, int index)
{
    ItemData* item = context.GetItem(index);
    if (!item) return;
    const ItemStatusType s = item->GetStatus();
    if (item->CanBeExploding() && (s == ItemStatusType::None || s == ItemStatusType::Falling ||
                                   s == ItemStatusType::TempStable || s == ItemStatusType::WaitFalling))
    {
        // DestroyItemBlocker reads the status again afterwards, so this mark affects what it does
        // with the cell.
        item->AddStatus(ItemStatusType::BeExploding);
        ExplodingSystem::CheckSendActivityCollect(context, index, 1, -1, this);
    }
    DestroyItemBlocker(context, index);
}

void ExplodingShovelCommand::DestroyItemBlocker(BoardContext& context, int index)
{
    ItemData* item = context.GetItem(index);
    const BoardData* board = context.GetBoard(index);
    if (!item || !board) return;
    const ItemType type = item->ItemType();
    // Takes a waiting blocker out of WaitExploding, which the test below would turn down; the
    // status is therefore read only after this.
    if (item->GetStatus() == ItemStatusType::WaitExploding && type != ItemType::Base && type != ItemType::Exploder)
        item->AddStatus(ItemStatusType::None);
    const ItemStatusType s = item->GetStatus();
    // These kinds are hit whatever their status, and the strike names this command as its source;
    // the others pass nullptr.
    if (item->HasComponent<FishPole>() || type == ItemType::CandleHolder || type == ItemType::OtherCandleHolder ||
        type == ItemType::Ore)
        MatchCoverLogic::ShovelDestroyBlockerAt(context, index, Self(), 10);
    else if (s == ItemStatusType::None || s == ItemStatusType::Falling || s == ItemStatusType::TempStable ||
             s == ItemStatusType::WaitFalling || board->GetComponentCount() > 0)
        MatchCoverLogic::ShovelDestroyBlockerAt(context, index, nullptr, 10);
}

void ExplodingShovelCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        view->PlayBlockerDestroy(originLevel, matchCount, -1, &context, this);
}

} // namespace Orvik::Match
