#include "app/LiveOpsComposition.h"

#include "localserver/TableServerWorld.h"

#include <gtest/gtest.h>

namespace
{
TEST(LiveOpsOptionsTest, ClockTextsGiveTheUtcMomentAndTheZone)
{
    const int64_t base = *Orvik::LocalServer::ParseUtcDateTimeMs("2024-03-04 10:00:00");
    struct Case
    {
        const char* text;
        bool ok;
        int64_t utcMs;
        int32_t offset;
    };
    const Case cases[] = {
        {"2024-03-04T10:00:00+08:00", true, base - 8 * 3600000LL, 8 * 3600},
        {"2024-03-04T10:00:00-05:30", true, base + 5 * 3600000LL + 30 * 60000LL, -(5 * 3600 + 30 * 60)},
        {"2024-03-04T10:00:00Z", true, base, 0},
        {"2024-03-04 10:00:00+08:00", false, 0, 0},
        {"2024-03-04T10:00:00", false, 0, 0},
        {"2024-03-04T10:00:00+8:00", false, 0, 0},
        {"2024-13-04T10:00:00Z", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases)
    {
        int64_t utc = 0;
        int32_t offset = 0;
        EXPECT_EQ(Orvik::App::ParseClockText(c.text, utc, offset), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(utc, c.utcMs) << c.text;
        EXPECT_EQ(offset, c.offset) << c.text;
    }
}

TEST(LiveOpsOptionsTest, OptionsAndTheirErrors)
{
    const std::vector<std::string> args = {"--clock", "2024-03-04T10:00:00Z", "--events", "--clock", "soon", "--other"};
    Orvik::App::LiveOpsOptions options;
    std::string error;
    size_t i = 0;
    EXPECT_TRUE(Orvik::App::ParseLiveOpsOption(args, i, options, error));
    EXPECT_EQ(i, 1u);
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(options.clockUtcMs.has_value());
    i = 2;
    EXPECT_TRUE(Orvik::App::ParseLiveOpsOption(args, i, options, error));
    EXPECT_TRUE(options.events);
    i = 3;
    EXPECT_TRUE(Orvik::App::ParseLiveOpsOption(args, i, options, error));
    EXPECT_FALSE(error.empty());
    i = 5;
    error.clear();
    EXPECT_FALSE(Orvik::App::ParseLiveOpsOption(args, i, options, error));
    EXPECT_TRUE(error.empty());
}
} // namespace
