/*
 * Exercises the desktop account channel through a listener that records its answers and a callback
 * that records payments. Logins, product details and the user source depend on developer mode,
 * while payments depend on whether a store address is set. Answers arrive before the call returns,
 * so the tests read them straight away without waiting. The store address and the fake payment
 * result are static and outlive a channel, so a test that sets one puts it back at its end.
 */
#include "SdkTestSupport.h"
#include "frame/util/Base64Helper.h"
#include "player/sdk/editor/SDKAccount.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <thread>

using Channels::Interface::PayResult;
using Testing::PayRecord;

namespace
{
// The length check matters for empty text too, since all_of is true for an empty range.
bool AllDigits(const std::string& text, size_t length)
{
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(c); });
}

// One channel together with everything it reports to. The opener given to the channel holds this
// object's address, so an Editor must stay where it was built and not be copied.
struct Editor
{
    explicit Editor(bool developerMode)
        : channel(developerMode, [this](const std::string& url) { opened.push_back(url); })
    {
        channel.SetListener(&listener);
    }
    Channels::Interface::PayCallback Recorder() { return Testing::RecordPays(pays); }
    Testing::RecordingListener listener;
    std::vector<PayRecord> pays;
    std::vector<std::string> opened;
    // Declared last, so it is built after the listener and the lists it reports to and destroyed
    // before them.
    Channels::Editor::SDKAccount channel;
};
} // namespace

TEST(EditorSDKAccountTest, DeveloperLoginsAnswerAtOnceWithATestAccountOfTheSdksForm)
{
    struct Case
    {
        const char* name;
        std::function<void(Channels::Editor::SDKAccount&)> login;
        int32_t userType;
    };
    // The user type depends on the call and not on the name passed: AutoLogin gives 10, and
    // ThirdPartyLogin gives 11 even for an empty name.
    const Case cases[] = {
        {.name = "auto", .login = [](auto& c) { c.AutoLogin(); }, .userType = 10},
        {.name = "facebook", .login = [](auto& c) { c.ThirdPartyLogin("Facebook"); }, .userType = 11},
        {.name = "guest type", .login = [](auto& c) { c.ThirdPartyLogin(""); }, .userType = 11},
        {.name = "any type", .login = [](auto& c) { c.ThirdPartyLogin("Google"); }, .userType = 11},
    };
    Editor editor(true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        editor.listener.answers.clear();
        c.login(editor.channel);
        ASSERT_EQ(editor.listener.answers.size(), 1u);
        const auto& a = editor.listener.answers[0];
        EXPECT_TRUE(a.success);
        EXPECT_EQ(a.userType, c.userType);
        EXPECT_TRUE(AllDigits(a.userID, 10));
        // 344 characters are 86 groups of four, the Base64 length of 254 to 256 bytes.
        EXPECT_EQ(a.sign.size(), 344u);
        EXPECT_TRUE(Orvik::Base64Helper::Decode(a.sign).has_value());
        EXPECT_TRUE(AllDigits(a.timestamp, 10));
        EXPECT_NE(a.message.find("Desktop channel"), std::string::npos);
        EXPECT_EQ(a.area, "HK");
    }
    EXPECT_TRUE(editor.channel.IsLogin());
}

// Payments go to the store process, with or without --dev: its answer and receipt come back
// before Pay returns; a store that does not answer leaves the payment unknown (it may have
// been taken, so the order waits).
TEST(EditorSDKAccountTest, APaymentIsTheStoresAnswerWithItsReceipt)
{
    httplib::Server store;
    std::string asked;
    store.Post("/pay",
               [&asked](const httplib::Request& request, httplib::Response& response)
               {
                   // Written on the server's thread and read by the test after Pay has returned,
                   // which happens only once this answer is in.
                   asked = request.body;
                   response.set_content(R"({"result":"success","receipt":"signed-receipt"})", "application/json");
               });
    // The system picks a free port, so test runs side by side do not collide. Binding before the
    // thread starts makes the number known here.
    const int port = store.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&store] { store.listen_after_bind(); });
    // Holds the first payment back until the server is listening.
    while (!store.is_running())
        std::this_thread::yield();
    Channels::Editor::SDKAccount::SetStore("http://127.0.0.1:" + std::to_string(port));
    for (bool developer : {false, true})
    {
        Editor editor(developer);
        editor.channel.Pay("4242", "n", 1, "9", "com.orvik.coins1", 1, "ORD-7", "101", "", editor.Recorder());
        ASSERT_EQ(editor.pays.size(), 1u);
        EXPECT_EQ(editor.pays[0].result, PayResult::Success);
        EXPECT_EQ(editor.pays[0].productId, "com.orvik.coins1");
        EXPECT_EQ(editor.pays[0].cpOrderId, "ORD-7");
        EXPECT_EQ(editor.pays[0].message, "signed-receipt");
        const nlohmann::json sent = nlohmann::json::parse(asked);
        // The product sent to the store is the game's own id "101" and not "com.orvik.coins1", and
        // the player goes as a number although Pay takes it as text. The order of keys plays no
        // part in this comparison.
        EXPECT_EQ(sent, (nlohmann::json{{"order", "ORD-7"}, {"product", "101"}, {"player", 4242}}));
    }
    // Stopping makes listen_after_bind return, so the join can finish; a thread still joinable
    // when destroyed would end the process.
    store.stop();
    serving.join();
    // The store is gone: nobody answers.
    Editor editor(false);
    // The address is still set but nobody listens there, which gives Unknown. With no address at
    // all the result is Failed, as the tests below show.
    editor.channel.Pay("4242", "n", 1, "9", "com.orvik.coins1", 1, "ORD-8", "101", "", editor.Recorder());
    ASSERT_EQ(editor.pays.size(), 1u);
    EXPECT_EQ(editor.pays[0].result, PayResult::Unknown);
    // Takes the address away again, because the tests that expect no store would otherwise try to
    // reach this one.
    Channels::Editor::SDKAccount::SetStore({});
}

TEST(EditorSDKAccountTest, WithoutDeveloperModeThereIsNoAccountAndPayFailsCleanly)
{
    Testing::LogCapture log;
    Editor editor(false);
    // Even a refused payment calls back once and names its product and order, so the caller can
    // tell which one failed.
    editor.channel.Pay("1", "n", 1, "9", "com.orvik.coins1", 1, "ORD-7", "101", "", editor.Recorder());
    ASSERT_EQ(editor.pays.size(), 1u);
    EXPECT_EQ(editor.pays[0].result, PayResult::Failed);
    EXPECT_EQ(editor.pays[0].productId, "com.orvik.coins1");
    EXPECT_EQ(editor.pays[0].cpOrderId, "ORD-7");
    EXPECT_FALSE(editor.pays[0].message.empty());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Pay refused for com.orvik.coins1"));
    // Calling an empty std::function throws, so the channel has to check for a callback before it
    // reports.
    EXPECT_NO_THROW(editor.channel.Pay("1", "n", 1, "9", "p", 1, "o", "c", "", {}));

    editor.channel.AutoLogin();
    editor.channel.ThirdPartyLogin("Facebook");
    editor.channel.RequestProductDetail({"a"});
    editor.channel.GetUserSource();
    // Four requests, four answers: a refusal is reported and not passed over in silence, so no
    // caller is left waiting. The payments above went to their own callback and do not count here.
    ASSERT_EQ(editor.listener.answers.size(), 4u);
    for (const auto& a : editor.listener.answers)
    {
        SCOPED_TRACE(a.kind);
        EXPECT_FALSE(a.success);
        EXPECT_TRUE(a.userID.empty());
        EXPECT_TRUE(a.sign.empty());
        EXPECT_TRUE(a.products.empty());
        EXPECT_TRUE(a.userSource.empty());
    }
    EXPECT_FALSE(editor.channel.IsLogin());
}

TEST(EditorSDKAccountTest, ProductDetailsAreOnePerIdInOrder)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> ids;
    };
    // An empty request still gets one successful answer, with no products in it. The two ids are
    // deliberately not in alphabetical order, so sorting them would show.
    const Case cases[] = {{"none", {}}, {"two", {"coins2", "coins1"}}};
    Editor editor(true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        editor.listener.answers.clear();
        editor.channel.RequestProductDetail(c.ids);
        ASSERT_EQ(editor.listener.answers.size(), 1u);
        const auto& a = editor.listener.answers[0];
        EXPECT_TRUE(a.success);
        ASSERT_EQ(a.products.size(), c.ids.size());
        // Each product has the same test price; 9900000 is 9.9 in millionths of the currency unit.
        for (size_t i = 0; i < c.ids.size(); ++i)
            EXPECT_EQ(a.products[i], (Channels::Interface::ProductDetail{c.ids[i], "USD", "US$9.9", 9900000}));
    }
}

TEST(EditorSDKAccountTest, LogoutSourceAndOtherRequests)
{
    Testing::LogCapture log;
    Editor editor(true);
    editor.channel.Logout();
    editor.channel.GetUserSource();
    ASSERT_EQ(editor.listener.answers.size(), 2u);
    EXPECT_EQ(editor.listener.answers[0].kind, "logout");
    EXPECT_TRUE(editor.listener.answers[0].success);
    EXPECT_EQ(editor.listener.answers[0].message, "");
    EXPECT_EQ(editor.listener.answers[1].kind, "source");
    // The developer channel names a source, whereas the one without developer mode leaves it
    // empty.
    EXPECT_FALSE(editor.listener.answers[1].userSource.empty());
    EXPECT_FALSE(editor.channel.GetOpenGamePointStatus());
    editor.channel.UnbindPlatform(11);
    EXPECT_TRUE(log.Contains("Call UnbindPlatform unbindType 11"));
}

TEST(EditorSDKAccountTest, OnlyWebAddressesAreOpened)
{
    Testing::LogCapture log;
    Editor editor(false);
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/center/ServicePrivacy/customize?keyWord=service_qrb7k", true},
        {"http://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"example.org", false},
    };
    for (const auto& [url, opens] : cases)
    {
        SCOPED_TRACE(url);
        editor.opened.clear();
        editor.channel.OpenURL(url);
        EXPECT_EQ(editor.opened.size(), opens ? 1u : 0u);
    }
}

TEST(EditorSDKAccountTest, WithoutAStoreFakePayStillPaysNothing)
{
    struct Case
    {
        const char* text;
        PayResult result;
    };
    const Case cases[] = {{"success", PayResult::Success},
                          {"failed", PayResult::Failed},
                          {"cancelled", PayResult::Canceled},
                          {"unknown", PayResult::Unknown}};
    // The four texts must match exactly. "Success" with a capital and "cancel" for "cancelled"
    // yield no result at all instead of a nearest guess.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Channels::Editor::SDKAccount::ParseFakePay(c.text), c.result);
    }
    for (const char* bad : {"", "Success", "yes", "cancel"})
        EXPECT_FALSE(Channels::Editor::SDKAccount::ParseFakePay(bad).has_value()) << bad;
    // The answer is the store process's to give: set here, with no store, nothing is paid.
    Channels::Editor::SDKAccount::SetFakePay(PayResult::Success);
    // The preset Success must not leak through in either mode.
    for (bool developer : {false, true})
    {
        Editor editor(developer);
        editor.channel.Pay("1", "n", 1, "9", "prod_101", 1, "ORD-9", "1", "", editor.Recorder());
        ASSERT_EQ(editor.pays.size(), 1u);
        EXPECT_EQ(editor.pays[0].result, PayResult::Failed) << "without a store a desktop pays nothing";
    }
    // The preset is static and would otherwise stay in force for later tests.
    Channels::Editor::SDKAccount::SetFakePay(std::nullopt);
}
