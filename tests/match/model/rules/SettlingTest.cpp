/*
 * Checks what becomes of a piece once it lands (wait for a falling one, become a match check
 * point, or rest) and how crabs and elephants change after a move. Some tests step real frames,
 * while others set a status by hand to freeze one moment and ask a single rule. RoundBlockerSystem
 * keeps its state outside the board, so each of its tests calls InitState and ResetStartState
 * before Check.
 */
#include "RulesTestSupport.h"
#include "match/model/rules/FallingTypes.h"
#include "match/model/rules/ItemTempStableSystem.h"
#include "match/model/rules/RoundBlockerSystem.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::BoardColorType;

namespace
{
int I(int row, int col)
{
    return row * 9 + col;
}
} // namespace

TEST(SettlingTest, LowestPieceWaitsForSameColourFallingAbove)
{
    RuleBoard b(R"(
        R
        .
        R
        .
        .
    )");
    BoardContext& board = b.Board();
    bool sawWait = false;
    // The red from row 2 lands on row 4 and the one from row 0 on row 3. The loop stops at the
    // first frame with check points, so the count below describes that frame alone; 200 only
    // bounds a board that never gets there.
    for (int frame = 0; frame < 200; ++frame)
    {
        StepFalling(board);
        // Sampled every frame, because the wait is over by the time the check points appear.
        if (board.GetItem(4, 0)->GetStatus() == ItemStatusType::WaitFalling) sawWait = true;
        if (!board.MatchCheckPoints.empty()) break;
    }
    EXPECT_TRUE(sawWait);
    // Both became check points in the same frame, after the upper one landed.
    EXPECT_EQ(board.MatchCheckPoints.size(), 2u);
    EXPECT_FALSE(board.GetItem(3, 0)->IsEmpty());
    EXPECT_FALSE(board.GetItem(4, 0)->IsEmpty());
}

TEST(SettlingTest, LandedPieceWithoutColourRestsAndIsNoCheckPoint)
{
    RuleBoard b(R"(
        coconut1
        .
    )");
    BoardContext& board = b.Board();
    RunFallingUntilStable(board);
    EXPECT_EQ(board.GetItem(1, 0)->ItemType(), Constant::ItemType::Coconut);
    EXPECT_EQ(board.GetItem(1, 0)->GetStatus(), ItemStatusType::None);
    EXPECT_TRUE(board.MatchCheckPoints.empty());
}

TEST(SettlingTest, PieceOnAFloorThatCannotMatchRestsAtOnce)
{
    RuleBoard b("R+chain1");
    BoardContext& board = b.Board();
    // Makes the piece look freshly landed without running a fall.
    board.GetItem(0, 0)->AddStatus(ItemStatusType::TempStable);
    EXPECT_FALSE(ItemTempStableSystem::CheckFallenItems(board));
    EXPECT_EQ(board.GetItem(0, 0)->GetStatus(), ItemStatusType::None);
    EXPECT_TRUE(board.MatchCheckPoints.empty());
}

TEST(SettlingTest, SideWaitNeedsAFallingPieceCompletingTheLine)
{
    // (1,0) landed red; (1,1) is the only hole of its column with a red piece above it;
    // (1,2) is a resting red: the three will make a line, so (1,0) waits.
    RuleBoard b(R"(
        Y R Y
        R . R
    )");
    BoardContext& board = b.Board();
    board.GetItem(0, 1)->AddStatus(ItemStatusType::Falling);
    board.GetItem(1, 0)->AddStatus(ItemStatusType::TempStable);
    EXPECT_TRUE(ItemTempStableSystem::IsItemNeedWaitSideFalling(board, I(1, 0)));
    // Without the resting red, the falling piece would make only a pair with (1,0), so there is
    // nothing to wait for.
    board.GetItem(1, 2)->CleanItemData();
    EXPECT_FALSE(ItemTempStableSystem::IsItemNeedWaitSideFalling(board, I(1, 0)));
}

TEST(RoundBlockerTest, CrabNotHitGrowsBackAfterTheMove)
{
    RuleBoard b("crab1 crab1"); // the token alone makes a crab that regrows
    BoardContext& board = b.Board();
    RoundBlockerSystem::InitState();
    RoundBlockerSystem::ResetStartState(board);
    // The hit is recorded after the reset and before Check. It keeps this crab at level 1, while
    // the untouched one grows to 2.
    RoundBlockerSystem::AddChangeStateBlock(I(0, 1)); // hit during the move
    RoundBlockerSystem::Check(board, false, false);
    EXPECT_EQ(board.GetItem(0, 0)->GetComponent<Blocker>()->Level, 2);
    EXPECT_EQ(board.GetItem(0, 1)->GetComponent<Blocker>()->Level, 1);
    EXPECT_EQ(RoundBlockerSystem::State(), RoundBlockerSystem::BlockState::End);
    // The Check that applies the change ends in End; it takes another call to return to None.
    RoundBlockerSystem::Check(board, false, false);
    EXPECT_EQ(RoundBlockerSystem::State(), RoundBlockerSystem::BlockState::None);
}

TEST(RoundBlockerTest, ElephantAlternatesAndEndsTheLastMoveAtOne)
{
    struct Case
    {
        int steps;
        int level;
        int expected;
    };
    // With 5 moves left the level flips, 1 to 2 and 2 to 1. With 1 left, both start levels end at
    // 1.
    for (const Case c : {Case{.steps = 5, .level = 1, .expected = 2}, Case{.steps = 5, .level = 2, .expected = 1},
                         Case{.steps = 1, .level = 1, .expected = 1}, Case{.steps = 1, .level = 2, .expected = 1}})
    {
        // Packs both inputs into one number: 5 steps at level 2 shows as 52.
        SCOPED_TRACE(c.steps * 10 + c.level);
        RuleBoard b("elephant1");
        BoardContext& board = b.Board();
        board.NumStep = c.steps;
        board.GetItem(0, 0)->GetComponent<Level>()->ItemLevel = c.level;
        RoundBlockerSystem::InitState();
        RoundBlockerSystem::ResetStartState(board);
        RoundBlockerSystem::Check(board, false, false);
        EXPECT_EQ(board.GetItem(0, 0)->GetComponent<Level>()->ItemLevel, c.expected);
    }
}

TEST(RoundBlockerTest, UpdateWaitsForExplosions)
{
    RuleBoard b("elephant1");
    BoardContext& board = b.Board();
    RoundBlockerSystem::InitState();
    RoundBlockerSystem::ResetStartState(board);
    // While this command is pending, Check must leave both the level and the Start state as they
    // are, so the change is still to come.
    board.AddExplodingCommand(std::make_shared<FakeCommand>());
    RoundBlockerSystem::Check(board, true, false);
    EXPECT_EQ(board.GetItem(0, 0)->GetComponent<Level>()->ItemLevel, 1);
    EXPECT_EQ(RoundBlockerSystem::State(), RoundBlockerSystem::BlockState::Start);
}

TEST(SettlingTest, TopWaitLooksAtTheFirstPieceAbove)
{
    RuleBoard b(R"(
        R
        .
        Y
        R
    )");
    BoardContext& board = b.Board();
    board.GetItem(0, 0)->AddStatus(ItemStatusType::Falling);
    // A resting yellow stands between: no wait.
    EXPECT_FALSE(ItemTempStableSystem::IsItemNeedWaitTopFalling(board, I(3, 0)));
    // With row 2 emptied, the first piece above (3,0) is the falling red from row 0.
    board.GetItem(2, 0)->CleanItemData();
    EXPECT_TRUE(ItemTempStableSystem::IsItemNeedWaitTopFalling(board, I(3, 0)));
}
