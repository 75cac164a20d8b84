/*
 * Converts between Unix milliseconds and local calendar dates written as "yyyy/MM/dd". Both
 * directions go through a count of whole days since 1970, with the local offset added on the way
 * to a date and subtracted on the way back. WallClock works in ticks, so times are scaled and
 * shifted to its epoch before each offset is asked for.
 */
#include "localserver/ServerTime.h"

#include "frame/time/WallClock.h"

#include <fmt/format.h>

namespace Orvik::LocalServer
{
namespace
{
constexpr int64_t TicksPerMs = 10000;
constexpr int64_t UnixEpochTicks = 621355968000000000; // 1970-01-01 in ticks since 0001-01-01
constexpr int64_t MsPerDay = 86400000;

// Rounds towards minus infinity where plain division rounds towards zero: -1 ms belongs to day -1,
// not to day 0.
int64_t FloorDiv(int64_t a, int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    // January and February count to the year before, so the leap day falls at the end of the
    // counted year. 1970-01-01 becomes day 306 of year 1969, and the result is 0.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}
void CivilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d)
{
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    y = yoe + era * 400 + (m <= 2);
}
} // namespace

std::string LocalDateText(int64_t unixMs)
{
    const int64_t offsetMs = WallClock::LocalOffsetTicksAtUtc(UnixEpochTicks + unixMs * TicksPerMs) / TicksPerMs;
    int64_t y = 0, m = 0, d = 0;
    CivilFromDays(FloorDiv(unixMs + offsetMs, MsPerDay), y, m, d);
    return fmt::format("{0:04}/{1:02}/{2:02}", y, m, d);
}

std::optional<int64_t> LocalMidnightMs(std::string_view text)
{
    if (text.size() != 10 || text[4] != '/' || text[7] != '/') return std::nullopt;
    int64_t parts[3] = {0, 0, 0};
    const size_t starts[3] = {0, 5, 8};
    const size_t lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (size_t i = 0; i < lengths[p]; ++i)
        {
            const char c = text[starts[p] + i];
            if (c < '0' || c > '9') return std::nullopt;
            parts[p] = parts[p] * 10 + (c - '0');
        }
    if (parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > 31) return std::nullopt;
    const int64_t days = DaysFromCivil(parts[0], parts[1], parts[2]);
    int64_t y = 0, m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    if (m != parts[1] || d != parts[2]) return std::nullopt; // 2024/02/31 names no date
    const int64_t localMs = days * MsPerDay;
    // The offset is asked for at the local time itself, as the UTC instant is not known yet. At
    // two hours ahead of UTC, midnight lies at 22:00 UTC of the day before.
    const int64_t offsetMs = WallClock::LocalOffsetTicksAtLocal(UnixEpochTicks + localMs * TicksPerMs) / TicksPerMs;
    return localMs - offsetMs;
}
} // namespace Orvik::LocalServer
