/*
 * Plays two levels offline, syncs them to a real server over loopback HTTP and checks that both
 * sides end in the same state. While the rig is offline, the client's requests arrive as events,
 * which OfflineAnswers answers from its own rules and state, and the client also keeps them in its
 * offline cache. Back online, the sync sends the cached requests to the server, which applies them
 * to its own state. The two init answers are then compared, and the server's log shows how often
 * each method was handled. Registration and login must come first, because they supply the session
 * and player ids.
 */
#include "gameserver/GameServerClient.h"
#include "gameserver/GameServerCodes.h"
#include "gameserver/LocalServerRules.h"
#include "gameserver/OpenGameServer.h"
#include "localserver/ServerWorld.h"
#include "net/protocol/ProtocolTestRig.h"
#include "platform/framework/WebRequestEvents.h"
#include "server/LoopbackHttpServer.h"

#include <gtest/gtest.h>

namespace
{
using namespace Orvik::GameServer;
using Orvik::Communication::InitResponseBean;

// The client's side of offline play: its own copy of the rules and state answers the offline
// requests, as the on-device server does.
struct OfflineAnswers
{
    // The subscription holds this object's address, so the object must stay where it is, and the
    // event component must outlive it for the destructor to unsubscribe.
    explicit OfflineAnswers(Platform::EventComponent& events) : m_Events(events)
    {
        m_Events.Subscribe(Orvik::MsgSendMessageEventArgs::EventId, this, &OfflineAnswers::OnOffline);
        state = rules.NewPlayerState(Context());
    }
    ~OfflineAnswers()
    {
        m_Events.Unsubscribe(Orvik::MsgSendMessageEventArgs::EventId, this, &OfflineAnswers::OnOffline);
    }
    // Built anew for each call, so that the rules see the current time and not the time at which
    // the test began.
    RuleContext Context() const { return {1, 1, Orvik::CommunicationTime::UnixTimeNowMilliseconds(), "test"}; }
    void OnOffline(Platform::EventSender, const Platform::EventArgsBase& e)
    {
        const auto& message = static_cast<const Orvik::MsgSendMessageEventArgs&>(e);
        // Handle works on the state member, so each offline request builds on the ones before it.
        // The callback runs inside the event, with the data for code 0 and otherwise with the
        // failure code, or UnknownMethod if the rules gave no answer.
        auto answer = rules.Handle(message.MessageId, message.MessageRequestBean, state, Context());
        if (answer && answer->code == 0)
            message.MessageSuccessCallBack(answer->data);
        else
            message.MessageFailedCallBack(answer ? answer->code : Codes::UnknownMethod);
    }
    // Asks the local rules directly, without going through the client, so reading the offline
    // state adds nothing to the cache or to the server's log.
    InitResponseBean Init()
    {
        auto answer = rules.Handle("init", Testing::Typed(Orvik::Communication::InitRequestBean{}), state, Context());
        return *std::static_pointer_cast<const InitResponseBean>(answer->data.data);
    }

    LocalServerRules rules{std::make_unique<Orvik::LocalServer::NullServerWorld>()};
    std::string state;

private:
    Platform::EventComponent& m_Events;
};

struct Registered
{
    void OnSuccess(Platform::EventSender, const Platform::EventArgsBase& e)
    {
        const auto& args = static_cast<const Platform::WebRequestSuccessEventArgs&>(e);
        // Parsing without exceptions turns a malformed body into a value that is not an object, so
        // the test's wait for is_object() runs out instead of the handler throwing.
        answer = nlohmann::json::parse(
            std::string(args.GetWebResponseBytes().begin(), args.GetWebResponseBytes().end()), nullptr, false);
    }
    nlohmann::json answer;
};

// Sends a request and pumps the rig until it is answered. Returns 0 on success, the failure code
// otherwise, and -2 if no answer came in time; -1 only marks the wait.
template <class Request> int Send(Testing::ProtocolTestRig& rig, const std::string& method, Request request)
{
    int code = -1;
    rig.comm->SendRequest(
        method, Testing::Typed(std::move(request)), [&](const Orvik::TypedResponse&) { code = 0; },
        [&](int failure, bool) { code = failure; });
    if (!rig.RunUntil([&] { return code != -1; })) return -2;
    return code;
}

TEST(LoopbackSyncTest, LevelsPlayedOfflineAndSyncedLeaveBothStatesAlike)
{
    // Declared before the server, so the folder is removed only after the server that keeps its
    // data there is gone.
    Testing::TempFolder folder;
    OpenSettings settings;
    settings.dataFolder = folder.path;
    settings.env = "test";
    auto server = OpenGameServer(settings);
    ASSERT_TRUE(server);
    std::vector<std::pair<std::string, int>> log;
    std::mutex logMutex;
    server->onAnswered = [&](const std::string& method, int code)
    {
        // The log is shared between the server's callback and the test body, so both take this
        // mutex before touching it.
        std::lock_guard lock(logMutex);
        log.emplace_back(method, code);
    };
    Orvik::Server::LoopbackHttpServer http(*server);
    // Port 0 lets the system pick a free port, which can be read back for the base address only
    // after binding.
    ASSERT_TRUE(http.Bind(0));
    http.Start();
    const std::string base = "http://127.0.0.1:" + std::to_string(http.Port()) + "/";

    Testing::ProtocolTestRig rig(base, "test");
    // The test syncs when it has played; a level's own sync trigger waits for that.
    Orvik::CommunicationHooks hooks;
    hooks.isOnlineMode = [&rig] { return rig.online; };
    hooks.playerId = [&rig] { return rig.playerId; };
    hooks.protocolSync = [](std::function<void()>, std::function<void(int)>) {};
    rig.comm->SetHooks(hooks);
    // Declared after the rig, and so destroyed before it, while the event component is still there
    // to unsubscribe from.
    OfflineAnswers offline(rig.events);
    Registered registered;
    rig.events.Subscribe(Platform::WebRequestSuccessEventArgs::EventId, &registered, &Registered::OnSuccess);
    Platform::WebForm form;
    form.AddField("info", Orvik::Base64Helper::Encode(R"({"sk":"device-7","ts":"","sign":"","userType":0})"));
    rig.web->AddWebRequest(rig.comm->RegisterURL(), form, &registered);
    ASSERT_TRUE(rig.RunUntil([&] { return registered.answer.is_object(); }));
    rig.events.Unsubscribe(Platform::WebRequestSuccessEventArgs::EventId, &registered, &Registered::OnSuccess);
    ASSERT_EQ(registered.answer["result"], 1);
    // The session key, uid and player id from the registration have to be set before the offline
    // cache is opened and the login is sent.
    rig.comm->SetSessionKey(registered.answer["sk"].get<std::string>());
    rig.comm->SetUid(registered.answer["uid"].get<int64_t>());
    rig.playerId = registered.answer["playerId"].get<int64_t>();
    rig.comm->InitOfflineCache();

    int login = -1;
    rig.comm->SendLoginRequest([&] { login = 0; }, [&](int code) { login = code; });
    ASSERT_TRUE(rig.RunUntil([&] { return login != -1; }));
    ASSERT_EQ(login, 0);

    // Levels go offline and wait in the cache.
    rig.online = false;
    Orvik::Communication::BeginLevelRequestBean begin;
    Orvik::Communication::EndLevelRequestBean end;
    begin.LevelId = end.LevelId = 1;
    EXPECT_EQ(Send(rig, "beginLevel", begin), 0);
    EXPECT_EQ(Send(rig, "endLevel", end), 0);
    begin.LevelId = end.LevelId = 2;
    end.State = 1; // given up
    EXPECT_EQ(Send(rig, "beginLevel", begin), 0);
    EXPECT_EQ(Send(rig, "endLevel", end), 0);
    // Two levels with a begin and an end each make four entries. They were answered locally and
    // are still cached for the sync.
    EXPECT_EQ(rig.comm->OfflineCache().size(), 4u);

    rig.online = true;
    int sync = -1;
    rig.comm->SendSyncRequest([&] { sync = 0; }, [&](int code) { sync = code; });
    ASSERT_TRUE(rig.RunUntil([&] { return sync != -1; }));
    EXPECT_EQ(sync, 0);
    EXPECT_TRUE(rig.comm->OfflineCache().empty());

    std::optional<InitResponseBean> online;
    rig.comm->SendRequest(
        "init", Testing::Typed(Orvik::Communication::InitRequestBean{}),
        [&](const Orvik::TypedResponse& r) { online = *std::static_pointer_cast<const InitResponseBean>(r.data); },
        [&](int, bool) {});
    ASSERT_TRUE(rig.RunUntil([&] { return online.has_value(); }));

    const InitResponseBean local = offline.Init();
    // Only the won level raises TopLevel, so the value is 1: level 2 was begun but given up with
    // State 1. Checking the number itself keeps two equally wrong states from passing the
    // comparison below.
    EXPECT_EQ(online->BaseInfo->TopLevel, 2 - 1 + 0); // level 1 won, level 2 given up
    EXPECT_EQ(online->BaseInfo->TopLevel, local.BaseInfo->TopLevel);
    EXPECT_EQ(online->User->Energy, local.User->Energy);
    EXPECT_EQ(online->User->Coin, local.User->Coin);
    EXPECT_EQ(online->Props, local.Props);

    // Every request was handled once.
    std::lock_guard lock(logMutex);
    std::map<std::string, int> handled;
    for (const auto& [method, code] : log)
    {
        // Registration reports 200 where the other methods report 0, so any failed request in the
        // log shows up here under its method name.
        EXPECT_EQ(code, method == "regist" ? 200 : 0) << method;
        ++handled[method];
    }
    EXPECT_EQ(handled["regist"], 1);
    EXPECT_EQ(handled["login"], 1);
    EXPECT_EQ(handled["beginLevel"], 2);
    // Exactly two of each level call means that the sync delivered every cached request and
    // repeated none. Only syncEnd may come more than once.
    EXPECT_EQ(handled["endLevel"], 2);
    EXPECT_GE(handled["syncEnd"], 1);
}
} // namespace
