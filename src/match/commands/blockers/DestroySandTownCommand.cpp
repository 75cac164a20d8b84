/*
 * Plays one hit on a sand town and, on the finishing hit, turns the area around it into sand.
 * CheckChangeSand fills changeList twice: in Start, so that the view can animate the spread during
 * Running, and in End, where the logic adds the sand. The Duration countdown has to bring End,
 * since nothing here sets it.
 */
#include "match/commands/blockers/DestroySandTownCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/blockers/BlockerHitCommand.h"
#include "match/commands/blockers/DestroyFlowerCommand.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::ItemType;
using Constant::LevelTargetType;

DestroySandTownCommand::DestroySandTownCommand(int index, int count, int level, int duration)
    : CommandBase(index), matchCount(count), originLevel(level)
{
    // A zero duration would mean no countdown and a command that never ends.
    Duration = duration <= 0 ? 24 : duration;
}

// The hit may name a covered cell instead of the town's origin, so the origin is looked up first;
// the square is measured from it. An origin at row 3, column 4 gives rows 2 to 5 and columns 3 to
// 6.
void DestroySandTownCommand::CheckChangeSand(BoardContext& board)
{
    changeList.clear();
    int key = itemIndex;
    board.sandTownItemList.ForEach(
        [&](int origin, std::vector<int>& cells)
        {
            if (key == itemIndex && std::find(cells.begin(), cells.end(), itemIndex) != cells.end()) key = origin;
        });
    const std::vector<int>* own = board.sandTownItemList.Find(key);
    const int r = RowOf(key), c = ColOf(key);
    for (int row = r - 1; row <= r + 2; ++row)
        for (int col = c - 1; col <= c + 2; ++col)
        {
            const int cell = IndexOf(row, col);
            // The loop runs past the board's edge for a town at the border and has no range check
            // of its own, so this test must come before GetItem.
            if (!DestroyFlowerCommand::CanChangeGrass(board, row, col)) continue;
            const bool ownCell = own && (cell == key || std::find(own->begin(), own->end(), cell) != own->end());
            const ItemType type = board.GetItem(row, col)->ItemType();
            // Another town standing in the square keeps its cells free of sand, while this town's
            // own cells are let through.
            if (!ownCell && (type == ItemType::SandTown || type == ItemType::OtherSandTown)) continue;
            changeList.push_back(cell);
        }
}

void DestroySandTownCommand::RunningLogic(BoardContext& context)
{
    const bool finished = originLevel - matchCount < 1;
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        if (finished) CheckChangeSand(context);
    }
    else if (status == CommandStatus::End)
    {
        if (finished)
        {
            BlockerHitCommand::CleanCells(context, context.sandTownItemList.Find(itemIndex));
            context.RemoveSandTownList(itemIndex);
            context.GetItem(itemIndex)->CleanItemData();
            context.SetBlockerStatusChange(itemIndex);
            // Built anew from the board as it is now, since cells may have changed while the
            // animation ran.
            CheckChangeSand(context);
            for (int cell : changeList)
                context.GetBoard(cell)->AddComponent<Sand>(2);
            // The sand has to be on the board before its goal is checked.
            context.CheckTargetCurrentNum(LevelTargetType::Sand);
            context.ReduceTargetCount(LevelTargetType::SandTown, 1);
        }
        NextStatus(CommandStatus::Destroy);
    }
}

void DestroySandTownCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    const bool finished = originLevel - matchCount < 1;
    if (status == CommandStatus::Start)
    {
        if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
            view->PlayBlockerDestroy(originLevel, matchCount, -1, &context, this);
    }
    else if (status == CommandStatus::Running && finished && !isEnd)
    {
        // With delayFrame at 1 the animation starts in the second Running frame, and isEnd keeps
        // it from starting again.
        if (delayFrame-- == 0)
        {
            isEnd = true;
            CommandView::Get().BuildSandAnimation(itemIndex, changeList);
        }
    }
    else if (status == CommandStatus::End && finished && contextView)
        contextView->UpdateSandView();
}

} // namespace Orvik::Match
