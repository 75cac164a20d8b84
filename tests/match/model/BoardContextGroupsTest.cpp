/*
 * Checks the registries in which a board remembers blockers that cover several cells, and the
 * records that let something be hit only once. A group is stored under the index of its origin
 * cell with its other cells as a list, and the lookups lead from a covered cell back to that
 * origin. Cells are numbered row by row, nine to a row, which decides whether a group fits. The
 * last part covers the slot order of OrderedDictionary.
 */
#include "BoardFixture.h"
#include "FakeCommand.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using Constant::ItemType;

TEST(BoardContextGroupsTest, TwoByTwoLookups)
{
    Testing::BoardFixture f("R");
    BoardContext& board = f.Board();
    // Origin 10 is row 1, column 1. Its group adds the cell to the right, 11, the one below, 10 +
    // 9 = 19, and the diagonal one, 20.
    board.AddSurfBoradList(10, {11, 19, 20});
    EXPECT_EQ(board.FindSurfBoardListKey(20), 10);
    // The origin is not part of its own list, so looking it up gives -1. A caller that may hold
    // the origin has to test for that case itself.
    EXPECT_EQ(board.FindSurfBoardListKey(10), -1);
    const Int2* a = board.GetBigBlockOriginCoord(10, ItemType::SurfBoard);
    const Int2* b = board.GetBigBlockOriginCoord(20, ItemType::OtherSurfBoard);
    ASSERT_NE(a, nullptr);
    // This compares pointers: the origin and a covered cell lead to the very same coordinate
    // object, not to equal copies.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->x, 1);
    EXPECT_EQ(a->y, 1);
    EXPECT_EQ(board.GetBigBlockOriginCoord(20, ItemType::Oven), nullptr); // only the oven registry is searched
}

TEST(BoardContextGroupsTest, SecondOriginIsRefusedWithAnError)
{
    Testing::LogCapture log;
    Testing::BoardFixture f("R");
    f.Board().AddOvenList(10, {11, 19, 20});
    f.Board().AddOvenList(10, {1, 2, 3});
    EXPECT_EQ(*f.Board().OvenItemList.Find(10), (std::vector<int>{11, 19, 20}));
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1);
}

TEST(BoardContextGroupsTest, ParentLookupNeedsABlocker)
{
    Testing::BoardFixture f(R"(
        . . . . . . . . .
        . . R
    )");
    f.Board().AddSandTownList(10, {11, 19, 20});
    // Cell 11 belongs to the group, yet it has no parent until its item carries a Blocker. The
    // index alone is not enough.
    EXPECT_EQ(f.Board().GetSandTownParentIndex(*f.Board().GetItem(11)), -1);
    f.Board().GetItem(11)->AddComponent<Blocker>(1);
    EXPECT_EQ(f.Board().GetSandTownParentIndex(*f.Board().GetItem(11)), 10);
}

TEST(BoardContextGroupsTest, FishingPoleLine)
{
    Testing::BoardFixture f("R");
    BoardContext& board = f.Board();
    // A call with two equal numbers registers the pole itself, and the later ones add its further
    // cells. That is why 40 is not found as a cell of its own pole, and why pole 60 has no last
    // cell.
    board.AddFishPoleList(40, 40);
    board.AddFishPoleList(40, 41);
    board.AddFishPoleList(40, 42);
    board.AddFishPoleList(40, 42);
    board.AddFishPoleList(60, 60); // a pole without further cells
    EXPECT_EQ(board.GetFishListFirstByKey(40), 41);
    EXPECT_EQ(board.GetFishListEndByKey(40), 42);
    EXPECT_EQ(board.GetFishListKeyByIndex(42), 40);
    EXPECT_EQ(board.GetFishListKeyByIndex(40), -1);
    EXPECT_TRUE(board.CheckIndexIsFishListLastIndex(42));
    EXPECT_FALSE(board.CheckIndexIsFishListLastIndex(41));
    EXPECT_FALSE(board.CheckIndexIsFishListLastIndex(60));
    EXPECT_EQ(board.GetFishListEndByKey(60), -1);
}

TEST(BoardContextGroupsTest, ShovelsDonutsAndCrabs)
{
    Testing::BoardFixture f("R");
    BoardContext& board = f.Board();
    // The registries treat repeats differently. A second cell for shovel key 5 is ignored and 14
    // stays, a donut group keeps the same cell twice, and the animation list drops the repeat.
    board.AddShovelList(5, 14);
    board.AddShovelList(5, 15);
    EXPECT_EQ(*board.ShovelList.Find(5), 14);
    board.AddDonutGroup(2, 30);
    board.AddDonutGroup(2, 30);
    EXPECT_EQ(*board.DonutItemMap.Find(2), (std::vector<int>{30, 30}));
    board.AddRandomAnimBlock(7);
    board.AddRandomAnimBlock(7);
    EXPECT_EQ(board.RandomAnimBlockList.size(), 1u);
}

TEST(BoardContextGroupsTest, HitOnceRecords)
{
    Testing::BoardFixture f("R");
    BoardContext& board = f.Board();
    // Without a command there is nothing to remember the hit by, so the same cell is accepted
    // again and again. With a command, the second hit on cell 3 is refused.
    EXPECT_TRUE(board.AddJamExplodeList(nullptr, 3));
    EXPECT_TRUE(board.AddJamExplodeList(nullptr, 3));
    auto command = std::make_shared<Testing::FakeCommand>();
    EXPECT_TRUE(board.AddJamExplodeList(command, 3));
    EXPECT_FALSE(board.AddJamExplodeList(command, 3));
    EXPECT_TRUE(board.AddMahchJamDic(1, 3));
    EXPECT_FALSE(board.AddMahchJamDic(1, 3));
    // Clearing forgets the match records, so the pair (1, 3) counts as new again.
    board.ClearMatchJam();
    EXPECT_TRUE(board.AddMahchJamDic(1, 3));
    EXPECT_TRUE(board.AddMagnetDic(command, 8));
    EXPECT_FALSE(board.AddMagnetDic(command, 8));
}

TEST(BoardContextGroupsTest, NewBoardStartsWithEmptyRegistries)
{
    // The first board is still alive while the second is built, which shows that each board has
    // registries of its own.
    Testing::BoardFixture first("R");
    first.Board().AddSurfBoradList(10, {11, 19, 20});
    Testing::BoardFixture second("R");
    EXPECT_EQ(second.Board().FindSurfBoardListKey(20), -1);
}

TEST(OrderedDictionaryTest, InsertionAfterRemovalTakesTheFreedSlot)
{
    OrderedDictionary<int, int> map;
    map.Add(1, 10);
    map.Add(2, 20);
    map.Add(3, 30);
    map.Remove(2);
    map.Remove(1);
    map.Add(4, 40); // takes the slot of 1, the most recently freed
    map.Add(5, 50); // then the slot of 2
    std::vector<int> keys;
    // The walk goes slot by slot, so after a removal it no longer follows the order of insertion:
    // 4 and 5 come before the older 3.
    map.ForEach([&](const int& k, const int&) { keys.push_back(k); });
    EXPECT_EQ(keys, (std::vector<int>{4, 5, 3}));
    EXPECT_FALSE(map.Add(4, 0));
}

TEST(BoardContextGroupsTest, GroupThatDoesNotFitOnTheBoardIsRefused)
{
    Testing::LogCapture log;
    Testing::BoardFixture f("R");
    // Index 8 is column 8, the last of nine, so 9 already lies in the next row. Index 90 starts
    // row 10, the last one, and 99 would be past the final cell, 98. Each refusal logs one error
    // and stores nothing.
    f.Board().AddJamList(8, {9, 17, 18});    // last column: the right neighbour would wrap
    f.Board().AddJamList(90, {91, 99, 100}); // last row
    f.Board().AddJamList(-3, {1, 2, 3});
    EXPECT_EQ(f.Board().JamItemList.Count(), 0u);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 3);
}
