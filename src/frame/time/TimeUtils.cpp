/*
 * Answers questions about dates and Unix time by reading WallClock and doing tick arithmetic on
 * DateTime. No result is kept between calls, so two calls on either side of midnight can give
 * different days. Local readings become Unix time through WallClock::ToUniversal, which applies
 * the zone offset, and are then cut to whole seconds. The text helpers near the end format the
 * value they are given and read no clock.
 */
#include "frame/time/TimeUtils.h"

#include "frame/time/WallClock.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fmt/format.h>

namespace Orvik
{
namespace
{
constexpr int64_t kTps = DateTime::TicksPerSecond;

// Rounds toward zero: 1.9 s gives 1 and -1.9 s gives -1, so a countdown with less than a second
// left reads 0.
int64_t TruncSeconds(int64_t ticks)
{
    return ticks / kTps;
}

DateTime LocalToday()
{
    return WallClock::Now().Date();
}

DateTime WeekFirstDay()
{
    const DateTime today = LocalToday();
    const int dow = today.DayOfWeek();
    // Weeks start on Monday. Sunday has number 0 but closes the week, so it goes back six days;
    // Wednesday, 3, goes back two.
    return today.AddDays(dow == 0 ? -6 : -(dow - 1));
}

DateTime UtcFromUnixSeconds(int64_t seconds)
{
    return DateTime{DateTime::UnixEpochTicks + seconds * kTps, DateTimeKind::Utc};
}

// Pads to at least two digits and cuts nothing: 7 gives 07 and 125 stays 125. Expects a value of 0
// or more.
std::string Pad2(int64_t v)
{
    return v < 10 ? fmt::format("0{0}", v) : fmt::format("{0}", v);
}
} // namespace

int64_t TimeUtils::GetCurrentTimeUnix()
{
    return WallClock::UnixMillisecondsNow();
}

int64_t TimeUtils::GetCurrentTimeSeconds()
{
    return WallClock::UnixMillisecondsNow() / 1000;
}

int64_t TimeUtils::GetCurrentUtcTimeSeconds()
{
    const DateTime utc = WallClock::UtcNow();
    // Adding the zone offset makes this a local clock reading, not a true Unix time: at 12:00 UTC
    // in a zone two hours ahead it stands for 14:00.
    return TruncSeconds(utc.Ticks - DateTime::UnixEpochTicks) +
           TruncSeconds(WallClock::LocalOffsetTicksAtUtc(utc.Ticks));
}

int32_t TimeUtils::GetUTC0TimeStamp()
{
    const int64_t ms = WallClock::UnixMillisecondsNow();
    int64_t s = ms / 1000;
    // Division rounds toward zero, so a moment before 1970 with a fraction needs one more step
    // down: -1500 ms gives -1, then -2.
    if (ms % 1000 != 0 && ms < 0) --s;
    return static_cast<int32_t>(s);
}

DateTime TimeUtils::GetNowDateTime()
{
    return WallClock::Now();
}

int32_t TimeUtils::GetNowUnixTime()
{
    // Now is a local reading, and DateTime2Unix takes the offset off again, so the result is plain
    // Unix seconds.
    return DateTime2Unix(WallClock::Now());
}

int64_t TimeUtils::DataTimeToLong(DateTime value)
{
    // The kind matters here: a Utc value is used as it is, and other kinds are read as local time.
    return TruncSeconds(WallClock::ToUniversal(value).Ticks - DateTime::UnixEpochTicks);
}

DateTime TimeUtils::GetUnixDateTime(int64_t unixTime)
{
    const std::string text = fmt::format("{0}", unixTime);
    // The printed length picks the unit: 1700000000 has 10 characters and counts as seconds,
    // 1700000000000 has 13 and counts as milliseconds.
    const int64_t ticks = text.size() == 10 ? unixTime * kTps : unixTime * DateTime::TicksPerMillisecond;
    return DateTime{DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc};
}

int64_t TimeUtils::GetTimestamp(DateTime localReading)
{
    // The kind is overwritten, so even a value marked Utc is read as a local clock reading. This
    // is the difference from DataTimeToLong.
    const DateTime asLocal{localReading.Ticks, DateTimeKind::Local};
    return TruncSeconds(WallClock::ToUniversal(asLocal).Ticks - DateTime::UnixEpochTicks);
}

int32_t TimeUtils::DateTime2Unix(DateTime localReading)
{
    // The narrowing to 32 bits holds moments up to 2147483647 s, in January 2038.
    return static_cast<int32_t>(GetTimestamp(localReading));
}

DateTime TimeUtils::Unix2DateTime(std::string_view text, bool add)
{
    std::string digits(text);
    // Seven zeros turn seconds into ticks: 5 becomes 50000000, which is 5 s of 100 ns each.
    if (add) digits += "0000000";
    int64_t ticks = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), ticks);
    // The whole text must be consumed: 12x parses as 12 but leaves end before the x and is
    // rejected. A number too large for 64 bits sets ec.
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty())
    {
        Platform::Log::Error("Unix2DateTime: '{0}' is not a number", text);
        // Drops a partly parsed number, so that the result is the epoch.
        ticks = 0;
    }
    return WallClock::ToLocal(DateTime{DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc});
}

int64_t TimeUtils::ModifyTime(DateTime value, int timeZoneHour, bool getSeconds)
{
    if (timeZoneHour < 0 || timeZoneHour > 23)
    {
        Platform::Log::Error("ModifyTime: hour {0} is outside 0 to 23", timeZoneHour);
        return 0;
    }
    // The hour moves the starting point within 1970-01-01: with hour 8, a reading of 09:00 that
    // day gives 3600 s. The kind of value is not looked at.
    const int64_t diff = value.Ticks - DateTime::FromParts(1970, 1, 1, timeZoneHour).Ticks;
    return getSeconds ? diff / kTps : diff / DateTime::TicksPerMillisecond;
}

int64_t TimeUtils::ComparisonTime(DateTime a, DateTime b)
{
    return a.Ticks - b.Ticks;
}

double TimeUtils::GetDateDiff(std::string_view unit, DateTime start, DateTime end)
{
    std::string lower(unit);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const double ticks = static_cast<double>(end.Ticks - start.Ticks);
    const double days = ticks / static_cast<double>(DateTime::TicksPerDay);
    // A year is a flat 365 days and a month a twelfth of it: 73 days are 0.2 years or 2.4 months.
    // An end before the start gives a negative result, and an unknown unit gives 0.
    if (lower == "year") return days / 365.0;
    if (lower == "month") return days / 365.0 * 12.0;
    if (lower == "day") return days;
    if (lower == "hour") return ticks / static_cast<double>(DateTime::TicksPerHour);
    if (lower == "minute") return ticks / static_cast<double>(DateTime::TicksPerMinute);
    if (lower == "second") return ticks / static_cast<double>(kTps);
    return 0.0;
}

int64_t TimeUtils::NowTimeToNextZeroTime(DateTime time)
{
    // Aims at the midnight that ends the day of time, which need not be today; once that midnight
    // has passed the result is negative.
    return TruncSeconds(time.Date().AddDays(1).Ticks - WallClock::Now().Ticks);
}

int64_t TimeUtils::NowTimeToNextZeroTime(DateTime time, DateTime beginTime)
{
    // Only the clock part of beginTime counts: a time on 5 March with a beginTime of 06:30 aims at
    // 6 March 06:30.
    const int64_t target = time.Date().AddDays(1).Ticks + beginTime.TimeOfDayTicks();
    return TruncSeconds(target - WallClock::Now().Ticks);
}

int64_t TimeUtils::NowTimeToNextUtcZeroTime(DateTime beginTime, DateTime time)
{
    const int64_t target = time.Date().AddDays(1).Ticks + beginTime.TimeOfDayTicks();
    // The target is compared with UTC now, so both arguments are taken as UTC readings, with no
    // conversion.
    return TruncSeconds(target - WallClock::UtcNow().Ticks);
}

int64_t TimeUtils::GetDayRemainingTime()
{
    const DateTime now = WallClock::Now();
    return TruncSeconds(std::llabs(now.Date().AddDays(1).Ticks - now.Ticks));
}

int64_t TimeUtils::GetTodaySeconds(int offsetDays)
{
    // The day is shifted on the local calendar before conversion, so the offset in force on that
    // day applies, even when a change of summer time lies between.
    return GetTimestamp(LocalToday().AddDays(offsetDays));
}

DateTime TimeUtils::GetWeekFirstDay()
{
    return WeekFirstDay();
}
DateTime TimeUtils::GetWeekLastDay()
{
    return WeekFirstDay().AddDays(6);
}
DateTime TimeUtils::GetNextWeekMonDay()
{
    return WeekFirstDay().AddDays(7);
}
int64_t TimeUtils::GetMonDaySeconds()
{
    return GetTimestamp(WeekFirstDay());
}

int TimeUtils::GetCurrentDayOfWeek()
{
    const int dow = WallClock::Now().DayOfWeek();
    return dow == 0 ? 7 : dow;
}

DateTime TimeUtils::GetCurrentMonday()
{
    // Arrives at the same Monday as GetWeekFirstDay through the 1 to 7 numbering: Sunday, 7, goes
    // back six days.
    return LocalToday().AddDays(-(GetCurrentDayOfWeek() - 1));
}
DateTime TimeUtils::GetCurrentSunday()
{
    return GetCurrentMonday().AddDays(6);
}

bool TimeUtils::IsToDay(int64_t unixSeconds)
{
    const DateTime then = UtcFromUnixSeconds(unixSeconds);
    const DateTime now = WallClock::UtcNow();
    // Both sides are UTC dates, so the day changes at 00:00 UTC whatever the local zone.
    return then.Date().Ticks == now.Date().Ticks;
}

bool TimeUtils::IsUtcToDay(int64_t unixSeconds)
{
    return IsToDay(unixSeconds);
}

bool TimeUtils::isToday(DateTime value)
{
    // Compares the date texts of the two readings as they stand. The value is not converted, so it
    // should already be a local reading.
    return GetDateFirst(value, 0) == GetDateFirst(WallClock::Now(), 0);
}

bool TimeUtils::isToday(std::string_view text, bool add)
{
    return isToday(Unix2DateTime(text, add));
}

std::string TimeUtils::TwoChar(int64_t value)
{
    return Pad2(value);
}

std::string TimeUtils::GetDateFirst(DateTime value, int style)
{
    // Style 1 separates with dots; other styles fall back to dashes.
    const char* sep = style == 1 ? "." : "-";
    return fmt::format("{0}{1}{2}{1}{3}", value.Year(), sep, Pad2(value.Month()), Pad2(value.Day()));
}

std::string TimeUtils::GetDateLast(DateTime value)
{
    return fmt::format("{0}:{1}:{2}", Pad2(value.Hour()), Pad2(value.Minute()), Pad2(value.Second()));
}

std::string TimeUtils::SecondFormatHhMmSs(int64_t s)
{
    // Hours do not wrap into days: 90061 s gives 25:01:01.
    return fmt::format("{0}:{1}:{2}", Pad2(s / 3600), Pad2(s % 3600 / 60), Pad2(s % 60));
}

std::string TimeUtils::SecondFormatHhMmSs2(int64_t s)
{
    return fmt::format("{0}h {1}m {2}s", Pad2(s / 3600), Pad2(s % 3600 / 60), Pad2(s % 60));
}

std::string TimeUtils::SecondFormatMmSs(int64_t s)
{
    // Minutes do not wrap into hours: 3725 s gives 62:05.
    return fmt::format("{0}:{1}", Pad2(s / 60), Pad2(s % 60));
}

std::string TimeUtils::SecondFormatDdHhMm(int64_t s)
{
    // The last field is minutes and leftover seconds are dropped: 93784 s gives 01:02:03.
    return fmt::format("{0}:{1}:{2}", Pad2(s / 86400), Pad2(s % 86400 / 3600), Pad2(s % 3600 / 60));
}

std::string TimeUtils::SecondFormatDdHhMmSs(int64_t s)
{
    return fmt::format("{0}d {1}h {2}m {3}s", Pad2(s / 86400), Pad2(s % 86400 / 3600), Pad2(s % 3600 / 60),
                       Pad2(s % 60));
}

std::string TimeUtils::FormatDateSlash(DateTime v)
{
    return fmt::format("{0:04}/{1}/{2}", v.Year(), Pad2(v.Month()), Pad2(v.Day()));
}

std::string TimeUtils::FormatDateTimeDash(DateTime v)
{
    return fmt::format("{0:04}-{1}-{2} {3}:{4}:{5}", v.Year(), Pad2(v.Month()), Pad2(v.Day()), Pad2(v.Hour()),
                       Pad2(v.Minute()), Pad2(v.Second()));
}

} // namespace Orvik
