/*
 * Checks the account facade, first over a recording channel and then over the editor, Android and
 * iOS channels and a running engine. Requests go down to the current channel within the call. The
 * channel's answers come back to the facade, which is its listener, and are posted so that the
 * outside listener hears them when the main thread runs its queue; a pay callback is handed to the
 * channel as it is and skips that step. The facade is one instance for the whole process, so the
 * tests that use it destroy it before the queue, listener or engine it was given goes away.
 */
#include "player/sdk/SDKAccount.h"

#include "SdkTestSupport.h"
#include "platform/engine/Engine.h"
#include "player/sdk/editor/SDKAccount.h"
#include "player/sdk/halvo/SDKAccount.h"
#include "player/sdk/halvoios/SDKAccount.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <thread>

using Channels::Interface::PayResult;
using Orvik::SDKAccount;
using Testing::PayRecord;

namespace
{
// A channel that keeps what the facade handed it and lets the test answer.
class RecordingChannel final : public Channels::Interface::ISDKAccount
{
public:
    // Set by the facade through SetListener(), which passes itself. Calling it plays an answer of
    // the SDK, and that answer then takes the facade's way through the queue.
    Channels::Interface::ISDKAccountListener* listener = nullptr;
    // What the last Pay() received in this position, which is the remark after the facade has
    // encoded it.
    std::string payTimestamp;
    Channels::Interface::PayCallback payCallback;
    // One text per request with its arguments joined by spaces, so a single comparison of the
    // vector covers names, values and order.
    std::vector<std::string> requests;

    void SetListener(Channels::Interface::ISDKAccountListener* l) override { listener = l; }
    void AutoLogin() override { requests.push_back("AutoLogin"); }
    void ThirdPartyLogin(const std::string& t) override { requests.push_back("ThirdPartyLogin " + t); }
    void Logout() override { requests.push_back("Logout"); }
    // Leaves no entry in requests, and neither does GetOpenGamePointStatus(); their fixed true is
    // what a test looks for.
    bool IsLogin() override { return true; }
    void BindUserID(const std::string& d, const std::string& p) override { requests.push_back("Bind " + d + " " + p); }
    void TrackGameEvent(const std::string& n, const std::string& k, const std::string& v) override
    {
        requests.push_back("Track " + n + " " + k + " " + v);
    }
    void EnterServer(const std::string& s, const std::string& r, const std::string& n, int32_t l, int32_t v, int64_t d,
                     int32_t c) override
    {
        requests.push_back(fmt::format("Enter {} {} {} {} {} {} {}", s, r, n, l, v, d, c));
    }
    void GotoSupport() override { requests.push_back("Support"); }
    // The unnamed parameters, role name, level and server, are not recorded, so tests over this
    // channel say nothing about them.
    void Pay(const std::string& roleId, const std::string&, int32_t, const std::string&, const std::string& productId,
             int32_t purchaseType, const std::string& cpOrderId, const std::string& cpProductId,
             const std::string& timestamp, Channels::Interface::PayCallback callback) override
    {
        requests.push_back(fmt::format("Pay {} {} {} {} {}", roleId, productId, purchaseType, cpOrderId, cpProductId));
        payTimestamp = timestamp;
        // Kept without being called, so the test decides when the payment is answered and with
        // which result.
        payCallback = std::move(callback);
    }
    void OpenURL(const std::string& url) override { requests.push_back("Open " + url); }
    void UnbindPlatform(int32_t t) override { requests.push_back(fmt::format("Unbind {}", t)); }
    void GetUserSource() override { requests.push_back("Source"); }
    bool GetOpenGamePointStatus() override { return true; }
    void RequestProductDetail(const std::vector<std::string>& ids) override
    {
        // Records how many ids came, not which ones.
        requests.push_back(fmt::format("Products {}", ids.size()));
    }
};

class SDKAccountTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<RecordingChannel>();
        // The address is taken before ownership moves to the facade. It must not be used once a
        // test has called UseChannel() or DestroyInstance().
        channel = owned.get();
        facade().UseChannel(std::move(owned));
        // Swaps in the manual queue, so an answer waits until the test calls RunAll().
        facade().SetMainThreadPost(queue.Post());
        facade().SetListener(&listener);
    }
    // Runs while queue and listener still exist. It may be the second call, as one test destroys
    // the facade itself, so DestroyInstance() has to accept that there is none.
    void TearDown() override { SDKAccount::DestroyInstance(); }
    static SDKAccount& facade() { return SDKAccount::Instance(); }

    Testing::ManualQueue queue;
    Testing::RecordingListener listener;
    RecordingChannel* channel = nullptr;
};
} // namespace

TEST_F(SDKAccountTest, RequestsReachTheChannelUnchanged)
{
    facade().AutoLogin();
    facade().ThirdPartyLogin("Facebook");
    facade().Logout();
    facade().BindUserID("d1", "777");
    facade().TrackGameEvent("custom_loss", "k", "1");
    facade().EnterServer("9", "777", "Anna", 37, 0, 1500, 0);
    facade().GotoSupport();
    facade().OpenURL("https://example.org");
    facade().UnbindPlatform(11);
    facade().GetUserSource();
    facade().RequestProductDetail({"a", "b"});
    EXPECT_TRUE(facade().IsLogin());
    EXPECT_TRUE(facade().GetOpenGamePointStatus());
    // Eleven entries for thirteen calls: the two questions return a value and are not recorded.
    EXPECT_EQ(channel->requests,
              (std::vector<std::string>{"AutoLogin", "ThirdPartyLogin Facebook", "Logout", "Bind d1 777",
                                        "Track custom_loss k 1", "Enter 9 777 Anna 37 0 1500 0", "Support",
                                        "Open https://example.org", "Unbind 11", "Source", "Products 2"}));
    EXPECT_EQ(channel->listener, &facade());
}

TEST_F(SDKAccountTest, PayHandsTheChannelTheRemarkAsBase64AndTheCallbackUnchanged)
{
    struct Case
    {
        const char* timestamp;
        const char* base64;
    };
    // Base64 turns 3 bytes into 4 characters. The 13 digits give four full groups and one byte
    // over, hence 20 characters ending in "==". The 10 bytes of the JSON text also leave one over
    // and give 16. The last row is one character on screen but three bytes in UTF-8, so it fills a
    // group without padding; encoding by character count would get it wrong.
    const Case cases[] = {
        {"", ""},
        {"1700000000000", "MTcwMDAwMDAwMDAwMA=="},
        {R"({"gift":3})", "eyJnaWZ0IjozfQ=="},
        {"\xe7\xa4\xbc", "56S8"}, // a UTF-8 character
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.timestamp);
        std::vector<PayRecord> pays;
        facade().Pay("777", "Anna", 37, "9", "com.orvik.coins1", SDKAccount::PurchaseTypeNormal, "ORD-7", "101",
                     c.timestamp, Testing::RecordPays(pays));
        EXPECT_EQ(channel->payTimestamp, c.base64);
        // SDKAccount::PurchaseTypeNormal reaches the channel as 1.
        EXPECT_EQ(channel->requests.back(), "Pay 777 com.orvik.coins1 1 ORD-7 101");
        ASSERT_TRUE(channel->payCallback);
        channel->payCallback(PayResult::Canceled, "com.orvik.coins1", "ORD-7", "m");
        // Checked without RunAll(): the facade does not defer a pay callback, so a channel that
        // answers from another thread has to post it itself.
        ASSERT_EQ(pays.size(), 1u);
        EXPECT_EQ(pays[0].result, PayResult::Canceled);
    }
}

TEST_F(SDKAccountTest, AnswersWaitForTheMainThreadAndArriveOnceInOrder)
{
    // Called on the channel's listener, which is the facade, so these answers start where a
    // channel would deliver them.
    channel->listener->OnLogin(true, 10, "u", "s", "t", "m", "HK");
    channel->listener->OnLogout(true, "bye");
    channel->listener->OnGetUserSource("organic");
    channel->listener->OnGetProductDetail(true, {{"a", "USD", "$1", 1000000}});
    EXPECT_TRUE(listener.answers.empty());
    // Four answers make four actions, one each, and the checks below rely on their being run in
    // the order of arrival.
    EXPECT_EQ(queue.RunAll(), 4u);
    ASSERT_EQ(listener.answers.size(), 4u);
    EXPECT_EQ(listener.answers[0].kind, "login");
    EXPECT_EQ(listener.answers[0].userID, "u");
    EXPECT_EQ(listener.answers[0].area, "HK");
    EXPECT_EQ(listener.answers[1].kind, "logout");
    EXPECT_EQ(listener.answers[1].message, "bye");
    EXPECT_EQ(listener.answers[2].userSource, "organic");
    ASSERT_EQ(listener.answers[3].products.size(), 1u);
    EXPECT_EQ(listener.answers[3].products[0].priceMicros, 1000000);
    // A second run finds nothing, so an answer is taken out of the queue when it is delivered and
    // cannot arrive twice.
    EXPECT_EQ(queue.RunAll(), 0u);
    EXPECT_EQ(listener.answers.size(), 4u);
}

TEST_F(SDKAccountTest, AnAnswerRunWhileNobodyListensIsLost)
{
    // what counts is the listener when the queued action runs, not when the answer came
    const std::pair<bool, bool> cases[] = {{false, false}, {true, true}};
    for (const auto& [listeningAtRun, delivered] : cases)
    {
        SCOPED_TRACE(listeningAtRun);
        listener.answers.clear();
        // The listener is first set the opposite way from the state wanted at the run. In the
        // first row it is there when the login arrives and gone when the action runs, so the
        // answer is lost; in the second it is the other way round and the answer is delivered.
        facade().SetListener(listeningAtRun ? nullptr : &listener);
        channel->listener->OnLogin(true, 10, "u", "s", "t", "m", "HK");
        facade().SetListener(listeningAtRun ? &listener : nullptr);
        queue.RunAll();
        EXPECT_EQ(listener.answers.size(), delivered ? 1u : 0u);
    }
}

TEST_F(SDKAccountTest, AnswersQueuedBeforeTheFacadeWentAreDropped)
{
    channel->listener->OnLogout(true, "");
    SDKAccount::DestroyInstance();
    // The action is still queued and does run, hence the 1, but it must notice that its facade is
    // gone and not reach into a destroyed object.
    EXPECT_EQ(queue.RunAll(), 1u);
    EXPECT_TRUE(listener.answers.empty());
}

TEST_F(SDKAccountTest, EditorAnswersComeAfterTheRequestReturnsButPaymentsBeforePayReturns)
{
    // Replaces the recording channel while queue and listener stay in place. The argument true
    // turns on developer mode, without which the login below would not succeed.
    facade().UseChannel(std::make_unique<Channels::Editor::SDKAccount>(true));
    facade().AutoLogin();
    // An empty list of ids still gets an answer: success with no products.
    facade().RequestProductDetail({});
    EXPECT_TRUE(listener.answers.empty());
    queue.RunAll();
    ASSERT_EQ(listener.answers.size(), 2u);
    EXPECT_TRUE(listener.answers[0].success);
    EXPECT_EQ(listener.answers[0].userType, 10);
    EXPECT_TRUE(listener.answers[1].success);
    EXPECT_TRUE(listener.answers[1].products.empty());

    std::vector<PayRecord> pays;
    facade().Pay("1", "n", 1, "9", "p", 1, "o", "c", "", Testing::RecordPays(pays));
    // Nothing has run the queue since Pay(), so the callback must have been called inside it. A
    // caller has to be ready for that before Pay() returns.
    ASSERT_EQ(pays.size(), 1u);
    // Answered before Pay returns; with no store process a developer run pays nothing either.
    EXPECT_EQ(pays[0].result, PayResult::Failed);
}

TEST_F(SDKAccountTest, WithoutDeveloperModeTheDesktopCannotPay)
{
    Testing::LogCapture log;
    SDKAccount::ChannelSetup setup;
    setup.platform = Platform::RuntimePlatform::Other;
    // Built by CreateChannel() from the platform, so the choice of channel is covered together
    // with the refusal.
    facade().UseChannel(SDKAccount::CreateChannel(setup));
    std::vector<PayRecord> pays;
    facade().Pay("1", "n", 1, "9", "p", 1, "o", "c", "1700000000000", Testing::RecordPays(pays));
    ASSERT_EQ(pays.size(), 1u);
    EXPECT_EQ(pays[0].result, PayResult::Failed);
    // The refusal repeats product and order, so the caller can tell which purchase failed.
    EXPECT_EQ(pays[0].productId, "p");
    EXPECT_EQ(pays[0].cpOrderId, "o");
}

TEST(SDKAccountChannelTest, ChannelFollowsThePlatformAndTheEditorOnlyWithDeveloperMode)
{
    Testing::LogCapture log;
    Testing::FakeJavaBridge bridge;
    Testing::ManualQueue queue;
    // Editor and EditorDeveloper are the same class; the test tells them apart by what IsLogin()
    // returns.
    enum class Kind
    {
        Editor,
        EditorDeveloper,
        Android,
        IOS
    };
    struct Case
    {
        const char* name;
        Platform::RuntimePlatform platform;
        bool developerMode;
        Kind kind;
    };
    const Case cases[] = {
        {.name = "desktop", .platform = Platform::RuntimePlatform::Other, .developerMode = false, .kind = Kind::Editor},
        {.name = "windows player",
         .platform = Platform::RuntimePlatform::WindowsPlayer,
         .developerMode = false,
         .kind = Kind::Editor},
        {.name = "windows editor without --dev",
         .platform = Platform::RuntimePlatform::WindowsEditor,
         .developerMode = false,
         .kind = Kind::Editor},
        {.name = "desktop with --dev",
         .platform = Platform::RuntimePlatform::Other,
         .developerMode = true,
         .kind = Kind::EditorDeveloper},
        {.name = "android",
         .platform = Platform::RuntimePlatform::Android,
         .developerMode = false,
         .kind = Kind::Android},
        {.name = "iphone",
         .platform = Platform::RuntimePlatform::IPhonePlayer,
         .developerMode = false,
         .kind = Kind::IOS},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SDKAccount::ChannelSetup setup;
        setup.platform = c.platform;
        setup.developerMode = c.developerMode;
        // Offered for each platform, so the Android channel must be chosen by the platform and not
        // because a bridge happens to be there.
        setup.androidBridge = &bridge;
        setup.post = queue.Post();
        auto channel = SDKAccount::CreateChannel(setup);
        switch (c.kind)
        {
        case Kind::Editor:
        case Kind::EditorDeveloper:
            ASSERT_NE(dynamic_cast<Channels::Editor::SDKAccount*>(channel.get()), nullptr);
            EXPECT_EQ(channel->IsLogin(), c.kind == Kind::EditorDeveloper);
            break;
        case Kind::Android:
            ASSERT_NE(dynamic_cast<Channels::Halvo::SDKAccount*>(channel.get()), nullptr);
            // The assertion above has already proved the type, so the static_cast is valid. Having
            // a helper shows that CreateChannel() passed the bridge on.
            EXPECT_TRUE(static_cast<Channels::Halvo::SDKAccount*>(channel.get())->HasHelper());
            break;
        case Kind::IOS:
            EXPECT_NE(dynamic_cast<Channels::HalvoIOS::SDKAccount*>(channel.get()), nullptr);
            break;
        }
    }
}

TEST(SDKAccountEngineTest, AnswersFromOtherThreadsAreDeliveredOnTheMainThreadInArrivalOrder)
{
    Testing::LogCapture log;
    Platform::EngineConfig config;
    config.headless = true;
    Platform::Engine engine(config);
    ASSERT_TRUE(engine.Initialize());
    SDKAccount& facade = SDKAccount::Instance(); // made with the running engine: its queue
    Testing::RecordingListener listener;
    facade.SetListener(&listener);
    // No channel was set here, so this is the one the facade picks for itself on a desktop engine.
    EXPECT_NE(dynamic_cast<Channels::Editor::SDKAccount*>(&facade.Channel()), nullptr);

    constexpr int Answers = 20;
    std::thread sdk(
        [&]
        {
            for (int i = 0; i < Answers; ++i)
                facade.OnGetUserSource(std::to_string(i));
        });
    // With the thread finished, the 20 answers are known to be queued, and an empty list shows
    // that none was delivered from there.
    sdk.join();
    EXPECT_TRUE(listener.answers.empty());
    // A single Tick() has to deliver all 20, not one per frame.
    engine.Tick();
    ASSERT_EQ(listener.answers.size(), static_cast<size_t>(Answers));
    for (int i = 0; i < Answers; ++i)
    {
        EXPECT_EQ(listener.answers[i].userSource, std::to_string(i));
        // The listener notes the thread it is called on, which must be the one that ran Tick() and
        // not the one that answered.
        EXPECT_EQ(listener.answers[i].thread, std::this_thread::get_id());
    }
    // Destroyed before the engine shuts down, because the facade posts to that engine's queue.
    SDKAccount::DestroyInstance();
    engine.Shutdown();
}

TEST(SDKAccountSecretsTest, NoSignatureOrDeviceIdReachesTheLog)
{
    Testing::LogCapture log;
    Testing::ManualQueue queue;
    Testing::FakeJavaBridge bridge;
    SDKAccount& facade = SDKAccount::Instance();
    facade.SetMainThreadPost(queue.Post());
    Testing::RecordingListener listener;
    facade.SetListener(&listener);
    // Both texts are long and distinctive, so finding one in a log message can hardly be chance.
    const std::string distinctId = "3f2a9c0d1e7b4a66b8d1c2e3f4a5b6c7";
    const std::string sign = "U0lHTkFUVVJFLVNFQ1JFVC0xMjM0NQ==";

    // the desktop test account, the Android channel and the iOS entry points
    facade.UseChannel(std::make_unique<Channels::Editor::SDKAccount>(true));
    facade.AutoLogin();
    facade.ThirdPartyLogin("Facebook");
    facade.BindUserID(distinctId, "777");
    queue.RunAll();
    facade.UseChannel(std::make_unique<Channels::Halvo::SDKAccount>(&bridge, queue.Post()));
    facade.BindUserID(distinctId, "777");
    bridge.proxy->Invoke("onLogin", {0, 0, 10, std::string("1000000001"), sign, std::string("1700000000"),
                                     std::string("ok"), std::string("HK")});
    facade.UseChannel(std::make_unique<Channels::HalvoIOS::SDKAccount>(queue.Post()));
    facade.BindUserID(distinctId, "777");
    // A static call without a channel object. It reaches the facade because UseChannel() has just
    // made the facade the listener of the iOS channel.
    Channels::HalvoIOS::SDKAccount::onLogin(0, 0, 10, "1000000001", sign, "1700000000", "ok", "HK");
    queue.RunAll();

    // Two logins from the editor, one from Android and one from iOS. The facade and its listener
    // stay the same while the channels change, so the answers add up.
    ASSERT_EQ(listener.answers.size(), 4u);
    std::vector<std::string> secrets = {distinctId, sign};
    // The editor's sign does not come from this test, so it is taken from the answers. Each sign
    // added must have text in it: find() reports an empty one at position 0, which would fail for
    // any record.
    for (const auto& answer : listener.answers)
        secrets.push_back(answer.sign);
    for (const Platform::LogRecord& record : log.Records())
        for (const std::string& secret : secrets)
            EXPECT_EQ(record.message.find(secret), std::string::npos) << record.message;
    // Shows that the player id was written, so the checks above did not pass merely because
    // nothing was logged.
    EXPECT_TRUE(log.Contains("playerId: 777"));
    SDKAccount::DestroyInstance();
}

TEST(SDKAccountEngineTest, TheRunningDesktopLogsInOnlyWithDeveloperModeAndPaysOnlyAtAStore)
{
    Testing::LogCapture log;
    struct Case
    {
        bool developerMode;
        PayResult pay;
        bool login;
    };
    // Developer mode changes the login alone; the payment fails in both rows.
    const Case cases[] = {{.developerMode = false, .pay = PayResult::Failed, .login = false},
                          {.developerMode = true, .pay = PayResult::Failed, .login = true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.developerMode);
        Platform::EngineConfig config;
        config.headless = true;
        config.developerMode = c.developerMode;
        // A new engine for each row, since the mode is part of its configuration. The facade is
        // made after Initialize() and destroyed before Shutdown(), so no row inherits the channel
        // of the one before.
        Platform::Engine engine(config);
        ASSERT_TRUE(engine.Initialize());
        SDKAccount& facade = SDKAccount::Instance();
        Testing::RecordingListener listener;
        facade.SetListener(&listener);

        std::vector<PayRecord> pays;
        facade.Pay("1", "n", 1, "9", "p", SDKAccount::PurchaseTypeNormal, "o", "c", "", Testing::RecordPays(pays));
        // The payment is answered before any Tick(), while the login below needs one to reach the
        // listener.
        ASSERT_EQ(pays.size(), 1u);
        EXPECT_EQ(pays[0].result, c.pay);
        facade.AutoLogin();
        engine.Tick();
        ASSERT_EQ(listener.answers.size(), 1u);
        // Without developer mode a login answer still comes, but as a refusal, so the listener is
        // not left waiting.
        EXPECT_EQ(listener.answers[0].success, c.login);
        EXPECT_EQ(facade.IsLogin(), c.login);
        SDKAccount::DestroyInstance();
        engine.Shutdown();
    }
}
