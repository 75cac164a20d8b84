/*
 * Runs pair commands for row, column and square specials on a full board and checks how their
 * strikes spread from the second cell of the pair. Cells are numbered row * 9 + column, and the
 * commands take the first cell and then the second. A struck cell shows status BeExploding, and
 * its DestroyInfo holds how long its destruction lasts. Another test checks which command
 * ExplodingSystem queues for a given pair type.
 */
#include "CommandsFixture.h"
#include "match/commands/CommandFactory.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/pairs/ExplodingRowColSquareCommand.h"
#include "match/commands/pairs/ExplodingRowColSwapCommand.h"
#include "match/commands/pairs/ExplodingSquareSquareCommand.h"

#include <gtest/gtest.h>
#include <string>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::ExploderType;

namespace
{

// Fills all 11 rows and 9 columns with a pattern that has no match in it. The index moves by 2
// along a row and by 1 down a column, modulo 4, so row 0 reads R B R B, row 1 reads Y G Y G, and
// direct neighbours always differ.
std::string FullBoard()
{
    const char* colors = "RYBG";
    std::string grid;
    for (int r = 0; r < 11; ++r)
    {
        for (int c = 0; c < 9; ++c)
        {
            grid += colors[(r + 2 * c) % 4];
            grid += ' ';
        }
        grid += '\n';
    }
    return grid;
}

int CountMarked(BoardContext& board)
{
    int n = 0;
    for (int i = 0; i < 99; ++i)
        if (board.GetItem(i)->GetStatus() == ItemStatusType::BeExploding) ++n;
    return n;
}

TEST(ExplodingSquareSquareCommandTest, StrikesTheWholeNineByNineAreaInItsSecondFrame)
{
    CommandsFixture f(FullBoard());
    // The old contents are cleaned out before the type changes, so no colour from the full board
    // is meant to remain on the two square specials.
    for (int cell : {49, 50})
    {
        f.Board().GetItem(cell)->CleanItemData();
        f.Board().GetItem(cell)->SetItemType(Constant::ItemType::Exploder);
        f.Board().GetItem(cell)->AddComponent<Exploder>()->Value = ExploderType::Square;
    }
    // Second cell (5, 4): rows 1..9, every column.
    f.Board().AddExplodingCommand(std::make_shared<ExplodingSquareSquareCommand>(50, 49));
    f.Board().RunExplodingCommand();
    EXPECT_EQ(CountMarked(f.Board()), 0);
    f.Board().RunExplodingCommand();
    // The area has 9 rows of 9 cells, 81 in all, and the two cells of the pair are not marked,
    // which leaves 79.
    EXPECT_EQ(CountMarked(f.Board()), 81 - 2);
    EXPECT_TRUE(f.Board().explodingCommands.empty());
    EXPECT_EQ(f.Board().destroyCommands.size(), 2u);
}

TEST(ExplodingRowColSwapCommandTest, CornerPairReachesTheFarEndOfTheColumnLast)
{
    CommandsFixture f(FullBoard());
    auto pair = std::make_shared<ExplodingRowColSwapCommand>(1, 0);
    f.Board().AddExplodingCommand(pair);
    int frames = 0;
    int lastRowHit = -1;
    while (!f.Board().explodingCommands.empty() && frames < 60)
    {
        f.Board().RunExplodingCommand();
        ++frames;
        if (lastRowHit < 0 && f.Item(10, 0).GetStatus() == ItemStatusType::BeExploding) lastRowHit = frames;
    }
    EXPECT_EQ(pair->maxDelay, 9);
    EXPECT_EQ(frames, 35);
    // The column runs from (0, 0) down to row 10, ten cells away, which is step 9 when the first
    // neighbour is step 0. Steps are three frames apart and step 0 falls in frame 2, so the last
    // strike is in frame 2 + 9 * 3 = 29.
    EXPECT_EQ(lastRowHit, 2 + 27);
    // The row's nearest cell gets the longest destroy: 9 * 3 - 0 + 10.
    EXPECT_EQ(f.Item(0, 2).GetComponent<DestroyInfo>()->Duration, 34);
    for (int i = 0; i < 99; ++i)
        EXPECT_NE(f.Board().GetItem(i)->GetStatus(), ItemStatusType::ExplodingLock) << i;
}

TEST(CommandFactoryTest, EveryPairTypeQueuesItsCommand)
{
    struct Case
    {
        ExploderType type;
        CommandKind kind;
    };
    const Case cases[] = {{.type = ExploderType::Magnet, .kind = CommandKind::ExplodingMagnetCommand},
                          {.type = ExploderType::RowCol, .kind = CommandKind::ExplodingRowColSwapCommand},
                          {.type = ExploderType::RowColSquare, .kind = CommandKind::ExplodingRowColSquareCommand},
                          {.type = ExploderType::RowMagnet, .kind = CommandKind::ExplodingMagnetOtherCommand},
                          {.type = ExploderType::ColMagnet, .kind = CommandKind::ExplodingMagnetOtherCommand},
                          {.type = ExploderType::SquareSquare, .kind = CommandKind::ExplodingSquareSquareCommand},
                          {.type = ExploderType::MagnetSquare, .kind = CommandKind::ExplodingMagnetSquareCommand},
                          {.type = ExploderType::MagnetPlane, .kind = CommandKind::ExplodingMagnetOtherCommand},
                          {.type = ExploderType::MagnetMagnet, .kind = CommandKind::ExplodingMagnetMagnetCommand}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The same two specials are used for all types in the table, so the command is chosen by
        // the type argument and not by what lies in the cells.
        CommandsFixture f("row col");
        ExplodingSystem::BombExploderSwap(f.Board(), c.type, 0, 1);
        ASSERT_EQ(f.Board().explodingCommands.size(), 1u);
        EXPECT_EQ(f.Board().explodingCommands[0]->Kind(), c.kind);
    }
    // A plain Row is not a pair type, and the call must then leave the queue empty.
    CommandsFixture f("row col");
    ExplodingSystem::BombExploderSwap(f.Board(), ExploderType::Row, 0, 1);
    EXPECT_TRUE(f.Board().explodingCommands.empty());
}

} // namespace

namespace
{

// Three rows and three columns from column 0: the row band has only its right side (8
// steps), and the diagonal neighbours of step 0 are struck by both bands in frame 2.
TEST(ExplodingRowColSquareCommandTest, BandsFromTheEdgeAndTheSharedDiagonals)
{
    CommandsFixture f(FullBoard());
    const int second = 5 * 9 + 0; // (5, 0)
    const int first = 5 * 9 + 1;  // (5, 1)
    auto pair = std::make_shared<ExplodingRowColSquareCommand>(first, second);
    f.Board().AddExplodingCommand(pair);
    f.Board().RunExplodingCommand(); // frame 1
    // From column 0 the row band covers columns 1 to 8, steps 0 to 7, while the column band has
    // only five cells above and five below row 5. The longer band sets maxDelay, hence 7.
    EXPECT_EQ(pair->maxDelay, 7);
    f.Board().RunExplodingCommand(); // frame 2: step 0 of every band
    for (int cell : {4 * 9 + 1, 6 * 9 + 1})
    {
        SCOPED_TRACE(cell);
        EXPECT_EQ(f.Board().GetItem(cell)->GetStatus(), ItemStatusType::BeExploding);
        const DestroyInfo* info = f.Board().GetItem(cell)->GetComponent<DestroyInfo>();
        ASSERT_NE(info, nullptr);
        // The duration grows with the steps still to come: at step 0 it is 7 * 3 + 10 = 31 frames.
        EXPECT_EQ(info->Duration, 7 * 3 + 10);
    }
    // Step 0 of the column band: the cells straight above and below, and the first cell's
    // column is not struck through the band as the first cell itself.
    EXPECT_EQ(f.Board().GetItem(6 * 9 + 0)->GetStatus(), ItemStatusType::BeExploding);
    EXPECT_EQ(f.Board().GetItem(4 * 9 + 0)->GetStatus(), ItemStatusType::BeExploding);
    EXPECT_NE(f.Board().GetItem(first)->GetStatus(), ItemStatusType::BeExploding);
    // Nothing beyond step 0 yet.
    EXPECT_NE(f.Board().GetItem(5 * 9 + 3)->GetStatus(), ItemStatusType::BeExploding);
}

} // namespace
