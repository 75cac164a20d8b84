#pragma once
// Whether the input script means to press a node of the screens: a stand-in player on the
// board (the board bot) holds its next move meanwhile, so the script's tap lands on a board at
// rest and no bot gesture crosses the press.

#include <cstdint>

namespace Platform::ScriptedPress
{
// The last frame the script's tap (or long press) found its node reachable, or held its press;
// -1 before any.
int64_t LastFrame();
} // namespace Platform::ScriptedPress
