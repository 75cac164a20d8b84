/*
 * Runs explosion commands against a small text-drawn board and pins down the frame in which cells
 * are struck. Most tests queue one command on the exploding list and step that list by hand,
 * either through HitFrames or in a loop of their own, then read item statuses, DestroyInfo
 * durations and the destroy list. Because the destroy decision is not run in between, a struck
 * piece keeps its BeExploding status and can still be examined after the command ends. Rocket
 * visuals go to the separate match-other list, so they are checked there.
 */
#include "CommandsFixture.h"
#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/blockers/ExplodingBoomBoxCommand.h"
#include "match/commands/blockers/ExplodingShovelCommand.h"
#include "match/commands/specials/ExploderDestroyCommand.h"
#include "match/commands/specials/ExplodingColCommand.h"
#include "match/commands/specials/ExplodingRocketFlyCommand.h"
#include "match/commands/specials/ExplodingRowCommand.h"
#include "match/commands/specials/ExplodingSquareCommand.h"

#include <gtest/gtest.h>
#include <map>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;

namespace
{

// The first frame in which each cell of the board turned BeExploding while `command`
// ran alone on the exploding list (the destroy decision is not run, so marks stay).
std::map<int, int> HitFrames(CommandsFixture& f, int maxFrames)
{
    // Frames count from 1, and the scan follows the step, so a cell struck by the very first step
    // gets 1. The count check keeps the first frame, since a marked cell stays marked in later
    // scans. A cell that was not struck has no entry, which is why callers check the size before
    // using at(), which throws on a missing key.
    std::map<int, int> hits;
    for (int frame = 1; frame <= maxFrames && !f.Board().explodingCommands.empty(); ++frame)
    {
        f.Board().RunExplodingCommand();
        for (int i = 0; i < 99; ++i)
            if (f.Board().GetItem(i)->GetStatus() == ItemStatusType::BeExploding && !hits.count(i)) hits[i] = frame;
    }
    return hits;
}

// The special takes cell 0 and eight pieces fill the rest of the nine-column row, so cell k + 1 is
// k steps beyond the nearest piece.
const char* FullRow = "row R Y B G R Y B G";

// Cell 1 is struck in frame 2 and cell 8 in frame 2 + 3 * 7 = 23.
TEST(ExplodingRowCommandTest, StrikesOneStepEveryThreeFramesAndEndsTogether)
{
    CommandsFixture f(FullRow);
    f.Board().AddExplodingCommand(std::make_shared<ExplodingRowCommand>(0));
    const auto hits = HitFrames(f, 40);
    ASSERT_EQ(hits.size(), 8u);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(hits.at(k + 1), 2 + 3 * k) << "cell " << k + 1;
    // (0, 8) hit at Running time 21 with 7 * 3 - 21 + 10 = 10 frames; the special 31.
    EXPECT_EQ(f.Item(0, 8).GetComponent<DestroyInfo>()->Duration, 10);
    // Cell 1 is hit at Running time 0 and gets 7 * 3 - 0 + 10 = 31 frames. Frame 2 + 31 and frame
    // 23 + 10 both give 33, so the nearest and the farthest piece finish together.
    EXPECT_EQ(f.Item(0, 1).GetComponent<DestroyInfo>()->Duration, 31);
    ASSERT_FALSE(f.Board().destroyCommands.empty());
    EXPECT_EQ(f.Board().destroyCommands[0]->Kind(), CommandKind::ExploderDestroyCommand);
    EXPECT_TRUE(f.Board().explodingCommands.empty());
    EXPECT_EQ(f.view.rockets.size(), 1u);
}

TEST(ExplodingRowCommandTest, DisabledTilesAreSkippedAndBlockersTakeOneHit)
{
    // Cell 1 is disabled, cell 2 holds a blocker of level 2 and cell 3 a plain piece. The strike
    // has to pass both to reach cell 3, and the blocker drops to level 1, not to 0.
    CommandsFixture f("row # box2 R");
    f.Board().AddExplodingCommand(std::make_shared<ExplodingRowCommand>(0));
    HitFrames(f, 40);
    EXPECT_EQ(f.Item(0, 2).GetComponent<Blocker>()->Level, 1);
    EXPECT_EQ(f.Item(0, 3).GetStatus(), ItemStatusType::BeExploding);
}

TEST(ExplodingColCommandTest, UpperCellsWaitForSomethingAndLowerCellsAreStruckAndLocked)
{
    // The special in row 10: the farthest upper cell enters the waiting map on frame 28.
    std::string grid;
    // Ten pieces fill column 0 above the special, which lands in row 10 at index 90. That is the
    // bottom row, so all ten hits come from the upper side.
    for (int r = 0; r < 10; ++r)
        grid += "R\n";
    grid += "col\n";
    CommandsFixture f(grid);
    f.Board().AddExplodingCommand(std::make_shared<ExplodingColCommand>(f.Board(), 90));
    EXPECT_EQ(f.Board().matchOtherCommands.size(), 1u); // the rocket pair starts at once
    const auto hits = HitFrames(f, 40);
    ASSERT_EQ(hits.size(), 10u);
    // Cell 81 is directly above the special and cell 0 is nine rows further up: 1 + 9 * 3 = 28, or
    // three frames a row.
    EXPECT_EQ(hits.at(81), 1);
    EXPECT_EQ(hits.at(0), 28);
}

TEST(ExplodingColCommandTest, AnEmptyUpperCellIsTriedFourTimesThenDropped)
{
    // Cell 0 is empty and the special is below it at index 9. The test keeps its own pointer to
    // the command so that it can read the waiting map between frames and after the last one.
    CommandsFixture f(". \ncol");
    auto command = std::make_shared<ExplodingColCommand>(f.Board(), 9);
    f.Board().AddExplodingCommand(command);
    for (int frame = 1; frame <= 3; ++frame)
    {
        f.Board().RunExplodingCommand();
        EXPECT_EQ(command->explodingWaitingMap.Count(), 1u) << frame;
    }
    // The fourth try is the last: the entry is removed although nothing was struck, so an empty
    // cell cannot hold the command open.
    f.Board().RunExplodingCommand();
    EXPECT_EQ(command->explodingWaitingMap.Count(), 0u);
}

TEST(ExplodingColCommandTest, WaveLockIsReleasedThreeFramesLater)
{
    // The static helpers are called directly here, with no command on a list. The lock replaces
    // TempStable, and the release leaves None, so the earlier status is not brought back.
    CommandsFixture f("R");
    WaveMap locks;
    f.Item(0, 0).AddStatus(ItemStatusType::TempStable);
    ExplodingColCommand::LockItemTemp(f.Board(), 0, locks);
    EXPECT_EQ(f.Item(0, 0).GetStatus(), ItemStatusType::ExplodingLock);
    for (int call = 1; call <= 3; ++call)
    {
        ExplodingColCommand::UnlockTempItems(f.Board(), locks);
        EXPECT_EQ(f.Item(0, 0).GetStatus(), ItemStatusType::ExplodingLock) << call;
    }
    // Calls one to three leave the lock in place; the fourth releases it and also removes its
    // entry from the map.
    ExplodingColCommand::UnlockTempItems(f.Board(), locks);
    EXPECT_EQ(f.Item(0, 0).GetStatus(), ItemStatusType::None);
    EXPECT_TRUE(locks.IsEmpty());
}

TEST(ExplodingSquareCommandTest, HitsOnlyTheInBoardEnabledPartOfItsArea)
{
    CommandsFixture f(R"(
sq R Y B
R Y # G
B G R Y
Y B G R
)");
    f.Board().AddExplodingCommand(std::make_shared<ExplodingSquareCommand>(0));
    const auto hits = HitFrames(f, 10);
    // 3 by 3 corner area minus the special and the disabled tile.
    EXPECT_EQ(hits.size(), 7u);
    // The whole area is struck in one frame, unlike the row and column, which travel outwards.
    for (const auto& [cell, frame] : hits)
        EXPECT_EQ(frame, 3);
    EXPECT_EQ(f.Item(0, 1).GetComponent<DestroyInfo>()->Duration, 20);
    ASSERT_EQ(f.Board().destroyCommands.size(), 1u);
    EXPECT_EQ(f.Board().destroyCommands[0]->Duration, 20);
}

TEST(ExplodingBoomBoxCommandTest, MarksMissingNeighboursAndHitsTheOthers)
{
    // Only the right neighbour can be hit, and it is slot 2 of isShowEffect. The piece at (1, 1)
    // is diagonal to the box and must stay unmarked, hence one hit.
    CommandsFixture f("boom1 R\n# Y");
    auto command = std::make_shared<ExplodingBoomBoxCommand>(0);
    f.Board().AddExplodingCommand(command);
    const auto hits = HitFrames(f, 10);
    const std::vector<int> expected = {-1, -1, 1, -1}; // below disabled, left and above off the board
    EXPECT_EQ(command->isShowEffect, expected);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.at(1), 5);
}

TEST(ExplodingShovelCommandTest, ALineOutOfTheBoardStrikesItsCellThenLeavesAndEnds)
{
    CommandsFixture f("R");
    ItemData& shovel = f.Item(0, 0);
    // The red piece is wiped before the cell is given its new type, so that nothing of the piece
    // remains on the shovel.
    shovel.CleanItemData();
    shovel.SetItemType(Constant::ItemType::Shovel);
    shovel.AddComponent<CollectBlocker>(1, Constant::BoardColorType::Red, 0, 0, 1); // faces up: no cells
    f.Board().AddExplodingCommand(std::make_shared<ExplodingShovelCommand>(0, 1, 1));
    int removedAt = -1;
    int frames = 0;
    // The frame limit turns a command that does not end into a failed check instead of a hang.
    while (!f.Board().explodingCommands.empty() && frames < 100)
    {
        f.Board().RunExplodingCommand();
        ++frames;
        if (removedAt < 0 && f.Item(0, 0).IsEmpty()) removedAt = frames;
    }
    // With no cells listed, the shovel's item goes in frame 36 and the command runs on to 5 * 0 +
    // 43 = 43.
    EXPECT_EQ(removedAt, 36);
    EXPECT_EQ(frames, 43);
}

} // namespace

namespace
{

TEST(ExplodingRocketFlyCommandTest, LivesSixtyOneFramesOnTheMatchOtherList)
{
    CommandsFixture f("R");
    ExplodingRocketFlyCommand::PlayRow(f.Board(), CommandUtil::CellPos(0));
    EXPECT_EQ(StepAlone(f.Board(), f.Board().matchOtherCommands, 100), 61);
}

} // namespace

namespace
{

// A curtained cell is left out of the shovel's line, so the cells beyond it move up a
// step; with n cells listed the command ends on frame 5n + 43.
TEST(ExplodingShovelCommandTest, ACurtainedCellIsSkippedAndTheLineMovesUp)
{
    CommandsFixture f("R R Y B G");
    ItemData& shovel = f.Item(0, 0);
    shovel.CleanItemData();
    shovel.SetItemType(Constant::ItemType::Shovel);
    shovel.AddComponent<CollectBlocker>(1, Constant::BoardColorType::Red, 0, 0, 4); // faces right
    // The curtain is a component of the board tile, not of the item, so the yellow piece in column
    // 2 is still there and could be marked if the line did not skip it.
    f.Board().GetBoard(0, 2)->AddComponent<CurtainBlocker>(1, Constant::BoardColorType::Yellow, 0, 2, 0, 2);
    f.Board().AddExplodingCommand(std::make_shared<ExplodingShovelCommand>(0, 1, 1));
    std::map<int, int> struck;
    int frames = 0;
    while (!f.Board().explodingCommands.empty() && frames < 200)
    {
        f.Board().RunExplodingCommand();
        ++frames;
        for (int cell = 1; cell <= 4; ++cell)
            if (!struck.count(cell) && f.Board().GetItem(cell)->GetStatus() == ItemStatusType::BeExploding)
                struck[cell] = frames;
    }
    EXPECT_EQ(struck.count(2), 0u);
    // Listed cells are struck five frames apart from frame 31. Column 3 is second in the list once
    // column 2 is left out, so it gets 36, and column 4 gets 41. A cell that was not struck would
    // read 0 here.
    EXPECT_EQ(struck[1], 31);
    EXPECT_EQ(struck[3], 36);
    EXPECT_EQ(struck[4], 41);
    // Columns 1 and 3..8 are listed (disabled tiles too; the hit ignores them).
    EXPECT_EQ(frames, 5 * 7 + 43);
}

} // namespace
