#pragma once
// Match detection and resolution: finds the groups of one colour (lines, L/T/cross
// shapes, 2x2 blocks) at the colours of the board's match check points, in the fixed
// order magnet, square, linear, plane, normal, and turns the groups into board changes
// (piece marks, merge commands, collection events, blocker and floor hits).
// Stateless; every pass builds its working data afresh and allocates nothing for
// detection itself.

#include "config/Constant.h"
#include "match/model/MatchSnapshot.h"
#include "match/model/rules/CellSet.h"

#include <array>
#include <vector>

namespace Orvik::Match
{

class BoardContext;
class ItemData;
struct Int2;

// Colour -> set of cells holding a matchable piece of that colour. A colour without a set
// was not at a check point in this pass and is not examined.
struct ColorEqualMaps
{
    std::array<CellSet, 7> sets{};
    std::array<bool, 7> present{};

    bool Has(Constant::BoardColorType color) const
    {
        const int c = static_cast<int>(color);
        return c >= 0 && c < 7 && present[static_cast<size_t>(c)];
    }
    const CellSet* Find(Constant::BoardColorType color) const
    {
        return Has(color) ? &sets[static_cast<size_t>(color)] : nullptr;
    }
    // The set of a colour, marking it present; the colour must be 0..6.
    CellSet& Set(Constant::BoardColorType color)
    {
        present[static_cast<size_t>(color)] = true;
        return sets[static_cast<size_t>(color)];
    }
};

// Cell -> group number, enumerated in the order cells were added.
class MatchGroupMap
{
public:
    struct Entry
    {
        int8_t cell;
        int8_t group;
    };
    bool Contains(int cell) const { return cell >= 0 && cell < BoardCellCount && m_GroupOf[cell] != 0; }
    int GroupOf(int cell) const { return Contains(cell) ? m_GroupOf[cell] : 0; }
    void Add(int cell, int group);
    int Size() const { return m_Size; }
    bool Empty() const { return m_Size == 0; }
    const Entry* begin() const { return m_Entries.data(); }
    const Entry* end() const { return m_Entries.data() + m_Size; }
    void Clear();

private:
    std::array<Entry, BoardCellCount> m_Entries{};
    std::array<int8_t, BoardCellCount> m_GroupOf{};
    int m_Size = 0;
};

// Group number (1..) -> the special piece the group creates (None for a plain match).
class MatchGroupType
{
public:
    void Set(int group, Constant::ExploderType type)
    {
        if (group > 0 && group <= BoardCellCount) m_Types[group] = type;
    }
    Constant::ExploderType Get(int group) const
    {
        return (group > 0 && group <= BoardCellCount) ? m_Types[group] : Constant::ExploderType::None;
    }

private:
    std::array<Constant::ExploderType, BoardCellCount + 1> m_Types{};
};

namespace MatchSystem
{

void TakeSnapshot(BoardContext& context, MatchSnapshot& snapshot);
// The board's kept snapshot brought up to date: the same as TakeSnapshot, reading only the
// cells changed since the last call.
const MatchSnapshot& KeptSnapshot(BoardContext& context);
// Brings one cell of a snapshot up to date with the board (after a trial swap, say).
void RetakeSnapshotCell(BoardContext& context, int index, MatchSnapshot& snapshot);
// The colours found at the check points and their colour-equal sets; false when no check
// point holds a piece that can match.
// pointCells: every cell of checkPoints as a bit, when known (BoardContext::MatchCheckPointCells):
// the colours are then read off the cells and the list is not walked.
bool BuildColorEqualMaps(const MatchSnapshot& snapshot, const std::vector<int>& checkPoints, ColorEqualMaps& maps,
                         const uint64_t* pointCells = nullptr);
// The colour-equal set of a colour from a snapshot (same cells as GetColorEqualMap).
CellSet GetColorEqualMap(const MatchSnapshot& snapshot, Constant::BoardColorType color);
bool CalcExploderMatch(const MatchSnapshot& snapshot, const ColorEqualMaps& colorEqualMaps,
                       MatchGroupMap& matchGroupMap, MatchGroupType& matchGroupType, int& groupId);

// One detection and resolution pass; true when at least one group was found.
bool Update(BoardContext& context);

bool CheckMatchQuick(BoardContext& context, int row, int col, Constant::BoardColorType color);
// CheckMatchQuick on the board as it would stand with the pieces of cells swapA and swapB
// exchanged, read without moving them (the move search's trial swaps).
bool CheckMatchQuickSwapped(BoardContext& context, int row, int col, Constant::BoardColorType color, int swapA,
                            int swapB);
bool CheckBoardBlockMatchQuick(BoardContext& context, int row, int col, Constant::BoardColorType color);
bool IsColorEqual(BoardContext& context, Constant::BoardColorType color, const Int2* coords, int count);
bool BoardBlockIsColorEqual(BoardContext& context, Constant::BoardColorType color, const Int2* coords, int count);

CellSet GetColorEqualMap(BoardContext& context, Constant::BoardColorType color);
bool IsItemColorEqual(const ItemData& item, Constant::BoardColorType color, BoardContext& context);

// Runs the five finders in their fixed order over the whole board.
bool CalcExploderMatch(BoardContext& context, const ColorEqualMaps& colorEqualMaps, MatchGroupMap& matchGroupMap,
                       MatchGroupType& matchGroupType, int& groupId);

// Run operations on one colour-equal set.
int CalcSameRowCount(const CellSet& set, int row, int col);
int CalcSameColCount(const CellSet& set, int row, int col);
void IncludeSameRowItems(const CellSet& set, int row, int col, OrderedCellSet& includeMap);
void IncludeSameColItems(const CellSet& set, int row, int col, OrderedCellSet& includeMap);

// Resolution of the groups of a pass.
void MatchSuccess(BoardContext& context, const MatchGroupMap& matchGroupMap, const MatchGroupType& matchGroupType);
void MatchBlockerHandler(BoardContext& context, const MatchGroupMap& matchGroupMap);
int CalcExploderMergePos(BoardContext& context, int groupId, const MatchGroupMap& matchGroupMap,
                         std::vector<int>& itemList, Constant::ExploderType exploderType);
int CalcExploderMergePosNotSwap(Constant::ExploderType exploderType, BoardContext& context, std::vector<int>& itemList);
int CalcExploderSquarePos(const std::vector<int>& itemList);
int CalcExploderMagnetPos(const std::vector<int>& itemList);
int CalcMatchIndex(BoardContext& context, const std::vector<int>& itemList);
void CheckSendActivityCollect(BoardContext& context, const std::vector<int>& itemList, int mergeIndex);

} // namespace MatchSystem
} // namespace Orvik::Match
