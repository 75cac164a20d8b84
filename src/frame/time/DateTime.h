/*
 * Stores a date-time as one signed tick count plus a kind tag, and derives the clock fields and
 * weekday from that count by division and remainder. Year, month and day need the day-number
 * conversion, which is defined out of line. Date and the Add methods leave the object unchanged
 * and return a new value with the same kind. Values are built without a range check; a caller that
 * needs one asks IsValidTicks first.
 */
#pragma once
// A calendar date and clock time in 100-nanosecond ticks since 0001-01-01, with a kind.
// The difference of two date-times is the difference of their clock readings; kinds
// are not looked at. Conversions between kinds go through WallClock.

#include <cstdint>

namespace Orvik
{

enum class DateTimeKind : int32_t
{
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

struct DateTime
{
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
    // 0001-01-01 to 1970-01-01.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    int64_t Ticks = 0;
    DateTimeKind Kind = DateTimeKind::Unspecified;

    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind) { return DateTime{ticks, kind}; }
    static bool IsValidTicks(int64_t ticks) { return ticks >= 0 && ticks <= MaxTicks; }

    int Year() const;
    int Month() const;
    int Day() const;
    // The clock fields count on Ticks being 0 or more: division rounds toward zero, so one hour
    // before 0001-01-01 would read as hour -1.
    int Hour() const { return static_cast<int>((Ticks / TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((Ticks / TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((Ticks / TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((Ticks / TicksPerMillisecond) % 1000); }
    // 0 Sunday .. 6 Saturday.
    int DayOfWeek() const { return static_cast<int>((Ticks / TicksPerDay + 1) % 7); }
    int64_t TimeOfDayTicks() const { return Ticks % TicksPerDay; }

    // Taking off the remainder of the day leaves midnight of the same date.
    DateTime Date() const { return DateTime{Ticks - Ticks % TicksPerDay, Kind}; }
    DateTime AddTicks(int64_t ticks) const { return DateTime{Ticks + ticks, Kind}; }
    // A day is a fixed 24 hours of clock reading here; changes of summer time play no part.
    DateTime AddDays(int64_t days) const { return AddTicks(days * TicksPerDay); }
    DateTime AddSeconds(int64_t seconds) const { return AddTicks(seconds * TicksPerSecond); }

    // Kind is left out, so 12:00 Utc equals 12:00 Local. Convert both to one kind before comparing
    // moments.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.Ticks == b.Ticks; }
};

} // namespace Orvik
