#include "match/model/rules/MatchSystem.h"

#include "match/model/BoardContext.h"
#include "match/model/Int2.h"
#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"

#include <bit>

namespace Orvik::Match
{
using Constant::BoardColorType;
using Constant::ExploderType;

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

bool OnBoard(int row, int col)
{
    return row >= 0 && row < BoardRows && col >= 0 && col < BoardCols;
}
int Index(int row, int col)
{
    return row * BoardCols + col;
}
bool InSet(const CellSet& set, int row, int col)
{
    return OnBoard(row, col) && set.Contains(Index(row, col));
}

enum class Shape
{
    Magnet,
    Square,
    Linear,
    Plane,
    Normal,
};

constexpr int MinimumCells(Shape shape)
{
    switch (shape)
    {
    case Shape::Magnet:
    case Shape::Square:
        return 5;
    case Shape::Linear:
    case Shape::Plane:
        return 4;
    case Shape::Normal:
        return 3;
    }
    return 3;
}

constexpr bool CanFit(Shape shape, int rowSame, int colSame)
{
    switch (shape)
    {
    case Shape::Magnet:
        return rowSame >= 5 || colSame >= 5;
    case Shape::Square:
        return rowSame >= 3 && colSame >= 3;
    case Shape::Linear:
        return rowSame >= 4 || colSame >= 4;
    case Shape::Plane:
        return rowSame >= 2 && colSame >= 2;
    case Shape::Normal:
        return rowSame >= 3 || colSame >= 3;
    }
    return false;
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

// The cells, ascending, whose runs in their colour's set could make at least a plain line
// or a block (the least any finder needs), with the lengths of their row and column runs;
// the same for all five finders of a pass, so they are found once.
struct RunCounts
{
    std::array<int8_t, BoardCellCount> cells; // written before read: no clearing
    std::array<int8_t, BoardCellCount> row;
    std::array<int8_t, BoardCellCount> col;
    int count = 0;
};

int RunLengthInRow(uint32_t rowBits, int col)
{
    int length = 1;
    for (int c = col - 1; c >= 0 && ((rowBits >> c) & 1u); --c)
        ++length;
    for (int c = col + 1; c < BoardCols && ((rowBits >> c) & 1u); ++c)
        ++length;
    return length;
}

// A cell qualifies when its row run or its column run has three cells, or it has a
// neighbour in both directions (r >= 3, c >= 3, or r >= 2 and c >= 2). Each colour's set
// is taken a row of bits at a time, with two empty rows on either side.
void CountRuns(const ColorEqualMaps& maps, RunCounts& counts)
{
    constexpr int Pad = 2;
    std::array<std::array<uint32_t, BoardRows + 2 * Pad>, 7> rowsOf;
    std::array<bool, 7> used{};
    std::array<uint32_t, BoardRows> found{};
    for (int c = 0; c < 7; ++c)
    {
        const CellSet& set = maps.sets[static_cast<size_t>(c)];
        if (!maps.present[static_cast<size_t>(c)] || set.Count() < 3) continue; // fewer than three never qualify
        used[static_cast<size_t>(c)] = true;
        auto& rows = rowsOf[static_cast<size_t>(c)];
        uint32_t setRows[BoardRows];
        set.RowsInto(setRows);
        rows[0] = rows[1] = rows[BoardRows + Pad] = rows[BoardRows + Pad + 1] = 0;
        for (int r = 0; r < BoardRows; ++r)
            rows[static_cast<size_t>(r + Pad)] = setRows[r];
        for (int r = 0; r < BoardRows; ++r)
        {
            const uint32_t m = rows[static_cast<size_t>(r + Pad)];
            if (m == 0) continue;
            const uint32_t up2 = rows[static_cast<size_t>(r)];
            const uint32_t up = rows[static_cast<size_t>(r + 1)];
            const uint32_t down = rows[static_cast<size_t>(r + 3)];
            const uint32_t down2 = rows[static_cast<size_t>(r + 4)];
            const uint32_t triple = m & (m >> 1) & (m >> 2);
            const uint32_t rowOfThree = triple | (triple << 1) | (triple << 2);
            const uint32_t colOfThree = m & ((up & up2) | (up & down) | (down & down2));
            const uint32_t corner = m & ((m << 1) | (m >> 1)) & (up | down);
            found[static_cast<size_t>(r)] |= rowOfThree | colOfThree | corner;
        }
    }
    counts.count = 0;
    for (int r = 0; r < BoardRows; ++r)
    {
        for (uint32_t bits = found[static_cast<size_t>(r)]; bits != 0; bits &= bits - 1)
        {
            const int col = std::countr_zero(bits);
            const uint32_t bit = 1u << col;
            int c = 0;
            while (!used[static_cast<size_t>(c)] ||
                   !(rowsOf[static_cast<size_t>(c)][static_cast<size_t>(r + Pad)] & bit))
                ++c; // the sets are disjoint: exactly one holds the cell
            const auto& rows = rowsOf[static_cast<size_t>(c)];
            int colRun = 1;
            for (int rr = r - 1; rr >= 0 && (rows[static_cast<size_t>(rr + Pad)] & bit); --rr)
                ++colRun;
            for (int rr = r + 1; rr < BoardRows && (rows[static_cast<size_t>(rr + Pad)] & bit); ++rr)
                ++colRun;
            const int k = counts.count++;
            counts.cells[static_cast<size_t>(k)] = static_cast<int8_t>(r * BoardCols + col);
            counts.row[static_cast<size_t>(k)] =
                static_cast<int8_t>(RunLengthInRow(rows[static_cast<size_t>(r + Pad)], col));
            counts.col[static_cast<size_t>(k)] = static_cast<int8_t>(colRun);
        }
    }
}

// The 99 cells as two words (cell c: bit c % 64 of word c / 64), shifted towards cell 0
// as a whole, so that cell (r, c) meets (r, c + 1) at a shift of 1 and (r + 1, c) at 9.
struct CellWords
{
    uint64_t low;
    uint64_t high;

    CellWords operator&(const CellWords& o) const { return {low & o.low, high & o.high}; }
    CellWords Down(int n) const { return {(low >> n) | (high << (64 - n)), high >> n}; } // n is 1..63
    bool Any() const { return (low | high) != 0; }
};

// The cells of columns 0..last of every row.
constexpr CellWords ColumnsUpTo(int last)
{
    CellWords m{0, 0};
    for (int cell = 0; cell < BoardCellCount; ++cell)
        if (cell % BoardCols <= last) (cell < 64 ? m.low : m.high) |= uint64_t{1} << (cell & 63);
    return m;
}

// Every finder needs a line of three or a 2x2 block of one examined colour; without
// either a pass can find nothing, so it stops before any working data is set up. The
// colours found without one are noted in `shapeless`, and those noted are not looked at.
bool AnyShapePossible(const MatchSnapshot& snap, const ColorEqualMaps& maps, uint8_t& shapeless)
{
    static constexpr CellWords PairStarts = ColumnsUpTo(BoardCols - 2);
    static constexpr CellWords TripleStarts = ColumnsUpTo(BoardCols - 3);
    for (size_t c = 0; c < 7; ++c)
    {
        if (!maps.present[c] || ((shapeless >> c) & 1u)) continue;
        // The colour's cells, as its set takes them (no bits past the last cell).
        const CellWords m{snap.colorCells[c][0], snap.colorCells[c][1] & ((uint64_t{1} << (BoardCellCount - 64)) - 1)};
        const CellWords pair = m & m.Down(1) & PairStarts;
        if ((pair & m.Down(2) & TripleStarts).Any() || (m & m.Down(BoardCols) & m.Down(2 * BoardCols)).Any() ||
            (pair & pair.Down(BoardCols)).Any())
            return true;
        shapeless = static_cast<uint8_t>(shapeless | (1u << c));
    }
    return false;
}

template <Shape shape>
bool RunFinder(const MatchSnapshot& snap, const ColorEqualMaps& maps, const RunCounts& counts, MatchGroupMap& groupMap,
               MatchGroupType& groupType, int& groupId)
{
    bool made = false;
    if (counts.count == 0) return false;
    OrderedCellSet candidate;
    for (int k = 0; k < counts.count; ++k)
    {
        const int index = counts.cells[static_cast<size_t>(k)];
        const int rowSame = counts.row[static_cast<size_t>(k)];
        const int colSame = counts.col[static_cast<size_t>(k)];
        // Cells whose runs cannot make the shape are skipped before anything else is read.
        if (!CanFit(shape, rowSame, colSame) || groupMap.Contains(index)) continue;
        if (!snap.enabled[index] || !snap.matchable[index]) continue;
        const CellSet* set = maps.Find(snap.color[index]);
        if (set == nullptr || set->Count() < MinimumCells(shape)) continue;
        const int row = index / BoardCols;
        const int col = index % BoardCols;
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
        case Shape::Linear:
            found = CalcLinearMatchPoint(row, col, rowSame, colSame, *set, candidate, type);
            break;
        case Shape::Plane:
            found = CalcPlaneMatchPoint(row, col, rowSame, colSame, *set, candidate);
            type = ExploderType::Plane;
            break;
        case Shape::Normal:
            found = CalcNormalMatchPoint(row, col, rowSame, colSame, *set, candidate);
            break;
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
        for (int cell : candidate)
            groupMap.Add(cell, groupId);
        groupType.Set(groupId, type);
        made = true;
    }
    return made;
}

// The two cells of a trial swap, each read as holding the other's piece (none: -1).
struct SwapView
{
    int a = -1;
    int b = -1;
};

// One cell of a quick pattern: on the board, matchable and of the colour (the colour is
// asked first, as it rejects most cells).
bool CellFits(BoardContext& context, int row, int col, BoardColorType color, bool floorMatters, SwapView swap)
{
    if (!OnBoard(row, col)) return false;
    const int index = Index(row, col);
    const ItemData* item = context.GetItem(index == swap.a ? swap.b : (index == swap.b ? swap.a : index));
    if (item == nullptr) return false;
    const Color* c = item->GetComponent<Color>();
    if (c == nullptr || c->Value != color) return false;
    if (floorMatters) return context.IsTileEnable(index) && item->CanBeMatch() && context.GetBoard(index)->CanBeMatch();
    return item->CanBeMatch();
}

bool PatternFits(BoardContext& context, BoardColorType color, const Int2* coords, int count, bool floorMatters)
{
    for (int i = 0; i < count; ++i)
        if (!CellFits(context, coords[i].x, coords[i].y, color, floorMatters, {})) return false;
    return true;
}

// The ten quick patterns (three in a line through the cell, or a 2x2 block with it), each
// cell asked at most once. Every pattern holds a direct neighbour, so a cell with none of
// the colour beside it is answered after four looks.
bool CheckQuickPatterns(BoardContext& context, int row, int col, BoardColorType color, bool floorMatters,
                        SwapView swap = {})
{
    auto fits = [&](int dr, int dc) { return CellFits(context, row + dr, col + dc, color, floorMatters, swap); };
    const bool up = fits(-1, 0);
    const bool down = fits(1, 0);
    const bool left = fits(0, -1);
    const bool right = fits(0, 1);
    if (!(up || down || left || right)) return false;
    if (up && (down || fits(-2, 0))) return true;
    if (down && fits(2, 0)) return true;
    if (left && (right || fits(0, -2))) return true;
    if (right && fits(0, 2)) return true;
    if (up && left && fits(-1, -1)) return true;
    if (up && right && fits(-1, 1)) return true;
    if (down && left && fits(1, -1)) return true;
    return down && right && fits(1, 1);
}

} // namespace

int CalcSameRowCount(const CellSet& set, int row, int col)
{
    int count = 1;
    for (int c = col - 1; c >= 0 && set.Contains(Index(row, c)); --c)
        ++count;
    for (int c = col + 1; c < BoardCols && set.Contains(Index(row, c)); ++c)
        ++count;
    return count;
}

int CalcSameColCount(const CellSet& set, int row, int col)
{
    int count = 1;
    for (int r = row - 1; r >= 0 && set.Contains(Index(r, col)); --r)
        ++count;
    for (int r = row + 1; r < BoardRows && set.Contains(Index(r, col)); ++r)
        ++count;
    return count;
}

void IncludeSameRowItems(const CellSet& set, int row, int col, OrderedCellSet& includeMap)
{
    for (int c = col - 1; c >= 0 && set.Contains(Index(row, c)); --c)
        includeMap.Add(Index(row, c));
    for (int c = col + 1; c < BoardCols && set.Contains(Index(row, c)); ++c)
        includeMap.Add(Index(row, c));
}

void IncludeSameColItems(const CellSet& set, int row, int col, OrderedCellSet& includeMap)
{
    for (int r = row - 1; r >= 0 && set.Contains(Index(r, col)); --r)
        includeMap.Add(Index(r, col));
    for (int r = row + 1; r < BoardRows && set.Contains(Index(r, col)); ++r)
        includeMap.Add(Index(r, col));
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

void TakeSnapshot(BoardContext& context, MatchSnapshot& snap)
{
    snap.enabled.fill(true);
    for (int disabled : context.disableTileIndexes)
        if (BoardContext::IsCoordInRange(disabled)) snap.enabled[disabled] = false;
    // context.CanBeMatch(i), with the colour looked up once; the cells of the first word
    // of the colour sets, then those of the second.
    auto take = [&](int first, int last, size_t word)
    {
        for (int i = first; i < last; ++i)
        {
            const ItemData& item = context.itemMap[static_cast<size_t>(i)];
            // The colour is read only of a piece that can match (falling pieces are skipped
            // before their colour is fetched).
            const bool matchable = item.GetStatus() == ItemStatusType::None && item.HasComponent<Color>() &&
                                   context.boardMap[static_cast<size_t>(i)].CanBeMatch();
            snap.matchable[i] = matchable;
            if (!matchable)
            {
                snap.color[i] = BoardColorType::Random;
                continue;
            }
            const BoardColorType value = item.GetComponent<Color>()->Value;
            snap.color[i] = value;
            const auto c = static_cast<unsigned>(value);
            if (c < 7) snap.colorCells[c][word] |= uint64_t{1} << (i - first);
        }
    };
    take(0, 64, 0);
    take(64, BoardCellCount, 1);
}

void RetakeSnapshotCell(BoardContext& context, int index, MatchSnapshot& snap)
{
    if (!BoardContext::IsCoordInRange(index)) return;
    const uint64_t bit = uint64_t{1} << (index & 63);
    const size_t word = static_cast<size_t>(index >> 6);
    for (auto& set : snap.colorCells)
        set[word] &= ~bit;
    // As TakeSnapshot takes the cell.
    const ItemData& item = context.itemMap[static_cast<size_t>(index)];
    const bool matchable = item.GetStatus() == ItemStatusType::None && item.HasComponent<Color>() &&
                           context.boardMap[static_cast<size_t>(index)].CanBeMatch();
    snap.matchable[index] = matchable;
    snap.color[index] = matchable ? item.GetComponent<Color>()->Value : BoardColorType::Random;
    const auto c = static_cast<unsigned>(snap.color[index]);
    if (matchable && c < 7) snap.colorCells[c][word] |= bit;
}

const MatchSnapshot& KeptSnapshot(BoardContext& context)
{
    KeptMatchSnapshot& kept = context.MatchSnapshotKept;
    MatchSnapshot& snap = kept.snapshot;
    const uint32_t colorWrites = ColorValue::Writes();
    // The enabled cells change only with the board's list of disabled tiles.
    bool gained = false;
    if (kept.whole || kept.disableTilesWrites != context.DisableTilesWrites())
    {
        std::array<bool, BoardCellCount> enabled;
        enabled.fill(true);
        for (int disabled : context.disableTileIndexes)
            if (BoardContext::IsCoordInRange(disabled)) enabled[disabled] = false;
        gained = enabled != snap.enabled;
        if (gained) kept.shapelessColours = 0;
        snap.enabled = enabled;
        kept.disableTilesWrites = context.DisableTilesWrites();
    }
    // A cell's colour bit is in the set of the colour the snapshot holds for it, if any:
    // a cell read again leaves that set and joins its new colour's. A cell the snapshot holds
    // as not matchable has the colour Random and no bit, so one that still cannot match
    // costs only the test.
    unsigned gainedColours = 0;
    // In line in both walks below: most calls read one or two cells.
    auto read = [&](int i, bool tileRead) __attribute__((always_inline))
    {
        const ItemData& item = context.itemMap[static_cast<size_t>(i)];
        const BoardData& board = context.boardMap[static_cast<size_t>(i)];
        if (tileRead) kept.coverCells.Set(i, board.HasAnyComponent(BoardData::MatchCoverSlots));
        const bool matchable =
            item.GetStatus() == ItemStatusType::None && item.HasComponent<Color>() && board.CanBeMatch();
        const uint64_t bit = uint64_t{1} << (i & 63);
        const size_t word = static_cast<size_t>(i >> 6);
        const auto before = static_cast<unsigned>(snap.color[i]);
        if (!matchable)
        {
            if (!snap.matchable[i]) return;
            if (before < 7) snap.colorCells[before][word] &= ~bit;
            snap.matchable[i] = false;
            snap.color[i] = BoardColorType::Random;
            return;
        }
        const BoardColorType value = item.GetComponent<Color>()->Value;
        if (snap.matchable[i] && snap.color[i] == value) return;
        gained = true;
        if (snap.matchable[i] && before < 7) snap.colorCells[before][word] &= ~bit;
        snap.matchable[i] = true;
        snap.color[i] = value;
        const auto c = static_cast<unsigned>(value);
        if (c < 7)
        {
            snap.colorCells[c][word] |= bit;
            gainedColours |= 1u << c;
        }
    };
    if (kept.whole || colorWrites != kept.colorWrites)
    {
        snap.matchable.fill(false);
        snap.color.fill(BoardColorType::Random);
        for (auto& set : snap.colorCells)
            set = {0, 0};
        kept.shapelessColours = 0;
        for (int i = 0; i < BoardCellCount; ++i)
            read(i, true);
    }
    else
    {
        const CellMask tiles = kept.boardChanged | kept.coverCells;
        const CellMask stale = kept.changed | tiles;
        for (int w = 0; w < 2; ++w)
            for (uint64_t bits = stale.Word(w); bits != 0; bits &= bits - 1)
            {
                const int bitIndex = std::countr_zero(bits);
                read(w * 64 + bitIndex, (tiles.Word(w) >> bitIndex) & 1u);
            }
    }
    kept.changed.Clear();
    kept.boardChanged.Clear();
    kept.shapelessColours = static_cast<uint8_t>(kept.shapelessColours & ~gainedColours);
    kept.whole = false;
    kept.colorWrites = colorWrites;
    if (gained) ++kept.gains;
    return snap;
}

CellSet GetColorEqualMap(const MatchSnapshot& snap, BoardColorType color)
{
    CellSet set;
    for (int i = 0; i < BoardCellCount; ++i)
        if (snap.matchable[i] && snap.color[i] == color) set.Add(i);
    return set;
}

bool CalcExploderMatch(BoardContext& context, const ColorEqualMaps& colorEqualMaps, MatchGroupMap& matchGroupMap,
                       MatchGroupType& matchGroupType, int& groupId)
{
    MatchSnapshot snap;
    TakeSnapshot(context, snap);
    return CalcExploderMatch(snap, colorEqualMaps, matchGroupMap, matchGroupType, groupId);
}

bool CalcExploderMatch(const MatchSnapshot& snap, const ColorEqualMaps& colorEqualMaps, MatchGroupMap& matchGroupMap,
                       MatchGroupType& matchGroupType, int& groupId)
{
    RunCounts counts;
    CountRuns(colorEqualMaps, counts);
    bool made = false;
    // All five always run; each sees the groups of the earlier ones.
    made |= RunFinder<Shape::Magnet>(snap, colorEqualMaps, counts, matchGroupMap, matchGroupType, groupId);
    made |= RunFinder<Shape::Square>(snap, colorEqualMaps, counts, matchGroupMap, matchGroupType, groupId);
    made |= RunFinder<Shape::Linear>(snap, colorEqualMaps, counts, matchGroupMap, matchGroupType, groupId);
    made |= RunFinder<Shape::Plane>(snap, colorEqualMaps, counts, matchGroupMap, matchGroupType, groupId);
    made |= RunFinder<Shape::Normal>(snap, colorEqualMaps, counts, matchGroupMap, matchGroupType, groupId);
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

bool CheckMatchQuickSwapped(BoardContext& context, int row, int col, BoardColorType color, int swapA, int swapB)
{
    if (!BoardContext::IsCoordInRange(swapA) || !BoardContext::IsCoordInRange(swapB)) swapA = swapB = -1;
    return CheckQuickPatterns(context, row, col, color, true, SwapView{swapA, swapB});
}

bool CheckBoardBlockMatchQuick(BoardContext& context, int row, int col, BoardColorType color)
{
    return CheckQuickPatterns(context, row, col, color, false);
}

namespace
{
// Marks the colours not yet present that some matchable check point holds; true when any.
bool MarkPointColours(const MatchSnapshot& snap, const std::vector<int>& checkPoints, ColorEqualMaps& maps,
                      const uint64_t* pointCells)
{
    bool any = false;
    // With every point's cell known, a colour is at a point exactly when its matchable cells
    // meet the points' cells: the list is not walked at all.
    if (pointCells)
    {
        for (size_t c = 0; c < 7; ++c)
            if (!maps.present[c] &&
                ((snap.colorCells[c][0] & pointCells[0]) | (snap.colorCells[c][1] & pointCells[1])) != 0)
                maps.present[c] = any = true;
        return any;
    }
    // The list only grows during a level (hundreds of points, most of them repeats), so each
    // point is only tested against the cells of the colours not examined yet, and the walk
    // stops once no such cell is left: no later point can add a colour.
    uint64_t pending[2] = {0, 0};
    for (size_t c = 0; c < 7; ++c)
        if (!maps.present[c])
        {
            pending[0] |= snap.colorCells[c][0];
            pending[1] |= snap.colorCells[c][1];
        }
    for (int point : checkPoints)
    {
        if (static_cast<unsigned>(point) >= static_cast<unsigned>(BoardCellCount)) continue;
        if (((pending[point >> 6] >> (point & 63)) & 1u) == 0) continue;
        // A matchable cell of a colour 0..6 not examined yet.
        const size_t c = static_cast<size_t>(snap.color[point]);
        if (!snap.matchable[point] || c >= 7) continue;
        maps.present[c] = true;
        any = true;
        pending[0] &= ~snap.colorCells[c][0];
        pending[1] &= ~snap.colorCells[c][1];
        if ((pending[0] | pending[1]) == 0) break;
    }
    return any;
}

// Every examined colour's set, as the snapshot sorted the cells (the same cells as
// GetColorEqualMap).
void FillColorSets(const MatchSnapshot& snap, ColorEqualMaps& maps)
{
    for (size_t c = 0; c < 7; ++c)
        if (maps.present[c]) maps.sets[c] = CellSet::FromWords(snap.colorCells[c][0], snap.colorCells[c][1]);
}
} // namespace

bool BuildColorEqualMaps(const MatchSnapshot& snap, const std::vector<int>& checkPoints, ColorEqualMaps& maps,
                         const uint64_t* pointCells)
{
    if (!MarkPointColours(snap, checkPoints, maps, pointCells)) return false;
    FillColorSets(snap, maps);
    return true;
}

bool Update(BoardContext& context)
{
    if (context.MatchCheckPoints.empty()) return false;
    const MatchSnapshot& snap = KeptSnapshot(context);
    // Most frames of a cascade only start, move or land falling pieces, which cannot match: with
    // no cell gained and the same check points since a pass that found no shape, none is found.
    KeptMatchSnapshot& kept = context.MatchSnapshotKept;
    const uint64_t* pointCells = context.MatchCheckPointCells();
    if (pointCells && kept.noShapeKnown && kept.noShapeGains == kept.gains && kept.noShapePoints[0] == pointCells[0] &&
        kept.noShapePoints[1] == pointCells[1])
        return false;
    kept.noShapeKnown = false;
    // Only the colours a pass marks present are read, so the sets of the others may keep an
    // earlier pass's cells: clearing the whole maps every pass costs more than most passes.
    // Nothing below runs a pass again while these are in use.
    static thread_local ColorEqualMaps maps;
    maps.present.fill(false);
    // The sets are filled only once a shape is possible: most passes that get this far find none.
    if (!MarkPointColours(snap, context.MatchCheckPoints, maps, pointCells) ||
        !AnyShapePossible(snap, maps, kept.shapelessColours))
    {
        kept.noShapeKnown = pointCells != nullptr;
        kept.noShapeGains = kept.gains;
        if (pointCells) kept.noShapePoints = {pointCells[0], pointCells[1]};
        return false;
    }
    FillColorSets(snap, maps);

    MatchGroupMap groupMap;
    MatchGroupType groupType;
    int groupId = 0;
    if (!CalcExploderMatch(snap, maps, groupMap, groupType, groupId)) return false;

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
