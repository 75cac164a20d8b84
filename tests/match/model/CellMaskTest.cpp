/*
 * Checks the bit sets that mirror the board's pieces cell by cell: walking the set positions, the
 * two walking orders, and agreement with the pieces after changes of kind or status. Members reads
 * a mask back through Next, while ExpectMasksFollowPieces works each flag out again from the
 * pieces and compares. The board test repeats that comparison after each small group of changes,
 * so a mask left behind fails close to its cause.
 */
#include "match/model/CellMask.h"

#include "BoardFixture.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Orvik;
using namespace Orvik::Match;
using Testing::BoardFixture;

namespace
{
// Next answers the first set position at or after its argument, and Size when none is left, which
// ends the loop. The walk resumes at p + 1 because resuming at p would find the same position for
// ever.
std::vector<int> Members(const CellMask& mask)
{
    std::vector<int> out;
    for (int p = mask.Next(0); p < CellMask::Size; p = mask.Next(p + 1))
        out.push_back(p);
    return out;
}

// Every mask against the pieces themselves.
void ExpectMasksFollowPieces(BoardContext& board)
{
    const ItemCellMasks& masks = board.ItemMasks;
    for (int index = 0; index < BoardContext::MaxTile; ++index)
    {
        SCOPED_TRACE(index);
        const ItemData& item = *board.GetItem(index);
        const bool kindless = item.ItemType() == Constant::ItemType::None;
        // The two kindless masks are indexed by walking position, so the cell index must be
        // converted first; the status masks below take the cell index as it is.
        EXPECT_EQ(masks.kindlessByColumn.Test(ItemCellMasks::ByColumn(index)), kindless);
        EXPECT_EQ(masks.kindlessByRowFromBottom.Test(ItemCellMasks::ByRowFromBottom(index)), kindless);
        EXPECT_EQ(masks.tempStable.Test(index), item.GetStatus() == ItemStatusType::TempStable);
        // A TempStable piece belongs to both tempStable and settling, while a WaitFalling piece
        // belongs to settling only.
        EXPECT_EQ(masks.settling.Test(index),
                  item.GetStatus() == ItemStatusType::TempStable || item.GetStatus() == ItemStatusType::WaitFalling);
        EXPECT_EQ(masks.taken.Test(index),
                  item.GetStatus() == ItemStatusType::BeMatch || item.GetStatus() == ItemStatusType::BeExploding);
    }
}
} // namespace

TEST(CellMaskTest, WalksAcrossTheWordBoundaryAndStopsAtTheEnd)
{
    CellMask mask;
    // 63 and 64 lie on either side of a 64-bit boundary, and 98 is the last of the 99 valid
    // positions.
    for (int p : {0, 62, 63, 64, 65, 98})
        mask.Set(p, true);
    mask.Set(99, true); // outside: ignored
    mask.Set(-1, true);
    EXPECT_EQ(Members(mask), (std::vector<int>{0, 62, 63, 64, 65, 98}));
    EXPECT_EQ(mask.Next(99), CellMask::Size);
    EXPECT_EQ(mask.Next(-5), 0);
    mask.Set(63, false);
    mask.Set(64, false);
    EXPECT_EQ(mask.Next(63), 65);

    CellMask other;
    other.Set(65, true);
    other.Set(98, true);
    other.Set(10, true);
    // The masks now hold 0, 62, 65, 98 and 10, 65, 98, so a walk over both must pass 62 and 10 and
    // stop at 65.
    EXPECT_EQ(CellMask::NextCommon(mask, other, 0), 65);
    EXPECT_EQ(CellMask::NextCommon(mask, other, 66), 98);
    EXPECT_EQ(CellMask::NextCommon(mask, other, 99), CellMask::Size);
}

TEST(CellMaskTest, WalkingOrdersVisitColumnsAndRowsFromTheBottom)
{
    std::vector<int> byColumn;
    std::vector<int> byRow;
    for (int p = 0; p < CellMask::Size; ++p)
    {
        byColumn.push_back(ItemCellMasks::FromByColumn(p));
        byRow.push_back(ItemCellMasks::FromByRowFromBottom(p));
    }
    std::vector<int> expectedColumn;
    // Position 0 is the bottom cell of the first column, 10 * 9 + 0 = 90; position 1 is the cell
    // above it, 81, and position 11 starts the next column at 91.
    for (int col = 0; col < 9; ++col)
        for (int row = 10; row >= 0; --row)
            expectedColumn.push_back(row * 9 + col);
    std::vector<int> expectedRow;
    for (int row = 10; row >= 0; --row)
        for (int col = 0; col < 9; ++col)
            expectedRow.push_back(row * 9 + col);
    EXPECT_EQ(byColumn, expectedColumn);
    EXPECT_EQ(byRow, expectedRow);
    for (int index = 0; index < 99; ++index)
    {
        EXPECT_EQ(ItemCellMasks::FromByColumn(ItemCellMasks::ByColumn(index)), index);
        EXPECT_EQ(ItemCellMasks::FromByRowFromBottom(ItemCellMasks::ByRowFromBottom(index)), index);
    }
}

TEST(CellMaskTest, TheBoardMasksFollowEveryChangeOfKindAndStatus)
{
    BoardFixture f(R"(
        R Y B
        G . R
        . box2 Y
    )");
    BoardContext& board = f.Board();
    ExpectMasksFollowPieces(board);

    ItemData& red = *board.GetItem(0, 0);
    ItemData& hole = *board.GetItem(1, 1);
    red.AddStatus(ItemStatusType::Falling);
    red.AddStatus(ItemStatusType::TempStable);
    ExpectMasksFollowPieces(board);

    hole.CopyItemData(red); // the hole takes the TempStable red piece
    red.CleanItemData();
    ExpectMasksFollowPieces(board);

    hole.AddStatus(ItemStatusType::WaitFalling);
    // An exchange changes kind and status in two cells with one call, so the masks of both cells
    // have to follow.
    board.GetItem(2, 1)->ExchangeItemData(hole);
    ExpectMasksFollowPieces(board);

    // One cell goes from empty to filled and another from filled to empty, which tests the
    // kindless masks in both directions.
    board.GetItem(2, 0)->SetItemType(Constant::ItemType::Base);
    board.GetItem(0, 2)->SetItemType(Constant::ItemType::None);
    ExpectMasksFollowPieces(board);

    ItemData& yellow = *board.GetItem(0, 1);
    yellow.AddStatus(ItemStatusType::BeMatch);
    ExpectMasksFollowPieces(board);
    board.GetItem(0, 2)->TakeItemData(yellow); // the taken piece moves on, its cell empties
    board.GetItem(1, 2)->AddStatus(ItemStatusType::BeExploding);
    ExpectMasksFollowPieces(board);
    board.GetItem(1, 0)->AddStatus(ItemStatusType::TempStable);
    board.GetItem(2, 2)->CleanItemData();
    ExpectMasksFollowPieces(board);
}
