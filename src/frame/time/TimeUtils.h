#pragma once
// Older time helpers: current Unix time, day and week boundaries, same-day tests,
// date texts and countdown texts. Local conversions use the zone offset in force at
// the date in question.

#include "frame/time/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvik
{

class TimeUtils
{
public:
    // Current time.
    static int64_t GetCurrentTimeUnix();       // Unix ms
    static int64_t GetCurrentTimeSeconds();    // Unix s
    static int64_t GetCurrentUtcTimeSeconds(); // local wall clock read as if it were UTC
    static int32_t GetUTC0TimeStamp();
    static DateTime GetNowDateTime();
    static int32_t GetNowUnixTime();

    // Conversions.
    static int64_t DataTimeToLong(DateTime value); // Unix seconds
    // 10 decimal digits: seconds; any other length: milliseconds.
    static DateTime GetUnixDateTime(int64_t unixTime);
    static int64_t GetTimestamp(DateTime localReading);
    static int32_t DateTime2Unix(DateTime localReading);
    // Ticks of 100 ns since the epoch as text (seconds when add is true). Bad text: error, epoch.
    static DateTime Unix2DateTime(std::string_view text, bool add);
    // Hour outside 0..23: error, 0.
    static int64_t ModifyTime(DateTime value, int timeZoneHour, bool getSeconds);
    static int64_t ComparisonTime(DateTime a, DateTime b);
    static double GetDateDiff(std::string_view unit, DateTime start, DateTime end);

    // Day and week boundaries (local).
    static int64_t NowTimeToNextZeroTime(DateTime time);
    static int64_t NowTimeToNextZeroTime(DateTime time, DateTime beginTime);
    static int64_t NowTimeToNextUtcZeroTime(DateTime beginTime, DateTime time);
    static int64_t GetDayRemainingTime();
    static int64_t GetTodaySeconds(int offsetDays = 0);
    static DateTime GetWeekFirstDay();
    static DateTime GetWeekLastDay();
    static DateTime GetNextWeekMonDay();
    static int64_t GetMonDaySeconds();
    static int GetCurrentDayOfWeek(); // 1 Monday .. 7 Sunday
    static DateTime GetCurrentMonday();
    static DateTime GetCurrentSunday();

    // Same-day tests. The UTC forms compare year, month and day.
    static bool IsToDay(int64_t unixSeconds);
    static bool IsUtcToDay(int64_t unixSeconds);
    static bool isToday(DateTime value);
    static bool isToday(std::string_view text, bool add);

    // Texts.
    static std::string TwoChar(int64_t value);
    static std::string GetDateFirst(DateTime value, int style = 0);
    static std::string GetDateLast(DateTime value);
    static std::string SecondFormatHhMmSs(int64_t seconds);
    static std::string SecondFormatHhMmSs2(int64_t seconds);
    static std::string SecondFormatMmSs(int64_t seconds);
    static std::string SecondFormatDdHhMm(int64_t seconds);
    static std::string SecondFormatDdHhMmSs(int64_t seconds);

    // "yyyy/MM/dd" and "yyyy-MM-dd HH:mm:ss" of a date-time, as the analytics markers use.
    static std::string FormatDateSlash(DateTime value);
    static std::string FormatDateTimeDash(DateTime value);
};

} // namespace Orvik
