#pragma once
// Server times are Unix milliseconds; these turn them into date-times and back and
// count down against the UTC clock.

#include "frame/time/DateTime.h"

#include <cstdint>

namespace Orvik
{

class DateTimHelper
{
public:
    // Local date-time of a Unix-millisecond instant. Out of range: error log, epoch.
    static DateTime ToDateTime(int64_t unixMilliseconds);
    // UTC kind as UTC; local or unspecified as local time with the offset of that date.
    static int64_t DateTimeToLong(DateTime value);
    // The zero date-time stands for the local time now.
    static int64_t DateTimeToLongSecond(DateTime value);
    // Bounds are read as UTC clock readings.
    static bool NowInSection(DateTime start, DateTime end);
    static int32_t NowToEndSecond(DateTime end);
    static int32_t NowToEndSecond(DateTime end, DateTime start);
};

} // namespace Orvik
