/*
 * Checks how a destroyed plate maker throws its three plates, which cells they land on and when
 * they are placed. The maker's command looks for landing cells in the groups of
 * PlateMouthPriority, reserves them and sends plates flying there; a plate that finds no cell is
 * taken off the level target at once. The last tests set up the priority groups and a single
 * flight by hand, the flight with a landing clip whose length comes from an asset manifest.
 */
#include "CommandsFixture.h"
#include "match/commands/CommandClips.h"
#include "match/commands/CommandUtil.h"
#include "match/commands/blockers/DestroyPlateMakerCommand.h"
#include "match/commands/flights/PlateFlyToTargetCmd.h"
#include "platform/engine/Skeleton.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::LevelTargetType;

namespace
{

int CountPlates(BoardContext& board)
{
    int n = 0;
    for (int i = 0; i < 99; ++i)
        if (board.GetItem(i)->ItemType() == Constant::ItemType::Plate) ++n;
    return n;
}

TEST(DestroyPlateMakerCommandTest, AFinishedMakerThrowsThreePlatesAndLeaves)
{
    BoardFixtureOptions options;
    options.targets = {{LevelTargetType::PlateMaker, 1}, {LevelTargetType::Plate, 5}};
    CommandsFixture f("box1 box1 R Y\nbox1 box1 B G\nR Y B G", options);
    f.Item(0, 0).SetItemType(Constant::ItemType::PlateMaker);
    // The maker covers a square of two by two cells: 0 is its own cell, and 1, 9 and 10 are the
    // other three. All four must be empty once it has gone.
    f.Board().AddPlateMakerList(0, {1, 9, 10});
    f.Board().PlateMouthPriority.Set(0, {2, 3, 11, 12, 18, 19, 20, 21});
    f.Board().AddDestroyCommand(std::make_shared<DestroyPlateMakerCommand>(0, 1, 1, -1));
    f.Board().RunDestroyCommand();
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::PlateMaker), 0);
    f.trace.RunUntilIdle(500);
    EXPECT_EQ(CountPlates(f.Board()), 3);
    for (int cell : {0, 1, 9, 10})
        EXPECT_TRUE(f.Board().GetItem(cell)->IsEmpty()) << cell;
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::Plate), 5); // placed plates count when collected
    // A reservation left behind would keep its cell blocked for a plate that has already landed,
    // so none may remain on the board.
    for (int i = 0; i < 99; ++i)
        EXPECT_FALSE(f.Board().IsReplaceIndex(i));
}

TEST(DestroyPlateMakerCommandTest, PlatesWithoutACellCountAtOnce)
{
    BoardFixtureOptions options;
    options.targets = {{LevelTargetType::Plate, 5}};
    CommandsFixture f("box1 box1\nbox1 box1", options);
    f.Item(0, 0).SetItemType(Constant::ItemType::PlateMaker);
    f.Board().AddPlateMakerList(0, {1, 9, 10});
    f.Board().AddDestroyCommand(std::make_shared<DestroyPlateMakerCommand>(0, 1, 1, -1));
    f.trace.RunUntilIdle(100);
    // No priority group is set, so none of the three plates has a cell to go to, and the target
    // drops from 5 to 2 with nothing placed.
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::Plate), 2);
}

TEST(DestroyPlateMakerCommandTest, AShortCountdownStillThrowsItsPlates)
{
    BoardFixtureOptions options;
    options.targets = {{LevelTargetType::Plate, 5}};
    CommandsFixture f("box1 box1\nbox1 box1", options);
    f.Item(0, 0).SetItemType(Constant::ItemType::PlateMaker);
    f.Board().AddPlateMakerList(0, {1, 9, 10});
    // The last argument is 2 here and -1 in the other tests, and all three plates must still be
    // thrown and counted: 5 - 3 = 2.
    f.Board().AddDestroyCommand(std::make_shared<DestroyPlateMakerCommand>(0, 1, 1, 2));
    f.trace.RunUntilIdle(100);
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::Plate), 2);
}

// Groups are tried in their order: the second is used only for what the first cannot
// hold, and a cell listed twice is still one candidate.
TEST(DestroyPlateMakerCommandTest, ChoosesFromThePriorityGroupsInOrder)
{
    struct Case
    {
        const char* name;
        std::vector<int> first;
        std::vector<int> second;
        std::vector<int> allowed;
        size_t chosen;
    };
    const Case cases[] = {
        {.name = "first group full",
         .first = {2, 3, 11, 12},
         .second = {18, 19},
         .allowed = {2, 3, 11, 12},
         .chosen = 3},
        {.name = "first group short", .first = {2}, .second = {18, 19, 20}, .allowed = {2, 18, 19, 20}, .chosen = 3},
        {.name = "only the second group",
         .first = {},
         .second = {18, 19, 20, 21},
         .allowed = {18, 19, 20, 21},
         .chosen = 3},
        {.name = "a cell listed twice", .first = {2, 2}, .second = {}, .allowed = {2}, .chosen = 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CommandsFixture f("box1 box1 R Y\nbox1 box1 B G\nR Y B G");
        f.Item(0, 0).SetItemType(Constant::ItemType::PlateMaker);
        f.Board().AddPlateMakerList(0, {1, 9, 10});
        f.Board().PlateMouthPriority.Set(0, c.first);
        f.Board().PlateMouthPriority.Set(1, c.second);
        f.Board().AddDestroyCommand(std::make_shared<DestroyPlateMakerCommand>(0, 1, 1, -1));
        f.trace.RunUntilIdle(500);
        std::vector<int> chosen;
        for (int i = 0; i < 99; ++i)
            if (f.Board().GetItem(i)->ItemType() == Constant::ItemType::Plate) chosen.push_back(i);
        EXPECT_EQ(chosen.size(), c.chosen);
        for (int cell : chosen)
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), cell), c.allowed.end()) << cell;
        // When the first group holds a single cell, that cell must be used exactly once. With {2}
        // and {18, 19, 20}, one plate lands on cell 2 and the other two on cells of the second
        // group.
        if (c.first.size() == 1) EXPECT_EQ(std::count(chosen.begin(), chosen.end(), c.first[0]), 1);
    }
}

// The plate is placed when its landing clip has run its length after the arrival, with
// the length the manifest gives (one loop of a looping clip), or the built-in one.
TEST(PlateFlyToTargetCmdTest, LandsWhenTheLandingClipHasRun)
{
    // Builds a manifest with one animator whose PlateFly state is the JSON passed in; the four
    // closing braces end the states, the asset, the asset list and the whole object.
    auto manifestWith = [](const char* state)
    {
        auto manifest = std::make_unique<Platform::AssetManifest>();
        const std::string text =
            std::string(R"({"assets": {"Assets/GameMain/MatchRuntime/Animation/PlateMaker/plateScale.controller": )") +
            R"({"kind": "animator", "states": {"PlateFly": )" + state + "}}}}";
        EXPECT_TRUE(manifest->LoadText(text, "test"));
        return manifest;
    };
    const auto half = manifestWith(R"({"duration": 0.5})");
    const auto looping = manifestWith(R"({"duration": 0.25, "loop": true})");
    struct Case
    {
        const char* name;
        const Platform::AssetManifest* manifest;
        int wait;
    };
    // The waits correspond to 60 frames a second: 0.5 seconds give 30 frames, and a looping clip
    // of 0.25 seconds counts for one pass, 15 frames.
    const Case cases[] = {
        {.name = "built in", .manifest = nullptr, .wait = PlateFlyToTargetCmd::PlateFlyFrames},
        {.name = "manifest", .manifest = half.get(), .wait = 30},
        {.name = "looping clip", .manifest = looping.get(), .wait = 15},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CommandClips::SetManifest(c.manifest);
        CommandsFixture f("R Y B G\nR Y B G\nR Y B G");
        const Vector3 start{-4.0f, 7.0f, 0.0f};
        // The target cell is reserved by hand because the flight is started without a plate maker.
        // The plate counts as placed only when the cell holds it and this reservation is gone.
        f.Board().AddReplaceIndex(9, Constant::ItemType::Plate);
        f.Board().AddDestroyCommand(
            std::make_shared<PlateFlyToTargetCmd>(start, CommandUtil::CellPos(9), 9, Constant::BoardColorType::Red));
        int arrived = -1, placed = -1;
        for (int frame = 1; frame <= 300 && placed < 0; ++frame)
        {
            f.trace.Step();
            if (arrived < 0 && f.view.plateLandings == 1) arrived = frame;
            if (f.Item(1, 0).ItemType() == Constant::ItemType::Plate && !f.Board().IsReplaceIndex(9)) placed = frame;
        }
        // The manifest is shared by all commands and passed as a raw pointer. It is reset before
        // the assertion, because a failing ASSERT_GT returns from the test at once and would leave
        // a pointer to a destroyed manifest behind.
        CommandClips::SetManifest(nullptr);
        ASSERT_GT(arrived, 1);
        EXPECT_EQ(placed - arrived, c.wait);
        EXPECT_TRUE(f.Board().destroyCommands.empty());
    }
}

} // namespace
