/*
 * Handles a hit on a black bag; at level 3 the bag throws flights onto up to three cells. Start
 * picks targets and throws at once if it can; otherwise Running searches again in each pass until
 * cells turn up or it gives up. End waits for the flights in cmdList to be destroyed. Target cells
 * are claimed in the board's blackBagFlyGrid, which is shared between bags. Hits at other levels
 * pass through the same statuses without throwing.
 */
#include "match/commands/blockers/DestroyBlockerBlackBagCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/flights/BlackBagFlyToTargetCmd.h"
#include "match/model/rules/MatchCoverLogic.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::BoardColorType;

namespace
{
bool Contains(const std::vector<int>& list, int cell)
{
    return std::find(list.begin(), list.end(), cell) != list.end();
}
} // namespace

DestroyBlockerBlackBagCommand::DestroyBlockerBlackBagCommand(int index, int level, int current)
    : CommandBase(index), originLevel(level), currentLevel(current)
{
}

// Never more than three per bag, and fewer when the board's own number is lower.
int DestroyBlockerBlackBagCommand::GetFlyNum(BoardContext& board)
{
    return std::min(3, board.GetBlackBagFlyNum());
}

// A coloured piece that may be selected, on a tile that can match; brown pieces are left out.
bool DestroyBlockerBlackBagCommand::IsPlainTarget(BoardContext& board, int cell)
{
    const ItemData* item = board.GetItem(cell);
    const Color* color = item ? item->GetComponent<Color>() : nullptr;
    return item && item->CanBeSelectTarget() && color && color->Value != BoardColorType::Brown &&
           board.GetBoard(cell)->CanBeMatch();
}

// The fallback kind of target: an empty cell that is at rest.
bool DestroyBlockerBlackBagCommand::IsEmptyTarget(BoardContext& board, int cell)
{
    const ItemData* item = board.GetItem(cell);
    const ItemStatusType s = item ? item->GetStatus() : ItemStatusType::None;
    return item && item->IsEmpty() && (s == ItemStatusType::None || s == ItemStatusType::TempStable) &&
           board.GetBoard(cell)->CanBeMatch();
}

// Prefers plain targets among the first count cells, then fills up by random draws from the whole
// list. With count 3 and cells 10, 11, 12, where 11 is empty, 10 and 12 are taken first and the
// draws can only add 11. A list shorter than count is returned whole.
std::vector<int> DestroyBlockerBlackBagCommand::RandomBlockerMouthIndex(BoardContext& board,
                                                                        const std::vector<int>& cells, int count)
{
    if (static_cast<int>(cells.size()) < count) return cells;
    std::vector<int> chosen;
    for (int i = 0; i < count; ++i)
        if (IsPlainTarget(board, cells[static_cast<size_t>(i)])) chosen.push_back(cells[static_cast<size_t>(i)]);
    // Draws may repeat a cell, so their number is capped; the result can then hold fewer than
    // count cells.
    for (int draws = 0; static_cast<int>(chosen.size()) < count && draws < 99; ++draws)
    {
        const int cell = cells[static_cast<size_t>(board.Random(static_cast<int>(cells.size())))];
        if (!Contains(chosen, cell)) chosen.push_back(cell);
    }
    return chosen;
}

// Marks every target cell at the moment of the throw, long before the flight lands, and keeps each
// flight both in cmdList, for the wait in End, and on the destroy list, which runs it.
void DestroyBlockerBlackBagCommand::CreatRandomBlocker(BoardContext& board, const std::vector<int>& cells)
{
    const Vector3 start = CommandUtil::CellPos(itemIndex);
    for (int cell : cells)
    {
        ItemData* item = board.GetItem(cell);
        const Color* color = item->GetComponent<Color>();
        // An empty cell has no colour to hand on, so its flight carries Random.
        const BoardColorType colorType = color ? color->Value : BoardColorType::Random;
        item->AddStatus(ItemStatusType::None);
        // With this status the cell no longer passes IsEmptyTarget, so another throw cannot take
        // it as an empty target.
        item->AddStatus(ItemStatusType::Destroy);
        if (item->IsEmpty()) item->SetItemType(Constant::ItemType::Base);
        auto flight = std::make_shared<BlackBagFlyToTargetCmd>(start, CommandUtil::CellPos(cell), cell, colorType);
        cmdList.push_back(flight);
        board.AddDestroyCommand(flight);
    }
    board.BlackBagTargetNum += static_cast<int>(cells.size());
    if (!cells.empty()) CommandUtil::PlaySound(SoundId::BlackBagThrow);
}

// Claims candidates, draws the targets from them and throws. Empty cells are considered only if
// there are fewer plain pieces than flights wanted.
void DestroyBlockerBlackBagCommand::PickAndThrow(BoardContext& board)
{
    const int a = GetFlyNum(board);
    auto& grid = board.blackBagFlyGrid;
    std::vector<int> candidates;
    for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
        if (board.IsTileEnable(cell) && IsPlainTarget(board, cell) && !Contains(grid, cell))
        {
            candidates.push_back(cell);
            grid.push_back(cell);
        }
    if (static_cast<int>(candidates.size()) < a)
        for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
            if (board.IsTileEnable(cell) && (IsPlainTarget(board, cell) || IsEmptyTarget(board, cell)) &&
                !Contains(grid, cell) && !Contains(candidates, cell))
            {
                candidates.push_back(cell);
                grid.push_back(cell);
            }
    std::vector<int> picked;
    // Each candidate is tested again when drawn. The cap on draws ends the loop even if too few
    // different cells come up, for instance with two candidates for three flights.
    for (int draws = 0; static_cast<int>(picked.size()) < a && draws <= 99 && !candidates.empty(); ++draws)
    {
        const int cell = candidates[static_cast<size_t>(board.Random(static_cast<int>(candidates.size())))];
        if (!Contains(picked, cell) && (IsPlainTarget(board, cell) || IsEmptyTarget(board, cell)))
            picked.push_back(cell);
    }
    // Leaves just the picked cells in the shared grid, so candidates that were claimed above but
    // not drawn are free again.
    grid.erase(std::remove_if(grid.begin(), grid.end(), [&](int cell) { return !Contains(picked, cell); }), grid.end());
    // Nothing to throw at yet: Running repeats the search in later passes.
    if (picked.empty())
    {
        NextStatus(CommandStatus::Running);
        return;
    }
    CreatRandomBlocker(board, RandomBlockerMouthIndex(board, picked, a));
    NextStatus(CommandStatus::End);
}

// The late throw, with whatever cells WaitForCells has found. Cells claimed in the grid are
// dropped first, walking backwards so that an erase does not shift the indexes still to visit.
void DestroyBlockerBlackBagCommand::BlockerTargetItem(BoardContext& board)
{
    if (runningCounter < 3 || targetQueue.empty()) return;
    auto& grid = board.blackBagFlyGrid;
    std::vector<int> cells = targetQueue;
    for (int i = static_cast<int>(cells.size()) - 1; i >= 0; --i)
        if (Contains(grid, cells[static_cast<size_t>(i)])) cells.erase(cells.begin() + i);
    const std::vector<int> chosen = RandomBlockerMouthIndex(board, cells, GetFlyNum(board));
    CreatRandomBlocker(board, chosen);
    // If nothing was chosen, the claims in the grid stay as they are.
    if (!chosen.empty())
        grid.erase(std::remove_if(grid.begin(), grid.end(), [&](int cell) { return !Contains(chosen, cell); }),
                   grid.end());
    // Restarts the quiet period that WaitForCells measures, even when no cell was left to throw
    // at.
    lastChangeTime = runningCounter;
}

// One pass of the wait. The target list is rebuilt from the board each time, because pieces fall
// and change between passes, and empty cells join it only when at most two plain pieces are found.
void DestroyBlockerBlackBagCommand::WaitForCells(BoardContext& board)
{
    targetQueue.clear();
    for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
        if (board.IsTileEnable(cell) && IsPlainTarget(board, cell)) targetQueue.push_back(cell);
    if (targetQueue.size() <= 2)
        for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
            if (board.IsTileEnable(cell) && IsEmptyTarget(board, cell) && !Contains(targetQueue, cell))
                targetQueue.push_back(cell);
    // Three targets are enough to throw without further waiting; an empty cmdList ensures the bag
    // has not thrown already.
    if (targetQueue.size() >= 3 && cmdList.empty())
    {
        const std::vector<int> first(targetQueue.begin(), targetQueue.begin() + 3);
        CreatRandomBlocker(board, RandomBlockerMouthIndex(board, first, GetFlyNum(board)));
        NextStatus(CommandStatus::End);
        return;
    }
    ++runningCounter;
    // Tested for equality, so the throw with fewer than three targets is tried in a single pass.
    if (runningCounter == waitCreatTime && cmdList.empty()) BlockerTargetItem(board);
    targetQueue.clear();
    int usable = 0;
    for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
        if (board.IsTileEnable(cell) && board.GetItem(cell)->CanBeSelectTarget() && board.GetBoard(cell)->CanBeMatch())
            ++usable;
    // Gives up in two cases: nothing has changed for waitLastChangeTime passes after startDelay,
    // or, from waitCreatTime on, the board has fewer usable cells than flights wanted.
    if ((runningCounter > startDelay && lastChangeTime + waitLastChangeTime < runningCounter) ||
        (usable < GetFlyNum(board) && runningCounter >= waitCreatTime))
        NextStatus(CommandStatus::End);
}

// Also true for an empty list, so a bag that threw nothing is not held up in End.
bool DestroyBlockerBlackBagCommand::FlightsGone() const
{
    return std::all_of(cmdList.begin(), cmdList.end(),
                       [](const auto& flight) { return flight->Status() == CommandStatus::Destroy; });
}

void DestroyBlockerBlackBagCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        if (originLevel == 3)
            PickAndThrow(context);
        else
            NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::Running)
    {
        if (originLevel == 3)
            WaitForCells(context);
        else
            NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
    {
        if (FlightsGone() && !isDestroy && delayDestroyFrame < 1)
        {
            isDestroy = true;
            NextStatus(CommandStatus::Destroy);
        }
        // Counts End passes whether or not flights are still out. A delay of 2 holds the command
        // for two passes, and the third may destroy it.
        --delayDestroyFrame;
    }
}

// Once the board has no flights left to give, every bag that still has a level is emptied and its
// blocker chain cleared. Bags at level 0 are skipped, so one that is already closed is not cleared
// again.
void DestroyBlockerBlackBagCommand::CloseAllBlackBag(BoardContext& board, IBoardView* contextView)
{
    if (board.GetBlackBagFlyNum() > 0) return;
    for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
    {
        ItemData* item = board.GetItem(cell);
        Blocker* blocker = item->GetComponent<Blocker>();
        if (!board.IsTileEnable(cell) || item->ItemType() != Constant::ItemType::BlackBag || !blocker ||
            blocker->Level <= 0)
            continue;
        blocker->EmptyLevel();
        if (IItemView* view = CommandUtil::ItemViewOf(contextView, cell)) view->PlayBlackBagDestroy(0);
        MatchCoverLogic::ClearBlockerChain(board, cell, false);
    }
}

void DestroyBlockerBlackBagCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex);
    if (status == CommandStatus::Start)
    {
        if (view)
        {
            // A level 3 bag idles while its flights are out and plays its destroy animation in
            // End; other levels play theirs immediately.
            if (originLevel == 3)
                view->PlayBlockerIdleAnim();
            else
                view->PlayBlackBagDestroy(originLevel);
        }
    }
    else if (status == CommandStatus::End && FlightsGone())
    {
        if (originLevel == 3 && view) view->PlayBlackBagDestroy(3);
        if (!isPlayEnd)
        {
            // Closing the bags changes the board; it runs with or without a drawn view.
            isPlayEnd = true;
            CloseAllBlackBag(context, contextView);
        }
    }
}

} // namespace Orvik::Match
