/*
 * Covers blockers whose destruction reaches beyond one cell or one owner: a flower that spreads
 * grass, a chain that hands back a piece, linked balloons and a light box of nine cells. Commands
 * are built with the level values a hit would pass and put on the destroy list, which is stepped
 * alone except in the balloon test. The results are read from three places: items, board tiles
 * (grass and chains are tile components) and the level goals.
 */
#include "CommandsFixture.h"
#include "match/commands/blockers/DestroyButterflyCommand.h"
#include "match/commands/blockers/DestroyChainCommand.h"
#include "match/commands/blockers/DestroyFlowerCommand.h"
#include "match/commands/blockers/DestroyLightBoxCommand.h"
#include "match/commands/specials/ExplodingMagnetCommand.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::LevelTargetType;

namespace
{

TEST(DestroyFlowerCommandTest, FinishedFlowerSpreadsGrassInFrameSevenAndLeavesInFrameEleven)
{
    BoardFixtureOptions options;
    options.targets = {{LevelTargetType::Flower, 2}, {LevelTargetType::Grass, 1}};
    // The flower is in the centre at index 10 and the only water tile is to its right at index 11.
    CommandsFixture f("R R R\nR flower1 R+water\nR R R", options);
    f.Board().AddDestroyCommand(std::make_shared<DestroyFlowerCommand>(10, 1, 1, -1));
    int grassFrame = -1, emptyFrame = -1, frames = 0;
    while (!f.Board().destroyCommands.empty() && frames < 100)
    {
        f.Board().RunDestroyCommand();
        ++frames;
        // Grass and emptiness are watched separately because the spread comes four frames before
        // the flower leaves its cell, and the command lasts 30 frames beyond that.
        if (grassFrame < 0 && f.Board().GetBoard(0)->HasComponent<Grass>()) grassFrame = frames;
        if (emptyFrame < 0 && f.Item(1, 1).IsEmpty()) emptyFrame = frames;
    }
    EXPECT_EQ(grassFrame, 7);
    EXPECT_EQ(emptyFrame, 11);
    EXPECT_EQ(frames, 41);
    EXPECT_FALSE(f.Board().GetBoard(11)->HasComponent<Grass>()); // water
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::Flower), 1);
    // The goal started at 1, so 8 cannot come from counting down: it is the 3 by 3 area, flower
    // cell included, less the water tile.
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::Grass), 8); // recounted from the board
}

TEST(DestroyFlowerCommandTest, SurvivingFlowerSpreadsNothingAndStillLastsFortyOneFrames)
{
    BoardFixtureOptions options;
    options.targets = {{LevelTargetType::Flower, 2}};
    CommandsFixture f("R flower2 R", options);
    // The third argument is 2 against 1 in the finished case, so one hit does not use the flower
    // up: no grass appears and the flower goal stays at 2.
    f.Board().AddDestroyCommand(std::make_shared<DestroyFlowerCommand>(1, 1, 2, -1));
    EXPECT_EQ(StepAlone(f.Board(), f.Board().destroyCommands, 100), 41);
    EXPECT_FALSE(f.Board().GetBoard(0)->HasComponent<Grass>());
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::Flower), 2);
}

TEST(DestroyChainCommandTest, LowersTheChainAndGivesBackAPieceAMagnetTook)
{
    CommandsFixture f("R+chain2 Y+chain1");
    auto magnet = std::make_shared<ExplodingMagnetCommand>(0, -1, nullptr);
    // The Destroy status stands for the magnet's claim on the piece. Only the second chain command
    // is given the magnet, and once its chain is gone the piece must be back at None, or it would
    // stay claimed.
    f.Item(0, 1).AddStatus(ItemStatusType::Destroy);
    f.Board().AddDestroyCommand(std::make_shared<DestroyChainCommand>(0, 1, false, nullptr));
    f.Board().AddDestroyCommand(std::make_shared<DestroyChainCommand>(1, 1, false, magnet));
    EXPECT_EQ(StepAlone(f.Board(), f.Board().destroyCommands, 10), 2);
    // The presence check is fatal because the next line dereferences the component.
    ASSERT_TRUE(f.Board().GetBoard(0)->HasComponent<Chain>());
    EXPECT_EQ(f.Board().GetBoard(0)->GetComponent<Chain>()->Level(), 1);
    EXPECT_FALSE(f.Board().GetBoard(1)->HasComponent<Chain>());
    EXPECT_EQ(f.Item(0, 1).GetStatus(), ItemStatusType::None);
}

TEST(DestroyButterflyCommandTest, ABalloonReachedFromTwoLinkedBalloonsBlowsOnce)
{
    BoardFixtureOptions options;
    options.targets = {{LevelTargetType::ButterflyBalloon, 9}};
    CommandsFixture f("balloon1 balloon1 balloon1", options);
    // The links are mutual, so balloons 1 and 2 are each reached from 0 and again from the other.
    f.Board().ButterflyGroupDic.Set(0, {1, 2});
    f.Board().ButterflyGroupDic.Set(1, {0, 2});
    f.Board().ButterflyGroupDic.Set(2, {0, 1});
    // Balloon 0 is put into the state of one already hit: level 0 and marked for destruction.
    f.Item(0, 0).GetComponent<Blocker>()->Level = 0;
    f.Item(0, 0).AddStatus(ItemStatusType::Destroy);
    f.Board().AddDestroyCommand(std::make_shared<DestroyButterflyCommand>(0, 1, 1));
    f.trace.RunUntilIdle(200);
    for (int c = 0; c < 3; ++c)
        EXPECT_TRUE(f.Item(0, c).IsEmpty()) << c;
    // Each linked balloon is listed once despite the two routes to it, and the starting balloon is
    // not listed.
    EXPECT_EQ(f.Board().DestroyedBalloonIndexList, (std::vector<int>{1, 2}));
}

TEST(DestroyLightBoxCommandTest, EveryHitLowersTheGoalAndTheLastClearsAllNineCells)
{
    BoardFixtureOptions options;
    options.targets = {{LevelTargetType::ButterflyLightBox, 3}};
    CommandsFixture f("box1 box1 box1\nbox1 box1 box1\nbox1 box1 box1", options);
    // The box is registered by its top left cell, 0, which is also the index the commands use for
    // all nine cells.
    f.Board().ButterflyLightBox = {0};
    f.Board().AddDestroyCommand(std::make_shared<DestroyLightBoxCommand>(0, 1, 2, -1, nullptr));
    StepAlone(f.Board(), f.Board().destroyCommands, 20);
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::ButterflyLightBox), 2);
    // The far corner is still filled after the first hit, although the goal has already dropped
    // from 3 to 2.
    EXPECT_FALSE(f.Item(2, 2).IsEmpty());
    f.Board().AddDestroyCommand(std::make_shared<DestroyLightBoxCommand>(0, 1, 1, -1, nullptr));
    StepAlone(f.Board(), f.Board().destroyCommands, 20);
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::ButterflyLightBox), 1);
    // Rows are nine indices apart, so the box covers 0 to 2, 9 to 11 and 18 to 20.
    for (int i : {0, 1, 2, 9, 10, 11, 18, 19, 20})
        EXPECT_TRUE(f.Board().GetItem(i)->IsEmpty()) << i;
    EXPECT_TRUE(f.Board().ButterflyLightBox.empty());
}

} // namespace
