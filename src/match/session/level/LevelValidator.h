#pragma once
// Checks a decoded level against what the board set-up relies on: cell indexes in
// 0..98, enumeration values in range, difficulty 0..2, no goal type twice, colours
// that exist, counts that cannot run backwards. Only what would crash, loop or index out
// of range is refused; the rest is the board's own fallbacks. Level files and patches
// come from outside, so a level that fails here is not played (the caller logs and falls
// back).

#include "match/model/level/LevelDetailDefinition.h"

#include <string>
#include <vector>

namespace Orvik::LevelValidator
{
// Every problem found, in the order met; empty when the level is fit to play.
std::vector<std::string> Check(const LevelDetailDefinition& detail);
// The first problem, or empty.
std::string FirstProblem(const LevelDetailDefinition& detail);
} // namespace Orvik::LevelValidator
