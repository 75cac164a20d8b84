#include "gameserver/GameServerClient.h"
#include "gameserver/InProcessGameServer.h"
#include "gameserver/OpenGameServer.h"
#include "net/protocol/ProtocolCodes.h"
#include "net/protocol/ProtocolTestRig.h"

#include <gtest/gtest.h>

namespace
{
using namespace Orvik::GameServer;

// The game's protocol component against the stand-in, each post carried by hand, so a test can
// let the server handle a batch and lose its answer on the way back.
struct Rig
{
    Rig()
    {
        OpenSettings settings;
        settings.inMemory = true;
        settings.env = "test";
        server = OpenGameServer(settings);
        Orvik::CommunicationHooks hooks;
        hooks.isOnlineMode = [this] { return rig.online; };
        hooks.playerId = [this] { return rig.playerId; };
        hooks.protocolSync = [](std::function<void()>, std::function<void(int)>) {}; // the test syncs
        rig.comm->SetHooks(hooks);
        rig.InstallLocalServer();
        Testing::GameServerClient registrar(*server);
        registrar.Register("device-1");
        rig.comm->SetSessionKey(registrar.sk);
        rig.comm->SetUid(registrar.uid);
        rig.playerId = registrar.playerId;
        rig.comm->InitOfflineCache();
    }
    Orvik::GameServer::HttpReply Handle(size_t post)
    {
        const auto& sent = rig.manual.posts.at(post);
        return server->Handle({true, InProcessGameServer::TargetOf(sent.url), sent.body, ""});
    }
    void Deliver(size_t post) { rig.comm->OnPostSucceeded(rig.manual.posts.at(post).serialId, Handle(post).body); }
    size_t Posts() const { return rig.manual.posts.size(); }

    Testing::ProtocolTestRig rig{"", "test"};
    std::unique_ptr<GameServer> server;
};

TEST(ReplayThroughClientTest, ASyncWhoseAnswerWasLostIsAppliedOnceWhenSentAgain)
{
    Rig r;
    int login = -1;
    r.rig.comm->SendLoginRequest([&] { login = 0; }, [&](int code) { login = code; });
    r.Deliver(r.Posts() - 1);
    ASSERT_EQ(login, 0);
    int gm = -1;
    Orvik::Communication::GmRequestBean add;
    add.Cmd = "addItem";
    add.Args = Orvik::Communication::TextArray{{std::string("3001"), std::string("2")}};
    r.rig.comm->SendRequest(
        "gm", Testing::Typed(add), [&](const Orvik::TypedResponse&) { gm = 0; }, [&](int code, bool) { gm = code; });
    r.rig.Frame();
    r.Deliver(r.Posts() - 1);
    ASSERT_EQ(gm, 0);

    // One booster used offline: answered on the device and kept for the sync.
    r.rig.online = false;
    Orvik::Communication::UseItemsRequestBean use;
    use.Items = std::vector<int32_t>{3001};
    int used = -1;
    r.rig.comm->SendRequest(
        "useItems", Testing::Typed(use), [&](const Orvik::TypedResponse&) { used = 0; },
        [&](int code, bool) { used = code; });
    ASSERT_TRUE(r.rig.RunUntil([&] { return used != -1; }));
    ASSERT_EQ(r.rig.comm->OfflineCache().size(), 1u);

    // The server handles the sync, but its answer never arrives.
    r.rig.online = true;
    int sync = -1;
    r.rig.comm->SendSyncRequest([&] { sync = 0; }, [&](int code) { sync = code; });
    r.rig.Frame();
    r.Handle(r.Posts() - 1);
    r.rig.FailPost(r.Posts() - 1);
    EXPECT_EQ(sync, Orvik::ProtocolCodes::NoAnswer);
    ASSERT_EQ(r.rig.comm->OfflineCache().size(), 1u); // kept for the next try

    sync = -1;
    r.rig.comm->SendSyncRequest([&] { sync = 0; }, [&](int code) { sync = code; });
    r.rig.Frame();
    r.Deliver(r.Posts() - 1);
    EXPECT_EQ(sync, 0);
    EXPECT_TRUE(r.rig.comm->OfflineCache().empty());

    // Once handled, once replayed: one of the two boosters is spent.
    Testing::GameServerClient check(*r.server);
    check.Register("device-1");
    ASSERT_EQ(check.Login(), 0);
    EXPECT_EQ(Testing::PropCount(check.Init(), 3001), 1);
}
} // namespace
