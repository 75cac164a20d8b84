#pragma once
// The wall clocks (UTC now, local now, the local offset at a date). They are the system
// clock by default and replaceable, so tests can fix the moment and the zone.

#include "frame/time/DateTime.h"

#include <functional>

namespace Orvik
{

class WallClock
{
public:
    struct Source
    {
        std::function<int64_t()> utcNowTicks;                      // ticks since 0001-01-01, UTC
        std::function<int64_t(int64_t utcTicks)> localOffsetAtUtc; // local minus UTC, in ticks
    };

    static DateTime UtcNow();
    static DateTime Now(); // kind Local
    static int64_t UnixMillisecondsNow();

    static int64_t LocalOffsetTicksAtUtc(int64_t utcTicks);
    // Offset in force at a local clock reading (the reading is mapped back to UTC first).
    static int64_t LocalOffsetTicksAtLocal(int64_t localTicks);

    // Unspecified counts as local, as the other helpers of the frame expect.
    static DateTime ToUniversal(DateTime value);
    static DateTime ToLocal(DateTime value);

    static void SetSource(Source source);
    static void ResetSource();
    // Convenience for tests: a fixed moment and a fixed zone offset in whole seconds.
    static void SetFixed(DateTime utcNow, int64_t offsetSeconds);
};

} // namespace Orvik
