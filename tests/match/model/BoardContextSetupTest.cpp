/*
 * Checks what a new board takes from its level definition and services: colours, seed, goals,
 * cells and event subscriptions. Tests of the constructor build BoardContext directly, while those
 * that need a grid or a queue go through the fixture. Two things reach beyond a single board: the
 * static IsAutoComplete flag, and the idle hooks that the host keeps after the board is gone. The
 * level, the bus and the host have to be declared before the board that uses them.
 */
#include "BoardFixture.h"
#include "FakeServices.h"
#include "match/model/events/LevelEvents.h"
#include "match/model/events/MatchEvents.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using Constant::BoardColorType;
using Constant::LevelTargetType;

namespace
{
// The list always has five colours, whatever numColor says, so the two can disagree. The positive
// seed keeps the board from drawing one of its own.
LevelDetailDefinition FiveColourLevel(int numColor)
{
    LevelDetailDefinition level;
    level.numStep = 25;
    level.numColor = numColor;
    level.seed = 3;
    level.colors = {BoardColorType::Red, BoardColorType::Yellow, BoardColorType::Blue, BoardColorType::Green,
                    BoardColorType::Purple};
    return level;
}
} // namespace

TEST(BoardContextSetupTest, NumberOfColoursIsCappedOrTakenFromTheList)
{
    // 9 is cut to the limit of 6, 0 means "as many as the list has" and gives 5, and 4 is used as
    // it is.
    const std::pair<int, int> cases[] = {{9, 6}, {0, 5}, {4, 4}};
    for (const auto& [numColor, expected] : cases)
    {
        SCOPED_TRACE(numColor);
        LevelDetailDefinition level = FiveColourLevel(numColor);
        BoardContext board(level);
        EXPECT_EQ(board.NumColor, expected);
        // The board points to the level's own colour list and makes no copy, so the level must
        // live at least as long as the board.
        EXPECT_EQ(board.PossibleColors, &level.colors);
    }
}

TEST(BoardContextSetupTest, LevelWithoutSeedDrawsAFreshOneAndRecordsIt)
{
    Testing::FakeHost host;
    // Zero and negative seeds both mean that the level has none.
    for (int levelSeed : {0, -5})
    {
        LevelDetailDefinition level = FiveColourLevel(5);
        level.seed = levelSeed;
        BoardServices services;
        services.host = &host;
        BoardContext board(level, services);
        EXPECT_EQ(board.GetSeed(), host.ticks); // the host's draw for this attempt
        EXPECT_GE(board.GetSeed(), 1);          // final: a replay of the record keeps it
        EXPECT_EQ(host.recordedSeed, board.GetSeed());
    }
}

TEST(BoardContextSetupTest, GoalsKeepLevelOrderAndBrownSetsTheBlackBagLimit)
{
    // Red is goal number 0 and brown is number 5. The black bag limit is the brown count, 15, and
    // stays 0 in a level without a brown goal.
    LevelDetailDefinition level = FiveColourLevel(5);
    level.targets = {{LevelTargetType::BaseRed, 20}, {LevelTargetType::BaseBrown, 15}};
    BoardContext board(level);
    std::vector<std::pair<int, int>> goals;
    board.GetTargets().ForEach([&](const LevelTargetType& t, const int& n)
                               { goals.emplace_back(static_cast<int>(t), n); });
    EXPECT_EQ(goals, (std::vector<std::pair<int, int>>{{0, 20}, {5, 15}}));
    EXPECT_EQ(board.blackBagTargetMaxNum, 15);

    LevelDetailDefinition noBrown = FiveColourLevel(5);
    noBrown.targets = {{LevelTargetType::BaseRed, 20}};
    EXPECT_EQ(BoardContext(noBrown).blackBagTargetMaxNum, 0);
}

TEST(BoardContextSetupTest, GoalNamedTwiceMakesTheBoardUnusable)
{
    Testing::LogCapture log;
    LevelDetailDefinition level = FiveColourLevel(5);
    // The counts are neither added up nor is the last one kept: the whole goal list is dropped and
    // one check, IsValid, tells the caller. With no goals left, HasReachAllTargets is no help in
    // spotting such a board.
    level.targets = {{LevelTargetType::BlockerBox, 3}, {LevelTargetType::BlockerBox, 4}};
    BoardContext board(level);
    EXPECT_FALSE(board.IsValid());
    EXPECT_EQ(board.GetTargets().Count(), 0u);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "twice"));
}

TEST(BoardContextSetupTest, EveryCellHasItsEntitiesAndEmptyLists)
{
    LevelDetailDefinition level = FiveColourLevel(5);
    BoardContext board(level);
    // 99 cells are 11 rows of nine. In a coordinate x is the row and y the column, so index 25 is
    // row 2, column 7.
    for (int index = 0; index < 99; ++index)
    {
        ASSERT_NE(board.GetItem(index), nullptr);
        EXPECT_EQ(board.GetItem(index)->Coord().x, index / 9);
        EXPECT_EQ(board.GetItem(index)->Coord().y, index % 9);
        EXPECT_EQ(board.GetBoard(index)->Coord().x, index / 9);
        EXPECT_TRUE(board.StepCountList[index].empty());
        EXPECT_TRUE(board.ProducerFallingItemList[index].empty());
    }
    EXPECT_TRUE(board.IsClickChess);
    EXPECT_EQ(board.UsePropId, Constant::PropType::None);
    EXPECT_EQ(board.AllStep, board.NumStep);
}

TEST(BoardContextSetupTest, OnlyTheCookingGameListensForItsAnimation)
{
    for (auto type : {LevelHelperType::Level, LevelHelperType::Cooking})
    {
        LocalBoardEventBus bus;
        Testing::FakeHost host;
        host.helperType = type;
        LevelDetailDefinition level = FiveColourLevel(5);
        BoardServices services;
        services.events = &bus;
        services.host = &host;
        BoardContext board(level, services);
        EXPECT_EQ(bus.HandlerCount(MiniGameAnimFinishEventArgs::EventId), type == LevelHelperType::Cooking ? 1u : 0u);
        // FireNow runs the handlers before it returns, so no dispatch is needed before the check
        // that follows.
        bus.FireNow(nullptr, MiniGameAnimFinishEventArgs::Create());
        EXPECT_EQ(board.IsAnimFinish(), type == LevelHelperType::Cooking);
        // Destroy has to remove the board's subscriptions, since the bus lives on and would
        // otherwise call into a board that is gone.
        board.Destroy();
        EXPECT_EQ(bus.HandlerCount(GuideFinishEventArgs::EventId), 0u);
    }
}

TEST(BoardContextSetupTest, AutoCompleteCarriesOverToTheNextBoard)
{
    // The flag is static and survives from board to board. It has to be set back to false further
    // down, or later tests would see every goal as reached.
    BoardContext::IsAutoComplete = true;
    LevelDetailDefinition level = FiveColourLevel(5);
    level.targets = {{LevelTargetType::BaseRed, 20}};
    BoardContext board(level);
    EXPECT_TRUE(board.HasReachAllTargets());
    BoardContext::IsAutoComplete = false;
    EXPECT_FALSE(board.HasReachAllTargets());
}

TEST(BoardContextSetupTest, DragOnlyTutorialSwitchesTapsOff)
{
    Testing::BoardFixture f("R Y");
    f.Events().Fire(nullptr, BoardOnlyDragEventArgs::Create(false));
    EXPECT_TRUE(f.Board().IsClickChess); // queued: arrives with the next dispatch
    f.Events().DispatchQueued();
    EXPECT_FALSE(f.Board().IsClickChess);
}

TEST(BoardContextSetupTest, IdleBudgetIsAFifthOfTheCrabs)
{
    Testing::BoardFixture f("R");
    // The division drops the remainder: 14 crabs still give 2, and 15 give 3. Fewer than five
    // crabs give no budget at all.
    const std::pair<int, int> cases[] = {{4, 0}, {5, 1}, {10, 2}, {14, 2}, {15, 3}};
    for (const auto& [crabs, budget] : cases)
    {
        f.Board().RandomAnimBlockList.clear();
        // Each crab needs its own index because the list ignores repeats; the same index used
        // twice would count as one crab.
        for (int i = 0; i < crabs; ++i)
            f.Board().AddRandomAnimBlock(i);
        EXPECT_EQ(f.Board().MaxIdleAnimCount(), budget) << crabs;
    }
}

TEST(BoardContextSetupTest, IdleHooksCountCrabsAndGoQuietWhenTheBoardIsGone)
{
    // The host stands outside the inner block on purpose: the board is destroyed at the end of
    // that block while the host still holds its hooks.
    Testing::FakeHost host;
    {
        Testing::BoardFixtureOptions options;
        options.host = &host;
        Testing::BoardFixture f("crab1", options);
        // Two up and one down leave 1, both through the hook and in the board's own counter.
        host.hooks.plusCount();
        host.hooks.plusCount();
        host.hooks.minusCount();
        EXPECT_EQ(host.hooks.blockIdleCount(), 1);
        EXPECT_EQ(f.Board().CrabIdleCount, 1);
    }
    EXPECT_EQ(host.hooks.blockIdleCount(), 0); // the board is gone; nothing is touched
    // There is no value to compare here. The calls only have to return without reaching for the
    // destroyed board.
    host.hooks.minusCount();
    host.hooks.butterflyIdle();
}
