/*
 * Runs the swap-hint search on small text boards and checks which hints it keeps and which
 * commands it issues. CheckData scans the board, TipsDic and AllTips expose what it found, and
 * ShowTips turns one kept hint into a command that the RecordingRuleFactory records. The hint
 * state is shared by the whole process, so tests that search call Stop first to drop what an
 * earlier test left behind.
 */
#include "match/model/rules/SwapTipsLogic.h"

#include "RulesTestSupport.h"
#include "match/model/events/MatchEvents.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using SwapTipsLogic::TipsDir;
using SwapTipsLogic::TipsPriority;

namespace
{
// Rows are nine cells wide even when a test board fills fewer columns, so I(1, 3) is 12 on a board
// four tokens wide.
int I(int row, int col)
{
    return row * 9 + col;
}
} // namespace

TEST(SwapTipsLogicTest, PairFirstThenThreeMatchThenFreshDraw)
{
    RecordingRuleFactory factory;
    RuleBoard b(R"(
        plane row B G
        R     R   Y R
    )");
    BoardContext& board = b.Board();
    SwapTipsLogic::Stop();
    SwapTipsLogic::CheckData(board);
    const auto& kept = SwapTipsLogic::TipsDic();
    ASSERT_EQ(kept.size(), 2u);
    // The kept hints are ordered strongest first, and ShowTips takes a position in this order.
    EXPECT_EQ(kept[0].kind, TipsPriority::PlaneLine);
    EXPECT_EQ(kept[1].kind, TipsPriority::ThreeMatch);

    // ShowTips can write the index back, so it needs a variable rather than a literal.
    int index = 0;
    SwapTipsLogic::ShowTips(board, index);
    const auto* pair = factory.First(CommandKind::MatchTipsExploderCommond);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->args.cell, I(0, 0));
    EXPECT_EQ(pair->args.cell2, I(0, 1));
    // The direction says where cell lies relative to cell2: (0,0) is to the left of (0,1).
    EXPECT_EQ(pair->args.direction, static_cast<int>(TipsDir::Left));

    index = 1;
    SwapTipsLogic::ShowTips(board, index);
    const auto* match = factory.First(CommandKind::MatchTipsMatchCommand);
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->args.cell, I(1, 2));
    EXPECT_EQ(match->args.cell2, I(1, 3));
    // The red at (1,3) moves left into (1,2).
    EXPECT_EQ(match->args.direction, static_cast<int>(TipsDir::Right));
    // Cells are listed where they stand before the swap, so the moving red appears as (1,3) and
    // the gap it fills, (1,2), is absent.
    EXPECT_EQ(match->args.cells, (std::vector<int>{I(1, 0), I(1, 1), I(1, 3)}));

    index = 2; // past the last kind: wraps to the strongest
    SwapTipsLogic::ShowTips(board, index);
    EXPECT_EQ(index, 0);
    // The count is 2 because the first ShowTips call already issued one command of this kind.
    EXPECT_EQ(factory.Count(CommandKind::MatchTipsExploderCommond), 2);
}

TEST(SwapTipsLogicTest, FiveInALineByMovingUpIsAMagnetHint)
{
    RecordingRuleFactory factory;
    RuleBoard b(R"(
        R R Y R R
        B G R G B
    )");
    SwapTipsLogic::Stop();
    SwapTipsLogic::CheckData(b.Board());
    const auto& kept = SwapTipsLogic::TipsDic();
    ASSERT_FALSE(kept.empty());
    // Swapping the red at (1,2) with the yellow at (0,2) fills row 0 with five reds.
    EXPECT_EQ(kept[0].kind, TipsPriority::MagnetMerge);
    // Bottom because the moving piece starts below the cell it enters.
    EXPECT_EQ(kept[0].dir, TipsDir::Bottom);
    EXPECT_EQ(kept[0].cells, (std::vector<int>{I(0, 0), I(0, 1), I(0, 3), I(0, 4), I(1, 2)}));
}

TEST(SwapTipsLogicTest, SpecialWithPlainPieceIsNeverHinted)
{
    RecordingRuleFactory factory;
    RuleBoard b("row R Y B");
    SwapTipsLogic::Stop();
    SwapTipsLogic::CheckData(b.Board());
    EXPECT_TRUE(SwapTipsLogic::TipsDic().empty());
    int index = 0;
    // With nothing kept, index 0 points at no hint, and the call must return without issuing a
    // command.
    SwapTipsLogic::ShowTips(b.Board(), index);
    EXPECT_TRUE(factory.made.empty());
}

TEST(SwapTipsLogicTest, TipsDirection)
{
    EXPECT_EQ(SwapTipsLogic::CheckTipsDir(0, 0, 0, 1), TipsDir::Left);
    EXPECT_EQ(SwapTipsLogic::CheckTipsDir(0, 1, 0, 0), TipsDir::Right);
    EXPECT_EQ(SwapTipsLogic::CheckTipsDir(0, 0, 1, 0), TipsDir::Top);
    EXPECT_EQ(SwapTipsLogic::CheckTipsDir(1, 0, 0, 0), TipsDir::Bottom);
    // Cells that share neither row nor column have no direction.
    EXPECT_EQ(SwapTipsLogic::CheckTipsDir(0, 0, 1, 1), TipsDir::None);
}

TEST(SwapTipsLogicTest, SetStopHoldsHintsAndReleaseReportsCompletion)
{
    RuleBoard b("R Y R R");
    int completions = 0;
    b.fixture.Events().Subscribe(MatchTipsCompleteEventArgs::EventId, &completions, 0,
                                 [&](const void*, const BoardEventArgs&) { ++completions; });
    SwapTipsLogic::SetStop(b.Board(), true);
    // This flag runs opposite to the argument: holding leaves it false and releasing sets it true,
    // while StopTips follows the hold.
    EXPECT_FALSE(SwapTipsLogic::StopTipsByProp);
    EXPECT_TRUE(SwapTipsLogic::StopTips);
    SwapTipsLogic::SetStop(b.Board(), false);
    EXPECT_TRUE(SwapTipsLogic::StopTipsByProp);
    // Delivers what the release queued, so the counter is read after the subscriber has run.
    b.fixture.Events().DispatchQueued();
    EXPECT_EQ(completions, 1);
}

// One swap whose two moved pieces each make a line: one hint per group, each with its
// own moving piece and direction, both naming the same swapped pair.
TEST(SwapTipsLogicTest, SwapMakingTwoGroupsGivesOneHintPerGroup)
{
    RecordingRuleFactory factory;
    RuleBoard b(R"(
        R R B Y
        B B R G
    )");
    SwapTipsLogic::Stop();
    SwapTipsLogic::CheckData(b.Board());
    const auto& all = SwapTipsLogic::AllTips();
    // Swapping (0,2) with (1,2) completes three reds in row 0 and three blues in row 1.
    ASSERT_EQ(all.size(), 2u);
    ASSERT_EQ(SwapTipsLogic::AllTipsMathHelp().size(), 2u);
    std::vector<std::pair<TipsDir, std::vector<int>>> got;
    for (const auto& tip : all)
    {
        EXPECT_EQ(tip.kind, TipsPriority::ThreeMatch);
        std::vector<int> cells = tip.cells;
        // Neither the order of cells in a hint nor the order of hints matters here, so both are
        // sorted; the expected list must therefore be in sorted order too.
        std::sort(cells.begin(), cells.end());
        got.emplace_back(tip.dir, cells);
    }
    std::sort(got.begin(), got.end());
    const std::vector<std::pair<TipsDir, std::vector<int>>> expected = {
        {TipsDir::Top, {I(0, 2), I(1, 0), I(1, 1)}},    // the blue above moves down
        {TipsDir::Bottom, {I(0, 0), I(0, 1), I(1, 2)}}, // the red below moves up
    };
    EXPECT_EQ(got, expected);
    for (const auto& swap : SwapTipsLogic::AllTipsMathHelp())
        EXPECT_EQ(swap.cells, (std::array<int, 2>{I(0, 2), I(1, 2)}));
    // Both groups are of kind ThreeMatch, so one of the two stays.
    EXPECT_EQ(SwapTipsLogic::TipsDic().size(), 1u); // one kept per kind
}
