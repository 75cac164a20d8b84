#include "AdsFixture.h"
#include "shop/ads/OrvikAdsStrategyConfig.h"

namespace
{
using namespace OrvikSDK::Runtime::Ad;

OrvikAdsStrategyData_V2::Adver Entry(int32_t day, int32_t hour)
{
    OrvikAdsStrategyData_V2::Adver a;
    a.adverType = 1;
    a.showDay = day;
    a.showHour = hour;
    a.flow.emplace();
    return a;
}

class ShowLimitTest : public Testing::AdsFixture
{
};

// Each case: limits, then a list of (seconds after the start, expected limited before the show).
struct LimitCase
{
    const char* name;
    int32_t day;
    int32_t hour;
    std::vector<std::pair<int64_t, bool>> checks;
};

TEST_F(ShowLimitTest, CountsAcrossUtcDaysAndHours)
{
    const int64_t start = now + 22 * 3600; // 22:00 UTC
    const std::vector<LimitCase> cases = {
        // Three a day: the fourth the same day is refused, the first after midnight passes.
        {.name = "daily",
         .day = 3,
         .hour = 0,
         .checks = {{0, false}, {60, false}, {120, false}, {180, true}, {2 * 3600 + 1, false}}},
        // One an hour: the second in the hour is refused, the next hour allows one.
        {.name = "hourly",
         .day = 0,
         .hour = 1,
         .checks = {{0, false}, {600, true}, {3599, true}, {3600, false}, {3700, true}}},
        // Zero never limits.
        {.name = "none", .day = 0, .hour = 0, .checks = {{0, false}, {1, false}, {2, false}, {3, false}, {4, false}}},
    };
    for (const LimitCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Settings->RemoveAllSettings();
        now = start;
        OrvikAdsStrategyConfig config;
        config.Init(Entry(c.day, c.hour));
        config.InitPlayLimit();
        for (const auto& [at, limited] : c.checks)
        {
            now = start + at;
            EXPECT_EQ(config.IsPlayLimited(), limited) << "at +" << at;
            if (!config.IsPlayLimited()) config.IncreasePlay();
        }
    }
}

TEST_F(ShowLimitTest, PeriodTextsAreUtc)
{
    now = 1'767'312'000 + 5 * 3600 + 42 * 60; // 2026-01-02 05:42 UTC
    EXPECT_EQ(OrvikAdsStrategyConfig::GetDayString(), "2026-01-02 +00:00");
    EXPECT_EQ(OrvikAdsStrategyConfig::GetHourString(), "2026-01-02 05:00:00 +00:00");
    OrvikAdsShowLimit limit;
    limit.Init("1_Day", "x", 2);
    EXPECT_EQ(limit.GetLimitTimeKey(), "ShowLimit_1_Day_time");
    EXPECT_EQ(limit.GetLimitCountKey(), "ShowLimit_1_Day_count");
}
} // namespace
