#pragma once
// Small fixed-size containers of cell indexes (0..98) used by the rule passes, so a
// pass allocates nothing. CellSet enumerates in ascending order; OrderedCellSet keeps
// the order in which cells were added (the rules depend on that order).

#include "match/model/BoardGeometry.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace Orvik::Match
{

// Set of cells, ascending enumeration. Used for colour-equal sets, which are built in
// ascending order anyway.
class CellSet
{
public:
    bool Contains(int cell) const
    {
        if (cell < 0 || cell >= BoardCellCount) return false;
        return (m_Bits[cell >> 6] >> (cell & 63)) & 1u;
    }
    void Add(int cell)
    {
        if (cell < 0 || cell >= BoardCellCount || Contains(cell)) return;
        m_Bits[cell >> 6] |= (uint64_t{1} << (cell & 63));
        ++m_Count;
    }
    int Count() const { return m_Count; }
    bool Empty() const { return m_Count == 0; }
    void Clear()
    {
        m_Bits = {0, 0};
        m_Count = 0;
    }
    // The set of the cells whose bits are set in the two words (cell c: bit c % 64 of
    // word c / 64); bits past the last cell are dropped.
    static CellSet FromWords(uint64_t low, uint64_t high)
    {
        CellSet set;
        set.m_Bits = {low, high & ((uint64_t{1} << (BoardCellCount - 64)) - 1)};
        set.m_Count = CountBits(set.m_Bits[0]) + CountBits(set.m_Bits[1]);
        return set;
    }
    // std::popcount is a library call where the build does not enable the popcnt
    // instruction; the match pass counts a set of every colour it examines.
    static constexpr int CountBits(uint64_t x)
    {
        x = x - ((x >> 1) & 0x5555555555555555ull);
        x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
        x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
        return static_cast<int>((x * 0x0101010101010101ull) >> 56);
    }
    // All eleven rows as bits 0..8 (see RowBits).
    void RowsInto(uint32_t (&rows)[BoardRows]) const
    {
        const uint64_t low = m_Bits[0];
        const uint64_t high = m_Bits[1];
        constexpr uint64_t Row = (uint64_t{1} << BoardCols) - 1;
        for (int r = 0; r < 7; ++r)
            rows[r] = static_cast<uint32_t>((low >> (r * BoardCols)) & Row);
        rows[7] = static_cast<uint32_t>(((low >> 63) | (high << 1)) & Row); // cell 63 and cells 64..71
        for (int r = 8; r < BoardRows; ++r)
            rows[r] = static_cast<uint32_t>((high >> (r * BoardCols - 64)) & Row);
    }
    // The members of one row (0..10) as bits 0..8, bit c standing for column c.
    uint32_t RowBits(int row) const
    {
        if (row < 0 || row >= BoardRows) return 0;
        const int first = row * BoardCols;
        const int word = first >> 6;
        const int shift = first & 63;
        uint64_t bits = m_Bits[static_cast<size_t>(word)] >> shift;
        if (word == 0 && shift > 64 - BoardCols) bits |= m_Bits[1] << (64 - shift);
        return static_cast<uint32_t>(bits & ((1u << BoardCols) - 1));
    }

private:
    std::array<uint64_t, 2> m_Bits{0, 0};
    int m_Count = 0;
};

// Insertion-ordered set of cells.
class OrderedCellSet
{
public:
    bool Contains(int cell) const { return m_Members.Contains(cell); }
    bool Add(int cell)
    {
        if (cell < 0 || cell >= BoardCellCount || m_Members.Contains(cell)) return false;
        m_Members.Add(cell);
        m_Order[m_Size++] = static_cast<int8_t>(cell);
        return true;
    }
    int Size() const { return m_Size; }
    bool Empty() const { return m_Size == 0; }
    int operator[](int i) const { return m_Order[i]; }
    const int8_t* begin() const { return m_Order.data(); }
    const int8_t* end() const { return m_Order.data() + m_Size; }
    void Clear()
    {
        m_Members.Clear();
        m_Size = 0;
    }

private:
    CellSet m_Members;
    std::array<int8_t, BoardCellCount> m_Order{};
    int m_Size = 0;
};

} // namespace Orvik::Match
