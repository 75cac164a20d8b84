/*
 * Checks the report a board gives about goals that were almost reached, with one step on the
 * counter. GetFuuuState returns three numbers: how much was missing, or 4 when two goals are near,
 * and then the numbers of the near goals, with -1 for an empty place. A goal has to be near by its
 * count and also have a fitting unit on the board. Three near goals, or none, give -1 in all
 * places.
 */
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
    // The field left is the count still open on the red goal. It is near at 1 or 2 and comes back
    // as the first number; red itself is goal number 0. At 3, or with no red piece on the board,
    // nothing is reported.
    struct Case
    {
        const char* grid;
        int left;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {.grid = "Y R", .left = 1, .expected = {1, 0, -1}},
        {.grid = "Y R", .left = 2, .expected = {2, 0, -1}},
        {.grid = "Y Y", .left = 1, .expected = {-1, -1, -1}}, // no red piece left on the board
        {.grid = "Y R", .left = 3, .expected = {-1, -1, -1}}, // not near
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
    // The last three entries are the returned state, 1, 0, -1. Three markers stand in front of it.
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
    // The 4 stands for the pair of near goals, followed by their numbers: 0 for red and 11 for the
    // box. The amounts missing are not part of this form of the report.
    EXPECT_EQ(f.Board().GetFuuuState(), (std::vector<int>{4, 0, 11}));
    // Two open boxes would be near by count, but here the goal needs a single unit that takes one
    // hit. With two units the whole report is dropped, the red goal included.
    Testing::BoardFixture two("R box1 box1", Goals({{LevelTargetType::BaseRed, 1}, {LevelTargetType::BlockerBox, 2}}));
    EXPECT_EQ(two.Board().GetFuuuState(), (std::vector<int>{-1, -1, -1})); // the boxes have two units
}

TEST(BoardContextNearMissTest, BrownGoalHasNoUnits)
{
    // One brown piece is on the board and one is missing, which is enough for red. Brown pieces
    // are not counted as units, so nothing is near.
    Testing::BoardFixture f("N", Goals({{LevelTargetType::BaseBrown, 1}}));
    EXPECT_EQ(f.Board().GetFuuuState(), (std::vector<int>{-1, -1, -1}));
}

TEST(BoardContextNearMissTest, FishingPoleNeedsOneMoreLevel)
{
    // The report gives one less than the pole's level: level 2 is reported as 1 and level 3 as 2.
    // GetFuuuRealLevel goes the other way.
    for (auto [level, state] : {std::pair{2, 1}, std::pair{3, 2}})
    {
        Testing::BoardFixture f("R", Goals({{LevelTargetType::FishPole, 1}}));
        ItemData& head = *f.Board().GetItem(0);
        // Cell 0 was drawn as a red piece. It is emptied first so that no colour data stays behind
        // on the pole.
        head.CleanItemData();
        head.SetItemType(Constant::ItemType::FishPole);
        head.AddComponent<FishPole>(level, 0, Constant::FishPoleDir::Right);
        EXPECT_EQ(f.Board().GetFuuuState(), (std::vector<int>{state, 22, -1})) << level;
    }
}

TEST(BoardContextNearMissTest, PlateLevelCountsPlainPiecesBelowIt)
{
    // Stands in for the real falling rule: each cell belongs to a column that starts in row 0 and
    // is four cells long, just as high as the grids below. The options hold a pointer to these
    // hooks, so they must outlive both fixtures.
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
    // The plate lies in row 0 with three plain pieces under it, so its level is 3. A box anywhere
    // in that column makes the level 0, not 2, even though two plain pieces remain.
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
    // The order matters: the groups are set, then indexed, then collected. Both balloons belong to
    // group 0, so the result is one list with two cells.
    f.Board().ButterflyGroupList = {{0, 1}};
    f.Board().SetButterflyGroupDic();
    f.Board().GetAllButterFlyList();
    ASSERT_EQ(f.Board().FuuuButterFlyGroupList.size(), 1u);
    EXPECT_EQ(f.Board().FuuuButterFlyGroupList[0], (std::vector<int>{0, 1}));
}

// One unit of each kind the fixture draws, its goal one short: what the report says of it.
TEST(BoardContextNearMissTest, OneUnitOfEachKindOneShortOfItsGoal)
{
    // The first expected number is the hits the unit still takes and the second is the number of
    // its goal, so box2 gives 2 and 11. The elephant differs: at level 2 it is reported as 1.
    struct Case
    {
        const char* grid;
        LevelTargetType goal;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {.grid = "box1", .goal = LevelTargetType::BlockerBox, .expected = {1, 11, -1}},
        {.grid = "box2", .goal = LevelTargetType::BlockerBox, .expected = {2, 11, -1}},
        {.grid = "boom1", .goal = LevelTargetType::BlockerBoomBox, .expected = {1, 12, -1}},
        {.grid = "effigy1", .goal = LevelTargetType::Effigy, .expected = {1, 14, -1}},
        {.grid = "crab1", .goal = LevelTargetType::Crab, .expected = {1, 33, -1}},
        {.grid = "coconut1", .goal = LevelTargetType::Coconut, .expected = {1, 17, -1}},
        {.grid = "ore2", .goal = LevelTargetType::Ore, .expected = {2, 35, -1}},
        {.grid = "pony1", .goal = LevelTargetType::Pony, .expected = {1, 29, -1}},
        {.grid = "elephant2", .goal = LevelTargetType::BabyElephant, .expected = {1, 41, -1}}, // one hit away
        {.grid = "flower1", .goal = LevelTargetType::Flower, .expected = {-1, -1, -1}}, // the report leaves it out
        {.grid = "R+sand1", .goal = LevelTargetType::Sand, .expected = {1, 15, -1}},
        {.grid = "R+grass2", .goal = LevelTargetType::Grass, .expected = {2, 31, -1}},
        {.grid = "box1", .goal = LevelTargetType::ExploderRow, .expected = {-1, -1, -1}}, // specials are never near
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.grid);
        Testing::BoardFixture f(c.grid, Goals({{c.goal, 1}}));
        EXPECT_EQ(f.Board().GetFuuuState(), c.expected);
    }
}

TEST(BoardContextNearMissTest, OnlyThePoleShowsAHigherLevelAndOnlyBalloonsAreNearAtAnyCount)
{
    using T = LevelTargetType;
    // The pole's level is raised by one but stops at 3, so 1 becomes 2 while 2 and 3 both become
    // 3. Other goals come back unchanged.
    EXPECT_EQ(BoardContext::GetFuuuRealLevel(T::FishPole, 1), 2);
    EXPECT_EQ(BoardContext::GetFuuuRealLevel(T::FishPole, 2), 3);
    EXPECT_EQ(BoardContext::GetFuuuRealLevel(T::FishPole, 3), 3);
    EXPECT_EQ(BoardContext::GetFuuuRealLevel(T::BlockerBox, 1), 1);
    EXPECT_EQ(BoardContext::GetFuuuRealLevel(T::BaseRed, 2), 2);
    // The sweep makes sure that no goal other than the balloons skips the check on its count. The
    // bound has to grow with the list of goals.
    for (int goal = -1; goal <= 45; ++goal)
    {
        const T type = static_cast<T>(goal);
        EXPECT_EQ(BoardContext::IsSpecialCountTypeTarget(type), type == T::ButterflyBalloon) << goal;
    }
}
