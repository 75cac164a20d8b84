/*
 * Checks the flights that carry matched pieces to a goal icon or to a collecting blocker: how long
 * they last, when the goal count drops and what arrival queues. Flight length comes from the
 * distance between the cell and its destination, so the tests place the icon at chosen points
 * through IconHost and work the duration out from there. Flights run on the match-other list, one
 * tick per RunMatchOtherCommand call. NormalChessFlyCommand lowers the goal during the flight,
 * while MergeChessFlyCommand does so on construction, before it is put on a list.
 */
#include "CommandsFixture.h"
#include "FakeServices.h"
#include "match/commands/DestroySystem.h"
#include "match/commands/flights/MergeChessFlyCommand.h"
#include "match/commands/flights/NormalChessFlyCommand.h"
#include "match/commands/flights/TargetFlyToCollectBlockCommand.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::BoardColorType;
using Constant::LevelTargetType;

namespace
{

// A level screen whose red goal icon stands at a fixed point.
class IconHost final : public NullBoardHost
{
public:
    // The same point is returned whatever type is asked for, so a test can move the destination by
    // setting icon before it builds a flight.
    Vector3 GetTargetUIPos(LevelTargetType type) const override { return icon; }
    Vector3 icon;
};

TEST(NormalChessFlyCommandTest, DurationFollowsTheDistanceAndTheGoalDropsInTickEleven)
{
    // The host is declared before the fixture because the options pass on its address; locals are
    // destroyed in reverse order, so it outlives the board.
    IconHost host;
    // Cell (3, 4) is at (0, 2); the icon 8 units above it: ceil(8 * 0.0625 * 60) = 30.
    host.icon = Vector3{0.0f, 10.0f, 0.0f};
    BoardFixtureOptions options;
    options.host = &host;
    options.targets = {{LevelTargetType::BaseRed, 5}};
    std::string grid = ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . R . . . .\n";
    CommandsFixture f(grid, options);
    // Index 31 is row 3, column 4 on a nine-column board: 3 * 9 + 4.
    auto fly = std::make_shared<NormalChessFlyCommand>(31, 0, f.Board(), false);
    EXPECT_EQ(fly->Duration, 30);
    f.Board().AddMatchOtherCommand(fly);
    int dropTick = -1;
    int ticks = 0;
    // dropTick keeps the first tick in which the goal has gone from 5 to 4. The loop runs on after
    // that, because the goal drops in tick 11 while the flight itself needs its 30 ticks plus one
    // to leave the list.
    while (!f.Board().matchOtherCommands.empty() && ticks < 100)
    {
        f.Board().RunMatchOtherCommand();
        ++ticks;
        if (dropTick < 0 && f.Board().GetTargetsCount(LevelTargetType::BaseRed) == 4) dropTick = ticks;
    }
    EXPECT_EQ(dropTick, 11);
    EXPECT_EQ(ticks, 31);
}

TEST(NormalChessFlyCommandTest, NoFlightWithoutAGoalIsDroppedByTheList)
{
    CommandsFixture f("R");
    // No targets are given, so the flight has nothing to count towards. It is built all the same,
    // and adding it leaves the list empty without a single tick being run.
    f.Board().AddMatchOtherCommand(std::make_shared<NormalChessFlyCommand>(0, 0, f.Board(), false));
    EXPECT_TRUE(f.Board().matchOtherCommands.empty());
}

// A matched piece's flight made whole or through ForPiece (which makes none that cannot fly)
// leaves the same list, goals and collectors.
TEST(NormalChessFlyCommandTest, ForPieceLeavesTheBoardAsTheWholeFlightDoes)
{
    // The curtain case also has an open red goal, which shows that the collector comes before the
    // goal: no flight is made although 5 pieces are still wanted.
    struct Case
    {
        const char* name;
        std::vector<LevelTargetDefinition> targets;
        bool curtain; // a red curtain that collects the piece
        bool flies;
    };
    const Case cases[] = {
        {.name = "a goal of its colour", .targets = {{LevelTargetType::BaseRed, 5}}, .curtain = false, .flies = true},
        {.name = "no goal of its colour",
         .targets = {{LevelTargetType::BaseBlue, 5}},
         .curtain = false,
         .flies = false},
        {.name = "its goal met", .targets = {{LevelTargetType::BaseRed, 0}}, .curtain = false, .flies = false},
        {.name = "a curtain of its colour collects it",
         .targets = {{LevelTargetType::BaseRed, 5}},
         .curtain = true,
         .flies = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<int> outcome[2];
        // Each way gets a fresh host and board, so both start from equal goals and lists and the
        // second cannot see what the first changed.
        for (int way = 0; way < 2; ++way)
        {
            IconHost host;
            host.icon = Vector3{0.0f, 10.0f, 0.0f};
            BoardFixtureOptions options;
            options.host = &host;
            options.targets = c.targets;
            CommandsFixture f(". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . R . . . .\n", options);
            BoardContext& board = f.Board();
            if (c.curtain)
            {
                // The curtain covers only cell 9, away from the piece at 31, and is also
                // registered in the curtain list.
                board.GetBoard(9)->AddComponent<CurtainBlocker>(1, BoardColorType::Red, 2, 9, 1, 0);
                board.AddCurtainList(9, 9);
            }
            // The result of ForPiece is handed over even when it made no flight, so adding it must
            // then leave the board as a whole flight that gets dropped does. No tick is run: the
            // comparison is of the state straight after adding.
            board.AddMatchOtherCommand(way == 0 ? std::make_shared<NormalChessFlyCommand>(31, 0, board, false)
                                                : NormalChessFlyCommand::ForPiece(31, 0, board, false));
            int flights = 0;
            // Flights are counted by kind, so another kind of command on the list is not taken for
            // one; the full list size goes into the outcome separately.
            for (const CommandPtr& command : board.matchOtherCommands)
                if (command->IsKind(CommandKind::NormalChessFlyCommand)) ++flights;
            EXPECT_EQ(flights, c.flies ? 1 : 0);
            const CurtainBlocker* curtain = board.GetBoard(9)->GetComponent<CurtainBlocker>();
            // A level of -1 stands for no curtain, which keeps the two outcomes the same length in
            // every case.
            outcome[way] = {flights, board.CountMatchOtherCommand(), board.CountDestroyCommand(),
                            board.GetTargetsCount(LevelTargetType::BaseRed), curtain ? curtain->Level : -1};
        }
        EXPECT_EQ(outcome[0], outcome[1]);
    }
}

TEST(NormalChessFlyCommandTest, ShortFlightLowersTheGoalInItsLastRunningTick)
{
    IconHost host;
    host.icon = Vector3{-4.0f + 1.0f, 5.0f, 0.0f}; // 1 unit right of cell 0: ceil(3.75) = 4
    BoardFixtureOptions options;
    options.host = &host;
    options.targets = {{LevelTargetType::BaseRed, 5}};
    CommandsFixture f("R", options);
    auto fly = std::make_shared<NormalChessFlyCommand>(0, 0, f.Board(), false);
    ASSERT_EQ(fly->Duration, 4);
    f.Board().AddMatchOtherCommand(fly);
    // Four ticks are too few to reach tick 11, where a longer flight lowers the goal. The drop
    // must then come in tick 4, or the piece would go uncounted.
    for (int tick = 1; tick <= 4; ++tick)
    {
        f.Board().RunMatchOtherCommand();
        EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::BaseRed), tick < 4 ? 5 : 4) << tick;
    }
}

// With no level screen every icon is at the origin, where the board's middle cell stands:
// a flight of no length still lowers its goal and reports it.
TEST(NormalChessFlyCommandTest, AFlightOfNoLengthStillLowersTheGoal)
{
    struct Case
    {
        const char* name;
        bool colourForm;
    };
    const Case cases[] = {{.name = "piece form", .colourForm = false}, {.name = "colour form", .colourForm = true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        IconHost host;
        host.icon = Vector3{-4.0f, 5.0f, 0.0f}; // the centre of cell 0
        BoardFixtureOptions options;
        options.host = &host;
        options.targets = {{LevelTargetType::BaseRed, 5}};
        CommandsFixture f("R", options);
        // The colour form is given a colour and no flag, the piece form reads the piece in cell 0.
        // Both measure a distance of 0.
        std::shared_ptr<NormalChessFlyCommand> fly =
            c.colourForm ? std::make_shared<NormalChessFlyCommand>(0, BoardColorType::Red, f.Board())
                         : std::make_shared<NormalChessFlyCommand>(0, 0, f.Board(), false);
        // ceil(0 * 0.0625 * 60) is 0, and the duration is raised to 1. That one tick is what keeps
        // the flight on the list long enough to lower the goal from 5 to 4.
        EXPECT_EQ(fly->Duration, 1);
        f.Board().AddMatchOtherCommand(fly);
        ASSERT_EQ(f.Board().matchOtherCommands.size(), 1u);
        f.Board().RunMatchOtherCommand();
        EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::BaseRed), 4);
    }
}

TEST(MergeChessFlyCommandTest, AFlightOfNoLengthIsStillQueued)
{
    IconHost host;
    host.icon = Vector3{-4.0f, 5.0f, 0.0f};
    BoardFixtureOptions options;
    options.host = &host;
    options.targets = {{LevelTargetType::BaseRed, 5}};
    CommandsFixture f("R R R", options);
    auto fly = std::make_shared<MergeChessFlyCommand>(0, 3, std::vector<int>{0, 1, 2}, f.Board());
    EXPECT_EQ(fly->Duration, 1);
    // The goal has already gone from 5 to 5 - 3 = 2 although the flight was not put on any list.
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::BaseRed), 2);
}

TEST(MergeChessFlyCommandTest, LowersTheGoalByTheWholeMatchAtOnce)
{
    BoardFixtureOptions options;
    options.targets = {{LevelTargetType::BaseRed, 9}};
    CommandsFixture f("R R R R R", options);
    // Building the command is enough to change the goal, 9 - 5 = 4, so constructing one and
    // discarding it is not free of effects.
    MergeChessFlyCommand fly(2, 5, {0, 1, 2, 3, 4}, f.Board());
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::BaseRed), 4);
}

TEST(TargetFlyToCollectBlockCommandTest, ArrivesAfterAboutHalfItsDurationAndFinishesItsCollector)
{
    // The distance is measured from the origin: d is the root of 16 + 25, about 6.4.
    CommandsFixture f("R");
    // Cell 0 is at (-4, 5): d / 6 / 0.0167 * 1.2 = 76.9 frames -> 76.
    auto fly = std::make_shared<TargetFlyToCollectBlockCommand>(Constant::BoardTileType::Curtain, f.Item(0, 0),
                                                                BoardColorType::Red, 1, 1, 0, 0);
    f.Board().AddMatchOtherCommand(fly);
    f.Board().RunMatchOtherCommand();
    EXPECT_EQ(fly->Duration, 75); // set to 76 in the first tick, counted down once
    int ticks = 1;
    // In step 38 t is 38 / 39, still below 1; in step 39 it is 39 / 38. The divisor shrinks as the
    // countdown runs, so arrival comes near the middle of the duration.
    while (!f.Board().matchOtherCommands.empty() && ticks < 200)
    {
        f.Board().RunMatchOtherCommand();
        ++ticks;
    }
    // Step k moves t = k / (77 - k): past 1 at k = 39; End requested in 40, run in 41.
    EXPECT_EQ(ticks, 41);
    ASSERT_EQ(f.Board().destroyCommands.size(), 1u);
    EXPECT_EQ(f.Board().destroyCommands[0]->Kind(), CommandKind::DestroyCurtainCommand);
}

TEST(TargetFlyToCollectBlockCommandTest, ADefaultLengthFlightTakesThirtyThreeTicks)
{
    CommandsFixture f(". . . . R");
    // Cell 4 is at the origin, so the first form measures 0 and uses the 60-tick floor.
    auto fly = std::make_shared<TargetFlyToCollectBlockCommand>(Constant::BoardTileType::Shovel, f.Item(0, 4),
                                                                BoardColorType::Red, 2, 1, 0, 0);
    f.Board().AddMatchOtherCommand(fly);
    // With 60 ticks t is k / (61 - k): 30 / 31 is short of the target and 31 / 30 is past it. End
    // is requested in tick 32 and run in 33, the same two ticks after arrival as in the curtain
    // flight.
    EXPECT_EQ(StepAlone(f.Board(), f.Board().matchOtherCommands, 200), 33);
    EXPECT_TRUE(f.Board().explodingCommands.empty()); // not its collector's last piece
}

} // namespace
