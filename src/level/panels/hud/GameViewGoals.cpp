#include "level/panels/hud/GameViewGoals.h"

#include <cstdlib>

namespace Orvik::Level
{

GoalGridLayout GoalLayoutFor(int n, int goalCount)
{
    GoalGridLayout layout;
    if (n == 3 && goalCount == 3) layout.iconShiftX = 35;
    if (n < 1 || n > 4) return layout;
    layout.change = true;
    layout.log = n <= 3;
    layout.cellSize = n <= 2 ? 70 : 60;
    layout.fontSize = n <= 2 ? 26 : 22; // body and caption of the type scale
    return layout;
}

GoalChange DecrementGoal(GoalCell& cell, int count)
{
    // The shown text is read back; a text that is no number counts as 0.
    const int shown = std::atoi(cell.num.c_str());
    const int result = shown - count;
    cell.num = std::to_string(result);
    GoalChange change;
    if (result <= 0 && !cell.checkShown)
    {
        cell.checkShown = true;
        cell.numShown = false;
        change.checkAnim = true;
        change.sound55 = true;
    }
    return change;
}

GoalChange RefreshGoal(GoalCell& cell, const GoalBoardFacts& facts)
{
    GoalChange change;
    if (!facts.isCalculateTarget) return change;
    if (facts.remaining > 0)
        cell.num = std::to_string(facts.remaining);
    else if (facts.isCollectTarget && !cell.IsTargetComplete)
    {
        cell.numShown = false;
        cell.checkShown = true;
        cell.IsTargetComplete = true;
        change.checkAnim = true;
    }
    if (facts.showsZeroWhenOpen && facts.remaining == 0 && !facts.isCollectTarget) cell.num = "0";
    return change;
}

Rgba8 GameViewCaptionColour(int difficulty)
{
    if (difficulty == 0) return {137, 39, 5, 255};
    if (difficulty == 1) return {242, 229, 254, 255};
    return {253, 238, 220, 255};
}

Rgba8 GameViewCountPlateColour(int difficulty)
{
    // the cream of the light card, the navy of the dark ones
    if (difficulty == 0) return {255, 243, 218, 255};
    return {43, 56, 92, 255};
}

} // namespace Orvik::Level
