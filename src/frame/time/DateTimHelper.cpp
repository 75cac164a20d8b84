/*
 * Converts between Unix milliseconds and date-times, and measures time left by subtracting ticks.
 * Conversions go through UTC, while the section and countdown methods compare raw ticks without
 * converting their arguments.
 */
#include "frame/time/DateTimHelper.h"

#include "frame/time/WallClock.h"
#include "platform/core/Log.h"

#include <cmath>

namespace Orvik
{
namespace
{
int32_t FlooredSeconds(int64_t ticks)
{
    int64_t seconds = ticks / DateTime::TicksPerSecond;
    // Integer division rounds toward zero, so negative remainders need one more step down: -1.5 s
    // gives -2, while 1.5 s gives 1.
    if (ticks % DateTime::TicksPerSecond != 0 && ticks < 0) --seconds;
    return static_cast<int32_t>(seconds);
}
} // namespace

DateTime DateTimHelper::ToDateTime(int64_t unixMilliseconds)
{
    // The range is checked in milliseconds first, so the multiplication below cannot overflow.
    const int64_t limit = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond;
    if (unixMilliseconds > limit || unixMilliseconds < -DateTime::UnixEpochTicks / DateTime::TicksPerMillisecond)
    {
        Platform::Log::Error("ToDateTime: {0} ms is outside the calendar", unixMilliseconds);
        return WallClock::ToLocal(DateTime{DateTime::UnixEpochTicks, DateTimeKind::Utc});
    }
    const DateTime utc{DateTime::UnixEpochTicks + unixMilliseconds * DateTime::TicksPerMillisecond, DateTimeKind::Utc};
    return WallClock::ToLocal(utc);
}

int64_t DateTimHelper::DateTimeToLong(DateTime value)
{
    const DateTime utc = WallClock::ToUniversal(value);
    return (utc.Ticks - DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond;
}

int64_t DateTimHelper::DateTimeToLongSecond(DateTime value)
{
    if (value.Ticks == 0) value = WallClock::Now();
    return DateTimeToLong(value) / 1000;
}

bool DateTimHelper::NowInSection(DateTime start, DateTime end)
{
    const int64_t now = WallClock::UtcNow().Ticks;
    // Both bounds are exclusive: a time equal to start or end is outside.
    return now - start.Ticks > 0 && end.Ticks - now > 0;
}

int32_t DateTimHelper::NowToEndSecond(DateTime end)
{
    // With 0.4 s left the answer is 0; 0.4 s past the end it is -1.
    return FlooredSeconds(end.Ticks - WallClock::UtcNow().Ticks);
}

int32_t DateTimHelper::NowToEndSecond(DateTime end, DateTime start)
{
    return FlooredSeconds(end.Ticks - start.Ticks);
}

} // namespace Orvik
