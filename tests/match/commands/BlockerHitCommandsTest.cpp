/*
 * Runs single destroy and exploding commands on very small boards written as text, and checks how
 * many frames they live, what they do to the goals and what is left in the cells. A test sets the
 * goals through the options, builds the fixture, queues its command and then steps either one
 * command list or the whole trace. Frame counts are compared exactly, so a change in a command's
 * timing shows up here. CollectLog adds the collection events, with the frame in which they
 * arrive.
 */
#include "CommandsFixture.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/blockers/DestroyBlockerBoxCommand.h"
#include "match/commands/blockers/DestroyBoomBoxCommand.h"
#include "match/commands/blockers/DestroyCameraCommand.h"
#include "match/commands/blockers/DestroyCrabCommand.h"
#include "match/commands/blockers/DestroyCurtainCommand.h"
#include "match/commands/blockers/DestroyGrassCommand.h"
#include "match/commands/blockers/DestroyJamCommand.h"
#include "match/commands/blockers/DestroyJewelCaseCommand.h"
#include "match/commands/props/DestroyBlockerByPropCommand.h"
#include "match/commands/props/UseDartsCommand.h"
#include "match/model/events/CollectEvents.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::LevelTargetType;

namespace
{

struct HitCase
{
    const char* name;
    const char* grid;
    LevelTargetType goal;
    // A factory, so the command is built only when its case runs and its board already exists.
    std::function<CommandPtr()> make;
    int steps;          // frames the command lives
    int goalAfterStart; // goal count after its first frame
    int goalAfterEnd;
    bool emptied;
};

TEST(BlockerHitCommandTest, EachKindLowersItsGoalAndEmptiesItsCellOnItsOwnFrames)
{
    // The third argument of each command matches the level in the grid: at 1 the goal falls from 5
    // to 4 and the cell empties, at 2 neither changes. The jewel case passes 20 and lives 21
    // frames. The crabs live 31 whether they pass 0 or -1, so neither value is taken as a length.
    // Boxes and crabs lower the goal in their first frame, the jewel case only by its end.
    const HitCase cases[] = {
        {.name = "finished box",
         .grid = "box1",
         .goal = LevelTargetType::BlockerBox,
         .make = [] { return std::make_shared<DestroyBlockerBoxCommand>(0, 1, 1, -1); },
         .steps = 11,
         .goalAfterStart = 4,
         .goalAfterEnd = 4,
         .emptied = true},
        {.name = "surviving box",
         .grid = "box2",
         .goal = LevelTargetType::BlockerBox,
         .make = [] { return std::make_shared<DestroyBlockerBoxCommand>(0, 1, 2, -1); },
         .steps = 11,
         .goalAfterStart = 5,
         .goalAfterEnd = 5,
         .emptied = false},
        {.name = "finished crab default 30",
         .grid = "crab1",
         .goal = LevelTargetType::Crab,
         .make = [] { return std::make_shared<DestroyCrabCommand>(0, 1, 1, 0); },
         .steps = 31,
         .goalAfterStart = 4,
         .goalAfterEnd = 4,
         .emptied = true},
        {.name = "surviving crab",
         .grid = "crab2",
         .goal = LevelTargetType::Crab,
         .make = [] { return std::make_shared<DestroyCrabCommand>(0, 1, 2, -1); },
         .steps = 31,
         .goalAfterStart = 5,
         .goalAfterEnd = 5,
         .emptied = false},
        {.name = "jewel case lowers at the end",
         .grid = "coconut1",
         .goal = LevelTargetType::JewelCase,
         .make = [] { return std::make_shared<DestroyJewelCaseCommand>(0, 1, 1, 20); },
         .steps = 21,
         .goalAfterStart = 5,
         .goalAfterEnd = 4,
         .emptied = true},
    };
    for (const HitCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        BoardFixtureOptions options;
        options.targets = {{c.goal, 5}};
        CommandsFixture f(c.grid, options);
        f.Board().AddDestroyCommand(c.make());
        f.Board().RunDestroyCommand();
        EXPECT_EQ(f.Board().GetTargetsCount(c.goal), c.goalAfterStart);
        // The first frame was run by hand above to read the goal in between, so it is added back
        // to the count.
        EXPECT_EQ(StepAlone(f.Board(), f.Board().destroyCommands, 300) + 1, c.steps);
        EXPECT_EQ(f.Board().GetTargetsCount(c.goal), c.goalAfterEnd);
        EXPECT_EQ(f.Item(0, 0).IsEmpty(), c.emptied);
    }
}

TEST(BlockerHitCommandTest, FinishedBoomBoxQueuesItsBlast)
{
    CommandsFixture f("boom1 R");
    f.Board().AddDestroyCommand(std::make_shared<DestroyBoomBoxCommand>(0, 1, 1, -1));
    f.Board().RunDestroyCommand();
    // One run of the destroy list is enough to put the blast on the exploding list. The blast
    // itself is not run here.
    ASSERT_EQ(f.Board().explodingCommands.size(), 1u);
    EXPECT_EQ(f.Board().explodingCommands[0]->Kind(), CommandKind::ExplodingBoomBoxCommand);
}

TEST(BlockerHitCommandTest, CameraStaysTwoHundredFramesOnceItsGoalIsDone)
{
    BoardFixtureOptions options;
    // A goal of zero is already done when the command starts, which leads to the long stay: 2 +
    // 200 = 202 frames.
    options.targets = {{LevelTargetType::Camera, 0}};
    CommandsFixture f("R", options);
    f.Board().AddDestroyCommand(std::make_shared<DestroyCameraCommand>(0, 1, 0));
    EXPECT_EQ(StepAlone(f.Board(), f.Board().destroyCommands, 500), 2 + 200);
}

TEST(BlockerHitCommandTest, GrassOfLevelTwoKeepsItsFloorAndGoal)
{
    BoardFixtureOptions options;
    options.targets = {{LevelTargetType::Grass, 3}};
    CommandsFixture f("R+grass1 R+grass2", options);
    // Cell 1 holds level 2 and keeps its Grass component after two frames. The level 1 command on
    // cell 0 takes the same two frames and removes it.
    f.Board().AddDestroyCommand(std::make_shared<DestroyGrassCommand>(1, 2));
    EXPECT_EQ(StepAlone(f.Board(), f.Board().destroyCommands, 10), 2);
    EXPECT_TRUE(f.Board().GetBoard(1)->HasComponent<Grass>());
    f.Board().AddDestroyCommand(std::make_shared<DestroyGrassCommand>(0, 1));
    EXPECT_EQ(StepAlone(f.Board(), f.Board().destroyCommands, 10), 2);
    EXPECT_FALSE(f.Board().GetBoard(0)->HasComponent<Grass>());
}

TEST(BlockerHitCommandTest, JamGoalDropsForEveryJarAndOnlyTheLastClearsTheJam)
{
    BoardFixtureOptions options;
    options.targets = {{LevelTargetType::Jam, 4}};
    CommandsFixture f("R R\nR R", options);
    // The red piece's data is cleared before the type changes, so nothing of it stays under the
    // jam.
    f.Item(0, 0).CleanItemData();
    f.Item(0, 0).SetItemType(Constant::ItemType::Jam);
    // Rows are nine cells apart, so 0, 1, 9 and 10 form a two by two block with the jam's own cell
    // at 0.
    f.Board().AddJamList(0, {1, 9, 10});
    f.Board().AddDestroyCommand(std::make_shared<DestroyJamCommand>(0, 2, 3, -1));
    StepAlone(f.Board(), f.Board().destroyCommands, 20);
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::Jam), 3);
    EXPECT_FALSE(f.Item(0, 1).IsEmpty());
    // Each command counts one towards the goal, 4 to 3 and then 3 to 2. Only this one, with zeros
    // for its counts, empties the covered cells and takes the jam out of JamItemList.
    f.Board().AddDestroyCommand(std::make_shared<DestroyJamCommand>(0, 0, 0, -1));
    StepAlone(f.Board(), f.Board().destroyCommands, 20);
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::Jam), 2);
    EXPECT_TRUE(f.Item(0, 1).IsEmpty());
    EXPECT_TRUE(f.Item(1, 1).IsEmpty());
    EXPECT_FALSE(f.Board().JamItemList.Contains(0));
}

TEST(BlockerHitCommandTest, CurtainWithDifferentCountsIsMarkedButNotRemoved)
{
    CommandsFixture f("R");
    f.Board().GetBoard(0)->AddComponent<CurtainBlocker>(2, Constant::BoardColorType::Red, 0, 0, 1, 1);
    // The last two numbers, 2 and 1, differ. After 61 frames the component is still on the board,
    // with its state set to Destroy.
    f.Board().AddDestroyCommand(std::make_shared<DestroyCurtainCommand>(0, 2, 1));
    EXPECT_EQ(StepAlone(f.Board(), f.Board().destroyCommands, 100), 61);
    ASSERT_TRUE(f.Board().GetBoard(0)->HasComponent<CurtainBlocker>());
    EXPECT_EQ(f.Board().GetBoard(0)->GetComponent<CurtainBlocker>()->State, CollectBlockerState::Destroy);
}

TEST(DestroyBlockerByPropCommandTest, DartsHitOneCellEverySecondFrameWithGrowingDurations)
{
    CommandsFixture f("R Y B G R Y B G R");
    std::vector<int> row;
    for (int c = 0; c < 9; ++c)
        row.push_back(c);
    f.Board().AddExplodingCommand(std::make_shared<DestroyBlockerByPropCommand>(row));
    std::vector<int> hitFrame(9, -1);
    int frames = 0;
    // The limit of 50 ends the loop if the command never finishes, and the frame count below then
    // fails.
    while (!f.Board().explodingCommands.empty() && frames < 50)
    {
        f.Board().RunExplodingCommand();
        ++frames;
        for (int c = 0; c < 9; ++c)
            if (hitFrame[c] < 0 && f.Item(0, c).GetStatus() == ItemStatusType::BeExploding) hitFrame[c] = frames;
    }
    for (int k = 0; k < 9; ++k)
    {
        // Cell 3 is hit in frame 2 + 6 = 8 with duration 10 + 6 = 16. The last cell, 8, is hit in
        // frame 18, which is also the command's last.
        EXPECT_EQ(hitFrame[k], 2 + 2 * k) << k; // Running frame 2k + 1
        EXPECT_EQ(f.Item(0, k).GetComponent<DestroyInfo>()->Duration, 10 + 2 * k);
    }
    EXPECT_EQ(frames, 1 + 17);
}

// Records collection events for as long as it lives. It subscribes with its own address and the
// handler captures that address, so it must stay where it was built. Declare it after the fixture,
// so that it is destroyed first and can still unsubscribe from the board.
struct CollectLog
{
    struct Entry
    {
        std::string sender;
        int cell;
        int frame;
    };
    CollectLog(CommandsFixture& f) : fixture(f)
    {
        f.board.Events().Subscribe(
            ActivityCollectEventArgs::EventId, this, 0,
            [this](const void* sender, const BoardEventArgs& e)
            {
                const auto& collect = static_cast<const ActivityCollectEventArgs&>(e);
                // The sender of this event is a C string passed as a void pointer. It is copied
                // into the entry together with the frame number at the time the event fires.
                entries.push_back({static_cast<const char*>(sender), collect.itemIndex, fixture.trace.Frame()});
            });
    }
    ~CollectLog() { fixture.board.Events().UnsubscribeAll(this); }
    CommandsFixture& fixture;
    std::vector<Entry> entries;
};

// The darts prop's row is struck by the prop command itself, so its pieces count as any
// other command's: queued to the next frame under "RowCommand". The 43-frame form belongs
// to hits whose source is the darts command.
TEST(DestroyBlockerByPropCommandTest, DartsRowPiecesCountForTheCollectionEventAtOnce)
{
    CommandsFixture f("R Y B");
    CollectLog log(f);
    f.Board().AddExplodingCommand(std::make_shared<DestroyBlockerByPropCommand>(std::vector<int>{0, 1, 2}));
    for (int frame = 0; frame < 60; ++frame)
        f.trace.Step();
    ASSERT_EQ(log.entries.size(), 3u);
    for (const auto& entry : log.entries)
        EXPECT_EQ(entry.sender, "RowCommand");
    EXPECT_EQ(log.entries[0].cell, 0);
    EXPECT_EQ(log.entries[0].frame, 2); // hit in the first Running frame
}

TEST(DestroyBlockerByPropCommandTest, AHitWhoseSourceIsTheDartsCommandCountsFortyThreeFramesLater)
{
    CommandsFixture f("R");
    CollectLog log(f);
    // This command is never queued. Only its address is passed on, as the source of the hit.
    UseDartsCommand darts(0);
    // Sent before the first step, so the event's frame number is the full delay. The 60 steps
    // below run well past the expected 43.
    ExplodingSystem::CheckSendActivityCollect(f.Board(), 0, 0, -1, &darts);
    for (int frame = 0; frame < 60; ++frame)
        f.trace.Step();
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].sender, "dartsCommand");
    EXPECT_EQ(log.entries[0].frame, 43);
}

TEST(DestroyBlockerByPropCommandTest, AnEmptyRowEndsAtOnce)
{
    CommandsFixture f("R");
    f.Board().AddExplodingCommand(std::make_shared<DestroyBlockerByPropCommand>(std::vector<int>{}));
    // With no cells to hit the command still takes one frame before it leaves the list.
    EXPECT_EQ(StepAlone(f.Board(), f.Board().explodingCommands, 10), 1);
}

} // namespace
