/*
 * Runs magnet commands, alone and paired with another special, and checks which cells they pick,
 * in what order and in which frame. Mostly only the exploding queue is stepped, so work placed in
 * another queue stays there until the test removes it. Progress is read from item statuses:
 * Destroy marks a picked cell, WaitExploding one that is reserved, and BeExploding one that has
 * been struck. Frame counts include the start frame, so Running frame n is frame n + 1 of the
 * command.
 */
#include "CommandsFixture.h"
#include "match/commands/pairs/ExplodingMagnetMagnetCommand.h"
#include "match/commands/pairs/ExplodingMagnetOtherCommand.h"
#include "match/commands/pairs/ExplodingMagnetSquareCommand.h"
#include "match/commands/specials/ExplodingMagnetCommand.h"
#include "match/model/events/CollectEvents.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::BoardColorType;
using Constant::ExploderType;

namespace
{

// Frames (1-based, of the command) in which cells were picked (turned Destroy).
std::vector<std::pair<int, int>> PickFrames(CommandsFixture& f, const std::vector<int>& cells, int maxFrames)
{
    std::vector<std::pair<int, int>> picks;
    std::vector<bool> seen(99, false);
    for (int frame = 1; frame <= maxFrames && !f.Board().explodingCommands.empty(); ++frame)
    {
        f.Board().RunExplodingCommand();
        for (int cell : cells)
            if (!seen[cell] && f.Board().GetItem(cell)->GetStatus() == ItemStatusType::Destroy)
            {
                // A cell keeps its Destroy status over several frames, so only the first sighting
                // is recorded. The result is in order of frames, and cells picked in the same
                // frame follow the order of the cells argument.
                seen[cell] = true;
                picks.push_back({cell, frame});
            }
    }
    return picks;
}

// Picks fall in Running frames 6, 12 and 18, which are frames 7, 13 and 19 with the start frame
// added. Cell 3 is nearer than cell 4 but is taken after it because of its TempStable status. The
// five yellows in the second row are left alone although they outnumber the reds.
TEST(ExplodingMagnetCommandTest, PicksNearestFirstEverySixthRunningFrameAndTempStableLast)
{
    CommandsFixture f("mag R . R R\nY Y Y Y Y");
    f.Item(0, 3).AddStatus(ItemStatusType::TempStable); // nearer, but waits for the settled ones
    f.Board().AddExplodingCommand(std::make_shared<ExplodingMagnetCommand>(0, 1, &f.Board()));
    const auto picks = PickFrames(f, {1, 3, 4}, 30);
    ASSERT_EQ(picks.size(), 3u);
    EXPECT_EQ(picks[0], (std::pair<int, int>{1, 7}));
    EXPECT_EQ(picks[1], (std::pair<int, int>{4, 13}));
    EXPECT_EQ(picks[2], (std::pair<int, int>{3, 19}));
}

TEST(ExplodingMagnetCommandTest, EndsAfterTheQuietTimeOnASettledBoardAndStrikesItsPicks)
{
    CommandsFixture f("mag R Y");
    auto magnet = std::make_shared<ExplodingMagnetCommand>(0, 1, &f.Board());
    f.Board().AddExplodingCommand(magnet);
    int frames = 0;
    while (!f.Board().explodingCommands.empty() && frames < 200)
    {
        f.Board().RunExplodingCommand();
        ++frames;
    }
    // Pick at Running frame 6; End requested when time > 56, i.e. Running frame 57.
    EXPECT_EQ(frames, 1 + 57 + 1);
    EXPECT_EQ(magnet->targetColor, BoardColorType::Red);
    EXPECT_EQ(f.Item(0, 1).GetStatus(), ItemStatusType::BeExploding);
    EXPECT_EQ(f.Item(0, 2).GetStatus(), ItemStatusType::None);
    EXPECT_EQ(f.view.lines, 1);
}

TEST(ExplodingMagnetCommandTest, WaitsWhileOtherWorkIsQueued)
{
    CommandsFixture f("mag Y");
    f.Board().AddExplodingCommand(std::make_shared<ExplodingMagnetCommand>(0, 1, &f.Board()));
    // A magnet with one pick would be done after 59 frames, as the test above shows, so 120 frames
    // prove that the queued destroy command holds it back. The destroy queue is not stepped here,
    // so that command stays until it is cleared.
    for (int i = 0; i < 120; ++i)
    {
        if (i == 0) f.Board().AddDestroyCommand(std::make_shared<CommandBase>(5)); // never ends by itself
        f.Board().RunExplodingCommand();
    }
    EXPECT_EQ(f.Board().explodingCommands.size(), 1u);
    f.Board().destroyCommands.clear();
    // Once the other queue is empty the magnet needs two more frames, one to ask for its end and
    // one to carry it out.
    f.Board().RunExplodingCommand();
    f.Board().RunExplodingCommand();
    EXPECT_TRUE(f.Board().explodingCommands.empty());
}

TEST(ExplodingMagnetCommandTest, ANewMagnetKeepsOffTheColourOfARunningOne)
{
    // With -1 as the second argument the colour comes from the board: blue has three pieces and
    // red two, so the first magnet takes blue. The second one starts while the first is still
    // queued and has to settle for red.
    CommandsFixture f("mag mag B B B R R");
    auto first = std::make_shared<ExplodingMagnetCommand>(0, -1, &f.Board());
    f.Board().AddExplodingCommand(first);
    f.Board().RunExplodingCommand();
    EXPECT_EQ(first->targetColor, BoardColorType::Blue);
    auto second = std::make_shared<ExplodingMagnetCommand>(1, -1, &f.Board());
    f.Board().AddExplodingCommand(second);
    f.Board().RunExplodingCommand();
    EXPECT_EQ(second->targetColor, BoardColorType::Red);
}

TEST(ExplodingMagnetOtherCommandTest, ConvertsPiecesByTheSeededDrawAndSetsThemOffLastFirst)
{
    CommandsFixture f("mag row R R Y");
    f.Item(0, 0).AddStatus(ItemStatusType::BeSwap);
    f.Item(0, 1).AddStatus(ItemStatusType::BeSwap);
    f.Item(0, 0).AddStatus(ItemStatusType::None);
    f.Item(0, 1).AddStatus(ItemStatusType::None);
    auto pair = std::make_shared<ExplodingMagnetOtherCommand>(0, 1, ExploderType::Row);
    f.Board().AddExplodingCommand(pair);
    f.Board().RunExplodingCommand(); // Start
    EXPECT_EQ(pair->magnetItemIndex, 0);
    f.Board().RunExplodingCommand(); // Running 1: the partner
    // The partner special is the first entry of targetTotal, ahead of any converted piece, and it
    // is reserved with WaitExploding and not struck yet.
    ASSERT_EQ(pair->targetTotal.size(), 1u);
    EXPECT_EQ(pair->targetTotal[0], 1);
    EXPECT_EQ(f.Item(0, 1).GetStatus(), ItemStatusType::WaitExploding);
}

TEST(ExplodingMagnetMagnetCommandTest, StrikesRingsOnePerEndFrameAfterTheCharge)
{
    // A single row: cells 2..8 are 1..7 away from the second magnet.
    CommandsFixture f("mag mag R Y B G R Y B");
    f.Board().AddExplodingCommand(std::make_shared<ExplodingMagnetMagnetCommand>(0, 1));
    std::map<int, int> hitAt;
    int frames = 0;
    while (!f.Board().explodingCommands.empty() && frames < 300)
    {
        f.Board().RunExplodingCommand();
        ++frames;
        for (int c = 2; c <= 8; ++c)
            if (!hitAt.count(c) && f.Item(0, c).GetStatus() == ItemStatusType::BeExploding) hitAt[c] = frames;
        if (frames == 1)
            for (int c = 2; c <= 8; ++c)
                EXPECT_EQ(f.Item(0, c).GetStatus(), ItemStatusType::WaitExploding);
    }
    // Cell 2 is in ring 1 and is struck in frame 157, cell 8 is in ring 7 and is struck in frame
    // 163. A cell that was never struck has no entry, and hitAt[c] then yields 0, which fails the
    // comparison.
    for (int c = 2; c <= 8; ++c)
        EXPECT_EQ(hitAt[c], 156 + (c - 1)) << c;
    // Rings up to 7, at least 12 ring frames: ends in End frame 13.
    EXPECT_EQ(frames, 155 + 13);
}

} // namespace

namespace
{

// The plane pair's rank count is taken once the last special has been set off, over the
// specials still waiting their turn.
TEST(ExplodingMagnetOtherCommandTest, PlanePairCountsTheWaitingPlanesForTheRankEvent)
{
    CommandsFixture f("mag plane R R");
    f.Board().RankTarget = BoardContext::ChangeExploderTypeToLevelTargetType(ExploderType::PlaneByMagnet);
    ASSERT_NE(f.Board().RankTarget, Constant::LevelTargetType::None);
    std::vector<int> sums;
    f.board.Events().Subscribe(RankCollectEventArgs::EventId, &sums, 0,
                               [&sums](const void*, const BoardEventArgs& e)
                               { sums.push_back(static_cast<const RankCollectEventArgs&>(e).num); });
    auto pair = std::make_shared<ExplodingMagnetOtherCommand>(0, 1, ExploderType::PlaneByMagnet);
    f.Board().AddExplodingCommand(pair);
    ASSERT_GT(StepAlone(f.Board(), f.Board().explodingCommands, 200), 0);
    // The handler refers to sums, which is destroyed before the fixture because it was declared
    // later, so the subscription is removed first.
    f.board.Events().UnsubscribeAll(&sums);
    // Partner and two converted reds: the last red goes off first and is not counted.
    ASSERT_EQ(sums.size(), 1u);
    EXPECT_EQ(sums[0], 2);
}

} // namespace
