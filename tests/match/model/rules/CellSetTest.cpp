/*
 * Checks that a set of board cells, kept in 64-bit words, reads back correctly row by row and
 * ignores bits past the last cell.
 */
#include "match/model/rules/CellSet.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Orvik::Match;

namespace
{
CellSet Of(const std::vector<int>& cells)
{
    CellSet set;
    for (int cell : cells)
        set.Add(cell);
    return set;
}
} // namespace

// Row 7 holds cell 63, the last of the first word, and cells 64..71 of the second.
TEST(CellSetTest, RowsAreReadAcrossTheWordBoundary)
{
    const std::vector<std::vector<int>> cases = {
        {},
        {0, 8, 9, 17},
        {62, 63, 64, 71, 72},
        {63},
        {64},
        {90, 94, 98},
        {54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71},
    };
    for (const auto& cells : cases)
    {
        const CellSet set = Of(cells);
        uint32_t rows[BoardRows];
        set.RowsInto(rows);
        for (int r = 0; r < BoardRows; ++r)
        {
            // Built from Contains alone, with column 0 as the lowest bit: cell 62 is bit 8 of row
            // 6, and cell 63 is bit 0 of row 7.
            uint32_t expected = 0;
            for (int c = 0; c < BoardCols; ++c)
                if (set.Contains(r * BoardCols + c)) expected |= 1u << c;
            EXPECT_EQ(rows[r], expected) << "row " << r;
            EXPECT_EQ(set.RowBits(r), expected) << "row " << r;
        }
    }
}

TEST(CellSetTest, ASetMadeFromWordsCountsItsCellsAndDropsBitsPastTheBoard)
{
    // The first word gives cells 0, 2 and 63, since 5 sets bits 0 and 2. The second gives cells 64
    // to 98, 35 more; its upper 29 bits are dropped.
    const CellSet set = CellSet::FromWords((uint64_t{1} << 63) | 5u, ~uint64_t{0});
    EXPECT_EQ(set.Count(), 3 + (BoardCellCount - 64));
    EXPECT_TRUE(set.Contains(0));
    EXPECT_FALSE(set.Contains(1));
    EXPECT_TRUE(set.Contains(63));
    EXPECT_TRUE(set.Contains(98));
    EXPECT_FALSE(set.Contains(99));
}
