/*
 * Checks the shuffle for a board without moves, the search for a valid move, and the swap shapes
 * as coordinates. TryRefresh leaves the board alone and publishes its result through
 * GetGameItemMap and GetNewGameItemMap, which take no board, so a test reads them after its own
 * call and applies the colours itself.
 */
#include "match/model/rules/RefreshItemLogic.h"

#include "RulesTestSupport.h"
#include "match/model/rules/MatchSystem.h"

#include <gtest/gtest.h>
#include <map>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::BoardColorType;

namespace
{
// Three colours on diagonal stripes: no swap makes a line or a block.
const char* StuckBoard = R"(
    R Y B R Y B
    Y B R Y B R
    B R Y B R Y
    R Y B R Y B
    Y B R Y B R
)";

// Walks 11 rows of 9 cells, skipping disabled cells and pieces without a colour. StuckBoard gives
// 10 of each colour.
std::map<BoardColorType, int> ColourCounts(BoardContext& board)
{
    std::map<BoardColorType, int> counts;
    for (int i = 0; i < 99; ++i)
        if (board.IsTileEnable(i))
            if (const Color* c = board.GetItem(i)->GetComponent<Color>()) ++counts[c->Value];
    return counts;
}

bool AnyMatch(BoardContext& board)
{
    for (int i = 0; i < 99; ++i)
        if (board.IsTileEnable(i) && board.CanBeMatch(i))
            if (MatchSystem::CheckMatchQuick(board, i / 9, i % 9, board.GetItem(i)->GetComponent<Color>()->Value))
                return true;
    return false;
}
} // namespace

TEST(RefreshItemLogicTest, StuckBoardHasNoMoveButATapCounts)
{
    RuleBoard b(StuckBoard);
    EXPECT_FALSE(RefreshItemLogic::CheckHasValidSwap(b.Board(), 0));
    EXPECT_FALSE(RefreshItemLogic::CheckHasValidSwap(b.Board(), 7));
    // StuckBoard ends in a newline, so the special starts a sixth row and leaves the stripes as
    // they were.
    RuleBoard tap(std::string(StuckBoard) + "sq");
    EXPECT_TRUE(RefreshItemLogic::CheckHasValidSwap(tap.Board(), 0));
}

TEST(RefreshItemLogicTest, ShuffleKeepsColoursMakesNoMatchAndLeavesAMove)
{
    for (int seed : {1, 2, 3, 17, 99})
    {
        SCOPED_TRACE(seed);
        BoardFixtureOptions options;
        options.seed = seed;
        RuleBoard b(StuckBoard, options);
        BoardContext& board = b.Board();
        const std::string before = b.Describe();
        const auto counts = ColourCounts(board);
        ASSERT_TRUE(RefreshItemLogic::TryRefresh(board));
        EXPECT_EQ(b.Describe(), before); // the board itself is left as it was
        // Five rows of six pieces.
        EXPECT_EQ(RefreshItemLogic::GetGameItemMap().size(), 30u);
        for (const auto& [cell, color] : RefreshItemLogic::GetNewGameItemMap())
            board.ChangeItemColor(cell, color);
        EXPECT_EQ(ColourCounts(board), counts);
        EXPECT_FALSE(AnyMatch(board));
        EXPECT_TRUE(RefreshItemLogic::CheckHasValidSwap(board, 0));
    }
}

TEST(RefreshItemLogicTest, ShuffleIsDeterministicForASeed)
{
    // Returns a copy of the map, so the second run cannot overwrite the first result before they
    // are compared.
    auto run = []
    {
        RuleBoard b(StuckBoard);
        EXPECT_TRUE(RefreshItemLogic::TryRefresh(b.Board()));
        return RefreshItemLogic::GetNewGameItemMap();
    };
    EXPECT_EQ(run(), run());
}

TEST(RefreshItemLogicTest, NothingRefreshableFails)
{
    RuleBoard b("box1 box1 box1\nrow+chain1 . .");
    EXPECT_FALSE(RefreshItemLogic::TryRefresh(b.Board()));
    // A failed refresh must not leave an earlier result behind.
    EXPECT_TRUE(RefreshItemLogic::GetNewGameItemMap().empty());
}

TEST(RefreshSwapAreaTest, CoordinatesByTable)
{
    using T = RefreshSwapArea::AreaType;
    using D = RefreshSwapArea::AreaDirection;
    // Around row 3, column 4: A is (3,3), B is (4,4) and C is (2,4).
    const RefreshSwapArea t = RefreshSwapArea::Create(3 * 9 + 4, T::T, D::Left);
    EXPECT_EQ(t.CoordA().x * 9 + t.CoordA().y, 3 * 9 + 3);
    EXPECT_EQ(t.CoordB().x * 9 + t.CoordB().y, 4 * 9 + 4);
    EXPECT_EQ(t.CoordC().x * 9 + t.CoordC().y, 2 * 9 + 4);
    // Here A is (4,4) below the centre, while B (1,4) and C (2,4) lie above it.
    const RefreshSwapArea i = RefreshSwapArea::Create(3 * 9 + 4, T::I, D::Down);
    EXPECT_EQ(i.CoordA().x * 9 + i.CoordA().y, 4 * 9 + 4);
    EXPECT_EQ(i.CoordB().x * 9 + i.CoordB().y, 1 * 9 + 4);
    EXPECT_EQ(i.CoordC().x * 9 + i.CoordC().y, 2 * 9 + 4);
}
