// The desktop's analytics stand-in joins the super, dynamic and event properties of each
// event; the dynamic ones are asked for at every event.
#include "frame/analytics/IAnalyticsSdk.h"

#include <gtest/gtest.h>
#include <string>

TEST(LocalAnalyticsSdkTest, EachEventCarriesTheDynamicPropertiesOfItsMoment)
{
    Orvik::LocalAnalyticsSdk sdk;
    int coins = 10;
    sdk.SetSuperProperties({{"gameid", "286"}});
    // Several keys with long values: a provider's answer is walked after it is made.
    sdk.SetDynamicSuperProperties(
        [&coins]
        {
            return Orvik::AnalyticsProperties{{"g_common_coin", coins},
                                              {"g_common_taskIdList", std::string(200, 'x')},
                                              {"g_event_upload_time", "2026-12-28 12:00:00"}};
        });
    sdk.Track("first", {{"a", 1}});
    coins = 25;
    sdk.Track("second", {{"g_common_coin", 99}});
    ASSERT_EQ(sdk.events.size(), 2u);
    EXPECT_EQ(sdk.events[0].properties["g_common_coin"], 10);
    EXPECT_EQ(sdk.events[0].properties["gameid"], "286");
    EXPECT_EQ(sdk.events[0].properties["g_common_taskIdList"], std::string(200, 'x'));
    EXPECT_EQ(sdk.events[0].properties["a"], 1);
    EXPECT_EQ(sdk.events[1].properties["g_common_coin"], 99) << "the event's own value wins";
}
