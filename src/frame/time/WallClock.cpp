/*
 * Supplies UTC time, local time and zone offsets from a pair of replaceable functions. Readers go
 * through Current, which copies the pair under the mutex and lets go of the lock before either
 * function runs. Local time is UTC plus the offset; the way back has to find the offset first,
 * which LocalOffsetTicksAtLocal does by approximation.
 */
#include "frame/time/WallClock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace Orvik
{
namespace
{
int64_t SystemUtcNowTicks()
{
    using namespace std::chrono;
    const auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // One microsecond is 10 ticks.
    return DateTime::UnixEpochTicks + since * 10;
}

int64_t SystemOffsetAtUtc(int64_t utcTicks)
{
    const int64_t unixSeconds = (utcTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // A failed conversion counts as offset 0, so local time then equals UTC.
    if (localtime_r(&t, &local) == nullptr) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
}

std::mutex g_Mutex;
WallClock::Source g_Source{SystemUtcNowTicks, SystemOffsetAtUtc};

WallClock::Source Current()
{
    std::lock_guard lock(g_Mutex);
    return g_Source;
}
} // namespace

DateTime WallClock::UtcNow()
{
    return DateTime{Current().utcNowTicks(), DateTimeKind::Utc};
}

DateTime WallClock::Now()
{
    // One copy serves both calls, so the moment and its offset come from the same source even if
    // another thread swaps it in between.
    const auto source = Current();
    const int64_t utc = source.utcNowTicks();
    return DateTime{utc + source.localOffsetAtUtc(utc), DateTimeKind::Local};
}

int64_t WallClock::UnixMillisecondsNow()
{
    return (Current().utcNowTicks() - DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond;
}

int64_t WallClock::LocalOffsetTicksAtUtc(int64_t utcTicks)
{
    return Current().localOffsetAtUtc(utcTicks);
}

int64_t WallClock::LocalOffsetTicksAtLocal(int64_t localTicks)
{
    const auto source = Current();
    // Two rounds settle the offset on either side of a change of summer time.
    int64_t offset = source.localOffsetAtUtc(localTicks);
    // The first lookup treats the local reading as UTC, the second uses the corrected moment. For
    // local 12:00 at two hours ahead, the lookups are at 12:00 and then 10:00 UTC.
    offset = source.localOffsetAtUtc(localTicks - offset);
    return offset;
}

DateTime WallClock::ToUniversal(DateTime value)
{
    if (value.Kind == DateTimeKind::Utc) return value;
    return DateTime{value.Ticks - LocalOffsetTicksAtLocal(value.Ticks), DateTimeKind::Utc};
}

DateTime WallClock::ToLocal(DateTime value)
{
    if (value.Kind == DateTimeKind::Local) return value;
    // Kinds other than Local are read as UTC here, so an Unspecified value gets the offset added,
    // whereas ToUniversal takes it off.
    return DateTime{value.Ticks + LocalOffsetTicksAtUtc(value.Ticks), DateTimeKind::Local};
}

void WallClock::SetSource(Source source)
{
    std::lock_guard lock(g_Mutex);
    g_Source = std::move(source);
}

void WallClock::ResetSource()
{
    SetSource(Source{SystemUtcNowTicks, SystemOffsetAtUtc});
}

void WallClock::SetFixed(DateTime utcNow, int64_t offsetSeconds)
{
    const int64_t ticks = utcNow.Ticks;
    const int64_t offset = offsetSeconds * DateTime::TicksPerSecond;
    // The lambdas hold plain copies of the numbers, so time stands still until the next SetSource,
    // SetFixed or ResetSource.
    SetSource(Source{[ticks] { return ticks; }, [offset](int64_t) { return offset; }});
}

} // namespace Orvik
