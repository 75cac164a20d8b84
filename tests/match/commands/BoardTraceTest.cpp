/*
 * Sets off the specials of one fixed board and follows them frame by frame until no command is
 * left. The first tests go through the trace, marking a piece as matched and letting the whole
 * board settle, and compare two runs from the same seed. The plane tests queue their command or
 * set off the piece directly and run only the exploding list, so they can check single ticks.
 */
#include "CommandsFixture.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/specials/ExplodingPlaneCommand.h"

#include <gtest/gtest.h>
#include <string>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::ExploderType;

namespace
{

// A cell's index is row times nine plus column, counted from zero: 21 is row, 31 is sq, 49 is
// plane and 58 is mag.
const char* Board = R"(
R Y B G R Y B G R
Y B G R Y B G R Y
B G R row Y G R Y B
G R Y B sq B Y R G
R Y B G R Y B G R
Y box2 G R plane B G R Y
B G R Y mag G R Y B
)";

// Sets a special off and steps the headless trace until every list is empty.
std::vector<TraceFrame> Play(int cell, int seed)
{
    BoardFixtureOptions options;
    options.seed = seed;
    CommandsFixture f(Board, options);
    f.Board().GetItem(cell)->AddStatus(ItemStatusType::BeMatch);
    return f.trace.RunUntilIdle(2000);
}

TEST(BoardTraceTest, EverySpecialsChainDrainsEveryListAndTheBoardReturnsToIdle)
{
    for (int cell : {21, 31, 49, 58})
    {
        SCOPED_TRACE(cell);
        BoardFixtureOptions options;
        CommandsFixture f(Board, options);
        f.Board().GetItem(cell)->AddStatus(ItemStatusType::BeMatch);
        const auto frames = f.trace.RunUntilIdle(2000);
        // Stops here if the limit of 2000 frames was reached, as the cells of a busy board need
        // not have settled.
        ASSERT_TRUE(f.trace.Idle()) << "still busy after " << frames.size() << " frames";
        // The board has eleven rows of nine, more than the seven written above, and the extra rows
        // must settle too.
        for (int i = 0; i < 99; ++i)
        {
            const ItemStatusType s = f.Board().GetItem(i)->GetStatus();
            EXPECT_TRUE(s == ItemStatusType::None) << "cell " << i << " left in " << static_cast<int>(s);
        }
    }
}

TEST(BoardTraceTest, ChainsReplayFrameForFrameFromTheSameSeed)
{
    const auto a = Play(49, 7);
    const auto b = Play(49, 7);
    // Equal lengths are required first, because the loop uses one index for both runs.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
    {
        EXPECT_EQ(a[i].digest, b[i].digest) << "frame " << i + 1;
        EXPECT_EQ(a[i].ran, b[i].ran) << "frame " << i + 1;
    }
}

TEST(ExplodingPlaneCommandTest, HitsItsNeighboursInTheSeventhTickAndLandsOnATarget)
{
    CommandsFixture f(Board);
    // The test keeps its own pointer, so the flight data can still be read after the board has
    // dropped the command.
    auto plane = std::make_shared<ExplodingPlaneCommand>(49);
    f.Board().AddExplodingCommand(plane);
    // Cell 49 is row 5, column 4. Its neighbour above must stay untouched through six ticks, and
    // in the seventh the cells above, left and right are hit together.
    for (int tick = 1; tick <= 6; ++tick)
    {
        f.Board().RunExplodingCommand();
        EXPECT_EQ(f.Item(4, 4).GetStatus(), ItemStatusType::None) << tick;
    }
    f.Board().RunExplodingCommand();
    EXPECT_EQ(f.Item(4, 4).GetStatus(), ItemStatusType::BeExploding);
    EXPECT_EQ(f.Item(5, 3).GetStatus(), ItemStatusType::BeExploding);
    EXPECT_EQ(f.Item(5, 5).GetStatus(), ItemStatusType::BeExploding);
    ASSERT_NE(plane->homing.PlaneTargetItem, nullptr);
    int ticks = 7;
    while (!f.Board().explodingCommands.empty() && ticks < 2000)
    {
        f.Board().RunExplodingCommand();
        ++ticks;
    }
    // The flight has to end before its own step limit, and the 2000 in the loop only keeps a stuck
    // plane from hanging the test.
    EXPECT_LT(ticks, ExplodingPlaneCommand::MaxFlightSteps);
    EXPECT_LE(plane->homing.flight.speed, 0.5f);
    EXPECT_GE(plane->homing.flight.scale, 1.0f);
}

} // namespace

namespace
{

TEST(ExplodingPlaneByMagnetCommandTest, TakesOffAtOnceWithoutHittingItsNeighbours)
{
    CommandsFixture f(Board);
    // The kind is changed before the piece is set off, because the queued command is expected to
    // follow this value.
    f.Board().GetItem(49)->GetComponent<Exploder>()->Value = ExploderType::PlaneByMagnet;
    ExplodingSystem::BombExploder(f.Board(), 49);
    ASSERT_EQ(f.Board().explodingCommands.size(), 1u);
    EXPECT_EQ(f.Board().explodingCommands[0]->Kind(), CommandKind::ExplodingPlaneByMagnetCommand);
    // Seven ticks is when the ordinary plane hits its neighbours, so untouched cells after them
    // show the difference.
    for (int tick = 1; tick <= 7; ++tick)
        f.Board().RunExplodingCommand();
    EXPECT_EQ(f.Item(4, 4).GetStatus(), ItemStatusType::None);
    EXPECT_EQ(f.Item(5, 3).GetStatus(), ItemStatusType::None);
    int ticks = 7;
    while (!f.Board().explodingCommands.empty() && ticks < 2000)
    {
        f.Board().RunExplodingCommand();
        ++ticks;
    }
    // The loop also ends at 2000 ticks, and this check tells a finished flight from a stuck one.
    EXPECT_TRUE(f.Board().explodingCommands.empty());
}

} // namespace
