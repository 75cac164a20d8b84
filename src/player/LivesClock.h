#pragma once
// The lives countdowns' one clock: the town's lives button and the lives panel both read the
// next life from here, so two countdowns on screen in one frame show the same second.

#include "config/Constant.h"

#include <cstdint>
#include <string>

namespace Orvik
{

// One life comes back per period.
inline constexpr int64_t LifePeriodMs = int64_t{EnergyConstant::ADD_TIME} * 1000;
// Milliseconds until the next life; the period counts from the anchor (UserInfoModel.UEnergyTime).
// Below 0 the life is due.
int64_t NextLifeRemainingMs(int64_t nowMs, int64_t anchorMs);
// The whole seconds a countdown shows for the milliseconds left: truncated, a due count as 0.
int64_t CountdownSecondsShown(int64_t remainingMs);
// "mm:ss" of the seconds.
std::string MinutesSecondsText(int64_t seconds);

} // namespace Orvik
