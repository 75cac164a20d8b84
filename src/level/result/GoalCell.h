#pragma once
// A fail panel's goal cell (the CommonItem template): the goal's picture, and a check for a
// goal met or, for one still missing, its remaining count in red on a white plate, large
// enough to read over the goal picture and the cell's teal.

#include "platform/engine/Math.h"

namespace Platform
{
class SceneObject;
}

namespace Orvik::Level
{
inline constexpr Platform::Color MissingCountColour{1, 0, 0, 1};
inline constexpr Platform::Color CountPlateColour{1, 1, 1, 1};
inline constexpr int CountFontSize = 26;

void ShowGoalCell(Platform::SceneObject& cell, int type, int remaining);
} // namespace Orvik::Level
