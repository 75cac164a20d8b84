#pragma once
// A set of the 99 board positions as two words of bits, and the masks of piece states
// the per-frame passes walk instead of reading every cell. A position is a cell index or,
// for masks kept in another walking order, the cell's place in that order (see
// ItemCellMasks).

#include "match/model/BoardGeometry.h"

#include <bit>
#include <cstdint>

namespace Orvik::Match
{

class CellMask
{
public:
    static constexpr int Size = 99;

    bool Test(int position) const
    {
        if (static_cast<unsigned>(position) >= static_cast<unsigned>(Size)) return false;
        return (m_Words[position >> 6] >> (position & 63)) & 1u;
    }
    void Set(int position, bool on)
    {
        if (static_cast<unsigned>(position) >= static_cast<unsigned>(Size)) return;
        const uint64_t bit = uint64_t{1} << (position & 63);
        uint64_t& word = m_Words[position >> 6];
        word = (word & ~bit) | (bit & (uint64_t{0} - static_cast<uint64_t>(on)));
    }
    void Flip(int position)
    {
        if (static_cast<unsigned>(position) >= static_cast<unsigned>(Size)) return;
        m_Words[position >> 6] ^= uint64_t{1} << (position & 63);
    }
    void Clear() { m_Words[0] = m_Words[1] = 0; }
    friend CellMask operator|(const CellMask& a, const CellMask& b)
    {
        CellMask both;
        both.m_Words[0] = a.m_Words[0] | b.m_Words[0];
        both.m_Words[1] = a.m_Words[1] | b.m_Words[1];
        return both;
    }
    bool Any() const { return (m_Words[0] | m_Words[1]) != 0; }
    // Positions 0..63 (word 0) or 64..98 (word 1) as bits, for walks a word at a time.
    uint64_t Word(int word) const { return m_Words[word & 1]; }

    // The first position at or after `from` that is in both masks; Size when none.
    static int NextCommon(const CellMask& a, const CellMask& b, int from)
    {
        return First(a.m_Words[0] & b.m_Words[0], a.m_Words[1] & b.m_Words[1], from);
    }
    // The first position at or after `from` in the mask; Size when none.
    int Next(int from) const { return First(m_Words[0], m_Words[1], from); }

private:
    static int First(uint64_t low, uint64_t high, int from)
    {
        if (from < 0) from = 0;
        if (from < 64)
        {
            const uint64_t rest = low & (~uint64_t{0} << from);
            if (rest != 0) return std::countr_zero(rest);
            from = 64;
        }
        if (from >= Size) return Size;
        const uint64_t rest = high & (~uint64_t{0} << (from - 64));
        return rest != 0 ? 64 + std::countr_zero(rest) : Size;
    }

    uint64_t m_Words[2] = {0, 0};
};

// Kept by the board's pieces on every change of kind or status (ItemData), so that the
// falling check and the settling passes visit only the cells that can concern them.
struct ItemCellMasks
{
    // The falling check walks columns left to right, each from the bottom row up, and
    // the side pass walks rows from the bottom up, each left to right.
    static constexpr int ByColumn(int index) { return ColOf(index) * 11 + (10 - RowOf(index)); }
    static constexpr int FromByColumn(int position) { return IndexOf(10 - position % 11, position / 11); }
    static constexpr int ByRowFromBottom(int index) { return IndexOf(10 - RowOf(index), ColOf(index)); }
    static constexpr int FromByRowFromBottom(int position) { return IndexOf(10 - RowOf(position), ColOf(position)); }

    // A cell's positions in both walking orders, looked up on every change of a piece.
    struct Positions
    {
        uint8_t byColumn;
        uint8_t byRowFromBottom;
    };
    static const Positions& PositionsOf(int index) // index must be 0..98
    {
        static constexpr auto Table = []
        {
            struct
            {
                Positions at[CellMask::Size];
            } t{};
            for (int i = 0; i < CellMask::Size; ++i)
                t.at[i] = Positions{static_cast<uint8_t>(ByColumn(i)), static_cast<uint8_t>(ByRowFromBottom(i))};
            return t;
        }();
        return Table.at[index];
    }

    CellMask kindlessByColumn;        // pieces of kind None
    CellMask kindlessByRowFromBottom; // the same cells
    CellMask tempStable;              // status TempStable, by index
    CellMask settling;                // status TempStable or WaitFalling, by index
    CellMask taken;                   // status BeMatch or BeExploding, by index
};

} // namespace Orvik::Match
