/*
 * Tests how the SDKHelper singleton turns static Java calls into optional C++ values, with a
 * scripted FakeJavaBridge standing in for Java. Each test scripts answers or failures in the
 * bridge, asks the helper, then checks the returned value and, for the texts, how many calls
 * reached the bridge. A text is kept after its first non-null answer, while the version code is
 * asked for again on each call.
 */
#include "player/sdk/SDKHelper.h"

#include "SdkTestSupport.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using Channels::Bridge::JavaValue;
using Orvik::SDKHelper;

namespace
{
class SDKHelperTest : public ::testing::Test
{
protected:
    void SetUp() override { SDKHelper::Instance().SetBridge(&bridge); }
    // The singleton is given a pointer to this fixture's bridge, so it is destroyed first; this
    // also keeps a stored text from reaching the next test.
    void TearDown() override { SDKHelper::DestroyInstance(); }
    Testing::LogCapture log;
    Testing::FakeJavaBridge bridge;
};
} // namespace

TEST_F(SDKHelperTest, TextFactsAreAskedAgainUntilJavaAnswersThenKept)
{
    struct Case
    {
        const char* method;
        std::function<std::optional<std::string>()> ask;
    };
    const Case cases[] = {
        {"getChipset", [] { return SDKHelper::Instance().GetChipsetName(); }},
        {"getCurrentLanguage", [] { return SDKHelper::Instance().GetSystemLanguage(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.method);
        bridge.calls.clear();
        EXPECT_EQ(c.ask(), std::nullopt); // null
        EXPECT_EQ(c.ask(), std::nullopt);
        EXPECT_EQ(bridge.CountOf(c.method), 2);
        bridge.answers[c.method] = std::string(); // an empty text is an answer
        EXPECT_EQ(c.ask(), std::string());
        bridge.answers[c.method] = std::string("later");
        EXPECT_EQ(c.ask(), std::string());
        // Two asks answered with null and one answered with the empty text make three calls; the
        // fourth ask is served from the kept text.
        EXPECT_EQ(bridge.CountOf(c.method), 3);
        ASSERT_FALSE(bridge.calls.empty());
        EXPECT_EQ(bridge.calls[0].className, "com.orvik.bridge.SDKManage");
        EXPECT_TRUE(bridge.calls[0].args.empty());
    }
}

TEST_F(SDKHelperTest, VersionCodeIsAskedEachTime)
{
    bridge.answers["getVersionCode"] = int32_t{286};
    EXPECT_EQ(SDKHelper::Instance().GetVersionCode(), 286);
    bridge.answers["getVersionCode"] = int32_t{287};
    EXPECT_EQ(SDKHelper::Instance().GetVersionCode(), 287);
    // The answer now holds a text instead of an int32_t, so the helper gives no value rather than
    // parsing 287 out of it.
    bridge.answers["getVersionCode"] = std::string("287");
    EXPECT_EQ(SDKHelper::Instance().GetVersionCode(), std::nullopt);
}

TEST_F(SDKHelperTest, WithoutAJavaSideOrOnFailureThereIsNoAnswer)
{
    bridge.failing = {"getVersionCode", "getChipset"};
    EXPECT_EQ(SDKHelper::Instance().GetVersionCode(), std::nullopt);
    // The bridge throws here; the helper turns that into an empty optional and an error line in
    // the log.
    EXPECT_EQ(SDKHelper::Instance().GetChipsetName(), std::nullopt);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Error java.lang.NoSuchMethodError: getChipset"));

    SDKHelper::Instance().SetBridge(nullptr);
    EXPECT_EQ(SDKHelper::Instance().GetVersionCode(), std::nullopt);
    EXPECT_EQ(SDKHelper::Instance().GetSystemLanguage(), std::nullopt);
}
