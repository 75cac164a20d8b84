#pragma once
// The ad layer's wall clock (Unix seconds) and the period texts of the show limits and
// the daily counters; tests step it by hand.

#include <cstdint>
#include <functional>
#include <string>

namespace OrvikSDK::Runtime::Ad
{
class OrvikAdsClock
{
public:
    static int64_t NowSeconds();
    // A source for tests; an empty one goes back to the system clock.
    static void SetSource(std::function<int64_t()> source);
    static bool HasSource();
    static std::string UtcDay(int64_t seconds);                         // "yyyy-MM-dd +00:00"
    static std::string UtcHour(int64_t seconds);                        // "yyyy-MM-dd HH:00:00 +00:00"
    static std::string LocalDate(int64_t seconds, const char* pattern); // strftime pattern
};
} // namespace OrvikSDK::Runtime::Ad
