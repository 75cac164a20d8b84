/*
 * Looks for new colours for a board's movable base pieces, such that none of them already matches
 * but a prepared swap would complete a line of three. TryRefresh gathers the refreshable cells and
 * their colour counts, lists candidate areas of four cells and tries them in turn. A try writes
 * colours to the board, checks them and puts the old ones back, so the outcome lies in file-level
 * maps, read through GetNewGameItemMap and GetGameItemMap. CheckHasValidSwap is a separate scan
 * for an existing move.
 */
#include "match/model/rules/RefreshItemLogic.h"

#include "match/model/BoardContext.h"
#include "match/model/rules/MatchSystem.h"
#include "match/model/rules/SwapItemLogic.h"

#include <algorithm>

namespace Orvik::Match
{
using Constant::BoardColorType;

// D is the cell at index and A its neighbour on the side named by dir; swapping them puts A's
// piece in line with B and C. For row 4, column 4, type L and Left, A is (4, 3), B (6, 4) and C
// (5, 4), so the swap completes rows 4 to 6 of column 4. Cells may fall off the board here;
// IsValid rejects them.
RefreshSwapArea RefreshSwapArea::Create(int index, AreaType type, AreaDirection dir)
{
    RefreshSwapArea area;
    area.type = type;
    area.direction = dir;
    const int r = RowOf(index);
    const int c = ColOf(index);
    area.coordD = Int2(r, c);
    // {A, B, C} offsets from D, by type and direction (rows grow downwards).
    static constexpr int Offsets[4][4][3][2] = {
        // T
        {{{0, -1}, {1, 0}, {-1, 0}}, {{0, 1}, {-1, 0}, {1, 0}}, {{-1, 0}, {0, -1}, {0, 1}}, {{1, 0}, {0, 1}, {0, -1}}},
        // L
        {{{0, -1}, {2, 0}, {1, 0}}, {{0, 1}, {-2, 0}, {-1, 0}}, {{-1, 0}, {0, -2}, {0, -1}}, {{1, 0}, {0, 2}, {0, 1}}},
        // RL
        {{{0, -1}, {-2, 0}, {-1, 0}}, {{0, 1}, {2, 0}, {1, 0}}, {{-1, 0}, {0, 2}, {0, 1}}, {{1, 0}, {0, -2}, {0, -1}}},
        // I
        {{{0, -1}, {0, 2}, {0, 1}}, {{0, 1}, {0, -2}, {0, -1}}, {{-1, 0}, {2, 0}, {1, 0}}, {{1, 0}, {-2, 0}, {-1, 0}}},
    };
    const auto& o = Offsets[static_cast<int>(type)][static_cast<int>(dir)];
    area.coordA = Int2(r + o[0][0], c + o[0][1]);
    area.coordB = Int2(r + o[1][0], c + o[1][1]);
    area.coordC = Int2(r + o[2][0], c + o[2][1]);
    return area;
}

bool RefreshSwapArea::IsValid(BoardContext& context) const
{
    for (const Int2* p : {&coordA, &coordB, &coordC, &coordD})
        if (!BoardContext::IsCoordInRange(p->x, p->y) || !context.IsTileEnable(*p) ||
            context.GetItem(p->x, p->y) == nullptr)
            return false;
    // A and D trade places, so both must be swappable; A, B and C form the line, so they must be
    // matchable. D's piece leaves the line and needs no match test.
    return context.CanBeSwap(coordA) && context.CanBeSwap(coordD) && context.CanBeMatch(coordA) &&
           context.CanBeMatch(coordB) && context.CanBeMatch(coordC);
}

namespace RefreshItemLogic
{
namespace
{
// Colours of the enabled cells when the shuffle began. Tries look up donors in it and restore the
// board from it.
CellColorMap s_OriginalMap;
CellColorMap s_NewGameItemMap;
// Non-owning pointers, valid as long as the board keeps these items.
std::vector<ItemData*> s_GameMap;

// The result points into the map's storage, so a Put that adds a cell can invalidate it.
const BoardColorType* Find(const CellColorMap& map, int cell)
{
    for (const auto& [c, color] : map)
        if (c == cell) return &color;
    return nullptr;
}

bool Holds(const CellColorMap& map, int cell)
{
    return Find(map, cell) != nullptr;
}

void Put(CellColorMap& map, int cell, BoardColorType color)
{
    for (auto& entry : map)
        if (entry.first == cell)
        {
            entry.second = color;
            return;
        }
    map.emplace_back(cell, color);
}

// Null means a piece without a Color; the cell itself must hold an item.
const Color* LiveColor(BoardContext& context, int cell)
{
    return context.GetItem(cell)->GetComponent<Color>();
}

void RemoveFromPool(std::vector<int>& pool, int cell)
{
    auto it = std::find(pool.begin(), pool.end(), cell);
    if (it != pool.end()) pool.erase(it);
}

using ColorStatistics = std::vector<std::pair<BoardColorType, int>>;

// Gives position the wanted colour by trading with a donor cell from the pool, so the number of
// pieces per colour stays the same. If cell 10 is red and should be blue, and cell 30 is blue, the
// map gets 10 blue and 30 red, and both leave the pool. A cell already in the map, even as a
// donor, is refused.
bool TryAssignItemWithColor(BoardContext& context, std::vector<int>& selectionPool, CellColorMap& destGameItemMap,
                            int position, BoardColorType color)
{
    if (color == BoardColorType::Random || Holds(destGameItemMap, position)) return false;
    for (int s : selectionPool)
    {
        if (Holds(destGameItemMap, s)) continue;
        const BoardColorType* copied = Find(s_OriginalMap, s); // the colour copies of this shuffle
        if (copied == nullptr || *copied != color) continue;
        const Color* live = LiveColor(context, position);
        Put(destGameItemMap, position, color);
        if (s != position) Put(destGameItemMap, s, live ? live->Value : BoardColorType::Random);
        RemoveFromPool(selectionPool, s);
        RemoveFromPool(selectionPool, position);
        return true;
    }
    return false;
}

// Succeeds when the most frequent colour has at least three pieces, enough for a line. color may
// be written even when the result is false.
bool HighestColour(const ColorStatistics& stats, BoardColorType& color)
{
    int best = -1;
    for (const auto& [c, n] : stats)
        if (n >= best) // a later colour wins a tie
        {
            best = n;
            color = c;
        }
    return best >= 3;
}

bool TryWithSwapArea(BoardContext& context, const RefreshSwapArea& area, const ColorStatistics& stats,
                     const std::vector<int>& refreshableItems, CellColorMap& result)
{
    const int a = BoardContext::ConvertCoordToIndex(area.coordA);
    const int b = BoardContext::ConvertCoordToIndex(area.coordB);
    const int c = BoardContext::ConvertCoordToIndex(area.coordC);
    const int d = BoardContext::ConvertCoordToIndex(area.coordD);

    // Cells that cannot be recoloured keep their colour, so they dictate the target; two of them
    // with different colours rule the area out.
    std::vector<int> fixed;
    for (int cell : {a, b, c})
        if (!IsItemRefreshable(context, cell)) fixed.push_back(cell);

    BoardColorType target = BoardColorType::Random;
    const Color* firstFixed = fixed.empty() ? nullptr : LiveColor(context, fixed.front());
    if (firstFixed != nullptr)
    {
        target = firstFixed->Value;
        for (size_t i = 1; i < fixed.size(); ++i)
            if (const Color* other = LiveColor(context, fixed[i]); other && other->Value != target) return false;
        // Fixed cells count toward the three: one fixed blue needs two blues among the refreshable
        // cells. A fixed colour of Random dictates nothing, so the most frequent colour is used.
        if (target == BoardColorType::Random)
        {
            if (!HighestColour(stats, target)) return false;
        }
        else
            for (const auto& [color, n] : stats)
                if (color == target && n < 3 - static_cast<int>(fixed.size())) return false;
    }
    else if (!HighestColour(stats, target))
        return false;

    std::vector<int> pool = refreshableItems;
    CellColorMap map;
    for (int cell : {a, b, c})
        if (IsItemRefreshable(context, cell) && !TryAssignItemWithColor(context, pool, map, cell, target)) return false;

    // D must differ from the target, or it would already line up with B and C before the swap. The
    // first pool cell of another colour supplies the replacement; if there is none, D is left as
    // it is.
    const BoardColorType* atD = Find(map, d);
    if (atD == nullptr || *atD == target)
    {
        const BoardColorType* other = nullptr;
        BoardColorType x = BoardColorType::Random;
        for (int cell : pool)
            if (const Color* live = LiveColor(context, cell); live && live->Value != target)
            {
                x = live->Value;
                other = &x;
                break;
            }
        if (other != nullptr && !TryAssignItemWithColor(context, pool, map, d, x)) return false;
    }

    // ExchangeMap: every remaining cell keeps its colour but enters the map in a random order.
    for (int k = static_cast<int>(pool.size()) - 1; k >= 0; --k)
    {
        const int j = context.Random(k);
        if (j < 0 || j >= static_cast<int>(pool.size())) continue;
        if (const Color* live = LiveColor(context, pool[static_cast<size_t>(j)]))
        {
            Put(map, pool[static_cast<size_t>(j)], live->Value);
            pool.erase(pool.begin() + j);
        }
    }

    // The match check reads the board, so the trial colours are written to it for a moment.
    for (const auto& [cell, color] : map)
        context.ChangeItemColor(cell, color);
    bool pass = true;
    for (const auto& [cell, color] : map)
    {
        const Color* live = LiveColor(context, cell);
        if (live && MatchSystem::CheckMatchQuick(context, RowOf(cell), ColOf(cell), live->Value))
        {
            pass = false;
            break;
        }
    }
    // Runs before pass is tested, so both outcomes leave the board as it was. An early return
    // above this loop would leave trial colours behind, and the next try reads live colours.
    for (const auto& [cell, color] : s_OriginalMap)
        context.ChangeItemColor(cell, color);
    if (!pass) return false;
    result = std::move(map);
    return true;
}
} // namespace

bool IsItemMoveable(BoardContext& context, int index)
{
    return context.CanBeSwap(index);
}

bool IsItemMatchable(BoardContext& context, int index)
{
    return context.CanBeMatch(index);
}

bool IsItemRefreshable(BoardContext& context, int index)
{
    // The item is looked up after the swap test has passed.
    return IsItemMoveable(context, index) && context.GetItem(index)->ItemType() == Constant::ItemType::Base;
}

const CellColorMap& GetNewGameItemMap()
{
    return s_NewGameItemMap;
}

const std::vector<ItemData*>& GetGameItemMap()
{
    return s_GameMap;
}

void CleanData()
{
    s_OriginalMap.clear();
    s_NewGameItemMap.clear();
    s_GameMap.clear();
}

bool CheckHasValidSwap(BoardContext& context, int rowLimit)
{
    using SwapItemLogic::SwapResult;
    // Looking right and down covers each neighbouring pair once. An item that is valid to click
    // counts as a move too.
    for (int index = 0; index < BoardCellCount; ++index)
    {
        const int r = RowOf(index);
        const int c = ColOf(index);
        if (SwapItemLogic::CheckClickItemValid(context, r, c)) return true;
        if (c + 1 <= 8 && SwapItemLogic::CheckSwapItemValid(context, r, c, r, c + 1) &&
            SwapItemLogic::CheckSwapCauseMatch(context, r, c, r, c + 1).result != SwapResult::Failed)
            return true;
        if (r + 1 <= 10 && SwapItemLogic::CheckSwapItemValid(context, r, c, r + 1, c) &&
            SwapItemLogic::CheckSwapCauseMatch(context, r, c, r + 1, c).result != SwapResult::Failed)
            return true;
    }
    return false;
}

std::vector<RefreshSwapArea> GetSwapAreaList(BoardContext& context, const std::vector<int>& refreshableItems)
{
    using T = RefreshSwapArea::AreaType;
    using D = RefreshSwapArea::AreaDirection;
    std::vector<RefreshSwapArea> list;
    // Each refreshable cell serves as D for 16 areas, four shapes in four directions, and the
    // valid ones are kept.
    for (int index : refreshableItems)
        for (T type : {T::T, T::L, T::RL, T::I})
            for (D dir : {D::Left, D::Right, D::Up, D::Down})
            {
                RefreshSwapArea area = RefreshSwapArea::Create(index, type, dir);
                if (area.IsValid(context)) list.push_back(area);
            }
    const int n = static_cast<int>(list.size());
    // Position 1 exists from two entries on, hence the guard. Three areas take five draws, a
    // single one takes none.
    if (n > 1)
        for (int i = 0; i < 2 * n - 1; ++i)
        {
            const int j = context.Random(n);
            std::swap(list[1], list[static_cast<size_t>(j)]); // always position 1, as the game does
        }
    return list;
}

bool TryRefresh(BoardContext& context)
{
    std::vector<int> refreshable;
    for (int index = 0; index < BoardCellCount; ++index)
        if (IsItemRefreshable(context, index)) refreshable.push_back(index);
    // Counts refreshable cells alone, since these are the pieces whose colours can be traded.
    ColorStatistics stats;
    for (int index : refreshable)
        if (const Color* color = LiveColor(context, index))
        {
            auto it = std::find_if(stats.begin(), stats.end(), [&](const auto& e) { return e.first == color->Value; });
            if (it == stats.end())
                stats.emplace_back(color->Value, 1);
            else
                ++it->second;
        }
    const std::vector<RefreshSwapArea> areas = GetSwapAreaList(context, refreshable);
    // Must come before the copy below, and the copy before the first try, which needs it for
    // donors and for restoring the board.
    CleanData();
    for (int index = 0; index < BoardCellCount; ++index)
        if (context.IsTileEnable(index))
            if (const Color* color = LiveColor(context, index)) s_OriginalMap.emplace_back(index, color->Value);
    if (areas.empty()) return false;
    // The first area that works wins. A failed try may already have drawn random numbers, so later
    // draws depend on how many areas were tried.
    for (const RefreshSwapArea& area : areas)
    {
        CellColorMap result;
        if (!TryWithSwapArea(context, area, stats, refreshable, result)) continue;
        // Filled on success alone, so after a false result both result containers are empty.
        s_NewGameItemMap = std::move(result);
        for (int index = 0; index < BoardCellCount; ++index)
            if (context.IsTileEnable(index) && IsItemRefreshable(context, index))
                s_GameMap.push_back(context.GetItem(index));
        return true;
    }
    return false;
}

} // namespace RefreshItemLogic
} // namespace Orvik::Match
