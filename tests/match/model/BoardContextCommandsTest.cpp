/*
 * Checks how the board's command lists behave over a pass: what is run, what is removed and when,
 * and what is refused on adding. FakeCommand counts its steps and can call back into the board
 * while it runs, so the tests can tell how often and in which pass a command was stepped. A Run
 * call returns the number of commands it stepped, not the number left.
 */
#include "BoardFixture.h"
#include "FakeCommand.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using Testing::FakeCommand;

TEST(BoardContextCommandsTest, DestroyedCommandIsRemovedAfterThePass)
{
    Testing::BoardFixture f("R");
    auto a = std::make_shared<FakeCommand>();
    // The second argument makes b finish in its first step. The first pass still reports 3, and
    // only then does the count fall to 2.
    auto b = std::make_shared<FakeCommand>(CommandKind::Unknown, 1);
    auto c = std::make_shared<FakeCommand>();
    f.Board().AddDestroyCommand(a);
    f.Board().AddDestroyCommand(b);
    f.Board().AddDestroyCommand(c);
    EXPECT_EQ(f.Board().RunDestroyCommand(), 3);
    EXPECT_EQ(f.Board().CountDestroyCommand(), 2);
    EXPECT_EQ(f.Board().RunDestroyCommand(), 2);
    EXPECT_EQ(a->steps, 2);
    EXPECT_EQ(b->steps, 1);
    // Removing b closes the gap and keeps the order, so c moves from index 2 to 1.
    EXPECT_EQ(f.Board().GetDestroyCommand()[1], c);
}

TEST(BoardContextCommandsTest, CommandAppendedDuringThePassRunsInThatPass)
{
    Testing::BoardFixture f("R");
    auto late = std::make_shared<FakeCommand>();
    auto first = std::make_shared<FakeCommand>();
    auto second = std::make_shared<FakeCommand>();
    first->onRun = [&](BoardContext& board)
    {
        // Adds late on the first step only, or every pass would queue it again. Two queued plus
        // one added make the 3 that the pass reports.
        if (first->steps == 1) board.AddExplodingCommand(late);
    };
    f.Board().AddExplodingCommand(first);
    f.Board().AddExplodingCommand(second);
    EXPECT_EQ(f.Board().RunExplodingCommand(), 3);
    EXPECT_EQ(late->steps, 1);
    EXPECT_EQ(f.Board().GetExplodingCommands().back(), late);
}

TEST(BoardContextCommandsTest, EmptyListReportsNoWork)
{
    Testing::BoardFixture f("R");
    EXPECT_EQ(f.Board().RunFallingCommand(), 0);
    f.Board().AddFallingCommand(nullptr); // never queued
    EXPECT_EQ(f.Board().CountFallingCommand(), 0);
}

// A flight of zero duration has nothing to play, so both flight kinds are dropped on adding; a
// duration of 1 is enough to be queued.
TEST(BoardContextCommandsTest, FlightWithoutDurationIsNotQueued)
{
    Testing::BoardFixture f("R");
    for (auto kind : {CommandKind::NormalChessFlyCommand, CommandKind::MergeChessFlyCommand})
    {
        auto still = std::make_shared<FakeCommand>(kind);
        still->Duration = 0;
        f.Board().AddMatchOtherCommand(still);
        EXPECT_EQ(f.Board().CountMatchOtherCommand(), 0);
    }
    auto flying = std::make_shared<FakeCommand>(CommandKind::NormalChessFlyCommand);
    flying->Duration = 1;
    f.Board().AddMatchOtherCommand(flying);
    EXPECT_EQ(f.Board().CountMatchOtherCommand(), 1);
    auto other = std::make_shared<FakeCommand>(CommandKind::StopOperationCommand);
    f.Board().AddMatchOtherCommand(other);
    f.Board().RemoveMatchOtherCommand(other);
    // Removal takes out just the command passed in; the flight stays.
    EXPECT_EQ(f.Board().CountMatchOtherCommand(), 1);
}

// The rebuild depends on a change being noted first. One update uses that note up, so the update
// after it does nothing.
TEST(BoardContextCommandsTest, BlockerChangeRebuildsFallingDataOnce)
{
    int rebuilt = 0;
    BoardRuleHooks rules;
    rules.BuildFallingHelpData = [&](BoardContext&) { ++rebuilt; };
    Testing::BoardFixtureOptions options;
    options.rules = &rules;
    Testing::BoardFixture f("R", options);
    f.Board().UpdateBlockerStatus();
    EXPECT_EQ(rebuilt, 0);
    f.Board().SetBlockerStatusChange(4);
    f.Board().UpdateBlockerStatus();
    f.Board().UpdateBlockerStatus();
    EXPECT_EQ(rebuilt, 1);
}
