/*
 * Checks the cell side of the board: index and coordinate conversion, range limits, what a cell
 * permits, colour draws and produced pieces. The random tests compare two boards that draw the
 * same sequence. After the tested call, the reference board makes the draws expected of it, and an
 * equal next number shows that both have consumed the same amount.
 */
#include "BoardFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <set>

using namespace Orvik;
using namespace Orvik::Match;
using Constant::BoardColorType;

// The board has 11 rows of 9 columns, and an index is row * 9 + column: 10 * 9 + 8 = 98, the last
// cell. In a coordinate, x is the row and y the column.
TEST(BoardContextCellsTest, CoordinatesAndRanges)
{
    Testing::BoardFixture f("R");
    BoardContext& board = f.Board();
    EXPECT_EQ(BoardContext::ConvertCoordToIndex(10, 8), 98);
    ASSERT_NE(board.ConvertIndexToCoord(98), nullptr);
    EXPECT_EQ(board.ConvertIndexToCoord(98)->x, 10);
    EXPECT_EQ(board.ConvertIndexToCoord(98)->y, 8);
    // Compares pointers, not values: repeated calls must hand out the same object.
    EXPECT_EQ(board.ConvertIndexToCoord(98), board.ConvertIndexToCoord(98)); // one shared object
    EXPECT_EQ(board.ConvertIndexToCoord(99), nullptr);
    EXPECT_EQ(board.ConvertIndexToCoord(-1), nullptr);
    EXPECT_TRUE(BoardContext::IsCoordInRange(10, 8));
    EXPECT_FALSE(BoardContext::IsCoordInRange(11, 0));
    EXPECT_FALSE(BoardContext::IsCoordInRange(0, 9));
    EXPECT_TRUE(BoardContext::IsCoordInRange(98));
    EXPECT_FALSE(BoardContext::IsCoordInRange(99));
    EXPECT_EQ(board.GetItem(1, 1), board.GetItem(10));
    // Without a column check, 0 * 9 + 10 would give index 10, which is cell (1, 1).
    EXPECT_EQ(board.GetItem(0, 10), nullptr); // not the next row's cell
    // Here the sum is -9 + 9 = 0, a valid index, so the row must be checked before converting.
    EXPECT_EQ(board.GetItem(-1, 9), nullptr);
    EXPECT_EQ(board.GetBoard(0, 9), nullptr);
    EXPECT_EQ(board.GetItem(11, 0), nullptr);
}

// A cell has a piece and a floor layer, and either one can forbid an action. Indices outside the
// board give the refusing answer: blocked, no match.
TEST(BoardContextCellsTest, CapabilityChecksCombineBothLayers)
{
    Testing::BoardFixture f(R"(
        box1 R+chain1 R+louver1 .
    )");
    BoardContext& board = f.Board();
    EXPECT_TRUE(board.IsBlock(0));         // the piece blocks
    EXPECT_TRUE(board.IsBlock(1));         // the floor blocks
    EXPECT_FALSE(board.CanBeMatch(2));     // a louver refuses matches
    EXPECT_TRUE(board.CanBeSwapTarget(3)); // an empty cell may be swapped into
    EXPECT_FALSE(board.CanBeSwap(3));
    EXPECT_TRUE(board.IsBlock(-1)); // outside the board: blocked, never read
    EXPECT_FALSE(board.CanBeMatch(99));
}

TEST(BoardContextCellsTest, DisabledTilesComeFromTheGrid)
{
    Testing::BoardFixture f(R"(
        R # Y
    )");
    EXPECT_TRUE(f.Board().IsTileEnable(0));
    EXPECT_TRUE(f.Board().IsTileDisable(1));
    // The two-argument form takes row and column, so this is the Y at index 2.
    EXPECT_TRUE(f.Board().IsTileEnable(0, 2));
    EXPECT_TRUE(f.Board().IsTileDisable(1, 0)); // rows not given are not part of the level
}

TEST(BoardContextCellsTest, BonusColoursExtendTheAvailableOnes)
{
    Testing::BoardFixtureOptions options;
    options.colors = {BoardColorType::Red, BoardColorType::Yellow};
    Testing::BoardFixture f("R", options);
    BoardContext& board = f.Board();
    board.OpenBonusColor = true;
    // Starts at 0, and the draws below must bring it to 5, the two level colours plus three more.
    board.BonusColorNum = 0;
    std::set<BoardColorType> seen;
    // 300 draws give each of the five colours ample chance to appear. Comparing the whole set also
    // catches a sixth, Purple, if it is ever drawn.
    for (int i = 0; i < 300; ++i)
        seen.insert(board.RandomColorByBonus());
    EXPECT_EQ(board.BonusColorNum, 5);
    EXPECT_EQ(seen, (std::set<BoardColorType>{BoardColorType::Red, BoardColorType::Yellow, BoardColorType::Blue,
                                              BoardColorType::Green, BoardColorType::Brown}));
}

// With all six colours available there is nothing to add, so the bonus path must give the same
// colours in the same order as a plain draw.
TEST(BoardContextCellsTest, BonusWithSixColoursDrawsLikeRandomColor)
{
    Testing::BoardFixtureOptions options;
    options.colors = {BoardColorType::Red,   BoardColorType::Yellow, BoardColorType::Blue,
                      BoardColorType::Green, BoardColorType::Purple, BoardColorType::Brown};
    Testing::BoardFixture a("R", options), b("R", options);
    a.Board().OpenBonusColor = true;
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(a.Board().RandomColorByBonus(), b.Board().RandomColor());
}

TEST(BoardContextCellsTest, ProducedPieceAlwaysDrawsTheProducersPieceAndItsOwn)
{
    int produced = 0;
    // The options hold only a pointer to the hooks, so rules must outlive the board.
    BoardRuleHooks rules;
    rules.ProductItem = [&](BoardContext& board, int row, int col)
    {
        ++produced;
        // This is the first of the two draws; the piece's own colour is the second.
        board.RandomColor(); // a plain producer draws one colour for its queue
    };
    Testing::BoardFixtureOptions options;
    options.rules = &rules;
    Testing::BoardFixture f("R", options), reference("R");
    auto piece = f.Board().RandomProduceItem(0, 0);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->ItemType(), Constant::ItemType::Base);
    EXPECT_EQ(produced, 1);
    // Repeats both draws with a bound of 4 to bring the reference to the same point in the
    // sequence.
    reference.Board().Random(4);
    reference.Board().Random(4);
    EXPECT_EQ(f.Board().Random(1000), reference.Board().Random(1000)); // two draws consumed
}

// The plain piece a producer hands out is reused only once its taker has let go of it,
// and the colour a cell copied from it is never the next piece's.
TEST(BoardContextCellsTest, ProducedPieceIsReusedOnlyWhenNobodyHoldsIt)
{
    Testing::BoardFixture f("R");
    BoardContext& board = f.Board();
    // Declared outside the block below so that the copy outlives both produced pieces.
    ItemData cell;
    const Color* copied = nullptr;
    {
        auto piece = board.RandomProduceItem(0, 0);
        ASSERT_TRUE(piece);
        cell.CopyItemData(*piece);
        // Kept for its address: later pieces must not carry this same Color object.
        copied = cell.GetComponent<Color>();
        const Constant::BoardColorType colour = copied->Value;
        auto held = board.RandomProduceItem(0, 0); // the first is still held: a new piece
        ASSERT_TRUE(held);
        EXPECT_NE(held.get(), piece.get());
        // Producing the second piece must not have recoloured the first, which is still held.
        EXPECT_EQ(piece->GetComponent<Color>()->Value, colour);
        EXPECT_EQ(piece->ItemType(), Constant::ItemType::Base);
    }
    // Both pieces are released by now, so these draws may reuse one. Each is let go at the end of
    // its turn, which gives the next turn the same chance.
    for (int draw = 0; draw < 8; ++draw)
    {
        auto again = board.RandomProduceItem(0, 0);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->ItemType(), Constant::ItemType::Base);
        // A reused piece must come back with its colour alone and nothing left from earlier use.
        EXPECT_EQ(again->GetComponentCount(), 1);
        // Sharing the cell's Color would let a new draw change the colour of a piece already on
        // the board.
        EXPECT_NE(again->GetComponent<Color>(), copied) << "draw " << draw;
    }
    EXPECT_EQ(cell.GetComponent<Color>(), copied);
}

TEST(BoardContextCellsTest, ChangeItemColorOnlyTouchesColouredPieces)
{
    Testing::BoardFixture f("R box1");
    f.Board().ChangeItemColor(0, BoardColorType::Blue);
    f.Board().ChangeItemColor(1, BoardColorType::Blue);
    // Index 200 is outside the 99 cells and must be ignored.
    f.Board().ChangeItemColor(200, BoardColorType::Blue);
    EXPECT_EQ(f.Board().GetItem(0)->GetComponent<Color>()->Value, BoardColorType::Blue);
    EXPECT_FALSE(f.Board().GetItem(1)->HasComponent<Color>());
}

// An empty colour list falls back to red with an error, yet still consumes one draw, so the random
// sequence stays in step.
TEST(BoardContextCellsTest, LevelWithoutColoursStillDrawsAndLogs)
{
    Testing::LogCapture log;
    Testing::BoardFixtureOptions options;
    options.colors = {};
    Testing::BoardFixture f("R", options), reference("R");
    EXPECT_EQ(f.Board().NumColor, 0);
    EXPECT_EQ(f.Board().RandomColor(), BoardColorType::Red);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "no available colours"));
    reference.Board().Random(1);
    EXPECT_EQ(f.Board().Random(1000), reference.Board().Random(1000)); // one draw, as with one colour
}

TEST(BoardContextCellsTest, NegativeBoundAnswersZeroWithAnError)
{
    Testing::LogCapture log;
    Testing::BoardFixture f("R");
    EXPECT_EQ(f.Board().Random(-4), 0);
    // The count is exact, so building the board must not log an error either.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1);
}
