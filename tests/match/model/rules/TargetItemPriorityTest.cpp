#include "match/model/rules/TargetItemPriority.h"

#include "RulesTestSupport.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;

struct WeightCase
{
    const char* name;
    const char* token;
    std::vector<LevelTargetDefinition> targets;
    int weight;
};

class TargetWeightTest : public ::testing::TestWithParam<WeightCase>
{
};

TEST_P(TargetWeightTest, WeighsTheCell)
{
    const WeightCase& c = GetParam();
    BoardFixtureOptions options;
    options.targets = c.targets;
    RuleBoard b(c.token, options);
    EXPECT_EQ(TargetItemPriority::GetMaxPriorityTarget(b.Board(), 0), c.weight);
}

using Constant::LevelTargetType;
INSTANTIATE_TEST_SUITE_P(
    Rules, TargetWeightTest,
    ::testing::Values(
        WeightCase{"LouverOverridesEverything", "effigy1+louver1", {}, 15},
        WeightCase{"EffigyOfLevelOne", "effigy1", {}, 20}, WeightCase{"OreOfLevelTwo", "ore2", {}, 15},
        WeightCase{"OreOfLevelOne", "ore1", {}, 10},
        WeightCase{"PieceOfAColourGoal", "R", {{LevelTargetType::BaseRed, 5}}, 2},
        WeightCase{"ChainedPieceOfAGoal", "R+chain1", {{LevelTargetType::BaseRed, 5}}, 11},
        WeightCase{"ChainedPieceOfNoGoal", "R+chain1", {}, 10}, WeightCase{"ChainedSpecial", "row+chain1", {}, 10},
        WeightCase{"SpecialElsewhere", "row", {}, 0}, WeightCase{"SandUnderAPiece", "R+sand2", {}, 5},
        WeightCase{"BoxOfLevelTwo", "box2", {}, 10}, WeightCase{"BlackBagOfLevelThree", "bag3", {}, 20},
        WeightCase{"BlackBagOfLevelOne", "bag1", {}, 15}, WeightCase{"BoxOfLevelOne", "box1", {}, 15},
        WeightCase{"BoomBoxOfAnyLevel", "boom2", {}, 15}, WeightCase{"CrabOfLevelOne", "crab1", {}, 20},
        WeightCase{"CrabOfLevelTwo", "crab2", {}, 15}, WeightCase{"EffigyAboveLevelOne", "effigy2", {}, 20},
        WeightCase{"BalloonOfLevelOne", "balloon1", {}, 20}, WeightCase{"BalloonOfLevelTwo", "balloon2", {}, 17},
        WeightCase{"BalloonAboveLevelTwo", "balloon3", {}, 15}, WeightCase{"PonyOfLevelOne", "pony1", {}, 20},
        WeightCase{"PonyAboveLevelOne", "pony2", {}, 20}, WeightCase{"ElephantOfLevelOne", "elephant1", {}, 20},
        WeightCase{"FlowerOfAnyLevel", "flower2", {}, 15}, WeightCase{"CoconutOfAnyLevel", "coconut3", {}, 10},
        // "Counts for a colour goal" asks the piece's kind, not the level's goals.
        WeightCase{"ColouredPieceWhateverTheGoals", "R", {{LevelTargetType::BaseBlue, 5}}, 2},
        WeightCase{"GrassOfLevelOne", "R+grass1", {}, 5},
        WeightCase{"GrassOfLevelTwoLeavesThePiece", "R+grass2", {}, 2},
        WeightCase{"SandUnderASpecialOfNoGoal", "row+sand1", {}, 0},
        WeightCase{"SandUnderASpecialWhenSandIsTheMainGoal",
                   "row+sand1",
                   {{LevelTargetType::Sand, 3}, {LevelTargetType::BaseRed, 4}},
                   5},
        WeightCase{"SandUnderASpecialWhenOtherGoalsAreOpen",
                   "row+sand1",
                   {{LevelTargetType::Sand, 3}, {LevelTargetType::BaseRed, 4}, {LevelTargetType::BaseBlue, 4}},
                   0},
        WeightCase{"SandWhenOnlyTheLastOtherGoalIsOpen",
                   "row+sand1",
                   {{LevelTargetType::Sand, 3}, {LevelTargetType::BaseRed, 0}, {LevelTargetType::BaseBlue, 4}},
                   5},
        WeightCase{"MetalLouverOverridesThePiece", "effigy1+metal", {}, 15}),
    [](const ::testing::TestParamInfo<WeightCase>& info) { return std::string(info.param.name); });

TEST(TargetItemPriorityTest, UncolouredPieceCountsForNoColourGoal)
{
    RuleBoard b("R");
    b.Board().ChangeItemColor(0, Constant::BoardColorType::Random);
    EXPECT_EQ(TargetItemPriority::GetMaxPriorityTarget(b.Board(), 0), 1);
}
