/*
 * Reads the time from a replaceable source, or from the system clock when none is set, and turns
 * Unix seconds into period texts. It also maps advertiser ids to their names.
 */
#include "shop/ads/OrvikAdsClock.h"

#include "shop/ads/OrvikAdsTypes.h"

#include <chrono>
#include <ctime>

namespace OrvikSDK::Runtime::Ad
{
namespace
{
// A function-local static exists from its first use, so static initialisation order doesn't
// matter.
std::function<int64_t()>& Source()
{
    static std::function<int64_t()> source;
    return source;
}

std::string Format(const std::tm& tm, const char* pattern)
{
    // strftime returns 0 when the text and its terminator don't fit in 64 bytes, and the result is
    // then empty.
    char buffer[64] = {};
    const size_t n = std::strftime(buffer, sizeof(buffer), pattern, &tm);
    return std::string(buffer, n);
}
} // namespace

std::string OrvikAdsData::GetAdvertiserName(int32_t id)
{
    switch (id)
    {
    case 1:
        return OrvikAdsConst::AdvertiserTypeAdMob;
    case 2:
        return OrvikAdsConst::AdvertiserTypeFacebook;
    case 3:
        return OrvikAdsConst::AdvertiserTypeUnity;
    default:
        return "";
    }
}

int64_t OrvikAdsClock::NowSeconds()
{
    if (Source()) return Source()();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void OrvikAdsClock::SetSource(std::function<int64_t()> source)
{
    Source() = std::move(source);
}

bool OrvikAdsClock::HasSource()
{
    return static_cast<bool>(Source());
}

std::string OrvikAdsClock::UtcDay(int64_t seconds)
{
    std::tm tm{};
    const std::time_t t = static_cast<std::time_t>(seconds);
    gmtime_r(&t, &tm);
    return Format(tm, "%Y-%m-%d +00:00");
}

std::string OrvikAdsClock::UtcHour(int64_t seconds)
{
    std::tm tm{};
    const std::time_t t = static_cast<std::time_t>(seconds);
    gmtime_r(&t, &tm);
    // Minutes and seconds are literal zeros, so all times within an hour give one text: 3661
    // becomes "1970-01-01 01:00:00 +00:00".
    return Format(tm, "%Y-%m-%d %H:00:00 +00:00");
}

std::string OrvikAdsClock::LocalDate(int64_t seconds, const char* pattern)
{
    std::tm tm{};
    const std::time_t t = static_cast<std::time_t>(seconds);
    localtime_r(&t, &tm);
    return Format(tm, pattern);
}
} // namespace OrvikSDK::Runtime::Ad
