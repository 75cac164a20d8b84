/*
 * Checks how swaps and taps are judged and what a swap with a special sets off. CheckSwapItemValid
 * says whether two cells may trade places, and CheckSwapCauseMatch says what the trade would
 * cause; both leave the board as it is and answer independently, so a swap can be valid and cause
 * nothing. DoSwapExploder acts, and its effects are read from a RecordingRuleFactory and from the
 * board's statuses and check points.
 */
#include "match/model/rules/SwapItemLogic.h"

#include "RulesTestSupport.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::ExploderType;
using SwapItemLogic::SwapResult;

namespace
{
int I(int row, int col)
{
    return row * 9 + col;
}
} // namespace

TEST(SwapItemLogicTest, PairTypesAreSymmetric)
{
    using E = ExploderType;
    struct Case
    {
        E a, b, pair;
    };
    // Row and Column merge to RowCol in any mix, even two of a kind, and the direction is also
    // lost beside a Square. With a Magnet, a Row keeps its own pair type. The last case has no
    // pair at all and must give None.
    const Case cases[] = {{.a = E::Row, .b = E::Column, .pair = E::RowCol},
                          {.a = E::Column, .b = E::Column, .pair = E::RowCol},
                          {.a = E::Row, .b = E::Row, .pair = E::RowCol},
                          {.a = E::Plane, .b = E::Square, .pair = E::SquarePlane},
                          {.a = E::Magnet, .b = E::Magnet, .pair = E::MagnetMagnet},
                          {.a = E::Square, .b = E::Column, .pair = E::RowColSquare},
                          {.a = E::Magnet, .b = E::Row, .pair = E::RowMagnet},
                          {.a = E::Plane, .b = E::PlaneByMagnet, .pair = E::None}};
    // Each pair is asked in both orders, so a lookup that covers only one order fails here.
    for (const Case& c : cases)
    {
        EXPECT_EQ(SwapItemLogic::GetPairType(c.a, c.b), c.pair);
        EXPECT_EQ(SwapItemLogic::GetPairType(c.b, c.a), c.pair);
    }
}

// The cases below use designated initialisers, which C++ accepts only in declaration order, so
// moving a field here means reordering it in every case.
struct SwapCase
{
    // Becomes part of the generated test name, so it must be unique and use only letters, digits
    // and underscores.
    const char* name;
    const char* grid;
    int row1, col1, row2, col2;
    // What CheckSwapItemValid must return. It is kept apart from result because the two can
    // disagree.
    bool valid;
    SwapResult result;
    // 1 where a match forms at the first or second cell after the trade, otherwise 0. They belong
    // to the cells, not to the pieces that started there.
    int match1, match2;
};

class SwapCauseTest : public ::testing::TestWithParam<SwapCase>
{
};

TEST_P(SwapCauseTest, ClassifiesTheSwapAndLeavesTheBoard)
{
    const SwapCase& c = GetParam();
    RuleBoard b(c.grid);
    // Taken before both checks and compared after them, so a trial swap that either one fails to
    // undo shows up.
    const std::string before = b.Describe();
    EXPECT_EQ(SwapItemLogic::CheckSwapItemValid(b.Board(), c.row1, c.col1, c.row2, c.col2), c.valid);
    const auto outcome = SwapItemLogic::CheckSwapCauseMatch(b.Board(), c.row1, c.col1, c.row2, c.col2);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.match1, c.match1);
    EXPECT_EQ(outcome.match2, c.match2);
    EXPECT_EQ(b.Describe(), before);
}

// In the first case, trading (0,1) and (1,1) turns the rows into four reds and four yellows, so
// both cells match. In the second, R Y R R becomes Y R R R and only cell (0,1) is in a line. The
// order of the cells matters: a special may move into an empty cell, but an empty cell may not
// come first. SpecialWithMatchingPiece trades diagonally, from (1,1) to the empty (0,0): the swap
// is not valid, yet the cause is still ExploderNormal, so callers need both answers.
INSTANTIATE_TEST_SUITE_P(Swaps, SwapCauseTest,
                         ::testing::Values(SwapCase{.name = "BothMovedPiecesMatch",
                                                    .grid = "R Y R R\nY R Y Y",
                                                    .row1 = 0,
                                                    .col1 = 1,
                                                    .row2 = 1,
                                                    .col2 = 1,
                                                    .valid = true,
                                                    .result = SwapResult::ThreeMatch,
                                                    .match1 = 1,
                                                    .match2 = 1},
                                           SwapCase{.name = "OnlySecondCellMatches",
                                                    .grid = "R Y R R",
                                                    .row1 = 0,
                                                    .col1 = 0,
                                                    .row2 = 0,
                                                    .col2 = 1,
                                                    .valid = true,
                                                    .result = SwapResult::ThreeMatch,
                                                    .match1 = 0,
                                                    .match2 = 1},
                                           SwapCase{.name = "SameColourIsNeverAMove",
                                                    .grid = "R R B R\nY R Y Y",
                                                    .row1 = 0,
                                                    .col1 = 1,
                                                    .row2 = 1,
                                                    .col2 = 1,
                                                    .valid = true,
                                                    .result = SwapResult::Failed,
                                                    .match1 = 0,
                                                    .match2 = 0},
                                           SwapCase{.name = "RowSpecialIntoEmptyCell",
                                                    .grid = "row .",
                                                    .row1 = 0,
                                                    .col1 = 0,
                                                    .row2 = 0,
                                                    .col2 = 1,
                                                    .valid = true,
                                                    .result = SwapResult::ExploderNormal,
                                                    .match1 = 0,
                                                    .match2 = 0},
                                           SwapCase{.name = "MagnetIntoEmptyCellFiresNothing",
                                                    .grid = "mag .",
                                                    .row1 = 0,
                                                    .col1 = 0,
                                                    .row2 = 0,
                                                    .col2 = 1,
                                                    .valid = true,
                                                    .result = SwapResult::Failed,
                                                    .match1 = 0,
                                                    .match2 = 0},
                                           SwapCase{.name = "MagnetWithBlocker",
                                                    .grid = "mag box1",
                                                    .row1 = 0,
                                                    .col1 = 0,
                                                    .row2 = 0,
                                                    .col2 = 1,
                                                    .valid = false,
                                                    .result = SwapResult::Failed,
                                                    .match1 = 0,
                                                    .match2 = 0},
                                           SwapCase{.name = "TwoSpecials",
                                                    .grid = "row col",
                                                    .row1 = 0,
                                                    .col1 = 0,
                                                    .row2 = 0,
                                                    .col2 = 1,
                                                    .valid = true,
                                                    .result = SwapResult::ExploderSwap,
                                                    .match1 = 0,
                                                    .match2 = 0},
                                           SwapCase{.name = "SpecialWithMatchingPiece",
                                                    .grid = ". R R\nY sq B",
                                                    .row1 = 1,
                                                    .col1 = 1,
                                                    .row2 = 0,
                                                    .col2 = 0,
                                                    .valid = false,
                                                    .result = SwapResult::ExploderNormal,
                                                    .match1 = 0,
                                                    .match2 = 0},
                                           SwapCase{.name = "EmptyCellIsNeverTheFirst",
                                                    .grid = ". R",
                                                    .row1 = 0,
                                                    .col1 = 0,
                                                    .row2 = 0,
                                                    .col2 = 1,
                                                    .valid = false,
                                                    .result = SwapResult::Failed,
                                                    .match1 = 0,
                                                    .match2 = 0},
                                           SwapCase{.name = "NotNeighbours",
                                                    .grid = "R Y R",
                                                    .row1 = 0,
                                                    .col1 = 0,
                                                    .row2 = 0,
                                                    .col2 = 2,
                                                    .valid = false,
                                                    .result = SwapResult::Failed,
                                                    .match1 = 0,
                                                    .match2 = 0}),
                         [](const ::testing::TestParamInfo<SwapCase>& info) { return std::string(info.param.name); });

TEST(SwapItemLogicTest, SpecialReportsTheMatchAtItsOldCell)
{
    // The square at (1,0) moves up; the red from (0,0) arrives at (1,0) beside two reds.
    RuleBoard b(R"(
        R Y B
        sq R R
    )");
    // The special is named first, so match1 speaks for (1,0), the cell it leaves. The result stays
    // ExploderNormal although a line forms; the line is reported only through match1.
    const auto outcome = SwapItemLogic::CheckSwapCauseMatch(b.Board(), 1, 0, 0, 0);
    EXPECT_EQ(outcome.result, SwapResult::ExploderNormal);
    EXPECT_EQ(outcome.match1, 1);
    // The square arrives at (0,0), and no match forms there.
    EXPECT_EQ(outcome.match2, 0);
}

TEST(SwapItemLogicTest, ClickRules)
{
    // The tap on the magnet depends on the whole grid, not just its own cell, so adding a piece
    // here may change what (0,2) expects.
    RuleBoard b(R"(
        row+chain1 sq mag
        box1 box1 box1
    )");
    EXPECT_FALSE(SwapItemLogic::CheckClickItemValid(b.Board(), 0, 0)); // chained
    EXPECT_TRUE(SwapItemLogic::CheckClickItemValid(b.Board(), 0, 1));
    EXPECT_FALSE(SwapItemLogic::CheckClickItemValid(b.Board(), 0, 2)); // nothing a magnet can take
    EXPECT_FALSE(SwapItemLogic::CheckClickItemValid(b.Board(), 1, 0)); // not a special
}

TEST(SwapItemLogicTest, DoSwapExploderFiresWhatTheSwapSetsOff)
{
    {
        // The factory installs itself when built and installs null when destroyed. Each case
        // therefore has its own scope: with two alive at once, the end of one would uninstall the
        // other. It is also built before the board, so it outlives it.
        RecordingRuleFactory factory;
        RuleBoard b("row col");
        // Two specials fire as one combined swap with both cell indices. Everything is on row 0,
        // so an index equals its column.
        SwapItemLogic::DoSwapExploder(b.Board(), 0, 0, 0, 1);
        ASSERT_EQ(factory.swaps.size(), 1u);
        EXPECT_EQ(factory.swaps[0].type, ExploderType::RowCol);
        EXPECT_EQ(factory.swaps[0].index1, 0);
        EXPECT_EQ(factory.swaps[0].index2, 1);
    }
    {
        RecordingRuleFactory factory;
        RuleBoard b("R sq");
        // A special beside a plain piece does not go through BombExploderSwap. It is marked
        // BeMatch where it stands, at (0,1), and the red's cell 0 becomes the one check point, so
        // the piece can still be examined for a match.
        SwapItemLogic::DoSwapExploder(b.Board(), 0, 0, 0, 1);
        EXPECT_TRUE(factory.swaps.empty());
        EXPECT_EQ(b.Board().GetItem(0, 1)->GetStatus(), ItemStatusType::BeMatch);
        EXPECT_EQ(b.Board().MatchCheckPoints, std::vector<int>{0});
    }
    {
        RecordingRuleFactory factory;
        RuleBoard b("mag R");
        // A magnet with a plain piece differs from the square above: it does go through
        // BombExploderSwap, under its own type, with the magnet's cell as index1 and the red's as
        // index2.
        SwapItemLogic::DoSwapExploder(b.Board(), 0, 0, 0, 1);
        ASSERT_EQ(factory.swaps.size(), 1u);
        EXPECT_EQ(factory.swaps[0].type, ExploderType::Magnet);
        EXPECT_EQ(factory.swaps[0].index1, 0);
        EXPECT_EQ(factory.swaps[0].index2, 1);
        // The board also has to remember that a magnet was used.
        EXPECT_TRUE(b.Board().isTouchMagnet);
    }
}
