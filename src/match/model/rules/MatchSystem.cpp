#include "match/model/rules/MatchSystem.h"

#include "match/model/BoardContext.h"
#include "match/model/Int2.h"
#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"

namespace Orvik::Match
{
using Constant::BoardColorType;
using Constant::ExploderType;

bool ColorEqualMaps::Has(BoardColorType color) const
{
    const int c = static_cast<int>(color);
    return c >= 0 && c < 7 && present[c];
}

const CellSet* ColorEqualMaps::Find(BoardColorType color) const
{
    return Has(color) ? &sets[static_cast<int>(color)] : nullptr;
}

CellSet& ColorEqualMaps::Set(BoardColorType color)
{
    const int c = static_cast<int>(color);
    present[c] = true;
    return sets[c];
}

void MatchGroupMap::Add(int cell, int group)
{
    if (cell < 0 || cell >= BoardCellCount || m_GroupOf[cell] != 0) return;
    m_GroupOf[cell] = static_cast<int8_t>(group);
    m_Entries[m_Size++] = Entry{static_cast<int8_t>(cell), static_cast<int8_t>(group)};
}

void MatchGroupMap::Clear()
{
    m_GroupOf.fill(0);
    m_Size = 0;
}

namespace MatchSystem
{
namespace
{

bool OnBoard(int row, int col) { return row >= 0 && row < BoardRows && col >= 0 && col < BoardCols; }
int Index(int row, int col) { return row * BoardCols + col; }
bool InSet(const CellSet& set, int row, int col) { return OnBoard(row, col) && set.Contains(Index(row, col)); }

// What the finders read of one cell, taken once per pass.
struct CellSnapshot
{
    std::array<bool, BoardCellCount> enabled{};
    std::array<bool, BoardCellCount> matchable{};
    std::array<BoardColorType, BoardCellCount> color{};
};

void TakeSnapshot(BoardContext& context, CellSnapshot& snap)
{
    for (int i = 0; i < BoardCellCount; ++i)
    {
        snap.enabled[i] = context.IsTileEnable(i);
        snap.matchable[i] = context.CanBeMatch(i);
        const ItemData* item = context.GetItem(i);
        const Color* color = item ? item->GetComponent<Color>() : nullptr;
        snap.color[i] = color ? color->Value : BoardColorType::Random;
    }
}

enum class Shape
{
    Magnet,
    Square,
    Linear,
    Plane,
    Normal,
};

int MinimumCells(Shape shape)
{
    switch (shape)
    {
    case Shape::Magnet:
    case Shape::Square: return 5;
    case Shape::Linear:
    case Shape::Plane: return 4;
    case Shape::Normal: return 3;
    }
    return 3;
}

bool CalcMagnetMatchPoint(int row, int col, int rowSame, int colSame, const CellSet& set, OrderedCellSet& out)
{
    if (rowSame >= 5)
    {
        out.Add(Index(row, col));
        IncludeSameRowItems(set, row, col, out);
        // Longest column run crossing the row run: left cells nearest first, then the
        // visited cell and the cells to its right.
        int bestCount = 0;
        int bestCol = -1;
        for (int c = col - 1; c >= 0 && set.Contains(Index(row, c)); --c)
        {
            const int n = CalcSameColCount(set, row, c);
            if (n > bestCount) bestCount = n, bestCol = c;
        }
        for (int c = col; c < BoardCols && (c == col || set.Contains(Index(row, c))); ++c)
        {
            const int n = CalcSameColCount(set, row, c);
            if (n > bestCount) bestCount = n, bestCol = c;
        }
        if (bestCount >= 3) IncludeSameColItems(set, row, bestCol, out);
        return true;
    }
    if (colSame >= 5)
    {
        out.Add(Index(row, col));
        IncludeSameColItems(set, row, col, out);
        int bestCount = 0;
        int bestRow = -1;
        for (int r = row - 1; r >= 0 && set.Contains(Index(r, col)); --r)
        {
            const int n = CalcSameRowCount(set, r, col);
            if (n > bestCount) bestCount = n, bestRow = r;
        }
        for (int r = row; r < BoardRows && (r == row || set.Contains(Index(r, col))); ++r)
        {
            const int n = CalcSameRowCount(set, r, col);
            if (n > bestCount) bestCount = n, bestRow = r;
        }
        if (bestCount >= 3) IncludeSameRowItems(set, bestRow, col, out);
        return true;
    }
    return false;
}

bool CalcSquareMatchPoint(int row, int col, int rowSame, int colSame, const CellSet& set, OrderedCellSet& out)
{
    if (rowSame < 3 || colSame < 3) return false;
    out.Add(Index(row, col));
    IncludeSameRowItems(set, row, col, out);
    IncludeSameColItems(set, row, col, out);
    return true;
}

bool CalcLinearMatchPoint(int row, int col, int rowSame, int colSame, const CellSet& set, OrderedCellSet& out,
                          ExploderType& type)
{
    if (rowSame >= 4)
    {
        out.Add(Index(row, col));
        IncludeSameRowItems(set, row, col, out);
        type = ExploderType::Column;
        return true;
    }
    if (colSame >= 4)
    {
        out.Add(Index(row, col));
        IncludeSameColItems(set, row, col, out);
        type = ExploderType::Row;
        return true;
    }
    return false;
}

bool CalcPlaneMatchPoint(int row, int col, int rowSame, int colSame, const CellSet& set, OrderedCellSet& out)
{
    if (rowSame < 2 || colSame < 2) return false;
    // up-left, down-left, up-right, down-right; dc/dr name the side of the block.
    static constexpr int Blocks[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (const auto& block : Blocks)
    {
        const int dr = block[0];
        const int dc = block[1];
        if (InSet(set, row, col + dc) && InSet(set, row + dr, col) && InSet(set, row + dr, col + dc))
        {
            const int dRow = row + dr;
            const int dCol = col + dc;
            out.Add(Index(row, col));
            out.Add(Index(dRow, dCol));
            IncludeSameRowItems(set, row, col, out);
            IncludeSameColItems(set, row, col, out);
            IncludeSameRowItems(set, dRow, dCol, out);
            IncludeSameColItems(set, dRow, dCol, out);
            return true;
        }
    }
    return false;
}

bool CalcNormalMatchPoint(int row, int col, int rowSame, int colSame, const CellSet& set, OrderedCellSet& out)
{
    if (colSame >= 3)
    {
        // With both runs long enough the column run is used in place of the row run.
        out.Add(Index(row, col));
        IncludeSameColItems(set, row, col, out);
        return true;
    }
    if (rowSame >= 3)
    {
        out.Add(Index(row, col));
        IncludeSameRowItems(set, row, col, out);
        return true;
    }
    return false;
}

bool RunFinder(Shape shape, const CellSnapshot& snap, const ColorEqualMaps& maps, MatchGroupMap& groupMap,
               MatchGroupType& groupType, int& groupId)
{
    bool made = false;
    OrderedCellSet candidate;
    for (int index = 0; index < BoardCellCount; ++index)
    {
        if (groupMap.Contains(index) || !snap.enabled[index] || !snap.matchable[index]) continue;
        const CellSet* set = maps.Find(snap.color[index]);
        if (set == nullptr || set->Count() < MinimumCells(shape)) continue;
        const int row = index / BoardCols;
        const int col = index % BoardCols;
        const int rowSame = CalcSameRowCount(*set, row, col);
        const int colSame = CalcSameColCount(*set, row, col);
        candidate.Clear();
        ExploderType type = ExploderType::None;
        bool found = false;
        switch (shape)
        {
        case Shape::Magnet:
            found = CalcMagnetMatchPoint(row, col, rowSame, colSame, *set, candidate);
            type = ExploderType::Magnet;
            break;
        case Shape::Square:
            found = CalcSquareMatchPoint(row, col, rowSame, colSame, *set, candidate);
            type = ExploderType::Square;
            break;
        case Shape::Linear: found = CalcLinearMatchPoint(row, col, rowSame, colSame, *set, candidate, type); break;
        case Shape::Plane:
            found = CalcPlaneMatchPoint(row, col, rowSame, colSame, *set, candidate);
            type = ExploderType::Plane;
            break;
        case Shape::Normal: found = CalcNormalMatchPoint(row, col, rowSame, colSame, *set, candidate); break;
        }
        if (!found) continue;
        bool taken = false;
        for (int cell : candidate)
            if (groupMap.Contains(cell))
            {
                taken = true;
                break;
            }
        if (taken) continue;
        ++groupId;
        for (int cell : candidate) groupMap.Add(cell, groupId);
        groupType.Set(groupId, type);
        made = true;
    }
    return made;
}

bool PatternFits(BoardContext& context, BoardColorType color, const Int2* coords, int count, bool floorMatters)
{
    for (int i = 0; i < count; ++i)
    {
        const int row = coords[i].x;
        const int col = coords[i].y;
        if (!OnBoard(row, col)) return false;
        const int index = Index(row, col);
        const ItemData* item = context.GetItem(index);
        if (item == nullptr) return false;
        if (floorMatters)
        {
            if (!context.IsTileEnable(index) || !context.CanBeMatch(index)) return false;
        }
        else if (!item->CanBeMatch())
            return false;
        const Color* c = item->GetComponent<Color>();
        if (c == nullptr || c->Value != color) return false;
    }
    return true;
}

bool CheckQuickPatterns(BoardContext& context, int row, int col, BoardColorType color, bool floorMatters)
{
    const Int2 patterns[10][3] = {
        {{row - 2, col}, {row - 1, col}, {}},
        {{row - 1, col}, {row + 1, col}, {}},
        {{row + 1, col}, {row + 2, col}, {}},
        {{row, col - 2}, {row, col - 1}, {}},
        {{row, col - 1}, {row, col + 1}, {}},
        {{row, col + 1}, {row, col + 2}, {}},
        {{row - 1, col - 1}, {row - 1, col}, {row, col - 1}},
        {{row - 1, col + 1}, {row - 1, col}, {row, col + 1}},
        {{row + 1, col - 1}, {row + 1, col}, {row, col - 1}},
        {{row + 1, col + 1}, {row + 1, col}, {row, col + 1}},
    };
    for (int p = 0; p < 10; ++p)
        if (PatternFits(context, color, patterns[p], p < 6 ? 2 : 3, floorMatters)) return true;
    return false;
}

} // namespace

int CalcSameRowCount(const CellSet& set, int row, int col)
{
    int count = 1;
    for (int c = col - 1; c >= 0 && set.Contains(Index(row, c)); --c) ++count;
    for (int c = col + 1; c < BoardCols && set.Contains(Index(row, c)); ++c) ++count;
    return count;
}

int CalcSameColCount(const CellSet& set, int row, int col)
{
    int count = 1;
    for (int r = row - 1; r >= 0 && set.Contains(Index(r, col)); --r) ++count;
    for (int r = row + 1; r < BoardRows && set.Contains(Index(r, col)); ++r) ++count;
    return count;
}

void IncludeSameRowItems(const CellSet& set, int row, int col, OrderedCellSet& includeMap)
{
    for (int c = col - 1; c >= 0 && set.Contains(Index(row, c)); --c) includeMap.Add(Index(row, c));
    for (int c = col + 1; c < BoardCols && set.Contains(Index(row, c)); ++c) includeMap.Add(Index(row, c));
}

void IncludeSameColItems(const CellSet& set, int row, int col, OrderedCellSet& includeMap)
{
    for (int r = row - 1; r >= 0 && set.Contains(Index(r, col)); --r) includeMap.Add(Index(r, col));
    for (int r = row + 1; r < BoardRows && set.Contains(Index(r, col)); ++r) includeMap.Add(Index(r, col));
}

bool IsItemColorEqual(const ItemData& item, BoardColorType color, BoardContext& context)
{
    const Color* c = item.GetComponent<Color>();
    return c != nullptr && c->Value == color && context.CanBeMatch(item.Coord().x * BoardCols + item.Coord().y);
}

CellSet GetColorEqualMap(BoardContext& context, BoardColorType color)
{
    CellSet set;
    for (int i = 0; i < BoardCellCount; ++i)
    {
        const ItemData* item = context.GetItem(i);
        if (item != nullptr && IsItemColorEqual(*item, color, context)) set.Add(i);
    }
    return set;
}

bool CalcExploderMatch(BoardContext& context, const ColorEqualMaps& colorEqualMaps, MatchGroupMap& matchGroupMap,
                       MatchGroupType& matchGroupType, int& groupId)
{
    CellSnapshot snap;
    TakeSnapshot(context, snap);
    bool made = false;
    // All five always run; each sees the groups of the earlier ones.
    made |= RunFinder(Shape::Magnet, snap, colorEqualMaps, matchGroupMap, matchGroupType, groupId);
    made |= RunFinder(Shape::Square, snap, colorEqualMaps, matchGroupMap, matchGroupType, groupId);
    made |= RunFinder(Shape::Linear, snap, colorEqualMaps, matchGroupMap, matchGroupType, groupId);
    made |= RunFinder(Shape::Plane, snap, colorEqualMaps, matchGroupMap, matchGroupType, groupId);
    made |= RunFinder(Shape::Normal, snap, colorEqualMaps, matchGroupMap, matchGroupType, groupId);
    return made;
}

bool IsColorEqual(BoardContext& context, BoardColorType color, const Int2* coords, int count)
{
    return PatternFits(context, color, coords, count, true);
}

bool BoardBlockIsColorEqual(BoardContext& context, BoardColorType color, const Int2* coords, int count)
{
    return PatternFits(context, color, coords, count, false);
}

bool CheckMatchQuick(BoardContext& context, int row, int col, BoardColorType color)
{
    return CheckQuickPatterns(context, row, col, color, true);
}

bool CheckBoardBlockMatchQuick(BoardContext& context, int row, int col, BoardColorType color)
{
    return CheckQuickPatterns(context, row, col, color, false);
}

bool Update(BoardContext& context)
{
    if (context.MatchCheckPoints.empty()) return false;
    ColorEqualMaps maps;
    bool any = false;
    for (int point : context.MatchCheckPoints)
    {
        if (!context.CanBeMatch(point)) continue;
        const ItemData* item = context.GetItem(point);
        const Color* color = item ? item->GetComponent<Color>() : nullptr;
        if (color == nullptr) continue;
        const int c = static_cast<int>(color->Value);
        if (c < 0 || c >= 7 || maps.present[c]) continue;
        maps.Set(color->Value);
        any = true;
    }
    if (!any) return false;
    for (int c = 0; c < 7; ++c)
        if (maps.present[c]) maps.sets[c] = GetColorEqualMap(context, static_cast<BoardColorType>(c));

    MatchGroupMap groupMap;
    MatchGroupType groupType;
    int groupId = 0;
    if (!CalcExploderMatch(context, maps, groupMap, groupType, groupId)) return false;

    MatchSuccess(context, groupMap, groupType);
    MatchBlockerHandler(context, groupMap);
    if (context.isSwapThreeMatch)
    {
        context.RefreshButterflyColor();
        context.isSwapThreeMatch = false;
    }
    return true;
}

} // namespace MatchSystem
} // namespace Orvik::Match
