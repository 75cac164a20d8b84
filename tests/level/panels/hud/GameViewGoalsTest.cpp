#include "level/panels/hud/GameViewGoals.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

TEST(GameViewGoals, GridLayoutByCellsMade)
{
    struct Case
    {
        int n, goals;
        bool change, log;
        int cell, font;
        float shift;
    };
    const Case cases[] = {
        {1, 1, true, true, 70, 26, 0}, {2, 2, true, true, 70, 26, 0},  {3, 3, true, true, 60, 22, 35},
        {3, 4, true, true, 60, 22, 0}, {4, 4, true, false, 60, 22, 0}, {5, 5, false, false, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        const GoalGridLayout layout = GoalLayoutFor(c.n, c.goals);
        EXPECT_EQ(layout.change, c.change) << c.n;
        EXPECT_EQ(layout.log, c.log) << c.n;
        EXPECT_EQ(layout.cellSize, c.cell) << c.n;
        EXPECT_EQ(layout.fontSize, c.font) << c.n;
        EXPECT_FLOAT_EQ(layout.iconShiftX, c.shift) << c.n;
    }
}

TEST(GameViewGoals, DecrementBelowZeroChecksOnceWithOneSound)
{
    GoalCell cell;
    cell.num = "3";
    EXPECT_FALSE(DecrementGoal(cell, 2).checkAnim);
    EXPECT_EQ(cell.num, "1");
    const GoalChange first = DecrementGoal(cell, 4);
    EXPECT_EQ(cell.num, "-3");
    EXPECT_TRUE(first.checkAnim && first.sound55);
    EXPECT_FALSE(cell.numShown);
    const GoalChange second = DecrementGoal(cell, 1);
    EXPECT_FALSE(second.checkAnim || second.sound55);
}

TEST(GameViewGoals, FullRefreshRules)
{
    struct Case
    {
        GoalBoardFacts facts;
        const char* num;
        bool check;
    };
    const Case cases[] = {
        {{5, false, true, false}, "9", false}, // not counted: untouched
        {{4, true, true, false}, "4", false},  {{0, true, true, false}, "9", true},
        {{0, true, false, true}, "0", false}, // a met conch or grass goal whose board is not done
        {{0, true, false, false}, "9", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        GoalCell cell;
        cell.num = "9";
        RefreshGoal(cell, cases[i].facts);
        EXPECT_EQ(cell.num, cases[i].num) << i;
        EXPECT_EQ(cell.checkShown, cases[i].check) << i;
    }
}

TEST(GameViewGoals, CaptionColourByDifficulty)
{
    EXPECT_EQ(GameViewCaptionColour(0), (Rgba8{137, 39, 5, 255}));
    EXPECT_EQ(GameViewCaptionColour(1), (Rgba8{242, 229, 254, 255}));
    EXPECT_EQ(GameViewCaptionColour(2), (Rgba8{253, 238, 220, 255}));
    EXPECT_EQ(GameViewCaptionColour(5), (Rgba8{253, 238, 220, 255}));
}

} // namespace
} // namespace Orvik::Level
