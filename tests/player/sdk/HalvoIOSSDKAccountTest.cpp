/*
 * Exercises the iOS account channel from both ends: requests are made on an instance and checked
 * mostly through the log, and answers are fed in through static functions, as native code would
 * do. Those functions carry no object, so an answer finds its listener or pay callback through
 * state shared by the class, which makes the lifetime of the instances part of what is tested.
 * Login, logout, source and product answers reach the listener inside the call. Pay results and
 * the logout that follows an unbind wait in the manual queue until RunAll().
 */
#include "SdkTestSupport.h"
#include "player/sdk/SDKAccount.h"
#include "player/sdk/halvoios/SDKAccount.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using Channels::HalvoIOS::SDKAccount;
using Channels::Interface::PayResult;
using Testing::PayRecord;

namespace
{
// The channel is declared last and also reset in TearDown(), so it lets go of the listener and the
// queue while both still exist. A test may have reset it already; resetting an empty unique_ptr
// does nothing.
class HalvoIOSSDKAccountTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        channel = std::make_unique<SDKAccount>(queue.Post());
        channel->SetListener(&listener);
    }
    void TearDown() override { channel.reset(); }

    Testing::LogCapture log;
    Testing::ManualQueue queue;
    Testing::RecordingListener listener;
    std::unique_ptr<SDKAccount> channel;
};
} // namespace

TEST_F(HalvoIOSSDKAccountTest, RequestsOnlyLogAndNoLoginAnswerComesByItself)
{
    struct Case
    {
        const char* name;
        // Takes the channel itself, so a row can also check a return value, as the IsLogin() and
        // GetOpenGamePointStatus() rows do.
        std::function<void(SDKAccount&)> request;
        const char* logLine = nullptr; // none expected
    };
    const Case cases[] = {
        {.name = "auto", .request = [](auto& c) { c.AutoLogin(); }, .logLine = "SDKAccount: Call AutoLogin()"},
        {.name = "third",
         .request = [](auto& c) { c.ThirdPartyLogin("Facebook"); },
         .logLine = "SDKAccount: Call ThirdPartyLogin()"},
        {.name = "logout", .request = [](auto& c) { c.Logout(); }, .logLine = "SDKAccount: Call Logout()"},
        {.name = "support", .request = [](auto& c) { c.GotoSupport(); }, .logLine = "SDKAccount: Call GotoSupport()"},
        {.name = "is login",
         .request = [](auto& c) { EXPECT_FALSE(c.IsLogin()); },
         .logLine = "SDKAccount: Call IsLogin()"},
        {.name = "url",
         .request = [](auto& c) { c.OpenURL("https://example.org"); },
         .logLine = "Callback SDKAccount.OpenURLhttps://example.org"},
        {.name = "bind", .request = [](auto& c) { c.BindUserID("d", "777"); }, .logLine = "playerId: 777"},
        {.name = "enter",
         .request = [](auto& c) { c.EnterServer("9", "1", "n", 2, 0, 5, 0); },
         .logLine =
             R"(SDKAccount: Call EnterServer(){"serverCode":"9","roleId":"1","roleName":"n","roleLevel":"2","vipLevel":"0","diamonds":"5","castleLevel":"0"})"},
        {.name = "pay",
         .request = [](auto& c) { c.Pay("1", "n", 2, "9", "p", 1, "o", "c", "cmVt", {}); },
         .logLine =
             R"(SDKAccount: Call Pay(){"roleId":"1","roleName":"n","roleLevel":"2","serverId":"9","productId":"p","cpOrderId":"o","purchaseType":"1","cpProductId":"c","remark":"cmVt"})"},
        {.name = "products",
         .request = [](auto& c) { c.RequestProductDetail({"a"}); },
         .logLine = R"(RequestProductDetail: {"productIdList":["a"]})"},
        {.name = "track", .request = [](auto& c) { c.TrackGameEvent("a", "b", "c"); }},
        {.name = "unbind", .request = [](auto& c) { c.UnbindPlatform(11); }},
        {.name = "source", .request = [](auto& c) { c.GetUserSource(); }},
        {.name = "game point", .request = [](auto& c) { EXPECT_FALSE(c.GetOpenGamePointStatus()); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        log.Clear();
        c.request(*channel);
        // A null logLine is a check of its own: the log was cleared just before the request and
        // must still be empty.
        if (c.logLine)
            EXPECT_TRUE(log.Contains(c.logLine));
        else
            EXPECT_TRUE(log.Records().empty());
    }
    // Looked at after the whole table, so neither AutoLogin() nor Pay() may have answered the
    // listener or left an action in the queue.
    EXPECT_TRUE(listener.answers.empty());
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST_F(HalvoIOSSDKAccountTest, NativeEntryPointsReachTheClassWideListener)
{
    SDKAccount::onLogin(0, 1, 11, "u", "s", "t", "m", "HK");
    SDKAccount::onLogin(2, 1, 11, "u", "s", "t", "m", "HK");
    SDKAccount::onLogout(0, "bye");
    SDKAccount::onHlvSDKSetAdChannelDataCallback("organic");
    SDKAccount::onHlvSDKRequestSkuDetail(0, R"({"productDetails":[{"productId":"a"}]})");
    // Status 0 is not enough for success: the text null parses as JSON but is no object holding
    // products, so the listener gets a refusal.
    SDKAccount::onHlvSDKRequestSkuDetail(0, "null");
    SDKAccount::onHlvSDKRequestSkuDetail(3, "{}");
    // One entry for each call above, in call order. The false beside "source" is a filler, because
    // that answer has no success flag and the loop skips the comparison.
    const std::vector<std::pair<std::string, bool>> expected = {
        {"login", true},    {"login", false},    {"logout", true},   {"source", false},
        {"products", true}, {"products", false}, {"products", false}};
    ASSERT_EQ(listener.answers.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(listener.answers[i].kind, expected[i].first);
        if (expected[i].first != "source") EXPECT_EQ(listener.answers[i].success, expected[i].second);
    }
    EXPECT_EQ(listener.answers[3].userSource, "organic");
    EXPECT_TRUE(log.Contains("Callback SDKAccount.onHlvSDKRequestSkuDetail 3 Detail: {}"));

    // a second instance shares the slots; the last one gone leaves no listener behind
    channel.reset();
    // Drops the seven answers so far, so the check below speaks for the late logout alone.
    listener.answers.clear();
    SDKAccount::onLogout(0, "late");
    EXPECT_TRUE(listener.answers.empty());
}

TEST_F(HalvoIOSSDKAccountTest, PayResultsMapTheirStatusOnTheMainThread)
{
    std::vector<PayRecord> pays;
    // One Pay() serves the four statuses. The class must keep the callback after an answer, or the
    // second pass would find pays empty.
    channel->Pay("1", "n", 2, "9", "p", 1, "o", "c", "", Testing::RecordPays(pays));
    const std::pair<int32_t, PayResult> cases[] = {
        {-1, PayResult::Canceled}, {0, PayResult::Success}, {1, PayResult::Failed}, {7, PayResult::Unknown}};
    for (const auto& [status, result] : cases)
    {
        SCOPED_TRACE(status);
        pays.clear();
        SDKAccount::onPayResult(status, "p", "o", "msg");
        // The result has only been posted so far; a caller must not count on it before the main
        // thread runs the queue.
        EXPECT_TRUE(pays.empty());
        queue.RunAll();
        ASSERT_EQ(pays.size(), 1u);
        EXPECT_EQ(pays[0].result, result);
        EXPECT_EQ(pays[0].productId, "p");
        EXPECT_EQ(pays[0].cpOrderId, "o");
        EXPECT_EQ(pays[0].message, "msg");
    }
}

TEST_F(HalvoIOSSDKAccountTest, SuccessfulUnbindAsksTheFacadeToLogOut)
{
    // The facade has to own the channel here, because the logout under test goes from the static
    // function through the facade back to this channel, whose log line is the evidence.
    auto owned = std::make_unique<SDKAccount>(queue.Post());
    channel.reset();
    Orvik::SDKAccount& facade = Orvik::SDKAccount::Instance();
    facade.UseChannel(std::move(owned));
    // Facade and channel post to the same queue, so RunAll() covers the logout whichever of them
    // defers it.
    facade.SetMainThreadPost(queue.Post());

    // The refused unbind has to come first: the log is not cleared in this test, so a logout line
    // from a successful one would still be there.
    SDKAccount::onHlvSDKUnbindPlatform(1, "no");
    queue.RunAll();
    EXPECT_FALSE(log.Contains("SDKAccount: Call Logout()"));
    SDKAccount::onHlvSDKUnbindPlatform(0, "ok");
    EXPECT_FALSE(log.Contains("SDKAccount: Call Logout()"));
    queue.RunAll();
    EXPECT_TRUE(log.Contains("SDKAccount: Call Logout()"));
    EXPECT_TRUE(log.Contains("HalvoSDK Unbind Platform status 0 message ok"));
    // The facade outlives a test unless destroyed, and it was given this fixture's queue, so it
    // must go before the fixture does.
    Orvik::SDKAccount::DestroyInstance();
}
