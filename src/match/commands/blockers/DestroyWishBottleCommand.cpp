/*
 * Plays one hit on a wish bottle; the finishing hit turns up to three cells into double conches
 * and sends a flight to each. PickAndThrow tries this in Start; if it cannot get three cells,
 * WaitForCells tries again in each Running frame and finally settles for fewer. Throw reserves its
 * cells in the board's CreatBlockIndex, which the cell tests and Choose consult, so one cell is
 * not given out twice. End lasts until the bottle's delay has run out and the flights in cmdList
 * are destroyed, and then the goals are updated.
 */
#include "match/commands/blockers/DestroyWishBottleCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/LevelScheduler.h"
#include "match/commands/flights/BlockerFlyToTargetCmd.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::BoardColorType;
using Constant::LevelTargetType;

namespace
{
bool Contains(const std::vector<int>& list, int cell)
{
    return std::find(list.begin(), list.end(), cell) != list.end();
}
} // namespace

DestroyWishBottleCommand::DestroyWishBottleCommand(int index, int count, int level)
    : CommandBase(index), matchCount(count), originLevel(level)
{
}

// Accepts empty cells as well as selectable items, which makes it the wider of the two tests;
// IsPlainPiece wants a selectable item with a colour.
bool DestroyWishBottleCommand::IsSelectable(BoardContext& board, int cell) const
{
    if (!BoardContext::IsCoordInRange(cell) || !board.IsTileEnable(cell) || Contains(board.CreatBlockIndex, cell))
        return false;
    const ItemData* item = board.GetItem(cell);
    return (item->CanBeSelectTarget() || item->IsEmpty()) && board.GetBoard(cell)->CanBeSelectTarget();
}

bool DestroyWishBottleCommand::IsPlainPiece(BoardContext& board, int cell) const
{
    if (!BoardContext::IsCoordInRange(cell) || !board.IsTileEnable(cell) || Contains(board.CreatBlockIndex, cell))
        return false;
    const ItemData* item = board.GetItem(cell);
    return item->CanBeSelectTarget() && item->HasComponent<Color>() && board.GetBoard(cell)->CanBeSelectTarget();
}

// Returns at most three distinct cells, plain pieces first in list order, then random ones. With
// candidates 5, 9, 12 and 20 of which 9 and 20 are plain, those two are taken and draws go on
// until 5 or 12 comes up.
std::vector<int> DestroyWishBottleCommand::Choose(BoardContext& board, const std::vector<int>& candidates)
{
    std::vector<int> chosen;
    auto unreserved = [&](int cell) { return !Contains(board.CreatBlockIndex, cell); };
    // Too few to choose from: the unreserved ones are taken as they are, without using the
    // generator.
    if (candidates.size() < 3)
    {
        for (int cell : candidates)
            if (unreserved(cell)) chosen.push_back(cell);
        return chosen;
    }
    for (int cell : candidates)
        if (chosen.size() < 3 && IsPlainPiece(board, cell)) chosen.push_back(cell);
    if (std::none_of(candidates.begin(), candidates.end(), unreserved)) return chosen;
    // Draw until three are chosen or every candidate has come up once. The bound only
    // guards against a broken generator: covering 99 candidates takes about 520 draws.
    std::vector<bool> drawn(candidates.size(), false);
    size_t drawnCount = 0;
    for (int draws = 0; chosen.size() < 3 && drawnCount < candidates.size(); ++draws)
    {
        if (draws >= MaxChooseDraws)
        {
            Platform::Log::Warning("wish bottle at cell {0}: {1} draws chose only {2} cells", itemIndex, draws,
                                   chosen.size());
            break;
        }
        const size_t r = static_cast<size_t>(board.Random(static_cast<int>(candidates.size())));
        if (!drawn[r])
        {
            drawn[r] = true;
            ++drawnCount;
        }
        if (!Contains(chosen, candidates[r]) && unreserved(candidates[r])) chosen.push_back(candidates[r]);
    }
    return chosen;
}

// The cells become conches at launch, not when the flights land, so the board's logic sees the new
// type while the flight is still on its way.
void DestroyWishBottleCommand::Throw(BoardContext& board, const std::vector<int>& cells)
{
    const Vector3 start = CommandUtil::CellPos(itemIndex);
    for (int cell : cells)
    {
        board.CreatBlockIndex.push_back(cell);
        ItemData* item = board.GetItem(cell);
        // Read before the item is changed into a conch, as the flight carries the colour of the
        // piece being replaced; a cell without one passes Random.
        const Color* color = item->GetComponent<Color>();
        const BoardColorType colorType = color ? color->Value : BoardColorType::Random;
        item->AddStatus(ItemStatusType::Destroy);
        item->SetItemType(Constant::ItemType::DoubleConch);
        item->AddComponent<DCreateBlocker>(2, true);
        auto flight = std::make_shared<BlockerFlyToTargetCmd>(start, CommandUtil::CellPos(cell), cell, colorType);
        // The command shares ownership of the flight with the destroy list, so FlightsGone can
        // still read its status after that list has let go of it.
        cmdList.push_back(flight);
        board.AddDestroyCommand(flight);
    }
}

// Cells with a BlockerMouth come first. If there are fewer than three, they are kept and topped up
// from a pool of plain pieces, which is widened to any selectable cell when it holds two or fewer
// itself.
void DestroyWishBottleCommand::PickAndThrow(BoardContext& board)
{
    std::vector<int> candidates;
    for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
        if (board.GetBoard(cell)->HasComponent<BlockerMouth>() && IsSelectable(board, cell) &&
            board.GetItem(cell)->CanBeSelectTarget())
            candidates.push_back(cell);
    if (candidates.size() <= 2)
    {
        std::vector<int> pool;
        for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
            if (IsPlainPiece(board, cell)) pool.push_back(cell);
        if (pool.size() <= 2)
            for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
                if (IsSelectable(board, cell) && !Contains(pool, cell)) pool.push_back(cell);
        // Draws can repeat a cell, so the limit of 99 ends the loop when the pool has too few
        // different cells to reach three.
        for (int draws = 0; candidates.size() < 3 && draws < 99 && !pool.empty(); ++draws)
        {
            const int cell = pool[static_cast<size_t>(board.Random(static_cast<int>(pool.size())))];
            if (!Contains(candidates, cell) && IsSelectable(board, cell)) candidates.push_back(cell);
        }
    }
    const std::vector<int> chosen = Choose(board, candidates);
    // Nothing has been reserved or changed yet, so waiting in Running can start again from a fresh
    // look at the board.
    if (chosen.size() < 3)
    {
        NextStatus(CommandStatus::Running);
        return;
    }
    Throw(board, chosen);
    NextStatus(CommandStatus::End);
}

// Looks at the board anew in each Running frame and throws as soon as three cells are free, taking
// the first three in board order. In the 18th frame LateThrow makes do with what there is. At most
// two cells can be selectable by then, so the CountUsable condition ends the wait in that same
// frame.
void DestroyWishBottleCommand::WaitForCells(BoardContext& board)
{
    targetQueue.clear();
    for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
        if (IsPlainPiece(board, cell)) targetQueue.push_back(cell);
    if (targetQueue.size() <= 2)
        for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
            if (IsSelectable(board, cell) && !Contains(targetQueue, cell)) targetQueue.push_back(cell);
    if (targetQueue.size() >= 3 && cmdList.empty())
    {
        Throw(board, Choose(board, std::vector<int>(targetQueue.begin(), targetQueue.begin() + 3)));
        NextStatus(CommandStatus::End);
        return;
    }
    ++runningCounter;
    if (runningCounter == waitCreatTime && cmdList.empty()) LateThrow(board);
    targetQueue.clear();
    if ((runningCounter > startDelay && lastChangeTime + waitLastChangeTime < runningCounter) ||
        (CountUsable(board) <= 2 && runningCounter >= waitCreatTime))
        NextStatus(CommandStatus::End);
}

void DestroyWishBottleCommand::LateThrow(BoardContext& board)
{
    if (runningCounter < 3 || targetQueue.empty()) return;
    std::vector<int> cells = targetQueue;
    // Runs backwards so that erasing an entry does not shift the ones still to be checked.
    for (size_t i = cells.size(); i-- > 0;)
        if (Contains(board.CreatBlockIndex, cells[i])) cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i));
    Throw(board, Choose(board, cells));
    lastChangeTime = runningCounter;
}

// Narrower than IsSelectable: an empty cell does not count unless its item can be selected.
int DestroyWishBottleCommand::CountUsable(BoardContext& board) const
{
    int usable = 0;
    for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
        if (BoardContext::IsCoordInRange(cell) && board.IsTileEnable(cell) && !Contains(board.CreatBlockIndex, cell) &&
            board.GetItem(cell)->CanBeSelectTarget() && board.GetBoard(cell)->CanBeSelectTarget())
            ++usable;
    return usable;
}

// Also true for an empty list, so a hit that threw nothing does not wait here.
bool DestroyWishBottleCommand::FlightsGone() const
{
    return std::all_of(cmdList.begin(), cmdList.end(),
                       [](const auto& flight) { return flight->Status() == CommandStatus::Destroy; });
}

void DestroyWishBottleCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        if (Finished())
            PickAndThrow(context);
        else
            NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::Running)
    {
        if (Finished())
            WaitForCells(context);
        else
            NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
    {
        // With delayDestroyFrame at 8 the bottle is emptied in the ninth End frame. If flights are
        // still out, the counter goes on below zero, so the cleaning is not repeated while the
        // command waits for them.
        if (delayDestroyFrame == 0 && Finished())
        {
            context.GetItem(itemIndex)->CleanItemData();
            context.SetBlockerStatusChange(itemIndex);
        }
        if (FlightsGone() && !isDestroy && delayDestroyFrame < 1)
        {
            isDestroy = true;
            NextStatus(CommandStatus::Destroy);
            if (Finished())
            {
                // Blockers that are only starting to fall get their frames first, so the
                // conch recount sees them settled.
                int falling = 0;
                for (const CommandPtr& command : context.GetDestroyCommand())
                    if (command && command->Kind() == CommandKind::DestroyCanFallingBlockerCommand &&
                        command->Status() == CommandStatus::Start)
                        ++falling;
                // The callback may run after this command is gone, so it captures the board and
                // not the command; the context has to outlive the scheduled frames.
                BoardContext* board = &context;
                LevelScheduler::AddUpdateFrame(
                    context,
                    [board]
                    {
                        board->CheckTargetCurrentNum(LevelTargetType::DoubleConch);
                        board->ReduceTargetCount(LevelTargetType::WishBottle, 1);
                    },
                    falling);
            }
        }
        --delayDestroyFrame;
    }
}

void DestroyWishBottleCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex);
    if (!view) return;
    if (status == CommandStatus::Running && Finished())
        view->PlayBlockerIdleAnim();
    else if (status == CommandStatus::End && !isPlayEnd)
    {
        isPlayEnd = true;
        view->PlayBlockerDestroy(originLevel, matchCount, -1, &context, this);
    }
}

} // namespace Orvik::Match
