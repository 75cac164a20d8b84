#pragma once
// The HUD's goal cells: the grid layout by the number of cells made, the decrement with its
// single check mark, and the full refresh from the board's remaining goals.

#include <map>
#include <string>

namespace Orvik::Level
{

struct GoalGridLayout
{
    bool change = false; // more than four cells: the grid keeps its last layout
    bool log = false;    // the info line "targetNum--" + n
    int cellSize = 0;
    int fontSize = 0;
    float iconShiftX = 0; // the third icon of a three-goal level moves right
};

// n: cells made so far (1-based); goalCount: the level's goals.
GoalGridLayout GoalLayoutFor(int n, int goalCount);

struct GoalCell
{
    std::string num; // the shown count text
    bool numShown = true;
    bool checkShown = false;
    bool IsTargetComplete = false;
};

// What a change asks the view to play.
struct GoalChange
{
    bool checkAnim = false;
    bool sound55 = false;
};

// UpdateTargetNum: the shown number lowered by count (it may go below 0); at 0 or less the
// check mark shows once.
GoalChange DecrementGoal(GoalCell& cell, int count);

struct GoalBoardFacts
{
    int remaining = 0;
    bool isCalculateTarget = true;
    bool isCollectTarget = true;
    bool showsZeroWhenOpen = false; // the double conch (27) and grass (31) goals
};

// UpdateTargets for one cell.
GoalChange RefreshGoal(GoalCell& cell, const GoalBoardFacts& facts);

// The captions' colour by difficulty (8-bit RGBA); any other difficulty takes the third.
struct Rgba8
{
    int r, g, b, a;
    bool operator==(const Rgba8&) const = default;
};
Rgba8 GameViewCaptionColour(int difficulty);
// The tint of the plate under each goal count: the count lies over the goal's picture, whose
// colours can match the count's own, so it stands on a plate in its card's colour.
Rgba8 GameViewCountPlateColour(int difficulty);

} // namespace Orvik::Level
