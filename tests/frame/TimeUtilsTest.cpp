/*
 * Checks the date helpers against a wall clock that the tests fix at a chosen UTC instant and zone
 * offset, so results do not depend on the machine. The cases cover conversion between dates and
 * Unix time, day and week boundaries, countdown and date texts, and the choice of offset for local
 * dates. Much depends on a date's kind: UTC values convert as they are, while unspecified ones are
 * taken as local.
 */
#include "frame/time/TimeUtils.h"

#include "frame/time/DateTimHelper.h"
#include "frame/time/WallClock.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
// In seconds, the unit in which SetFixed takes its offset.
constexpr int64_t kHour = 3600;

class TimeUtilsTest : public ::testing::Test
{
protected:
    // The clock source is shared by the whole process, so it is put back after each test.
    void TearDown() override { WallClock::ResetSource(); }
    // Marks the date as UTC. Tests that call FromParts without a kind do so to get an unspecified
    // date.
    static DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
    {
        return DateTime::FromParts(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
    }
};

TEST_F(TimeUtilsTest, ToDateTimeOfZeroOnUtcPlus8AndBack)
{
    // At +8 h the epoch falls at 08:00 local on 1 January 1970, and converting that back must
    // remove the offset again.
    WallClock::SetFixed(Utc(2024, 5, 1), 8 * kHour);
    const DateTime local = DateTimHelper::ToDateTime(0);
    EXPECT_EQ(local.Kind, DateTimeKind::Local);
    EXPECT_EQ(local.Year(), 1970);
    EXPECT_EQ(local.Hour(), 8);
    EXPECT_EQ(DateTimHelper::DateTimeToLong(local), 0);
}

TEST_F(TimeUtilsTest, DateTimeToLongByKind)
{
    WallClock::SetFixed(Utc(2024, 5, 1), 8 * kHour);
    EXPECT_EQ(DateTimHelper::DateTimeToLong(Utc(2024, 1, 1)), 1704067200000);
    // Read as local time at +8 h, the same calendar date lies 28,800,000 ms earlier than the UTC
    // one.
    const DateTime unspecified = DateTime::FromParts(2024, 1, 1);
    EXPECT_EQ(DateTimHelper::DateTimeToLong(unspecified), 1704038400000);
}

TEST_F(TimeUtilsTest, DateTimeToLongSecondOfDefaultIsNow)
{
    WallClock::SetFixed(Utc(2024, 1, 1, 0, 0, 5), 3 * kHour);
    // A default date stands for the current time: 1704067200 is midnight, plus the clock's five
    // seconds. The 3 h offset must not show in the result.
    EXPECT_EQ(DateTimHelper::DateTimeToLongSecond(DateTime{}), 1704067205);
}

TEST_F(TimeUtilsTest, NowToEndSecondFloors)
{
    const DateTime now = Utc(2024, 1, 1, 12);
    WallClock::SetFixed(now, 0);
    // 90.5 s left gives 90, and half a second past the end gives -1. Truncating toward zero would
    // give 0 there and hide that the end has passed.
    EXPECT_EQ(DateTimHelper::NowToEndSecond(now.AddTicks(905 * DateTime::TicksPerSecond / 10)), 90);
    EXPECT_EQ(DateTimHelper::NowToEndSecond(now.AddTicks(-DateTime::TicksPerSecond / 2)), -1);
    EXPECT_EQ(DateTimHelper::NowToEndSecond(now.AddSeconds(10), now), 10);
}

TEST_F(TimeUtilsTest, NowInSectionExcludesTheStart)
{
    const DateTime now = Utc(2024, 1, 1, 12);
    WallClock::SetFixed(now, 0);
    EXPECT_FALSE(DateTimHelper::NowInSection(now, now.AddSeconds(60)));
    EXPECT_TRUE(DateTimHelper::NowInSection(now.AddSeconds(-1), now.AddSeconds(60)));
    // The end is left out too, so the section holds only strictly between its two dates.
    EXPECT_FALSE(DateTimHelper::NowInSection(now.AddSeconds(-60), now));
}

TEST_F(TimeUtilsTest, GetUnixDateTimeTellsSecondsByLength)
{
    // Ten digits are read as seconds and thirteen as milliseconds, so both values name the same
    // instant.
    const DateTime fromSeconds = TimeUtils::GetUnixDateTime(1700000000);
    const DateTime fromMs = TimeUtils::GetUnixDateTime(1700000000000);
    EXPECT_EQ(fromSeconds.Ticks, fromMs.Ticks);
    EXPECT_EQ(fromSeconds.Kind, DateTimeKind::Utc);
    EXPECT_EQ(TimeUtils::DataTimeToLong(fromSeconds), 1700000000);
}

TEST_F(TimeUtilsTest, IsUtcToDayComparesTheWholeDate)
{
    const DateTime now = Utc(2024, 3, 15, 10);
    WallClock::SetFixed(now, 0);
    const int64_t nowSeconds = TimeUtils::DataTimeToLong(now);
    // Five hours back is 05:00 on the same day.
    EXPECT_TRUE(TimeUtils::IsUtcToDay(nowSeconds - 5 * kHour));
    // Same day of the month, one month earlier: another day.
    EXPECT_FALSE(TimeUtils::IsUtcToDay(TimeUtils::DataTimeToLong(Utc(2024, 2, 15, 10))));
    EXPECT_FALSE(TimeUtils::IsToDay(nowSeconds + 24 * kHour));
}

TEST_F(TimeUtilsTest, WeekBoundariesOnASunday)
{
    // 2024-03-17 is a Sunday.
    WallClock::SetFixed(Utc(2024, 3, 17, 12), 0);
    // Sunday counts as day 7 of the week that began on Monday, not as day 0 of the next. Counting
    // it as 0 would move the week's first and last day on by a week.
    EXPECT_EQ(TimeUtils::GetCurrentDayOfWeek(), 7);
    EXPECT_EQ(TimeUtils::GetDateFirst(TimeUtils::GetWeekFirstDay()), "2024-03-11");
    EXPECT_EQ(TimeUtils::GetDateFirst(TimeUtils::GetWeekLastDay()), "2024-03-17");
    EXPECT_EQ(TimeUtils::GetDateFirst(TimeUtils::GetNextWeekMonDay()), "2024-03-18");
    EXPECT_EQ(TimeUtils::GetDateFirst(TimeUtils::GetCurrentMonday()), "2024-03-11");
    EXPECT_EQ(TimeUtils::GetDateFirst(TimeUtils::GetCurrentSunday()), "2024-03-17");
}

TEST_F(TimeUtilsTest, NextWeekMondayOnAMondayIsSevenDaysAhead)
{
    WallClock::SetFixed(Utc(2024, 3, 11, 1), 0);
    EXPECT_EQ(TimeUtils::GetCurrentDayOfWeek(), 1);
    // On a Monday the answer must be the following one, the 18th, not the current day.
    EXPECT_EQ(TimeUtils::GetDateFirst(TimeUtils::GetNextWeekMonDay()), "2024-03-18");
}

TEST_F(TimeUtilsTest, CountdownTexts)
{
    // Pairs a formatter with its input, so one loop can check them all; the seconds are printed
    // when a case fails.
    struct Case
    {
        std::string (*format)(int64_t);
        int64_t seconds;
        const char* expected;
    };
    // 3725 is 1 h, 2 min and 5 s; 90061 is one of each unit. The largest unit does not wrap: 90000
    // s stay 25 hours and 3600 s stay 60 minutes. SecondFormatDdHhMm drops the leftover seconds.
    const Case cases[] = {
        {.format = &TimeUtils::SecondFormatHhMmSs, .seconds = 3725, .expected = "01:02:05"},
        {.format = &TimeUtils::SecondFormatHhMmSs, .seconds = 90000, .expected = "25:00:00"},
        {.format = &TimeUtils::SecondFormatHhMmSs2, .seconds = 3725, .expected = "01h 02m 05s"},
        {.format = &TimeUtils::SecondFormatMmSs, .seconds = 125, .expected = "02:05"},
        {.format = &TimeUtils::SecondFormatMmSs, .seconds = 3600, .expected = "60:00"},
        {.format = &TimeUtils::SecondFormatDdHhMm, .seconds = 90061, .expected = "01:01:01"},
        {.format = &TimeUtils::SecondFormatDdHhMm, .seconds = 864000, .expected = "10:00:00"},
        {.format = &TimeUtils::SecondFormatDdHhMmSs, .seconds = 90061, .expected = "01d 01h 01m 01s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.format(c.seconds), c.expected) << c.seconds;
}

TEST_F(TimeUtilsTest, DateTexts)
{
    const DateTime d = DateTime::FromParts(2024, 5, 1, 7, 5, 9);
    // The second argument picks the separator: 0 for dashes, 1 for dots.
    EXPECT_EQ(TimeUtils::GetDateFirst(d, 0), "2024-05-01");
    EXPECT_EQ(TimeUtils::GetDateFirst(d, 1), "2024.05.01");
    EXPECT_EQ(TimeUtils::GetDateLast(d), "07:05:09");
    EXPECT_EQ(TimeUtils::TwoChar(7), "07");
    EXPECT_EQ(TimeUtils::TwoChar(12), "12");
    EXPECT_EQ(TimeUtils::FormatDateSlash(d), "2024/05/01");
    EXPECT_EQ(TimeUtils::FormatDateTimeDash(d), "2024-05-01 07:05:09");
}

TEST_F(TimeUtilsTest, GetDateDiffUnits)
{
    const DateTime a = DateTime::FromParts(2023, 1, 1);
    const DateTime b = a.AddDays(365);
    // Unit names match in any letter case, parts of a unit are kept (5400 s are 1.5 hours), and an
    // unknown unit such as "week" gives 0.
    EXPECT_DOUBLE_EQ(TimeUtils::GetDateDiff("Month", a, b), 12.0);
    EXPECT_DOUBLE_EQ(TimeUtils::GetDateDiff("year", a, b), 1.0);
    EXPECT_DOUBLE_EQ(TimeUtils::GetDateDiff("HOUR", a, a.AddSeconds(5400)), 1.5);
    EXPECT_DOUBLE_EQ(TimeUtils::GetDateDiff("week", a, b), 0.0);
}

TEST_F(TimeUtilsTest, LocalTimestampsUseTheOffsetOfTheirDate)
{
    // A zone that is +1 h in 1970 and +2 h from 2000 on: the date's own offset applies.
    const int64_t y2000 = DateTime::FromParts(2000, 1, 1).Ticks;
    // The source is a pair of functions: the current UTC ticks, and the offset in ticks for a
    // given UTC instant.
    WallClock::SetSource({[] { return DateTime::FromParts(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc).Ticks; },
                          [y2000](int64_t utc) { return (utc >= y2000 ? 2 : 1) * kHour * DateTime::TicksPerSecond; }});
    const DateTime localMidnight = DateTime::FromParts(2024, 6, 1);
    // Local midnight on 1 June at +2 h is 22:00 UTC the day before. Using the 1970 offset of +1 h
    // would give 23:00.
    EXPECT_EQ(TimeUtils::GetTimestamp(localMidnight),
              TimeUtils::DataTimeToLong(DateTime::FromParts(2024, 5, 31, 22, 0, 0, 0, DateTimeKind::Utc)));
    // The clock stands at 14:00 local on the same day, so today's start is that same midnight.
    EXPECT_EQ(TimeUtils::GetTodaySeconds(), TimeUtils::GetTimestamp(localMidnight));
}

TEST_F(TimeUtilsTest, Unix2DateTimeAndBadText)
{
    WallClock::SetFixed(Utc(2024, 1, 1), 0);
    EXPECT_EQ(TimeUtils::GetDateFirst(TimeUtils::Unix2DateTime("1704067200", true)), "2024-01-01");
    // Text that is not a number falls back to the epoch instead of failing.
    EXPECT_EQ(TimeUtils::Unix2DateTime("abc", true).Year(), 1970);
    EXPECT_TRUE(TimeUtils::isToday("1704067200", true));
}

TEST_F(TimeUtilsTest, ModifyTimeAndNextZero)
{
    const DateTime now = Utc(2024, 1, 1, 22);
    WallClock::SetFixed(now, 0);
    // The hours are taken off the date before it is converted: 2 January 08:00 less 8 h is one day
    // after the epoch, and 2 January less 24 h is the epoch itself.
    EXPECT_EQ(TimeUtils::ModifyTime(DateTime::FromParts(1970, 1, 2, 8), 8, true), 86400);
    EXPECT_EQ(TimeUtils::ModifyTime(DateTime::FromParts(1970, 1, 2), 24, true), 0);
    EXPECT_EQ(TimeUtils::GetDayRemainingTime(), 2 * kHour);
    EXPECT_EQ(TimeUtils::NowTimeToNextZeroTime(WallClock::Now()), 2 * kHour);
    // Only the time of day of the first argument counts. It moves the reset from midnight to
    // 05:00, so from 22:00 there are 2 h to midnight and 5 h more.
    EXPECT_EQ(TimeUtils::NowTimeToNextUtcZeroTime(DateTime::FromParts(1, 1, 1, 5), now), 7 * kHour);
}

} // namespace
} // namespace Orvik
