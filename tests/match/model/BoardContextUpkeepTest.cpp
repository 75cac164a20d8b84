/*
 * Runs the board's between-move upkeep on tiny grids: event-target counts, booking of collected
 * pieces, light-box colours, block-state refreshes, replaced cells, swap coordinates and butterfly
 * lines. UpkeepBoard wires a fake host and a fake command factory into a BoardFixture, so a test
 * acts on the board or its event bus and then reads the result from the board, the host's tallies
 * or the factory's command counts. Events sent with Fire wait in the bus until DispatchQueued,
 * while FireNow is handled before it returns, so the checks must come after the matching call.
 */
#include "BoardFixture.h"
#include "FakeCommand.h"
#include "FakeServices.h"
#include "match/model/events/CollectEvents.h"
#include "match/model/events/MatchEvents.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using Constant::BoardColorType;
using Constant::ItemType;
using Constant::LevelTargetType;

namespace
{
// The options carry raw pointers to host and factory, so both must outlive the board. The fixture
// is declared last and is therefore destroyed first, while the fakes still exist; keep that order
// when adding members.
struct UpkeepBoard
{
    explicit UpkeepBoard(const char* grid, std::vector<LevelTargetDefinition> targets = {})
    {
        options.host = &host;
        options.commands = &factory;
        options.targets = std::move(targets);
        fixture = std::make_unique<Testing::BoardFixture>(grid, options);
    }
    BoardContext& Board() { return fixture->Board(); }
    LocalBoardEventBus& Events() { return fixture->Events(); }
    Testing::FakeHost host;
    Testing::FakeFactory factory;
    Testing::BoardFixtureOptions options;
    std::unique_ptr<Testing::BoardFixture> fixture;
};
} // namespace

// Cells 0 to 4 are a plain red, a chained red, a magnet, a row piece and a plane. A match gives 1
// and a mismatch gives -1 for a single piece, whereas the list overloads return a total.
TEST(BoardContextUpkeepTest, EventPiecesAreCountedByTheirTests)
{
    UpkeepBoard u("R R+chain1 mag row plane");
    BoardContext& board = u.Board();
    board.ActivityTarget = LevelTargetType::BaseRed;
    board.RankTarget = LevelTargetType::ExploderPlane;
    EXPECT_EQ(board.CheckActivityNeedChessType(*board.GetItem(0)), 1);
    EXPECT_EQ(board.CheckActivityNeedChessType(*board.GetItem(1)), -1); // chained
    board.GetItem(0)->AddStatus(ItemStatusType::BeMatch);
    EXPECT_EQ(board.CheckActivityNeedChessType(std::vector<const ItemData*>{board.GetItem(0)}), 1);
    // Cell 0 is now BeMatch, cell 1 is chained and 120 lies beyond the 99 cells of the board, so
    // nothing is counted. The item overload above still counts the same BeMatch piece, so the two
    // overloads are not interchangeable.
    EXPECT_EQ(board.CheckActivityNeedChessType(std::vector<int>{0, 1, 120}), 0); // BeMatch does not count by cell
    // No limit target is set in this test; the magnet counts for it and the row piece does not.
    EXPECT_EQ(board.CheckLimitNeedChessType(*board.GetItem(2)), 1);
    EXPECT_EQ(board.CheckLimitNeedChessType(*board.GetItem(3)), -1);
    EXPECT_EQ(board.CheckRankNeedChessType(*board.GetItem(4)), 1);
    EXPECT_EQ(board.CheckRankNeedChessType(*board.GetItem(3)), -1);
}

// The activity target is red, so the 3 red pieces are booked and the 2 blue ones leave no entry at
// all.
TEST(BoardContextUpkeepTest, CollectedPiecesAreBookedWithTheHelpers)
{
    UpkeepBoard u("R");
    BoardContext& board = u.Board();
    board.ActivityTarget = LevelTargetType::BaseRed;
    u.Events().Fire("MatchSystem", ActivityCollectEventArgs::Create(0, 3, BoardColorType::Red, &board));
    u.Events().Fire("MatchSystem", ActivityCollectEventArgs::Create(0, 2, BoardColorType::Blue, &board));
    u.Events().Fire(nullptr, LimitActivityCollectEventArgs::Create(0, 0));
    u.Events().Fire(nullptr, LimitActivityCollectEventArgs::Create(0, 1)); // no limited event: booked, no effect
    // Nothing has reached the host before this call; the four events above are still queued.
    u.Events().DispatchQueued();
    EXPECT_EQ(u.host.activity[static_cast<int>(LevelTargetType::BaseRed)], 3);
    // Looked up with count because operator[] would create the missing entry and hide the
    // difference between zero and never booked.
    EXPECT_EQ(u.host.activity.count(static_cast<int>(LevelTargetType::BaseBlue)), 0u);
    EXPECT_EQ(u.host.limit[static_cast<int>(LevelTargetType::ExploderMagnet)], 1);
}

// Two identical boxes differ only in the chain over cell 1, so the chain alone explains why one
// changes colour and the other does not.
TEST(BoardContextUpkeepTest, LightBoxMovesToItsNextColourUnlessCovered)
{
    UpkeepBoard u("R R");
    BoardContext& board = u.Board();
    for (int cell : {0, 1})
    {
        ItemData& item = *board.GetItem(cell);
        item.CleanItemData();
        item.SetItemType(ItemType::ButterflyLightBox);
        ThreeMult3Blocker* box = item.AddComponent<ThreeMult3Blocker>();
        box->UseColorList = {BoardColorType::Red, BoardColorType::Blue};
        // Blue is the last entry of the colour list, so the step to the next colour has to wrap
        // round to red. Starting from red would not exercise the wrap.
        box->CurrentColor = BoardColorType::Blue;
        box->ItemLevel = 1;
        board.ButterflyLightBox.push_back(cell);
    }
    board.GetBoard(1)->AddComponent<Chain>(1);
    board.RefreshButterflyColor();
    const ThreeMult3Blocker* open = board.GetItem(0)->GetComponent<ThreeMult3Blocker>();
    EXPECT_EQ(open->CurrentColor, BoardColorType::Red);
    EXPECT_EQ(open->LastColor, BoardColorType::Blue);
    EXPECT_EQ(board.GetItem(1)->GetComponent<ThreeMult3Blocker>()->CurrentColor, BoardColorType::Blue);
}

// A goal with a count of 0 is done from the start. Two queued requests must still yield one
// command, because the second finds the refresh already under way.
TEST(BoardContextUpkeepTest, CameraRefreshIsQueuedOnceWhenItsGoalIsDone)
{
    UpkeepBoard u("R", {{LevelTargetType::Camera, 0}});
    for (int i = 0; i < 2; ++i)
        u.Events().Fire(nullptr, RefreshBlockStateEventArgs::Create(ItemType::Camera));
    u.Events().DispatchQueued();
    EXPECT_EQ(u.factory.Count("RefreshCameraState"), 1);
    EXPECT_EQ(u.Board().CountDestroyCommand(), 1);
}

// The level has no targets, so there is no mailbox goal, and the box that starts enabled must end
// disabled. The refresh also has to leave its kind recorded in RefreshBlockStateMap.
TEST(BoardContextUpkeepTest, MailBoxesSwitchOffWithoutAMailBoxGoal)
{
    UpkeepBoard u("R R");
    ItemData& item = *u.Board().GetItem(1);
    item.CleanItemData();
    item.SetItemType(ItemType::MailBox);
    item.AddComponent<Blocker>(1);
    item.AddComponent<MailBox>(true);
    u.Events().FireNow(nullptr, RefreshBlockStateEventArgs::Create(ItemType::MailBox));
    EXPECT_FALSE(item.GetComponent<MailBox>()->Enable);
    EXPECT_TRUE(u.Board().RefreshBlockStateMap.Contains(ItemType::MailBox));
}

// The second call changes the cell's visible type to Box but leaves the record at Plate. Cleaning
// the cell brings back Plate together with the Destroy status, and only removing the record
// releases the cell to None.
TEST(BoardContextUpkeepTest, ReplacedCellKeepsTheFirstRecordedKind)
{
    UpkeepBoard u("R R");
    BoardContext& board = u.Board();
    board.AddReplaceIndex(0, ItemType::Plate);
    board.AddReplaceIndex(0, ItemType::Box);
    EXPECT_EQ(board.GetItem(0)->ItemType(), ItemType::Box);
    EXPECT_EQ(board.GetItem(0)->GetStatus(), ItemStatusType::Destroy);
    board.GetItem(0)->CleanItemData(); // the board's own handler restores the record
    EXPECT_EQ(board.GetItem(0)->ItemType(), ItemType::Plate);
    EXPECT_EQ(board.GetItem(0)->GetStatus(), ItemStatusType::Destroy);
    board.RemoveReplaceIndex(0);
    EXPECT_FALSE(board.IsReplaceIndex(0));
    EXPECT_EQ(board.GetItem(0)->GetStatus(), ItemStatusType::None);
}

// The board and the test share one command object, so lowering Duration here is seen by the board
// without adding the command again. With everything else equal, 7 is refused and 6 is accepted,
// which pins the boundary between them.
TEST(BoardContextUpkeepTest, CellCanBeReplacedInTheSecondHalfOfItsDestroy)
{
    UpkeepBoard u("R");
    BoardContext& board = u.Board();
    board.GetItem(0)->AddStatus(ItemStatusType::Destroy);
    auto destroy = std::make_shared<Testing::FakeCommand>(CommandKind::NormalDestroyCommand);
    destroy->itemIndex = 0;
    destroy->Duration = 7;
    board.AddDestroyCommand(destroy);
    EXPECT_FALSE(board.CheckCanBeReplace(10, 0));
    destroy->Duration = 6;
    EXPECT_TRUE(board.CheckCanBeReplace(10, 0));
    // A null command and a command of another kind are both refused, so callers may pass the
    // result of a failed lookup.
    EXPECT_FALSE(BoardContext::CheckCommandCanReplace(nullptr));
    Testing::FakeCommand other(CommandKind::ExplodingRowCommand);
    EXPECT_FALSE(BoardContext::CheckCommandCanReplace(&other));
}

// Removal compares addresses, not x and y. It works for cell 0 only because ConvertIndexToCoord
// hands out the same object on each call; a copied coordinate with equal fields removes nothing.
TEST(BoardContextUpkeepTest, SwapCoordinatesAreKeptByIdentity)
{
    UpkeepBoard u("R Y");
    BoardContext& board = u.Board();
    board.SetSwapSuccessCoord(board.ConvertIndexToCoord(0), board.ConvertIndexToCoord(1));
    const Int2 sameValue(0, 0);
    board.RemoveSwapCoord(&sameValue); // another object with the same fields
    EXPECT_EQ(board.GetSwapCoord().Count(), 2u);
    board.RemoveSwapCoord(board.ConvertIndexToCoord(0));
    EXPECT_EQ(board.GetSwapCoord().Count(), 1u);
}

TEST(BoardContextUpkeepTest, ButterflyLinesListTheirNeighboursInPairOrder)
{
    UpkeepBoard u("R");
    BoardContext& board = u.Board();
    board.ButterflyGroupList = {{1, 2}, {2, 3}, {1, 3}};
    board.SetButterflyGroupDic();
    EXPECT_EQ(*board.ButterflyGroupDic.Find(1), (std::vector<int>{2, 3}));
    EXPECT_EQ(*board.ButterflyGroupDic.Find(2), (std::vector<int>{1, 3}));
    EXPECT_EQ(*board.ButterflyGroupDic.Find(3), (std::vector<int>{2, 1}));
}
