/*
 * Checks that a game server living in the test's own process answers web requests made to its
 * origin, with no socket. One test posts and gets through a bare web component and steps the
 * frames by hand. Another runs login and init through the protocol rig, with the account
 * registered directly on the same server. The last feeds URLs to the static origin and target
 * parsing that decides what counts as the same server. Where a server is installed, it is
 * uninstalled while the web component still exists.
 */
#include "gameserver/InProcessGameServer.h"

#include "gameserver/GameServerClient.h"
#include "gameserver/OpenGameServer.h"
#include "net/protocol/ProtocolTestRig.h"
#include "platform/framework/WebRequestEvents.h"

#include <gtest/gtest.h>

namespace
{
using namespace Orvik::GameServer;

std::unique_ptr<InProcessGameServer> MemoryInProcess(const std::string& env)
{
    OpenSettings settings;
    settings.inMemory = true;
    settings.env = env;
    return std::make_unique<InProcessGameServer>(OpenGameServer(settings));
}

struct Received
{
    // Copies the bytes out of the event, one entry per event, so the size of bodies counts the
    // successes dispatched so far.
    void OnSuccess(Platform::EventSender, const Platform::EventArgsBase& e)
    {
        const auto& args = static_cast<const Platform::WebRequestSuccessEventArgs&>(e);
        bodies.emplace_back(args.GetWebResponseBytes().begin(), args.GetWebResponseBytes().end());
    }
    std::vector<std::string> bodies;
};

TEST(InProcessGameServerTest, AWebRequestIsAnsweredOnALaterFrameWithoutASocket)
{
    Platform::EventComponent events;
    Platform::WebRequestComponent web(events);
    Received received;
    events.Subscribe(Platform::WebRequestSuccessEventArgs::EventId, &received, &Received::OnSuccess);
    auto inProcess = MemoryInProcess("pro");
    ASSERT_TRUE(inProcess->Install(web, "https://game.example.invalid/"));

    Platform::WebForm form;
    form.AddField("info", Orvik::Base64Helper::Encode(R"({"sk":"device-1"})"));
    web.AddWebRequest("https://game.example.invalid/regist", form);
    auto op = web.Get("https://GAME.example.invalid:443/levelResUpdate?uid=1&v=10002&rv=0&ct=3", 8.0f);
    // Only the events are stepped here, not web, so neither request can have been answered yet.
    events.Update(0.016f, 0.016f); // the frame it was sent in: no answer yet
    EXPECT_TRUE(received.bodies.empty());
    EXPECT_FALSE(op->IsDone());

    web.Update(0.016f, 0.016f); // the next frame
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->StatusCode(), 304);
    EXPECT_TRUE(received.bodies.empty()); // the event is queued for the dispatch
    events.Update(0.016f, 0.016f);
    // Two requests were answered but one body arrives: the 304 shows only on op.
    ASSERT_EQ(received.bodies.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(received.bodies[0])["result"], 1);

    inProcess->Uninstall();
    events.Unsubscribe(Platform::WebRequestSuccessEventArgs::EventId, &received, &Received::OnSuccess);
}

TEST(InProcessGameServerTest, TheProtocolReachesTheStandInThroughTheGamesTransport)
{
    Testing::ProtocolTestRig rig("https://game.example.invalid/", "pro");
    auto inProcess = MemoryInProcess("pro");
    ASSERT_TRUE(inProcess->Install(*rig.web, rig.comm->ServerUrl()));
    // Talks to the server object itself, not through the web component; its session key and uid
    // are then handed to comm, so the login finds an existing account.
    Testing::GameServerClient registrar(*inProcess->Server());
    registrar.Register("device-1");
    rig.comm->SetSessionKey(registrar.sk);
    rig.comm->SetUid(registrar.uid);

    // -1 means neither callback has run; success sets 0 and failure its code, so the wait ends
    // either way.
    int loginCode = -1;
    rig.comm->SendLoginRequest([&] { loginCode = 0; }, [&](int code) { loginCode = code; });
    EXPECT_EQ(loginCode, -1); // never inside the send
    ASSERT_TRUE(rig.RunUntil([&] { return loginCode != -1; }));
    EXPECT_EQ(loginCode, 0);
    EXPECT_TRUE(rig.comm->UniqueKey());

    std::optional<Orvik::Communication::InitResponseBean> init;
    int failed = -1;
    rig.comm->SendRequest(
        "init", Testing::Typed(Orvik::Communication::InitRequestBean{}),
        [&](const Orvik::TypedResponse& response)
        { init = *std::static_pointer_cast<const Orvik::Communication::InitResponseBean>(response.data); },
        [&](int code, bool) { failed = code; });
    EXPECT_FALSE(init);
    // Waiting on failed too lets a refusal end the wait at once, and the assertion below then
    // reports it.
    ASSERT_TRUE(rig.RunUntil([&] { return init || failed != -1; }));
    ASSERT_TRUE(init);
    EXPECT_EQ(init->BaseInfo->PlayerId, registrar.playerId);
    inProcess->Uninstall();
}

TEST(InProcessGameServerTest, OriginsAreComparedWithTheDefaultPortWrittenOut)
{
    struct Case
    {
        const char* url;
        std::optional<std::string> origin;
        std::string target;
    };
    const Case cases[] = {
        {.url = "https://game.example.invalid/", .origin = "https://game.example.invalid:443", .target = "/"},
        {.url = "HTTPS://Game.Example.Invalid:443/protocol?uid=3",
         .origin = "https://game.example.invalid:443",
         .target = "/protocol?uid=3"},
        {.url = "http://127.0.0.1:9000/regist", .origin = "http://127.0.0.1:9000", .target = "/regist"},
        {.url = "http://127.0.0.1?x=1", .origin = "http://127.0.0.1:80", .target = "/?x=1"},
        {.url = "http://[::1]/a#frag", .origin = "http://[::1]:80", .target = "/a"},
        {.url = "ftp://host/x", .origin = std::nullopt, .target = "/x"},
        {.url = "https://user@host/x", .origin = std::nullopt, .target = "/x"},
        {.url = "no scheme", .origin = std::nullopt, .target = "/"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(InProcessGameServer::OriginOf(c.url), c.origin);
        EXPECT_EQ(InProcessGameServer::TargetOf(c.url), c.target);
    }
}
} // namespace
