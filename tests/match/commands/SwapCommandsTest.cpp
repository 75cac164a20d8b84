/*
 * Drives swap commands alone on small text-grid boards and checks three things: the frame in which
 * the swapping list empties, the result events sent, and the state left on the board. A test
 * builds the fixture, subscribes a Results with Listen, queues one command and lets RunSwap step
 * it. Listen must come before RunSwap, or the events are missed. The frame counter in Results ties
 * the two together: RunSwap sets it and the event handler stamps each result with it.
 */
#include "CommandsFixture.h"
#include "match/commands/swaps/StartSwapCommand.h"
#include "match/commands/swaps/SwapBounceCommand.h"
#include "match/commands/swaps/SwapRollbackCommand.h"
#include "match/model/events/MatchEvents.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using R = SwappingResultEventArgs::SwapResultType;

namespace
{

struct Results
{
    std::vector<std::pair<R, int>> got; // (result, frame)
    int frame = 0;
};

// The handler keeps a reference to results, so that object must stay alive for as long as this
// board dispatches events.
void Listen(CommandsFixture& f, Results& results)
{
    f.board.Events().Subscribe(
        SwappingResultEventArgs::EventId, &results, 0,
        [&results](const void*, const BoardEventArgs& e) {
            // The downcast relies on the subscription above being for
            // SwappingResultEventArgs::EventId only.
            results.got.push_back({static_cast<const SwappingResultEventArgs&>(e).ResultType, results.frame});
        });
}

// Returns the frame, counted from 1, in which the list became empty, or -1 if commands are still
// queued after maxFrames.
int RunSwap(CommandsFixture& f, Results& results, int maxFrames)
{
    for (int frame = 1; frame <= maxFrames; ++frame)
    {
        results.frame = frame;
        f.Board().RunSwappingCommand();
        // Dispatching after the pass but before the empty check stamps a result with the frame
        // that queued it, and delivers the last one before the loop returns.
        f.board.Events().DispatchQueued();
        if (f.Board().swappingCommands.empty()) return frame;
    }
    return -1;
}

// Exchanging cells 1 and 0 turns R Y R R into Y R R R, so the reds at 1 to 3 match.
TEST(StartSwapCommandTest, PlainThreeMatchExchangesAndReportsSuccessInFrameEleven)
{
    CommandsFixture f("R Y R R");
    Results results;
    Listen(f, results);
    f.Board().AddSwappingCommand(
        std::make_shared<StartSwapCommand>(f.Board().ConvertIndexToCoord(1), f.Board().ConvertIndexToCoord(0)));
    EXPECT_EQ(RunSwap(f, results, 30), 11);
    ASSERT_EQ(results.got.size(), 1u);
    EXPECT_EQ(results.got[0], (std::pair<R, int>{R::Success, 11}));
    EXPECT_EQ(f.Item(0, 1).GetComponent<Color>()->Value, Constant::BoardColorType::Red);
    EXPECT_EQ(f.Item(0, 0).GetComponent<Color>()->Value, Constant::BoardColorType::Yellow);
    // The check points keep the order of the command's arguments: cell 1 first, then cell 0.
    EXPECT_EQ(f.Board().MatchCheckPoints, (std::vector<int>{1, 0}));
    EXPECT_TRUE(f.Board().isSwapThreeMatch);
    ASSERT_EQ(f.view.moves.size(), 1u);
}

// Y R B G holds no match, so the swap fails. Going back is a separate command, queued here by the
// test.
TEST(StartSwapCommandTest, FailedSwapLeavesThePiecesAndTheRollbackReportsNextFrame)
{
    CommandsFixture f("R Y B G");
    Results results;
    Listen(f, results);
    const Int2* c1 = f.Board().ConvertIndexToCoord(0);
    const Int2* c2 = f.Board().ConvertIndexToCoord(1);
    f.Board().AddSwappingCommand(std::make_shared<StartSwapCommand>(c1, c2));
    EXPECT_EQ(RunSwap(f, results, 30), 11);
    ASSERT_EQ(results.got.size(), 1u);
    EXPECT_EQ(results.got[0].first, R::Failed);
    EXPECT_EQ(f.Item(0, 0).GetComponent<Color>()->Value, Constant::BoardColorType::Red);
    EXPECT_EQ(f.view.failed, 1);
    // Cleared so the rollback's result is counted alone; the second RunSwap also starts again at
    // frame 1.
    results.got.clear();
    f.Board().AddSwappingCommand(std::make_shared<SwapRollbackCommand>(c1, c2));
    EXPECT_EQ(RunSwap(f, results, 30), 11);
    ASSERT_EQ(results.got.size(), 1u);
    EXPECT_EQ(results.got[0], (std::pair<R, int>{R::Rollback, 11})); // queued in frame 11, dispatched at its end
}

TEST(StartSwapCommandTest, SpecialPairsTakeTheirOwnTime)
{
    struct Case
    {
        const char* grid;
        int frames;
    };
    // Two squares hold the swap for 147 frames and a line special with a square for 25, in either
    // order. The other pairs need 11, the same as a plain swap.
    for (const Case& c : {Case{.grid = "sq sq", .frames = 147}, Case{.grid = "row sq", .frames = 25},
                          Case{.grid = "sq col", .frames = 25}, Case{.grid = "mag mag", .frames = 11},
                          Case{.grid = "row col", .frames = 11}})
    {
        SCOPED_TRACE(c.grid);
        CommandsFixture f(c.grid);
        Results results;
        Listen(f, results);
        f.Board().AddSwappingCommand(
            std::make_shared<StartSwapCommand>(f.Board().ConvertIndexToCoord(0), f.Board().ConvertIndexToCoord(1)));
        EXPECT_EQ(RunSwap(f, results, 200), c.frames);
        ASSERT_EQ(results.got.size(), 1u);
        EXPECT_EQ(results.got[0].first, R::Success);
        // RunSwap never steps the exploding list, so the one command the swap queued is still
        // there to count.
        EXPECT_EQ(f.Board().explodingCommands.size(), 1u);
    }
}

TEST(StartSwapCommandTest, OnlyTheDraggedLineSpecialMovesOntoAPlane)
{
    using Constant::ExploderType;
    EXPECT_EQ(StartSwapCommand::PairMovement(ExploderType::Row, ExploderType::Plane), 1);
    EXPECT_EQ(StartSwapCommand::PairMovement(ExploderType::Square, ExploderType::Square), 2);
    EXPECT_EQ(StartSwapCommand::PairMovement(ExploderType::Magnet, ExploderType::Row), 0);
    EXPECT_EQ(StartSwapCommand::PairMovement(ExploderType::Row, ExploderType::None), 0);
}

TEST(SwapBounceCommandTest, ReportsBounceCompleteAfterTwelveFrames)
{
    CommandsFixture f("R box1");
    Results results;
    Listen(f, results);
    f.Board().AddSwappingCommand(
        std::make_shared<SwapBounceCommand>(f.Board().ConvertIndexToCoord(0), f.Board().ConvertIndexToCoord(1)));
    // The list empties in the thirteenth pass, after twelve full frames. Only the kind of result
    // is checked, not its frame.
    EXPECT_EQ(RunSwap(f, results, 30), 13);
    ASSERT_EQ(results.got.size(), 1u);
    EXPECT_EQ(results.got[0].first, R::BounceComplete);
}

} // namespace
