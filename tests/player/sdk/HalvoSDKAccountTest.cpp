/*
 * Checks the Android account channel against a fake Java bridge. A request goes down as one
 * recorded Java call, with the wider ones packed into JSON text; answers come back by method name
 * through the proxy the bridge was given, or by calling the channel's handlers directly. Listener
 * answers arrive inside that call, while pay results and the logout after a successful unbind pass
 * through the manual queue and show up only after RunAll(). When Java fails or the helper could
 * not be made, requests must fall back to a plain negative answer or to nothing, without throwing.
 */
#include "SdkTestSupport.h"
#include "player/sdk/halvo/SDKAccount.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <thread>

using Channels::Bridge::JavaValue;
using Channels::Interface::PayResult;
using Testing::PayRecord;

namespace
{
// The channel is given plain pointers to the bridge and the listener, and its stored callback
// writes into pays. It is therefore declared last, so that it is destroyed before them.
class HalvoSDKAccountTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        channel = std::make_unique<Channels::Halvo::SDKAccount>(&bridge, queue.Post());
        channel->SetListener(&listener);
    }
    // The callback appends to pays, so a test that uses it more than once has to clear pays
    // between its checks.
    Channels::Interface::PayCallback Recorder() { return Testing::RecordPays(pays); }
    // Fixes the purchase so that a test varies the callback alone. An answer need not repeat these
    // values: tests below answer with product "a" and order "1" and still reach the callback, so
    // nothing is matched by product or order.
    void Pay(Channels::Interface::PayCallback callback)
    {
        channel->Pay("12345", "Anna", 37, "9", "com.orvik.coins1", 1, "ORD-7", "101", "cmVtYXJr", std::move(callback));
    }

    Testing::LogCapture log;
    Testing::FakeJavaBridge bridge;
    Testing::ManualQueue queue;
    Testing::RecordingListener listener;
    std::vector<PayRecord> pays;
    std::unique_ptr<Channels::Halvo::SDKAccount> channel;
};
} // namespace

TEST_F(HalvoSDKAccountTest, HelperIsMadeFromTheBridgeClassWithTheChannelAsItsListener)
{
    EXPECT_EQ(bridge.constructedClass, "com.orvik.bridge.aggregation_halvo.SDKAggregationHelper");
    EXPECT_EQ(bridge.constructedListener, "com.orvik.bridge.aggregation_halvo.SDKAggregationListener");
    // Java answers are later delivered with bridge.proxy->Invoke(), which works only if the
    // channel registered itself and not some other object.
    EXPECT_EQ(bridge.proxy, channel.get());
}

TEST_F(HalvoSDKAccountTest, EachRequestCallsItsJavaMethodWithItsArgumentsAndLogLine)
{
    struct Case
    {
        const char* name;
        std::function<void(Channels::Halvo::SDKAccount&)> request;
        const char* method;
        // Compared as a whole, so a row that leaves it empty demands a call without arguments.
        std::vector<JavaValue> args;
        const char* logLine = nullptr; // none expected
    };
    // The wide requests become a single string argument, compared as exact text, so the order of
    // the JSON keys counts. Numbers are quoted inside it: level 37 goes out as "37" and 1500
    // diamonds as "1500". UnbindPlatform() in contrast passes a real int32_t, and the text "11"
    // would not compare equal to it.
    const Case cases[] = {
        {.name = "auto login",
         .request = [](auto& c) { c.AutoLogin(); },
         .method = "autoLogin",
         .logLine = "SDKAccount: Call AutoLogin()"},
        {.name = "third party",
         .request = [](auto& c) { c.ThirdPartyLogin("Facebook"); },
         .method = "thirdLogin",
         .args = {std::string("Facebook")},
         .logLine = "SDKAccount: Call ThirdPartyLogin()"},
        {.name = "logout",
         .request = [](auto& c) { c.Logout(); },
         .method = "logout",
         .logLine = "SDKAccount: Call Logout()"},
        {.name = "is login",
         .request = [](auto& c) { c.IsLogin(); },
         .method = "hasLogin",
         .logLine = "SDKAccount: Call IsLogin()"},
        {.name = "bind",
         .request = [](auto& c) { c.BindUserID("d-1", "777"); },
         .method = "setAfAndTa",
         .args = {std::string("d-1"), std::string("777")},
         .logLine = "playerId: 777"},
        {.name = "track",
         .request = [](auto& c) { c.TrackGameEvent("custom_loss", "step1", "1"); },
         .method = "trackGameEvent",
         .args = {std::string("custom_loss"), std::string("step1"), std::string("1")}},
        {.name = "enter server",
         .request = [](auto& c) { c.EnterServer("9", "12345", "Anna", 37, 0, 1500, 0); },
         .method = "reportServerCode",
         .args = {std::string(
             R"({"serverCode":"9","roleId":"12345","roleName":"Anna","roleLevel":"37","vipLevel":"0","diamonds":"1500","castleLevel":"0"})")},
         .logLine = R"(SDKAccount: Call EnterServer(){"serverCode":"9")"},
        {.name = "support",
         .request = [](auto& c) { c.GotoSupport(); },
         .method = "showPresentFAQView",
         .logLine = "SDKAccount: Call GotoSupport()"},
        {.name = "pay",
         .request = [](auto& c)
         { c.Pay("12345", "Anna", 37, "9", "com.orvik.coins1", 1, "ORD-7", "101", "cmVtYXJr", {}); },
         .method = "googlePay",
         .args = {std::string(
             R"({"roleId":"12345","roleName":"Anna","roleLevel":"37","serverId":"9","productId":"com.orvik.coins1","cpOrderId":"ORD-7","purchaseType":"1","cpProductId":"101","remark":"cmVtYXJr"})")},
         .logLine = R"(SDKAccount: Call Pay(){"roleId":"12345")"},
        {.name = "open url",
         .request = [](auto& c) { c.OpenURL("https://example.org/terms"); },
         .method = "hlvSDKOpenLink",
         .args = {std::string("https://example.org/terms")},
         .logLine = "Callback SDKAccount.OpenURLhttps://example.org/terms"},
        {.name = "unbind",
         .request = [](auto& c) { c.UnbindPlatform(11); },
         .method = "hlvSDKUnbindPlatform",
         .args = {int32_t{11}}},
        {.name = "user source", .request = [](auto& c) { c.GetUserSource(); }, .method = "getHlvSDKSetAdChannelData"},
        {.name = "game point",
         .request = [](auto& c) { c.GetOpenGamePointStatus(); },
         .method = "getOpenGamePointStatus"},
        {.name = "products",
         .request =
             [](auto& c) {
                 c.RequestProductDetail({"coins1", "coins2"});
             },
         .method = "hlvSDKRequestGoogleSkuDetail",
         .args = {std::string(R"({"productIdList":["coins1","coins2"]})")}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        bridge.calls.clear();
        log.Clear();
        c.request(*channel);
        // Exactly one call per request; the assertion also guards the calls[0] lookups below.
        ASSERT_EQ(bridge.calls.size(), 1u);
        EXPECT_EQ(bridge.calls[0].className, "");
        EXPECT_EQ(bridge.calls[0].method, c.method);
        EXPECT_EQ(bridge.calls[0].args, c.args);
        // A row without a logLine makes no claim about the log here, unlike in the iOS table.
        if (c.logLine) EXPECT_TRUE(log.Contains(c.logLine));
    }
}

TEST_F(HalvoSDKAccountTest, QuestionsAnswerWhatJavaSaysAndFalseOnFailure)
{
    // The answers are set to true because false is also what a failure gives, so a false could not
    // show that Java was asked.
    bridge.answers["hasLogin"] = true;
    bridge.answers["getOpenGamePointStatus"] = true;
    EXPECT_TRUE(channel->IsLogin());
    EXPECT_TRUE(channel->GetOpenGamePointStatus());

    // The true answers set above stay in place, so the false results that follow can come only
    // from the failing calls.
    bridge.failing = {"hasLogin", "getOpenGamePointStatus", "setAfAndTa", "hlvSDKUnbindPlatform", "hlvSDKOpenLink"};
    EXPECT_FALSE(channel->IsLogin());
    EXPECT_FALSE(channel->GetOpenGamePointStatus());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Error java.lang.NoSuchMethodError: hasLogin"));
    // no Java failure reaches the caller
    EXPECT_NO_THROW(channel->BindUserID("d", "1"));
    EXPECT_NO_THROW(channel->UnbindPlatform(11));
    EXPECT_NO_THROW(channel->OpenURL("https://example.org"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "SDKAccount OpenURL Error java.lang.NoSuchMethodError"));
}

TEST_F(HalvoSDKAccountTest, WithoutAHelperRequestsDoNothingAndAPaymentFailsOnTheMainThread)
{
    struct Case
    {
        const char* name;
        Channels::Bridge::IAndroidBridge* bridge;
    };
    // The two ways to end up without a helper: no bridge at all, and a bridge whose construction
    // of the helper fails. Both must leave a channel that can still be called.
    Testing::FakeJavaBridge broken;
    broken.failConstruction = true;
    const Case cases[] = {{"no bridge", nullptr}, {"helper not made", &broken}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Shares the fixture's queue and listener, while the fixture's own channel stays idle
        // during this test.
        Channels::Halvo::SDKAccount bare(c.bridge, queue.Post());
        bare.SetListener(&listener);
        EXPECT_FALSE(bare.HasHelper());
        bare.AutoLogin();
        bare.RequestProductDetail({"a"});
        EXPECT_FALSE(bare.IsLogin());
        EXPECT_FALSE(bare.GetOpenGamePointStatus());
        pays.clear();
        bare.Pay("1", "n", 1, "9", "p", 1, "o", "c", "", Recorder());
        EXPECT_TRUE(pays.empty()); // never inside the request
        // The count of one belongs to the payment: AutoLogin() and RequestProductDetail() were
        // called before it and left nothing in the queue.
        EXPECT_EQ(queue.RunAll(), 1u);
        ASSERT_EQ(pays.size(), 1u);
        EXPECT_EQ(pays[0].result, PayResult::Failed);
        EXPECT_EQ(pays[0].productId, "p");
        EXPECT_EQ(pays[0].cpOrderId, "o");
        // The failed payment is reported through its callback alone, and the product request that
        // could not be made sends no refusal. A caller waiting for a product answer gets none.
        EXPECT_TRUE(listener.answers.empty());
    }
}

TEST_F(HalvoSDKAccountTest, PayAnswersMapTheirStatusAndReachTheStoredCallbackOnTheMainThread)
{
    struct Case
    {
        int32_t status;
        PayResult result;
    };
    const Case cases[] = {
        {-1, PayResult::Canceled}, {0, PayResult::Success}, {1, PayResult::Failed}, {7, PayResult::Unknown}};
    // Called once, before the loop: the four answers share this stored callback, which must
    // survive each of them.
    Pay(Recorder());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.status);
        pays.clear();
        // the SDK answers on a thread of its own
        std::thread sdk(
            [&]
            {
                // Takes the route a Java callback takes, so the name lookup and the unpacking of
                // one integer and three strings are covered along with the status mapping.
                bridge.proxy->Invoke("onPayResult", {c.status, std::string("com.orvik.coins1"), std::string("ORD-7"),
                                                     std::string("done")});
            });
        // Joined before anything is checked, so an empty pays means the SDK thread did not run the
        // callback, and not that the thread had yet to get there.
        sdk.join();
        EXPECT_TRUE(pays.empty());
        queue.RunAll();
        ASSERT_EQ(pays.size(), 1u);
        EXPECT_EQ(pays[0].result, c.result);
        EXPECT_EQ(pays[0].productId, "com.orvik.coins1");
        EXPECT_EQ(pays[0].cpOrderId, "ORD-7");
        EXPECT_EQ(pays[0].message, "done");
    }
    // Status 7 is the last row, so this also shows that an answer with an unmapped status is still
    // logged with its fields.
    EXPECT_TRUE(
        log.Contains("SDKAccount: onPayResult status: 7 productId: com.orvik.coins1 cpOrderId ORD-7 message: done"));
}

TEST_F(HalvoSDKAccountTest, TwoPayAnswersReachTheSameCallbackUntilTheNextPayReplacesIt)
{
    std::vector<PayRecord> first;
    Pay(Testing::RecordPays(first));
    // Both answers arrive before the queue runs, and each must bring its own status to the
    // callback. Code that pays out on Success has to expect a second answer for the same order.
    channel->onPayResult(0, "a", "1", "");
    channel->onPayResult(1, "a", "1", "");
    queue.RunAll();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].result, PayResult::Success);
    EXPECT_EQ(first[1].result, PayResult::Failed);

    Pay(Recorder());
    channel->onPayResult(0, "b", "2", "");
    queue.RunAll();
    // Still two: the answer after the second Pay() went to the new callback, so replacing the
    // callback cuts the old one off from later answers.
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(pays.size(), 1u);
}

TEST_F(HalvoSDKAccountTest, PayAnswerWithNoStoredCallbackIsIgnored)
{
    channel->onPayResult(0, "a", "1", "");
    // The answer is dropped before anything is posted, so there is no action that would later have
    // no callback to call.
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST_F(HalvoSDKAccountTest, JavaCallbacksByNameReachTheListener)
{
    struct Case
    {
        const char* name;
        const char* method;
        std::vector<JavaValue> args;
        const char* kind; // null: nothing reaches the listener
        // Not looked at when kind is null, nor for the "source" row, whose answer has no success
        // flag.
        bool success;
        const char* logLine;
    };
    // One complete product as JSON. The price appears twice, as display text and in millionths of
    // the currency unit: $1 goes with 1000000.
    const std::string detail =
        R"({"productDetails":[{"productId":"a","currencyCode":"USD","price":"$1","priceMicros":1000000}]})";
    // The product rows separate the two conditions for success: status 4 with the valid detail is
    // refused, and so is status 0 with the text null. In the refused login, std::monostate takes
    // the place of the sign and must pass as a missing string and not count as a wrong kind. The
    // text "0" where onLogout expects an integer does count as one, so that call is logged and
    // dropped, as is a call with too few arguments.
    const Case cases[] = {
        {.name = "login ok",
         .method = "onLogin",
         .args = {0, 5, 10, std::string("u1"), std::string("sig"), std::string("1700000000"), std::string("ok"),
                  std::string("HK")},
         .kind = "login",
         .success = true,
         .logLine = "Callback SDKAccount.onAutoLogin"},
        {.name = "login refused",
         .method = "onLogin",
         .args = {3, 0, 11, std::string("u1"), std::monostate{}, std::string(""), std::string("no"), std::string("")},
         .kind = "login",
         .success = false,
         .logLine = nullptr},
        {.name = "logout ok",
         .method = "onLogout",
         .args = {0, std::string("bye")},
         .kind = "logout",
         .success = true,
         .logLine = "Callback SDKAccount.onLogout"},
        {.name = "logout failed",
         .method = "onLogout",
         .args = {2, std::string("x")},
         .kind = "logout",
         .success = false,
         .logLine = nullptr},
        {.name = "user source",
         .method = "onHlvSDKSetAdChannelDataCallback",
         .args = {std::string("organic")},
         .kind = "source",
         .success = false,
         .logLine = "Callback SDKAccount.onHlvSDKSetAdChannelDataCallback"},
        {.name = "products",
         .method = "onHlvSDKRequestGoogleSkuDetail",
         .args = {0, detail},
         .kind = "products",
         .success = true,
         .logLine = "Callback SDKAccount.onHlvSDKRequestGoogleSkuDetail 0"},
        {.name = "products refused",
         .method = "onHlvSDKRequestGoogleSkuDetail",
         .args = {4, detail},
         .kind = "products",
         .success = false,
         .logLine = nullptr},
        {.name = "products null",
         .method = "onHlvSDKRequestGoogleSkuDetail",
         .args = {0, std::string("null")},
         .kind = "products",
         .success = false,
         .logLine = nullptr},
        {.name = "wrong arguments",
         .method = "onLogout",
         .args = {std::string("0"), std::string("x")},
         .kind = nullptr,
         .success = false,
         .logLine = "wrong number or kind"},
        {.name = "too few arguments",
         .method = "onLogin",
         .args = {0},
         .kind = nullptr,
         .success = false,
         .logLine = "wrong number or kind"},
        {.name = "unknown method",
         .method = "onSomethingElse",
         .args = {},
         .kind = nullptr,
         .success = false,
         .logLine = "unknown method onSomethingElse"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        listener.answers.clear();
        log.Clear();
        // Goes through the dispatch by name on this thread. No RunAll() follows, because the
        // channel hands these answers to the listener at once; moving them to the main thread is
        // the facade's work.
        bridge.proxy->Invoke(c.method, c.args);
        if (c.kind == nullptr)
        {
            EXPECT_TRUE(listener.answers.empty());
        }
        else
        {
            // Exactly one answer, so a callback that reported twice would fail here.
            ASSERT_EQ(listener.answers.size(), 1u);
            EXPECT_EQ(listener.answers[0].kind, c.kind);
            if (std::string(c.kind) != "source") EXPECT_EQ(listener.answers[0].success, c.success);
        }
        if (c.logLine) EXPECT_TRUE(log.Contains(c.logLine));
    }
}

TEST_F(HalvoSDKAccountTest, LoginAnswerPassesItsFieldsUnchanged)
{
    // The second argument, 99, has no counterpart in the listener's login answer. It differs from
    // the 11 after it, so passing the wrong one of the two as the user type would show.
    channel->onLogin(0, 99, 11, "u1", "sig", "1700000000", "ok", "HK");
    ASSERT_EQ(listener.answers.size(), 1u);
    const auto& a = listener.answers[0];
    EXPECT_EQ(a.userType, 11);
    EXPECT_EQ(a.userID, "u1");
    EXPECT_EQ(a.sign, "sig");
    EXPECT_EQ(a.timestamp, "1700000000");
    EXPECT_EQ(a.message, "ok");
    EXPECT_EQ(a.area, "HK");
}

TEST_F(HalvoSDKAccountTest, AnswersWithoutAListenerAreDropped)
{
    // Null is a valid argument and means that nobody listens, so the handlers have to test the
    // pointer before they use it.
    channel->SetListener(nullptr);
    channel->onLogin(0, 0, 10, "u", "s", "t", "m", "a");
    channel->onHlvSDKRequestGoogleSkuDetail(0, "{}");
    EXPECT_TRUE(listener.answers.empty());
}

TEST_F(HalvoSDKAccountTest, SuccessfulUnbindLogsOutOnTheMainThread)
{
    // Pairs a status with the number of Java logout calls it must cause: one for 0, none for 1.
    const std::pair<int32_t, int> cases[] = {{0, 1}, {1, 0}};
    for (const auto& [status, logouts] : cases)
    {
        SCOPED_TRACE(status);
        bridge.calls.clear();
        channel->onHlvSDKUnbindPlatform(status, "m");
        // The logout must not run inside the unbind callback, which may come on a thread of the
        // SDK; it waits for the queue.
        EXPECT_EQ(bridge.CountOf("logout"), 0);
        queue.RunAll();
        // No facade is set up in this test, so the Java logout call comes from the channel itself.
        EXPECT_EQ(bridge.CountOf("logout"), logouts);
    }
    EXPECT_TRUE(log.Contains("HalvoSDK Unbind Platform status 0 message m"));
}
