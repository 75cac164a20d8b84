/*
 * Checks how blockers that cover several cells lose levels to matches, explosions and magnets, and
 * how many commands those hits create. GroupBoard fills a 3 by 3 patch with red pieces and
 * connects a FakeFactory; each test then swaps in a blocker and registers its cells under the
 * origin cell's index. The tests call MatchCoverLogic directly and read levels, goals and the
 * factory's log. Hits already taken in a frame are remembered on the board, so a test clears
 * BlockProtect or BlockProtectByColor to begin the next frame.
 */
#include "BoardFixture.h"
#include "FakeServices.h"
#include "match/model/rules/MatchCoverLogic.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using Constant::BoardColorType;
using Constant::ItemType;
using Constant::LevelTargetType;

namespace
{
struct GroupBoard
{
    explicit GroupBoard(std::vector<LevelTargetDefinition> targets = {})
    {
        options.commands = &factory;
        options.targets = std::move(targets);
        fixture = std::make_unique<Testing::BoardFixture>("R R R\nR R R\nR R R", options);
    }
    // Cleans the cell first so that nothing of the red piece remains beside the new kind and its
    // Blocker. The cells around an origin are given level 0, because the group's level is kept at
    // the origin.
    ItemData& Put(int cell, ItemType type, int level)
    {
        ItemData& item = *Board().GetItem(cell);
        item.CleanItemData();
        item.SetItemType(type);
        item.AddComponent<Blocker>(level);
        return item;
    }
    BoardContext& Board() { return fixture->Board(); }
    // Must be declared before fixture. Members are destroyed in reverse order, so the board, which
    // was given a pointer to this factory, goes first. The same pointer means a GroupBoard must
    // not be copied or moved to another place.
    Testing::FakeFactory factory;
    Testing::BoardFixtureOptions options;
    std::unique_ptr<Testing::BoardFixture> fixture;
};
} // namespace

TEST(MatchCoverLogicGroupTest, SurfBoardOfElevenCountsItsFirstLevelForNothing)
{
    // Starting from level 11 with a goal of 20, one hit gives level 10 and leaves the goal at 20.
    // Three hits give level 8, but only two of them count, so the goal falls to 18 and the command
    // is told 2.
    for (auto [hits, level, goal, commandCount] : {std::tuple{1, 10, 20, 0}, std::tuple{3, 8, 18, 2}})
    {
        GroupBoard g({{LevelTargetType::SurfBoard, 20}});
        ItemData& origin = g.Put(0, ItemType::SurfBoard, 11);
        g.Put(1, ItemType::OtherSurfBoard, 0);
        g.Board().AddSurfBoradList(0, {1, 9, 10});
        // The hit lands on cell 1, yet the level that drops is the one at cell 0; the list
        // registered above links the two.
        EXPECT_TRUE(MatchCoverLogic::MatchAndExplodeSurfBoardAt(*g.Board().GetItem(1), g.Board(), 1, hits, nullptr, 5));
        EXPECT_EQ(origin.GetComponent<Blocker>()->Level, level);
        EXPECT_EQ(g.Board().GetTargetsCount(LevelTargetType::SurfBoard), goal);
        ASSERT_EQ(g.factory.made.size(), 1u);
        EXPECT_EQ(g.factory.made[0].b, commandCount);
        EXPECT_EQ(g.factory.made[0].d, -1); // not finished: the command's own duration
    }
}

TEST(MatchCoverLogicGroupTest, SandTownTakesOneMatchHitPerFrameAndOneHitPerExplosion)
{
    GroupBoard g;
    g.Put(0, ItemType::SandTown, 5);
    g.Put(1, ItemType::OtherSandTown, 0);
    g.Put(9, ItemType::OtherSandTown, 0);
    g.Board().AddSandTownList(0, {1, 9, 10});
    MatchCoverLogic::MatchAndExplodeSandTownAt(*g.Board().GetItem(1), g.Board(), 1, 1, nullptr, true, -1);
    // Cell 9 belongs to the same origin as cell 1, so this second match hit in the frame makes no
    // further command.
    MatchCoverLogic::MatchAndExplodeSandTownAt(*g.Board().GetItem(9), g.Board(), 9, 1, nullptr, true, -1);
    EXPECT_EQ(g.factory.Count("SandTown"), 1);
    g.Board().BlockProtect.Clear(); // next frame
    auto explosion = std::make_shared<Testing::FakeCommand>();
    // This call and the next carry the same explosion to two cells of one group. Together they add
    // a single command, and this one answers false.
    EXPECT_FALSE(
        MatchCoverLogic::MatchAndExplodeSandTownAt(*g.Board().GetItem(1), g.Board(), 1, 1, explosion, false, 9));
    MatchCoverLogic::MatchAndExplodeSandTownAt(*g.Board().GetItem(9), g.Board(), 9, 1, explosion, false, 9);
    EXPECT_EQ(g.factory.Count("SandTown"), 2);
    // A different command counts as a new hit even though BlockProtect has not been cleared since
    // the last one: explosions are told apart by command, not by frame.
    auto second = std::make_shared<Testing::FakeCommand>();
    MatchCoverLogic::MatchAndExplodeSandTownAt(*g.Board().GetItem(9), g.Board(), 9, 1, second, false, 9);
    EXPECT_EQ(g.factory.Count("SandTown"), 3);
}

TEST(MatchCoverLogicGroupTest, PlateMakerTakesOneHitPerColourAFrame)
{
    GroupBoard g;
    g.Put(0, ItemType::PlateMaker, 5);
    g.Board().AddPlateMakerList(0, {1, 9, 10});
    // Two colours in one call give two hits. The two reds below share a colour and give one, which
    // brings the total from 2 to 3.
    GroupInfo redAndBlue = {{1, BoardColorType::Red}, {2, BoardColorType::Blue}};
    GroupInfo twoReds = {{3, BoardColorType::Red}, {4, BoardColorType::Red}};
    MatchCoverLogic::MatchAndExplodePlateMakerAt(*g.Board().GetItem(0), g.Board(), 0, 1, nullptr, -1, true,
                                                 &redAndBlue);
    EXPECT_EQ(g.factory.Count("PlateMaker"), 2);
    // Starts the next frame for hits by colour; the red hit above would otherwise still stand
    // against the reds that follow.
    g.Board().BlockProtectByColor.Clear();
    MatchCoverLogic::MatchAndExplodePlateMakerAt(*g.Board().GetItem(0), g.Board(), 0, 1, nullptr, -1, true, &twoReds);
    EXPECT_EQ(g.factory.Count("PlateMaker"), 3);
}

TEST(MatchCoverLogicGroupTest, CandleHolderLightsOnlyColoursStillNeeded)
{
    GroupBoard g;
    ItemData& holder = g.Put(0, ItemType::CandleHolder, 8);
    g.Board().AddCandleHolderList(0, {1, 9, 10});
    // Red is listed but needs 0 more, so the red match leaves the level at 8. Blue needs 2, so the
    // blue match takes the level to 7 and the need to 1.
    auto& needs = g.Board().CandleHolderColorDic.GetOrAdd(0);
    needs.Add(BoardColorType::Red, 0);
    needs.Add(BoardColorType::Blue, 2);
    MatchCoverLogic::MatchCandleHolderAt(g.Board(), 0, {{1, BoardColorType::Red}});
    EXPECT_EQ(holder.GetComponent<Blocker>()->Level, 8);
    MatchCoverLogic::MatchCandleHolderAt(g.Board(), 0, {{1, BoardColorType::Blue}});
    EXPECT_EQ(holder.GetComponent<Blocker>()->Level, 7);
    EXPECT_EQ(*needs.Find(BoardColorType::Blue), 1);
    EXPECT_EQ(g.Board().CountExplodingCommand(), 1);
    auto explosion = std::make_shared<Testing::FakeCommand>();
    // An explosion brings no colour of its own and passes Random, which still takes a level while
    // a colour is needed. Repeating the call with the same explosion answers true but leaves the
    // level at 6.
    EXPECT_TRUE(MatchCoverLogic::MatchAndExplodeCandleHolderAt(holder, g.Board(), 0, BoardColorType::Random, 1,
                                                               explosion, false, -1, false));
    EXPECT_EQ(holder.GetComponent<Blocker>()->Level, 6);
    EXPECT_TRUE(MatchCoverLogic::MatchAndExplodeCandleHolderAt(holder, g.Board(), 0, BoardColorType::Random, 1,
                                                               explosion, false, -1, false));
    EXPECT_EQ(holder.GetComponent<Blocker>()->Level, 6); // the same explosion hits once
}

TEST(MatchCoverLogicGroupTest, JamEmptiesOneJarPerMatchGroupAndOnePerMagnetPiece)
{
    GroupBoard g;
    ItemData& jam = *g.Board().GetItem(0);
    jam.CleanItemData();
    jam.SetItemType(ItemType::Jam);
    // Four jars are emptied in three ways: the match takes one, two magnet pieces take one each
    // and the explosion takes the last. That makes the four Jam commands counted at the end.
    Jam* jars = jam.AddComponent<Jam>(std::vector<BoardColorType>{BoardColorType::Red, BoardColorType::Red,
                                                                  BoardColorType::Red, BoardColorType::Blue},
                                      std::vector<int>{0, 1, 2, 3});
    g.Board().AddJamList(0, {1, 9, 10});
    // Three red entries under the same number, 7, empty one jar and not three.
    GroupInfo group = {{7, BoardColorType::Red}, {7, BoardColorType::Red}, {7, BoardColorType::Red}};
    MatchCoverLogic::MatchJamAt(*g.Board().GetItem(0), g.Board(), group);
    EXPECT_EQ(jars->GetLevel(), 3);
    for (int i = 0; i < 2; ++i)
        MatchCoverLogic::MagnetJam(jam, g.Board(), BoardColorType::Red);
    EXPECT_EQ(jars->GetLevel(), 1);
    auto explosion = std::make_shared<Testing::FakeCommand>();
    EXPECT_TRUE(MatchCoverLogic::ExplodeJamAt(jam, g.Board(), explosion, 1, 10));
    EXPECT_EQ(jars->GetLevel(), 0);
    EXPECT_EQ(jam.GetStatus(), ItemStatusType::Destroy);
    EXPECT_TRUE(MatchCoverLogic::ExplodeJamAt(jam, g.Board(), explosion, 1, 10)); // answered, nothing more
    EXPECT_EQ(g.factory.Count("Jam"), 4);
}

TEST(MatchCoverLogicGroupTest, FishingPoleLosesItsLastCellPerHit)
{
    GroupBoard g;
    ItemData& head = *g.Board().GetItem(0);
    head.CleanItemData();
    head.SetItemType(ItemType::FishPole);
    FishPole* pole = head.AddComponent<FishPole>(2, 0, Constant::FishPoleDir::Right);
    g.Board().AddFishPoleList(0, 0);
    g.Board().AddFishPoleList(0, 1);
    g.Board().AddFishPoleList(0, 2);
    EXPECT_TRUE(MatchCoverLogic::MatchAndExplodeFishPoleAt(head, g.Board(), 0, 1, nullptr, true));
    EXPECT_EQ(pole->Level, 1);
    // Cell 2 has gone from the far end, and the head's own cell 0 is not kept in the list.
    EXPECT_EQ(*g.Board().FishPoleItemList.Find(0), (std::vector<int>{1}));
    EXPECT_EQ(g.factory.Count("FishPole"), 1);
    g.Board().BlockProtect.Clear();
    // The second hit removes the last listed cell. It answers false and makes no command, so the
    // count stays at 1 although the list did change.
    EXPECT_FALSE(MatchCoverLogic::MatchAndExplodeFishPoleAt(head, g.Board(), 0, 1, nullptr, true));
    EXPECT_TRUE(g.Board().FishPoleItemList.Find(0)->empty());
    EXPECT_EQ(g.factory.Count("FishPole"), 1);
}
