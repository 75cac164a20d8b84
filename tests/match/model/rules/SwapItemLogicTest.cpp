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
    const Case cases[] = {{.a = E::Row, .b = E::Column, .pair = E::RowCol},
                          {.a = E::Column, .b = E::Column, .pair = E::RowCol},
                          {.a = E::Row, .b = E::Row, .pair = E::RowCol},
                          {.a = E::Plane, .b = E::Square, .pair = E::SquarePlane},
                          {.a = E::Magnet, .b = E::Magnet, .pair = E::MagnetMagnet},
                          {.a = E::Square, .b = E::Column, .pair = E::RowColSquare},
                          {.a = E::Magnet, .b = E::Row, .pair = E::RowMagnet},
                          {.a = E::Plane, .b = E::PlaneByMagnet, .pair = E::None}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(SwapItemLogic::GetPairType(c.a, c.b), c.pair);
        EXPECT_EQ(SwapItemLogic::GetPairType(c.b, c.a), c.pair);
    }
}

struct SwapCase
{
    const char* name;
    const char* grid;
    int r1, c1, r2, c2;
    bool valid;
    SwapResult result;
    int m1, m2;
};

class SwapCauseTest : public ::testing::TestWithParam<SwapCase>
{
};

TEST_P(SwapCauseTest, ClassifiesTheSwapAndLeavesTheBoard)
{
    const SwapCase& c = GetParam();
    RuleBoard b(c.grid);
    const std::string before = b.Describe();
    EXPECT_EQ(SwapItemLogic::CheckSwapItemValid(b.Board(), c.r1, c.c1, c.r2, c.c2), c.valid);
    const auto outcome = SwapItemLogic::CheckSwapCauseMatch(b.Board(), c.r1, c.c1, c.r2, c.c2);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.match1, c.m1);
    EXPECT_EQ(outcome.match2, c.m2);
    EXPECT_EQ(b.Describe(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Swaps, SwapCauseTest,
    ::testing::Values(
        SwapCase{"BothMovedPiecesMatch", "R Y R R\nY R Y Y", 0, 1, 1, 1, true, SwapResult::ThreeMatch, 1, 1},
        SwapCase{"OnlySecondCellMatches", "R Y R R", 0, 0, 0, 1, true, SwapResult::ThreeMatch, 0, 1},
        SwapCase{"SameColourIsNeverAMove", "R R B R\nY R Y Y", 0, 1, 1, 1, true, SwapResult::Failed, 0, 0},
        SwapCase{"RowSpecialIntoEmptyCell", "row .", 0, 0, 0, 1, true, SwapResult::ExploderNormal, 0, 0},
        SwapCase{"MagnetIntoEmptyCellFiresNothing", "mag .", 0, 0, 0, 1, true, SwapResult::Failed, 0, 0},
        SwapCase{"MagnetWithBlocker", "mag box1", 0, 0, 0, 1, false, SwapResult::Failed, 0, 0},
        SwapCase{"TwoSpecials", "row col", 0, 0, 0, 1, true, SwapResult::ExploderSwap, 0, 0},
        SwapCase{"SpecialWithMatchingPiece", ". R R\nY sq B", 1, 1, 0, 0, false, SwapResult::ExploderNormal, 0, 0},
        SwapCase{"EmptyCellIsNeverTheFirst", ". R", 0, 0, 0, 1, false, SwapResult::Failed, 0, 0},
        SwapCase{"NotNeighbours", "R Y R", 0, 0, 0, 2, false, SwapResult::Failed, 0, 0}),
    [](const ::testing::TestParamInfo<SwapCase>& info) { return std::string(info.param.name); });

TEST(SwapItemLogicTest, SpecialReportsTheMatchAtItsOldCell)
{
    // The square at (1,0) moves up; the red from (0,0) arrives at (1,0) beside two reds.
    RuleBoard b(R"(
        R Y B
        sq R R
    )");
    const auto outcome = SwapItemLogic::CheckSwapCauseMatch(b.Board(), 1, 0, 0, 0);
    EXPECT_EQ(outcome.result, SwapResult::ExploderNormal);
    EXPECT_EQ(outcome.match1, 1);
    EXPECT_EQ(outcome.match2, 0);
}

TEST(SwapItemLogicTest, ClickRules)
{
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
        RecordingRuleFactory factory;
        RuleBoard b("row col");
        SwapItemLogic::DoSwapExploder(b.Board(), 0, 0, 0, 1);
        ASSERT_EQ(factory.swaps.size(), 1u);
        EXPECT_EQ(factory.swaps[0].type, ExploderType::RowCol);
        EXPECT_EQ(factory.swaps[0].index1, 0);
        EXPECT_EQ(factory.swaps[0].index2, 1);
    }
    {
        RecordingRuleFactory factory;
        RuleBoard b("R sq");
        SwapItemLogic::DoSwapExploder(b.Board(), 0, 0, 0, 1);
        EXPECT_TRUE(factory.swaps.empty());
        EXPECT_EQ(b.Board().GetItem(0, 1)->GetStatus(), ItemStatusType::BeMatch);
        EXPECT_EQ(b.Board().MatchCheckPoints, std::vector<int>{0});
    }
    {
        RecordingRuleFactory factory;
        RuleBoard b("mag R");
        SwapItemLogic::DoSwapExploder(b.Board(), 0, 0, 0, 1);
        ASSERT_EQ(factory.swaps.size(), 1u);
        EXPECT_EQ(factory.swaps[0].type, ExploderType::Magnet);
        EXPECT_EQ(factory.swaps[0].index1, 0);
        EXPECT_EQ(factory.swaps[0].index2, 1);
        EXPECT_TRUE(b.Board().isTouchMagnet);
    }
}
