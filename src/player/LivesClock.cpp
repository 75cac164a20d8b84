/*
 * Works out the countdown to the next life in steps: milliseconds left, whole seconds, then text.
 */
#include "player/LivesClock.h"

#include <algorithm>
#include <fmt/format.h>

namespace Orvik
{

int64_t NextLifeRemainingMs(int64_t nowMs, int64_t anchorMs)
{
    return LifePeriodMs - (nowMs - anchorMs);
}

int64_t CountdownSecondsShown(int64_t remainingMs)
{
    return std::max<int64_t>(0, remainingMs / 1000);
}

// Minutes do not roll over into hours: 3725 seconds give "62:05".
std::string MinutesSecondsText(int64_t seconds)
{
    seconds = std::max<int64_t>(0, seconds);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

} // namespace Orvik
