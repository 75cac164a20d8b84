/*
 * Checks the rules for the goal cells of the level HUD: grid sizes, counting down, refreshing from
 * the board, and the caption colour. DecrementGoal changes a GoalCell in place and returns what
 * the view has to play, while RefreshGoal sets the cell from the facts of the board. Both keep the
 * count as text in the same cell, so an earlier call decides whether a later one still triggers
 * the check mark.
 */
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
        int cellsMade, goalCount;
        bool change, log;
        int cellSize, fontSize;
        float iconShiftX;
    };
    // The layout depends on the cells made so far as well as on the goals in all. Three cells of
    // three goals shift the icons by 35, but three cells of four do not, as one more cell follows.
    // At five cells change is false, and the zero sizes must not be applied.
    const Case cases[] = {
        {.cellsMade = 1, .goalCount = 1, .change = true, .log = true, .cellSize = 70, .fontSize = 26, .iconShiftX = 0},
        {.cellsMade = 2, .goalCount = 2, .change = true, .log = true, .cellSize = 70, .fontSize = 26, .iconShiftX = 0},
        {.cellsMade = 3, .goalCount = 3, .change = true, .log = true, .cellSize = 60, .fontSize = 22, .iconShiftX = 35},
        {.cellsMade = 3, .goalCount = 4, .change = true, .log = true, .cellSize = 60, .fontSize = 22, .iconShiftX = 0},
        {.cellsMade = 4, .goalCount = 4, .change = true, .log = false, .cellSize = 60, .fontSize = 22, .iconShiftX = 0},
        {.cellsMade = 5, .goalCount = 5, .change = false, .log = false, .cellSize = 0, .fontSize = 0, .iconShiftX = 0},
    };
    for (const Case& c : cases)
    {
        const GoalGridLayout layout = GoalLayoutFor(c.cellsMade, c.goalCount);
        EXPECT_EQ(layout.change, c.change) << c.cellsMade;
        EXPECT_EQ(layout.log, c.log) << c.cellsMade;
        EXPECT_EQ(layout.cellSize, c.cellSize) << c.cellsMade;
        EXPECT_EQ(layout.fontSize, c.fontSize) << c.cellsMade;
        EXPECT_FLOAT_EQ(layout.iconShiftX, c.iconShiftX) << c.cellsMade;
    }
}

TEST(GameViewGoals, DecrementBelowZeroChecksOnceWithOneSound)
{
    // The count runs on as text: 3 less 2 is 1, less 4 is -3, and it is not held at zero.
    GoalCell cell;
    cell.num = "3";
    EXPECT_FALSE(DecrementGoal(cell, 2).checkAnim);
    EXPECT_EQ(cell.num, "1");
    const GoalChange first = DecrementGoal(cell, 4);
    EXPECT_EQ(cell.num, "-3");
    // Going from 1 to -3 crosses zero, so the animation and the sound are asked for and the number
    // is hidden. The next decrement starts below zero and asks for neither.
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
        bool checkShown;
    };
    // A counted goal with some left takes that number. At zero a collect goal gets its check mark
    // and keeps its old text; another goal either shows 0 or stays as it was, but gets no check
    // mark.
    const Case cases[] = {
        // not counted: untouched
        {.facts = {.remaining = 5, .isCalculateTarget = false, .isCollectTarget = true, .showsZeroWhenOpen = false},
         .num = "9",
         .checkShown = false},
        {.facts = {.remaining = 4, .isCalculateTarget = true, .isCollectTarget = true, .showsZeroWhenOpen = false},
         .num = "4",
         .checkShown = false},
        {.facts = {.remaining = 0, .isCalculateTarget = true, .isCollectTarget = true, .showsZeroWhenOpen = false},
         .num = "9",
         .checkShown = true},
        // a met conch or grass goal whose board is not done
        {.facts = {.remaining = 0, .isCalculateTarget = true, .isCollectTarget = false, .showsZeroWhenOpen = true},
         .num = "0",
         .checkShown = false},
        {.facts = {.remaining = 0, .isCalculateTarget = true, .isCollectTarget = false, .showsZeroWhenOpen = false},
         .num = "9",
         .checkShown = false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        // The cell starts at 9, a number none of the facts contain, so a 9 afterwards proves that
        // the text was left alone.
        GoalCell cell;
        cell.num = "9";
        RefreshGoal(cell, cases[i].facts);
        EXPECT_EQ(cell.num, cases[i].num) << i;
        EXPECT_EQ(cell.checkShown, cases[i].checkShown) << i;
    }
}

TEST(GameViewGoals, CaptionColourByDifficulty)
{
    EXPECT_EQ(GameViewCaptionColour(0), (Rgba8{137, 39, 5, 255}));
    EXPECT_EQ(GameViewCaptionColour(1), (Rgba8{242, 229, 254, 255}));
    EXPECT_EQ(GameViewCaptionColour(2), (Rgba8{253, 238, 220, 255}));
    // A difficulty above 2 takes the colours of 2.
    EXPECT_EQ(GameViewCaptionColour(5), (Rgba8{253, 238, 220, 255}));
}

} // namespace
} // namespace Orvik::Level
