// The protocol over real HTTP against the loopback server: cache and sync through drops,
// time-outs and each code, with no entry lost or sent twice.

#include "frame/util/Base64Helper.h"
#include "net/protocol/ProtocolCodes.h"
#include "net/protocol/ProtocolTestRig.h"
#include "platform/framework/WebRequestEvents.h"
#include "support/LogCapture.h"
#include "support/net/LoopbackGameServer.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Orvik;
using namespace Orvik::Communication;
using Testing::LoopbackScript;
using Testing::ProtocolTestRig;

namespace
{
// Runs the client against a local HTTP server. The order of the members matters: the rig needs the
// server's address when it is built, and since members are destroyed in reverse, the rig is gone
// before the server stops.
class LoopbackServerTest : public ::testing::Test
{
protected:
    Testing::LogCapture log;
    Testing::LoopbackGameServer server;
    ProtocolTestRig rig{server.BaseUrl()};

    void SetUp() override
    {
        rig.InstallLocalServer();
        rig.comm->InitOfflineCache();
    }
    void CacheUseItems(int n)
    {
        // Level ids run from 1 to n. The local answers come with the frame below, so the entries
        // are in the cache only once it has run.
        for (int i = 0; i < n; ++i)
        {
            UseItemsRequestBean request;
            request.LevelId = i + 1;
            ProtocolFacade::UseItems(request, nullptr, nullptr);
        }
        rig.Frame();
    }
    // Runs one sync to its end and gives its code (-1 for success).
    int Sync()
    {
        // -2 means that neither callback has run yet. It has to differ from -1 and from every code
        // a test expects, or the wait would end at once or a lost callback would pass for a
        // result.
        int result = -2;
        rig.comm->SendSyncRequest([&] { result = -1; }, [&](int code) { result = code; });
        EXPECT_TRUE(rig.RunUntil([&] { return result != -2; }));
        return result;
    }
    int CountOf(const std::string& method) const
    {
        // Counts over everything the server has recorded so far, so a test that looks at one sync
        // compares the counts before and after it.
        auto methods = server.ReceivedMethods();
        return static_cast<int>(std::count(methods.begin(), methods.end(), method));
    }
};
} // namespace

TEST_F(LoopbackServerTest, LoginThenInitOverHttp)
{
    rig.comm->SetSessionKey("session-key-1");
    rig.comm->SetUid(1001);
    bool loggedIn = false;
    rig.comm->SendLoginRequest([&] { loggedIn = true; }, [](int) {});
    ASSERT_TRUE(rig.RunUntil([&] { return loggedIn; }));
    // Both values come from the login answer. The counter then stands at 40, which is why the body
    // of the next request carries 41.
    EXPECT_EQ(rig.comm->Sequence(), 40);
    EXPECT_EQ(rig.comm->UniqueKey(), "unique-key-1");

    std::optional<InitResponseBean> init;
    InitRequestBean request;
    request.TimeZone = "0";
    ProtocolFacade::Init(
        request, [&](const InitResponseBean& r) { init = r; }, nullptr);
    ASSERT_TRUE(rig.RunUntil([&] { return init.has_value(); }));
    ASSERT_TRUE(init->BaseInfo);
    EXPECT_EQ(init->BaseInfo->PlayerId, 77);
    auto received = server.Received();
    // An assertion that stops the test, because the second request is read by index below.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].Head->UniqueKey, "unique-key-1");
    EXPECT_EQ(received[1].Head->SerialCount, 5);
    EXPECT_EQ(received[1].BodyList->at(0).Sequence, 41);
    EXPECT_GT(rig.comm->ServerTimeStamp(), 0);
    // the answer's time anchors the process clock, which needs no component to be read
    EXPECT_EQ(CommunicationTime::Instance().ServerAnchorTimeMilliseconds, rig.comm->ServerTimeStamp());
    EXPECT_FALSE(log.Contains("session-key-1"));
    EXPECT_FALSE(log.Contains("unique-key-1"));
}

TEST_F(LoopbackServerTest, CacheSurvivesEveryFailureAndIsSentOnceWhenItWorks)
{
    // These two entries go through all the steps below without being cached again: what one failed
    // sync leaves is what the next one sends.
    CacheUseItems(2);
    struct Step
    {
        const char* name;
        LoopbackScript script;
        // A failed HTTP call and an answer that can't be read bring no code from the server, so
        // the caller gets 0. Codes from the head or from "syncEnd" reach it unchanged.
        int code;
    } steps[] = {
        {.name = "HTTP 500", .script = LoopbackScript{.httpError = true}, .code = 0},
        {.name = "garbage", .script = LoopbackScript{.garbage = true}, .code = 0},
        {.name = "head 100", .script = LoopbackScript{.headErrorCode = 100}, .code = 100},
        {.name = "syncEnd 11001", .script = LoopbackScript{.bodyCodes = {{"syncEnd", 11001}}}, .code = 11001},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        server.SetScript(step.script);
        EXPECT_EQ(Sync(), step.code);
        EXPECT_EQ(rig.comm->OfflineCache().size(), 2u);
    }
    server.SetScript({});
    // Taken after the failed steps, since batches that failed may already be in the server's
    // record. The difference then belongs to the good sync alone.
    const int before = CountOf("useItems");
    EXPECT_EQ(Sync(), -1);
    EXPECT_TRUE(rig.comm->OfflineCache().empty());
    EXPECT_EQ(CountOf("useItems") - before, 2);
    // nothing left to send twice
    EXPECT_EQ(Sync(), -1);
    // The second sync still succeeds with an empty cache, but it adds no "useItems" to what the
    // server received.
    EXPECT_EQ(CountOf("useItems") - before, 2);
}

TEST_F(LoopbackServerTest, ATimeOutFailsWithZeroAndKeepsTheCache)
{
    CacheUseItems(1);
    // The server holds its answer back for longer than the client waits. The caller sees 0, just
    // as for an HTTP error, and the entry stays for a later sync.
    server.SetScript(LoopbackScript{.delayMilliseconds = 6500});
    EXPECT_EQ(Sync(), 0);
    EXPECT_TRUE(log.Contains("req failed"));
    EXPECT_EQ(rig.comm->OfflineCache().size(), 1u);
}

TEST_F(LoopbackServerTest, CodesReachTheirCallers)
{
    // The code always reaches the caller, but not each one opens a panel: 207 on the body is left
    // to the caller alone, while 108 on the body and 100 in the head open one panel as well.
    struct Case
    {
        const char* name;
        LoopbackScript script;
        int code;
        size_t panels;
    } cases[] = {
        {.name = "init 207", .script = LoopbackScript{.bodyCodes = {{"init", 207}}}, .code = 207, .panels = 0},
        {.name = "init 108", .script = LoopbackScript{.bodyCodes = {{"init", 108}}}, .code = 108, .panels = 1},
        {.name = "head 100", .script = LoopbackScript{.headErrorCode = 100}, .code = 100, .panels = 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // One rig serves all the cases, so panels opened by an earlier case must not be counted
        // again.
        rig.panels.clear();
        server.SetScript(c.script);
        int got = -1;
        // There is no success callback: an answer wrongly taken as good would leave the value at
        // -1 and fail the wait below.
        ProtocolFacade::Init(InitRequestBean{}, nullptr, [&](int code) { got = code; });
        ASSERT_TRUE(rig.RunUntil([&] { return got != -1; }));
        EXPECT_EQ(got, c.code);
        EXPECT_EQ(rig.panels.size(), c.panels);
    }
}

TEST_F(LoopbackServerTest, RegistrationAndPatchCheckAnswer)
{
    Platform::WebForm form;
    form.AddField("info", Base64Helper::EncodeBase64("{\"sk\":\"device\"}"));
    std::string registered;
    std::string patch;
    // One handler takes the answers of both requests, which may arrive in either order, and sorts
    // them by whether the address contains "regist". The cast holds because the handler is
    // subscribed to the success event only.
    auto onSuccess = [&](Platform::EventSender, const Platform::EventArgsBase& e)
    {
        const auto& args = static_cast<const Platform::WebRequestSuccessEventArgs&>(e);
        std::string text(args.Bytes.begin(), args.Bytes.end());
        (args.WebRequestUri.find("regist") != std::string::npos ? registered : patch) = text;
    };
    Platform::EventComponent& events = rig.events;
    // Subscribe takes an object and a member function, so the lambda is wrapped in a small type
    // that has one.
    struct Catcher
    {
        std::function<void(Platform::EventSender, const Platform::EventArgsBase&)> fn;
        void On(Platform::EventSender s, const Platform::EventArgsBase& e) { fn(s, e); }
    } catcher{onSuccess};
    events.Subscribe(Platform::WebRequestSuccessEventArgs::EventId, &catcher, &Catcher::On);
    rig.web->AddWebRequest(rig.comm->RegisterURL(), form);
    rig.web->AddWebRequest(server.BaseUrl() + "levelResUpdate?uid=1001&v=10002&rv=0&ct=3");
    ASSERT_TRUE(rig.RunUntil([&] { return !registered.empty() && !patch.empty(); }));
    events.Unsubscribe(Platform::WebRequestSuccessEventArgs::EventId, &catcher, &Catcher::On);
    auto reg = nlohmann::json::parse(registered);
    EXPECT_EQ(reg["result"], 1);
    EXPECT_EQ(reg["playerId"], 77);
    EXPECT_TRUE(reg.contains("ancTs"));
    auto check = nlohmann::json::parse(patch);
    EXPECT_EQ(check["rv"], 2);
    EXPECT_EQ(server.RegisterCount(), 1);
}

TEST_F(LoopbackServerTest, ARuleHandlerCanAnswerInPlaceOfTheScript)
{
    // Atomic, so the handler may raise it on another thread than the one that reads it at the end.
    std::atomic<int> batches{0};
    LoopbackScript script;
    script.answer = [&batches](const ProtocolRequest& request)
    {
        ++batches;
        // Begins with the answer the server gives for an empty script, then changes only the first
        // body: a refusal code and no data. The head stays good, so the code has to reach the
        // caller through its own body.
        ProtocolResponse response = Testing::LoopbackGameServer::Answer(request, {});
        response.BodyList->front()->ReturnCode = 20107; // the rules refuse it
        response.BodyList->front()->Data = {};
        return response;
    };
    server.SetScript(script);
    int code = -1;
    ProtocolFacade::MailList(MailListRequestBean{}, nullptr, [&](int c) { code = c; });
    ASSERT_TRUE(rig.RunUntil([&] { return code != -1; }));
    EXPECT_EQ(code, 20107);
    EXPECT_EQ(batches.load(), 1);
}
