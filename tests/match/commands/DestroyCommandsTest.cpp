#include "CommandsFixture.h"
#include "match/commands/DestroySystem.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/matches/MergeExploderCommand.h"
#include "match/commands/matches/NormalDestroyCommand.h"
#include "match/commands/specials/ExploderDestroyCommand.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::ExploderType;
using Constant::LevelTargetType;

namespace
{

TEST(DestroySystemTest, MatchedSpecialGoesOffInsteadOfBeingDestroyed)
{
    CommandsFixture f("row R R");
    f.Item(0, 0).AddStatus(ItemStatusType::BeMatch);
    f.Item(0, 1).AddStatus(ItemStatusType::BeMatch);
    EXPECT_EQ(DestroySystem::DestroyDecision(f.Board()), 2);
    ASSERT_EQ(f.Board().explodingCommands.size(), 1u);
    EXPECT_EQ(f.Board().explodingCommands[0]->Kind(), CommandKind::ExplodingRowCommand);
    ASSERT_EQ(f.Board().destroyCommands.size(), 1u);
    EXPECT_EQ(f.Board().destroyCommands[0]->Kind(), CommandKind::NormalDestroyCommand);
    EXPECT_EQ(f.Item(0, 0).GetStatus(), ItemStatusType::Destroy);
    EXPECT_EQ(f.Item(0, 1).GetStatus(), ItemStatusType::Destroy);
}

TEST(DestroySystemTest, DelayedHitUsesItsDurationAndAMatchedPieceTheDefault)
{
    CommandsFixture f("R Y");
    const DestroyInfo info = ExplodingSystem::DelayInfo(20, 5);
    ExplodingSystem::TryExplodeItem(f.Board(), 0, &info, nullptr, 1, 0, -1);
    f.Item(0, 1).AddComponent<DestroyInfo>(std::make_shared<DestroyInfo>(info));
    f.Item(0, 1).AddStatus(ItemStatusType::BeMatch);
    DestroySystem::DestroyDecision(f.Board());
    ASSERT_EQ(f.Board().destroyCommands.size(), 2u);
    EXPECT_EQ(f.Board().destroyCommands[0]->Duration, 20);
    EXPECT_EQ(f.Board().destroyCommands[1]->Duration, 10);
    EXPECT_FALSE(f.Item(0, 0).HasComponent<DestroyInfo>());
}

TEST(NormalDestroyCommandTest, EmptiesTheCellInTheStepAfterItsCountdown)
{
    struct Case
    {
        const char* name;
        int duration, delay;
        int expectedSteps, animStep;
    };
    const Case cases[] = {{.name = "default", .duration = -1, .delay = -1, .expectedSteps = 11, .animStep = 1},
                          {.name = "delayed", .duration = 20, .delay = 5, .expectedSteps = 21, .animStep = 6}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CommandsFixture f("R");
        f.Item(0, 0).AddStatus(ItemStatusType::Destroy);
        auto command = std::make_shared<NormalDestroyCommand>(0, c.duration, c.delay, false);
        f.Board().AddDestroyCommand(command);
        int animStep = -1;
        int steps = 0;
        while (!f.Board().destroyCommands.empty() && steps < 50)
        {
            f.Board().RunDestroyCommand();
            ++steps;
            if (animStep < 0 && command->hasDestroyed) animStep = steps;
            if (!f.Board().destroyCommands.empty()) EXPECT_FALSE(f.Item(0, 0).IsEmpty()) << "step " << steps;
        }
        EXPECT_EQ(steps, c.expectedSteps);
        EXPECT_EQ(animStep, c.animStep);
        EXPECT_TRUE(f.Item(0, 0).IsEmpty());
    }
}

TEST(ExploderDestroyCommandTest, CountsTheSpecialTowardItsGoalOnlyAtTheEnd)
{
    BoardFixtureOptions options;
    options.targets = {{LevelTargetType::ExploderRow, 3}};
    CommandsFixture f("row", options);
    f.Board().AddDestroyCommand(std::make_shared<ExploderDestroyCommand>(0, -1, -1, false));
    for (int i = 0; i < 10; ++i)
        f.Board().RunDestroyCommand();
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::ExploderRow), 3);
    f.Board().RunDestroyCommand();
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::ExploderRow), 2);
    EXPECT_TRUE(f.Item(0, 0).IsEmpty());
    EXPECT_TRUE(f.Board().destroyCommands.empty());
}

TEST(ExploderDestroyCommandTest, LeavesAPieceThatFellIntoTheCellBeforeTheEnd)
{
    BoardFixtureOptions options;
    options.targets = {{LevelTargetType::ExploderRow, 3}, {LevelTargetType::BaseRed, 5}};
    CommandsFixture f("row", options);
    f.Board().AddDestroyCommand(std::make_shared<ExploderDestroyCommand>(0, -1, -1, false));
    f.Board().RunDestroyCommand();
    // The special has gone from its cell and a red piece has fallen in.
    ItemData& cell = f.Item(0, 0);
    cell.CleanItemData();
    cell.AddComponent<Color>(Constant::BoardColorType::Red);
    cell.SetItemType(Constant::ItemType::Base);
    cell.AddStatus(ItemStatusType::Falling);
    for (int i = 0; i < 10; ++i)
        f.Board().RunDestroyCommand();
    EXPECT_TRUE(f.Board().destroyCommands.empty());
    EXPECT_FALSE(cell.IsEmpty());
    EXPECT_TRUE(cell.HasComponent<Color>());
    EXPECT_EQ(cell.GetStatus(), ItemStatusType::Falling);
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::ExploderRow), 3);
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::BaseRed), 5);
}

TEST(MergeExploderCommandTest, HoldsTheSpecialAtOnceAndReleasesTheCellAtTheEnd)
{
    struct Case
    {
        ExploderType type;
        int sound;
    };
    for (const Case& c :
         {Case{.type = ExploderType::Magnet, .sound = 24}, Case{.type = ExploderType::Row, .sound = 20},
          Case{.type = ExploderType::Column, .sound = 20}, Case{.type = ExploderType::Plane, .sound = 18},
          Case{.type = ExploderType::Square, .sound = 22}})
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        CommandsFixture f("R");
        f.Item(0, 0).AddStatus(ItemStatusType::BeMerge);
        f.Board().AddDestroyCommand(std::make_shared<MergeExploderCommand>(0, c.type, 4));
        f.Board().RunDestroyCommand();
        EXPECT_TRUE(f.Item(0, 0).HasComponent<Exploder>());
        EXPECT_FALSE(f.Item(0, 0).HasComponent<Color>());
        EXPECT_EQ(f.Item(0, 0).GetStatus(), ItemStatusType::BeMerge);
        EXPECT_EQ(StepAlone(f.Board(), f.Board().destroyCommands, 20), 10);
        EXPECT_EQ(f.Item(0, 0).GetStatus(), ItemStatusType::None);
        ASSERT_FALSE(f.view.sounds.empty());
        EXPECT_EQ(f.view.sounds.back(), c.sound);
    }
}

} // namespace
