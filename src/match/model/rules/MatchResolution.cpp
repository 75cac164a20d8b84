// Match resolution: the second half of MatchSystem (see MatchSystem.h).
#include "match/model/BlockPool.h"
#include "match/model/BoardContext.h"
#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"
#include "match/model/events/CollectEvents.h"
#include "match/model/rules/MatchCoverLogic.h"
#include "match/model/rules/MatchSystem.h"
#include "match/model/rules/RuleCommands.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Orvik::Match::MatchSystem
{
using Constant::BoardColorType;
using Constant::ExploderType;

namespace
{
bool ContainsCell(const std::vector<int>& cells, int cell)
{
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// x is the row and y the column. With nine columns, x = 2 and y = 3 give 21. A null coordinate
// gives -1.
int CoordIndex(const Int2* coord)
{
    return coord ? coord->x * BoardCols + coord->y : -1;
}

// A match's groups: their ids in order and each one's cells; lists past the groups in use
// keep their room for the next match.
struct GroupLists
{
    // Entry g of this list and entry g of cells describe the same group.
    std::vector<int> order;
    std::vector<std::vector<int>> cells;
};
} // namespace

// Returns the first listed cell that has a later one exactly a row away. For 19, 20, 21, 29, 38 on
// nine columns that is 20, since 29 - 20 = 9. Without such a pair the first cell is used, and an
// empty list gives -1.
int CalcExploderSquarePos(const std::vector<int>& itemList)
{
    for (size_t i = 0; i < itemList.size(); ++i)
        for (size_t j = i + 1; j < itemList.size(); ++j)
            if (std::abs(itemList[j] - itemList[i]) == BoardCols) return itemList[i];
    return itemList.empty() ? -1 : itemList.front();
}

// Looks for a cell with a partner a row away and a neighbour beside it, which is where a bent
// shape turns. A straight column has none and uses its first cell, while a straight row uses its
// middle one.
int CalcExploderMagnetPos(const std::vector<int>& itemList)
{
    std::vector<int> vertical;
    for (size_t i = 0; i < itemList.size(); ++i)
        for (size_t j = i + 1; j < itemList.size(); ++j)
            if (std::abs(itemList[j] - itemList[i]) == BoardCols)
            {
                vertical.push_back(itemList[i]);
                break;
            }
    if (!vertical.empty())
    {
        for (int cell : vertical)
            if (ContainsCell(itemList, cell - 1) || ContainsCell(itemList, cell + 1)) return cell;
        return itemList.front();
    }
    if (itemList.empty()) return -1;
    // Rounds down: five cells give index 2, and six give index 2 as well.
    return itemList[(itemList.size() - 1) / 2];
}

// Sorts the caller's list in place, so MatchSuccess goes on with ascending cells afterwards, both
// for the collect event and for the flight command.
int CalcExploderMergePosNotSwap(ExploderType exploderType, BoardContext& context, std::vector<int>& itemList)
{
    std::vector<int> landed;
    if (exploderType != ExploderType::None)
        for (int cell : context.FallingItemIndex)
            if (ContainsCell(itemList, cell) && !ContainsCell(landed, cell)) landed.push_back(cell);
    std::sort(itemList.begin(), itemList.end());
    switch (exploderType)
    {
    case ExploderType::Plane:
    case ExploderType::Row:
    case ExploderType::Column:
        // One landed cell decides the place. With none or several the lowest index is taken, so
        // the list must not be empty here.
        return landed.size() == 1 ? landed.front() : itemList.front();
    case ExploderType::Square:
        return CalcExploderSquarePos(itemList);
    case ExploderType::Magnet:
        return CalcExploderMagnetPos(itemList);
    default:
        return itemList.empty() ? -1 : itemList.front();
    }
}

// A swapped cell inside the group decides the place, and the earlier of the first two coordinates
// wins. If neither qualifies, the landed cells and the shape decide.
int CalcExploderMergePos(BoardContext& context, int groupId, const MatchGroupMap& matchGroupMap,
                         std::vector<int>& itemList, ExploderType exploderType)
{
    const std::vector<const Int2*> swapCoords = context.GetSwapCoord().ToVector();
    const Int2* deciding = nullptr;
    for (size_t i = 0; i < swapCoords.size() && i < 2 && deciding == nullptr; ++i)
    {
        const int cell = CoordIndex(swapCoords[i]);
        const ItemData* item = context.GetItem(cell);
        // A swapped cell that already holds a special never receives another one.
        if (matchGroupMap.GroupOf(cell) == groupId && item != nullptr && !item->HasComponent<Exploder>())
            deciding = swapCoords[i];
    }
    if (deciding == nullptr) return CalcExploderMergePosNotSwap(exploderType, context, itemList);
    // A square goes by its shape even after a swap. The list is still in the order the cells were
    // added, as the sort happens only on the path without a swap.
    if (exploderType == ExploderType::Square) return CalcExploderSquarePos(itemList);
    return CoordIndex(deciding);
}

// Gives the second swapped cell if it lies in the group, and -1 without an operation, without that
// coordinate or when the cell is elsewhere.
int CalcMatchIndex(BoardContext& context, const std::vector<int>& itemList)
{
    const Int2* second = context.operationResult ? context.operationResult->swapCoord2 : nullptr;
    if (second == nullptr) return -1;
    const int cell = CoordIndex(second);
    return ContainsCell(itemList, cell) ? cell : -1;
}

void CheckSendActivityCollect(BoardContext& context, const std::vector<int>& itemList, int mergeIndex)
{
    if (itemList.empty()) return;
    const ItemData* first = context.GetItem(itemList.front());
    // Without a known place the second cell stands in. A group of one cell keeps -1.
    if (mergeIndex == -1 && itemList.size() > 1) mergeIndex = itemList[1];
    const Color* color = first ? first->GetComponent<Color>() : nullptr;
    if (color == nullptr) return;
    if (BoardEventBus* events = context.Events())
        events->Fire("MatchSystem", ActivityCollectEventArgs::Create(mergeIndex, static_cast<int>(itemList.size()),
                                                                     color->Value, &context));
}

// Marks the pieces of each group, queues the merge commands for groups that make a special, sends
// the collect event and releases the swap. It relies on each grouped cell having an item, since
// the pointers are used untested.
void MatchSuccess(BoardContext& context, const MatchGroupMap& matchGroupMap, const MatchGroupType& matchGroupType)
{
    // Groups in the order of their first cell, cells in the order they were added. The
    // lists are the thread's kept ones, taken for the call and given back: a call made
    // meanwhile finds none kept and makes its own.
    thread_local GroupLists kept;
    GroupLists lists = std::move(kept);
    std::vector<int>& groupOrder = lists.order;
    groupOrder.clear();
    size_t groupCount = 0;
    for (const auto& entry : matchGroupMap)
    {
        auto it = std::find(groupOrder.begin(), groupOrder.end(), entry.group);
        if (it == groupOrder.end())
        {
            groupOrder.push_back(entry.group);
            // A new list is made only when this match has more groups than there are lists kept.
            if (groupCount == lists.cells.size()) lists.cells.emplace_back();
            std::vector<int>& cells = lists.cells[groupCount++];
            cells.clear();
            cells.push_back(entry.cell);
        }
        else
            lists.cells[static_cast<size_t>(it - groupOrder.begin())].push_back(entry.cell);
    }

    for (size_t g = 0; g < groupCount; ++g)
    {
        const int groupId = groupOrder[g];
        std::vector<int>& cells = lists.cells[g];
        const ExploderType type = matchGroupType.Get(groupId);
        if (type != ExploderType::None)
        {
            const int merge = CalcExploderMergePos(context, groupId, matchGroupMap, cells, type);
            for (int cell : cells)
            {
                // The merge cell gets neither DestroyInfo nor BeMatch. It is marked BeMerge below
                // instead, as the special is made there.
                if (cell == merge) continue;
                ItemData* item = context.GetItem(cell);
                auto* info = item->AddComponent<DestroyInfo>(MakePooledShared<DestroyInfo>());
                info->Type = DestroyInfo::DestroyType::MergeDestroy;
                info->MergeIndex = merge;
                item->AddStatus(ItemStatusType::BeMatch);
            }
            CheckSendActivityCollect(context, cells, merge);
            if (ItemData* mergeItem = context.GetItem(merge)) mergeItem->AddStatus(ItemStatusType::BeMerge);
            RuleCommandArgs merging;
            merging.cell = merge;
            merging.exploderType = type;
            merging.count = static_cast<int>(cells.size());
            RuleCommands::QueueDestroy(context, CommandKind::MergeExploderCommand, merging);
            RuleCommandArgs flight;
            flight.cell = merge;
            flight.count = static_cast<int>(cells.size());
            // Holds all the group's cells, the merge cell included.
            flight.cells = cells;
            RuleCommands::QueueMatchOther(context, CommandKind::MergeChessFlyCommand, flight);
        }
        else
        {
            for (size_t i = 0; i < cells.size(); ++i)
            {
                ItemData* item = context.GetItem(cells[i]);
                item->AddStatus(ItemStatusType::BeMatch);
                auto* info = item->AddComponent<DestroyInfo>(MakePooledShared<DestroyInfo>());
                info->Type = DestroyInfo::DestroyType::Normal;
                info->Group = groupId;
                // Staggers the pieces by four frames each: 0, 4, 8 for a line of three.
                info->FlyDelayFrame = 4 * static_cast<int>(i);
            }
            CheckSendActivityCollect(context, cells, CalcMatchIndex(context, cells));
        }
        // Release the first swap coordinate that lies in the group.
        for (const Int2* coord : context.GetSwapCoord().ToVector())
        {
            if (ContainsCell(cells, CoordIndex(coord)))
            {
                context.RemoveSwapCoord(coord);
                break;
            }
        }
    }
    // Cleared after the last group, because the merge place of any of them may depend on the cells
    // that landed.
    context.FallingItemIndex.clear();
    context.FallingItemMarks.Clear();
    kept = std::move(lists);
}

// Gathers the neighbours of the whole match first and handles them afterwards, so a blocker
// touched from several sides gets one call with all its pairs. The floor under the matched cells
// follows last.
void MatchBlockerHandler(BoardContext& context, const MatchGroupMap& matchGroupMap)
{
    // A cell has four sides, so at most four matched cells beside it, each once: the
    // neighbours and their pairs fit in place, and one list carries each neighbour's pairs
    // to its handlers. Nothing here is set before it is written (the pairs have no
    // initialisers), and a cell finds its neighbour entry by its slot.
    struct Pair
    {
        int group;
        BoardColorType color;
    };
    struct Neighbour
    {
        int cell;
        // The number of pairs in use; entries from count on are not initialised and must not be
        // read.
        int count;
        Pair pairs[4];
    };
    std::array<Neighbour, BoardCellCount> neighbours;
    std::array<int8_t, BoardCellCount> slotOf;
    // -1 means the cell has no entry yet. The slots run up to 98 for 99 cells and so fit the small
    // type.
    slotOf.fill(-1);
    int neighbourCount = 0;
    for (const auto& entry : matchGroupMap)
    {
        const int cell = entry.cell;
        const int row = cell / BoardCols;
        const int col = cell % BoardCols;
        const ItemData* matched = context.GetItem(cell);
        const Color* color = matched ? matched->GetComponent<Color>() : nullptr;
        // A matched cell without a colour is passed on as Random.
        const Pair pair{entry.group, color ? color->Value : BoardColorType::Random};
        const int around[4][2] = {{row - 1, col}, {row, col - 1}, {row, col + 1}, {row + 1, col}};
        for (const auto& rc : around)
        {
            // Row and column are tested apart, because the index alone would wrap: on nine
            // columns, the cell after 8 is 9, at the start of the next row.
            if (rc[0] < 0 || rc[0] >= BoardRows || rc[1] < 0 || rc[1] >= BoardCols) continue;
            const int next = rc[0] * BoardCols + rc[1];
            // Cells that are part of the match are not neighbours, even when they belong to
            // another group.
            if (!context.IsTileEnable(next) || matchGroupMap.Contains(next)) continue;
            int8_t& slot = slotOf[static_cast<size_t>(next)];
            if (slot < 0)
            {
                slot = static_cast<int8_t>(neighbourCount++);
                neighbours[static_cast<size_t>(slot)].cell = next;
                neighbours[static_cast<size_t>(slot)].count = 0;
            }
            Neighbour& n = neighbours[static_cast<size_t>(slot)];
            if (n.count < 4) n.pairs[n.count++] = pair;
        }
    }
    // The thread's kept list, taken and given back as in MatchSuccess.
    thread_local GroupInfo kept;
    GroupInfo pairs = std::move(kept);
    // Four pairs are the most a neighbour can have, so the list does not grow inside the loop.
    pairs.reserve(4);
    for (int i = 0; i < neighbourCount; ++i)
    {
        const Neighbour& n = neighbours[static_cast<size_t>(i)];
        pairs.clear();
        for (int k = 0; k < n.count; ++k)
            pairs.push_back(GroupColor{n.pairs[k].group, n.pairs[k].color});
        MatchCoverLogic::MatchBlockerAt(context, n.cell, pairs);
    }
    kept = std::move(pairs);
    // Runs once, after the last neighbour was handled, and is skipped when the match touched none.
    if (neighbourCount > 0)
    {
        context.ClearMatchJam();
        context.ClearMagnetDic();
    }
    // Goes by matched cells, not neighbours, with one hit for each.
    for (const auto& entry : matchGroupMap)
        MatchCoverLogic::MatchBottomBlockAt(context, entry.cell, 1);
}

} // namespace Orvik::Match::MatchSystem
