#include "BoardFixture.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using Constant::LevelTargetType;

namespace
{
Testing::BoardFixtureOptions Goals(std::vector<LevelTargetDefinition> targets)
{
    Testing::BoardFixtureOptions options;
    options.targets = std::move(targets);
    options.steps = 1;
    return options;
}
} // namespace

TEST(BoardContextNearMissTest, OneNearColourGoal)
{
    struct Case
    {
        const char* grid;
        int left;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"Y R", 1, {1, 0, -1}},
        {"Y R", 2, {2, 0, -1}},
        {"Y Y", 1, {-1, -1, -1}}, // no red piece left on the board
        {"Y R", 3, {-1, -1, -1}}, // not near
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.grid);
        Testing::BoardFixture f(c.grid, Goals({{LevelTargetType::BaseRed, c.left}}));
        EXPECT_EQ(f.Board().GetFuuuState(), c.expected);
    }
}

TEST(BoardContextNearMissTest, ReportFillsTheListWithMarkersAndResult)
{
    Testing::BoardFixture f("R", Goals({{LevelTargetType::BaseRed, 1}}));
    f.Board().IsFuuu1 = true;
    f.Board().GetFuuuState();
    EXPECT_EQ(f.Board().FuuuList, (std::vector<int>{0, 1, 1, 1, 0, -1}));
}

TEST(BoardContextNearMissTest, ThreeNearGoalsReportNothingAndLeaveTheListEmpty)
{
    Testing::BoardFixture f(
        "R Y B",
        Goals({{LevelTargetType::BaseRed, 1}, {LevelTargetType::BaseYellow, 1}, {LevelTargetType::BaseBlue, 1}}));
    EXPECT_EQ(f.Board().GetFuuuState(), (std::vector<int>{-1, -1, -1}));
    EXPECT_TRUE(f.Board().FuuuList.empty());
}

TEST(BoardContextNearMissTest, TwoNearGoalsEachWithOneSingleHitUnit)
{
    Testing::BoardFixture f("R box1", Goals({{LevelTargetType::BaseRed, 1}, {LevelTargetType::BlockerBox, 1}}));
    EXPECT_EQ(f.Board().GetFuuuState(), (std::vector<int>{4, 0, 11}));
    Testing::BoardFixture two("R box1 box1", Goals({{LevelTargetType::BaseRed, 1}, {LevelTargetType::BlockerBox, 2}}));
    EXPECT_EQ(two.Board().GetFuuuState(), (std::vector<int>{-1, -1, -1})); // the boxes have two units
}

TEST(BoardContextNearMissTest, BrownGoalHasNoUnits)
{
    Testing::BoardFixture f("N", Goals({{LevelTargetType::BaseBrown, 1}}));
    EXPECT_EQ(f.Board().GetFuuuState(), (std::vector<int>{-1, -1, -1}));
}

TEST(BoardContextNearMissTest, FishingPoleNeedsOneMoreLevel)
{
    for (auto [level, state] : {std::pair{2, 1}, std::pair{3, 2}})
    {
        Testing::BoardFixture f("R", Goals({{LevelTargetType::FishPole, 1}}));
        ItemData& head = *f.Board().GetItem(0);
        head.CleanItemData();
        head.SetItemType(Constant::ItemType::FishPole);
        head.AddComponent<FishPole>(level, 0, Constant::FishPoleDir::Right);
        EXPECT_EQ(f.Board().GetFuuuState(), (std::vector<int>{state, 22, -1})) << level;
    }
}

TEST(BoardContextNearMissTest, PlateLevelCountsPlainPiecesBelowIt)
{
    BoardRuleHooks rules;
    rules.GetFallingColumnByPos = [](BoardContext&, int index, Int2& start, int& length)
    {
        start = Int2(0, index % 9);
        length = 4;
        return true;
    };
    Testing::BoardFixtureOptions options = Goals({{LevelTargetType::Plate, 1}});
    options.rules = &rules;
    Testing::BoardFixture f("plate\nR\nY\nB", options);
    EXPECT_EQ(f.Board().CheckItemLevelByFuuu(LevelTargetType::Plate, 0), 3);
    Testing::BoardFixture blocked("plate\nR\nbox1\nB", options);
    EXPECT_EQ(blocked.Board().CheckItemLevelByFuuu(LevelTargetType::Plate, 0), 0);
}

TEST(BoardContextNearMissTest, BalloonGoalIsNearAtAnyCount)
{
    Testing::BoardFixture f("balloon1 balloon1 R", Goals({{LevelTargetType::ButterflyBalloon, 9},
                                                          {LevelTargetType::BaseRed, 1},
                                                          {LevelTargetType::BaseYellow, 2}}));
    EXPECT_EQ(f.Board().GetFuuuState(), (std::vector<int>{-1, -1, -1})); // three near goals
    f.Board().ButterflyGroupList = {{0, 1}};
    f.Board().SetButterflyGroupDic();
    f.Board().GetAllButterFlyList();
    ASSERT_EQ(f.Board().FuuuButterFlyGroupList.size(), 1u);
    EXPECT_EQ(f.Board().FuuuButterFlyGroupList[0], (std::vector<int>{0, 1}));
}
