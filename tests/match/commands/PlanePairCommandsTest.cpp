/*
 * Swaps a plane special with a row, column, square or second plane special and follows the result
 * until the board is at rest. BombExploderSwap puts one command into the exploding queue, and the
 * fixture's trace then steps the whole board, so strikes, destruction and falling pieces all get
 * to run.
 */
#include "CommandsFixture.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/pairs/ExplodingPlaneRowCommand.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::ExploderType;

namespace
{

// Counting the first line of letters as row 0, the plane is at (5, 4) and the row special at (5,
// 5), which are the indices 49 and 50 used below.
const char* Grid = R"(
R Y B G R Y B G R
Y B G R Y B G R Y
B G R Y B G R Y B
G R Y B R B Y R G
R Y B G R Y B G R
Y B G R plane row G R Y
B G R Y B G R Y B
)";

TEST(PlanePairCommandTest, EveryPlanePairQueuesItsCommandAndTheBoardDrains)
{
    struct Case
    {
        ExploderType pair;
        const char* second;
        CommandKind kind;
    };
    for (const Case& c :
         {Case{.pair = ExploderType::RowPlane, .second = "row", .kind = CommandKind::ExplodingPlaneRowCommand},
          Case{.pair = ExploderType::ColPlane, .second = "col", .kind = CommandKind::ExplodingPlaneColCommand},
          Case{.pair = ExploderType::SquarePlane, .second = "sq", .kind = CommandKind::ExplodingPlaneSquareCommand},
          Case{.pair = ExploderType::PlanePlane, .second = "plane", .kind = CommandKind::ExplodingPlanePlaneCommand}})
    {
        SCOPED_TRACE(static_cast<int>(c.pair));
        CommandsFixture f(Grid);
        BoardFixture::ApplyToken(f.Board(), 50, c.second);
        ExplodingSystem::BombExploderSwap(f.Board(), c.pair, 49, 50);
        ASSERT_EQ(f.Board().explodingCommands.size(), 1u);
        EXPECT_EQ(f.Board().explodingCommands[0]->Kind(), c.kind);
        // The run also stops at the cap of 3000, so Idle has to be checked separately to know that
        // the board really came to rest.
        f.trace.RunUntilIdle(3000);
        EXPECT_TRUE(f.trace.Idle());
        EXPECT_TRUE(f.Item(5, 4).IsEmpty());
        EXPECT_TRUE(f.Item(5, 5).IsEmpty());
        for (int i = 0; i < 99; ++i)
            EXPECT_EQ(f.Board().GetItem(i)->GetStatus(), ItemStatusType::None) << "cell " << i;
    }
}

TEST(PlanePairCommandTest, RowPlaneSweepsTheWholeRowOfItsTarget)
{
    CommandsFixture f(Grid);
    ExplodingSystem::BombExploderSwap(f.Board(), ExploderType::RowPlane, 49, 50);
    // The cast is valid because a RowPlane swap queues this type, as the test above checks. The
    // shared pointer keeps the command readable after the queue has dropped it.
    auto plane = std::static_pointer_cast<ExplodingPlaneRowCommand>(f.Board().explodingCommands[0]);
    for (int i = 0; i < 3000 && plane->Status() != CommandStatus::End; ++i)
        f.trace.Step();
    ASSERT_EQ(plane->Status(), CommandStatus::End);
    // A row has 9 cells and the target cell is in neither list, which leaves 8.
    EXPECT_EQ(static_cast<int>(plane->leftItemList.size() + plane->rightItemList.size()), 8);
    EXPECT_LE(plane->homing.flight.speed, 0.3f);
}

} // namespace
