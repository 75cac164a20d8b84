/*
 * Converts between calendar dates and tick counts with integer arithmetic alone. Both directions
 * count years from 1 March, so a leap day comes last in the counted year and needs no special
 * case. FromParts goes from date to day number to ticks; Year, Month and Day each divide Ticks
 * back into days and run the whole reverse conversion.
 */
#include "frame/time/DateTime.h"

namespace Orvik
{
namespace
{
// Days since 0001-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d)
{
    // January and February belong to the year that began the March before, so 1970-01-01 is
    // counted in year 1969.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The month index runs from 0 for March to 11 for February. For 1 January it is 10, giving
    // (1530 + 2) / 5 + 1 - 1 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysFrom0000_03_01 = era * 146097 + static_cast<int64_t>(doe);
    // 0000-03-01 is 306 days before 0001-01-01.
    return daysFrom0000_03_01 - 306;
}

struct Civil
{
    int year;
    int month;
    int day;
};

Civil CivilFromDays(int64_t days)
{
    int64_t z = days + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out leap days before dividing. On the last day of an era this is
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would come to 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return Civil{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}
} // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind)
{
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // The parts are summed with no range check, so hour 24 lands on midnight of the next day.
    const int64_t ticks = days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond +
                          millisecond * TicksPerMillisecond;
    return DateTime{ticks, kind};
}

int DateTime::Year() const
{
    return CivilFromDays(Ticks / TicksPerDay).year;
}
int DateTime::Month() const
{
    return CivilFromDays(Ticks / TicksPerDay).month;
}
int DateTime::Day() const
{
    return CivilFromDays(Ticks / TicksPerDay).day;
}

} // namespace Orvik
