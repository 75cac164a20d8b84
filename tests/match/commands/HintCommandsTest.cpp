/*
 * Follows the looping hints that show the player a possible move: how long they run, which piece
 * they choose and whether they report completion. RunHint steps the match-other list and delivers
 * queued events after each tick, counting completions. StopTips is a flag shared by all hints and
 * outlives a test, so the tests that tick a hint clear it before they start, and whoever sets it
 * must clear it again.
 */
#include "CommandsFixture.h"
#include "match/commands/hints/MatchTipsExploderCommond.h"
#include "match/commands/hints/MatchTipsMatchCommand.h"
#include "match/model/events/MatchEvents.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using SwapTipsLogic::TipsDir;
using SwapTipsLogic::TipsPriority;

namespace
{

// Its address also serves as the subscriber's identity when the event is subscribed to.
struct Completions
{
    int count = 0;
};

int RunHint(CommandsFixture& f, Completions& done, CommandPtr hint, int stopAtFrame)
{
    f.board.Events().Subscribe(MatchTipsCompleteEventArgs::EventId, &done, 0,
                               [&done](const void*, const BoardEventArgs&) { ++done.count; });
    f.Board().AddMatchOtherCommand(hint);
    int frames = 0;
    while (!f.Board().matchOtherCommands.empty() && frames < 400)
    {
        ++frames;
        // Frames start at 1, so a stopAtFrame of -1 matches none and the hint is left to end by
        // itself. The flag is raised before the tick, so that same tick already sees it.
        if (frames == stopAtFrame) SwapTipsLogic::StopTips = true;
        f.Board().RunMatchOtherCommand();
        // Events are queued, so without this call the counter would stay at 0 even for a completed
        // hint.
        f.board.Events().DispatchQueued();
    }
    SwapTipsLogic::StopTips = false;
    return frames;
}

TEST(MatchTipsCommandTest, AHintLeftAloneEndsInTick201WithOneCompletion)
{
    SwapTipsLogic::StopTips = false;
    CommandsFixture f("R Y R R");
    Completions done;
    EXPECT_EQ(RunHint(f, done,
                      std::make_shared<MatchTipsMatchCommand>(1, 0, TipsPriority::ThreeMatch, TipsDir::Left,
                                                              std::vector<int>{0, 2, 3}),
                      -1),
              201);
    EXPECT_EQ(done.count, 1);
}

TEST(MatchTipsCommandTest, StartFindsThePieceToMoveAndTheDestination)
{
    SwapTipsLogic::StopTips = false;
    CommandsFixture f("R Y R R");
    auto hint = std::make_shared<MatchTipsMatchCommand>(1, 0, TipsPriority::ThreeMatch, TipsDir::Left,
                                                        std::vector<int>{0, 2, 3});
    EXPECT_EQ(hint->itemIndex, -1);
    f.Board().AddMatchOtherCommand(hint);
    f.Board().RunMatchOtherCommand();
    // Moving the red piece from 0 to 1 lines it up with 2 and 3. Index 0 is therefore taken out of
    // the list, which keeps only the pieces that wait.
    EXPECT_EQ(hint->itemIndex, 0);
    EXPECT_EQ(hint->realItemIdx, 1);
    EXPECT_EQ(hint->itemIdxList, (std::vector<int>{2, 3}));
    SwapTipsLogic::StopTips = true;
    // Two ticks end the hint, one that sees the flag and one that finishes, before the flag is
    // cleared again.
    f.Board().RunMatchOtherCommand();
    f.Board().RunMatchOtherCommand();
    SwapTipsLogic::StopTips = false;
}

TEST(MatchTipsCommandTest, AStoppedHintEndsInTheNextTickWithoutCompletion)
{
    SwapTipsLogic::StopTips = false;
    CommandsFixture f("row col");
    Completions done;
    // Raised in frame 50, the flag ends the hint in frame 51, and a stopped hint reports no
    // completion.
    EXPECT_EQ(RunHint(f, done, std::make_shared<MatchTipsExploderCommond>(0, 1, TipsDir::Right), 50), 51);
    EXPECT_EQ(done.count, 0);
}

TEST(MatchTipsCommandTest, PairsNudgeTowardEachOther)
{
    // The passed direction points from the first cell to the second. The second piece keeps it and
    // the first gets its opposite; both are set on construction, so no board is needed.
    MatchTipsExploderCommond horizontal(0, 1, TipsDir::Right);
    EXPECT_EQ(horizontal.tipsDir1, TipsDir::Left);
    EXPECT_EQ(horizontal.tipsDir2, TipsDir::Right);
    MatchTipsExploderCommond vertical(9, 0, TipsDir::Top);
    EXPECT_EQ(vertical.tipsDir1, TipsDir::Bottom);
    EXPECT_EQ(vertical.tipsDir2, TipsDir::Top);
}

TEST(MatchTipsCommandTest, AMatchHintWithoutItsSwapCellsEndsAtOnce)
{
    SwapTipsLogic::StopTips = false;
    CommandsFixture f("R Y R R");
    Completions done;
    // The list holds neither 0 nor 1, so there is no piece to move, and the hint is gone after two
    // ticks instead of 201.
    EXPECT_EQ(RunHint(f, done,
                      std::make_shared<MatchTipsMatchCommand>(1, 0, TipsPriority::LineMerge, TipsDir::Left,
                                                              std::vector<int>{5, 6}),
                      -1),
              2);
}

} // namespace
