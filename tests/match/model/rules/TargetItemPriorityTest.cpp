/*
 * Checks the weight that GetMaxPriorityTarget gives a single cell. Each WeightCase names a cell
 * token, the level's goals and the expected weight; the parameterized test builds a one-cell board
 * from them and asks for cell 0. The cases together pin which layer decides: a louver over the
 * piece, a chain, sand or grass under it, or the piece itself. A separate test covers a piece
 * whose colour is changed after the board is built.
 */
#include "match/model/rules/TargetItemPriority.h"

#include "RulesTestSupport.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;

// One row of the table. In a token the piece comes first and the layers on its cell follow after a
// plus sign, with the level as the digit: "R+sand2" is a red piece over sand of level 2.
struct WeightCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    const char* token;
    // Order counts, as the sand cases list the Sand goal first and vary the goals after it.
    std::vector<LevelTargetDefinition> targets;
    int weight;
};

// Exists only to carry the parameter type. The board is built in the test body, so cases share no
// state.
class TargetWeightTest : public ::testing::TestWithParam<WeightCase>
{
};

TEST_P(TargetWeightTest, WeighsTheCell)
{
    const WeightCase& c = GetParam();
    BoardFixtureOptions options;
    // Goals go in through the options, so they must be set before the board is constructed.
    options.targets = c.targets;
    RuleBoard b(c.token, options);
    EXPECT_EQ(TargetItemPriority::GetMaxPriorityTarget(b.Board(), 0), c.weight);
}

using Constant::LevelTargetType;
// The cases work in groups that differ in one detail. A chain alone weighs 10, and 11 when its red
// piece meets a red goal. Sand under a special weighs 5 with goals Sand 3 and Red 4, falls to 0
// once Blue 4 is added, and returns to 5 when Red is down to 0. Grass of level 1 gives 5, while
// level 2 leaves the piece's own 2. An effigy weighs 20, but 15 under either kind of louver.
INSTANTIATE_TEST_SUITE_P(
    Rules, TargetWeightTest,
    ::testing::Values(
        WeightCase{.name = "LouverOverridesEverything", .token = "effigy1+louver1", .targets = {}, .weight = 15},
        WeightCase{.name = "EffigyOfLevelOne", .token = "effigy1", .targets = {}, .weight = 20},
        WeightCase{.name = "OreOfLevelTwo", .token = "ore2", .targets = {}, .weight = 15},
        WeightCase{.name = "OreOfLevelOne", .token = "ore1", .targets = {}, .weight = 10},
        WeightCase{.name = "PieceOfAColourGoal", .token = "R", .targets = {{LevelTargetType::BaseRed, 5}}, .weight = 2},
        WeightCase{.name = "ChainedPieceOfAGoal",
                   .token = "R+chain1",
                   .targets = {{LevelTargetType::BaseRed, 5}},
                   .weight = 11},
        WeightCase{.name = "ChainedPieceOfNoGoal", .token = "R+chain1", .targets = {}, .weight = 10},
        WeightCase{.name = "ChainedSpecial", .token = "row+chain1", .targets = {}, .weight = 10},
        WeightCase{.name = "SpecialElsewhere", .token = "row", .targets = {}, .weight = 0},
        WeightCase{.name = "SandUnderAPiece", .token = "R+sand2", .targets = {}, .weight = 5},
        WeightCase{.name = "BoxOfLevelTwo", .token = "box2", .targets = {}, .weight = 10},
        WeightCase{.name = "BlackBagOfLevelThree", .token = "bag3", .targets = {}, .weight = 20},
        WeightCase{.name = "BlackBagOfLevelOne", .token = "bag1", .targets = {}, .weight = 15},
        WeightCase{.name = "BoxOfLevelOne", .token = "box1", .targets = {}, .weight = 15},
        WeightCase{.name = "BoomBoxOfAnyLevel", .token = "boom2", .targets = {}, .weight = 15},
        WeightCase{.name = "CrabOfLevelOne", .token = "crab1", .targets = {}, .weight = 20},
        WeightCase{.name = "CrabOfLevelTwo", .token = "crab2", .targets = {}, .weight = 15},
        WeightCase{.name = "EffigyAboveLevelOne", .token = "effigy2", .targets = {}, .weight = 20},
        WeightCase{.name = "BalloonOfLevelOne", .token = "balloon1", .targets = {}, .weight = 20},
        WeightCase{.name = "BalloonOfLevelTwo", .token = "balloon2", .targets = {}, .weight = 17},
        WeightCase{.name = "BalloonAboveLevelTwo", .token = "balloon3", .targets = {}, .weight = 15},
        WeightCase{.name = "PonyOfLevelOne", .token = "pony1", .targets = {}, .weight = 20},
        WeightCase{.name = "PonyAboveLevelOne", .token = "pony2", .targets = {}, .weight = 20},
        WeightCase{.name = "ElephantOfLevelOne", .token = "elephant1", .targets = {}, .weight = 20},
        WeightCase{.name = "FlowerOfAnyLevel", .token = "flower2", .targets = {}, .weight = 15},
        WeightCase{.name = "CoconutOfAnyLevel", .token = "coconut3", .targets = {}, .weight = 10},
        // "Counts for a colour goal" asks the piece's kind, not the level's goals.
        WeightCase{.name = "ColouredPieceWhateverTheGoals",
                   .token = "R",
                   .targets = {{LevelTargetType::BaseBlue, 5}},
                   .weight = 2},
        WeightCase{.name = "GrassOfLevelOne", .token = "R+grass1", .targets = {}, .weight = 5},
        WeightCase{.name = "GrassOfLevelTwoLeavesThePiece", .token = "R+grass2", .targets = {}, .weight = 2},
        WeightCase{.name = "SandUnderASpecialOfNoGoal", .token = "row+sand1", .targets = {}, .weight = 0},
        WeightCase{.name = "SandUnderASpecialWhenSandIsTheMainGoal",
                   .token = "row+sand1",
                   .targets = {{LevelTargetType::Sand, 3}, {LevelTargetType::BaseRed, 4}},
                   .weight = 5},
        WeightCase{
            .name = "SandUnderASpecialWhenOtherGoalsAreOpen",
            .token = "row+sand1",
            .targets = {{LevelTargetType::Sand, 3}, {LevelTargetType::BaseRed, 4}, {LevelTargetType::BaseBlue, 4}},
            .weight = 0},
        WeightCase{
            .name = "SandWhenOnlyTheLastOtherGoalIsOpen",
            .token = "row+sand1",
            .targets = {{LevelTargetType::Sand, 3}, {LevelTargetType::BaseRed, 0}, {LevelTargetType::BaseBlue, 4}},
            .weight = 5},
        WeightCase{.name = "MetalLouverOverridesThePiece", .token = "effigy1+metal", .targets = {}, .weight = 15}),
    [](const ::testing::TestParamInfo<WeightCase>& info) { return std::string(info.param.name); });

TEST(TargetItemPriorityTest, UncolouredPieceCountsForNoColourGoal)
{
    RuleBoard b("R");
    // The piece stays on the board and just its colour changes. A red piece weighs 2 in the table
    // above; with the Random colour it drops to 1.
    b.Board().ChangeItemColor(0, Constant::BoardColorType::Random);
    EXPECT_EQ(TargetItemPriority::GetMaxPriorityTarget(b.Board(), 0), 1);
}
