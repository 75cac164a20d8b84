/*
 * Checks how key=value text is split into lines and settings.
 */
#include "shop/ads/OrvikConfigManager.h"

#include <gtest/gtest.h>

namespace
{
using OrvikSDK::Runtime::Config::OrvikConfigManager;

TEST(OrvikConfigManagerTest, ReadsKeysAcrossLineEndsAndKeepsEqualsInValues)
{
    // The text mixes all three line ends. "noequals", "=nokey" and the unknown "other" are passed
    // over without stopping the lines after them, and "unity" is set to empty before it gets u2.
    const auto c = OrvikConfigManager::Parse("bugly=b1\r\nunity=\n\nironsource=a==\rthinkingdata_appid=t\n"
                                             "vungle_appid=x\nnoequals\n=nokey\nother=1\nsdkVersion=1\nunity=u2");
    EXPECT_EQ(c.BuglyId, "b1");
    EXPECT_EQ(c.IronSource, "a=="); // split at the first "=" only
    EXPECT_EQ(c.ThinkingData_AppId, "t");
    EXPECT_EQ(c.SDK_Version, "1");
    EXPECT_EQ(c.Unity, "u2"); // a later line wins
    EXPECT_TRUE(c.ThinkingData_Server.empty());
}

TEST(OrvikConfigManagerTest, AnEmptyValueSetsTheEmptyText)
{
    EXPECT_EQ(OrvikConfigManager::Parse("bugly=x\nbugly=").BuglyId, "");
}
} // namespace
