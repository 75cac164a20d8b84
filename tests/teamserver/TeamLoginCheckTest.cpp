// Who the team server beside the game lets in, in each mode of the game.
#include "teamserver/TeamLoginCheck.h"

#include "gameserver/GameServerStore.h"
#include "support/LogCapture.h"
#include "support/team/TeamWireClient.h"
#include "teamserver/TeamServer.h"

#include <gtest/gtest.h>

using Orvik::GameServer::GameServerStore;
using Orvik::TeamServer::TeamLoginCheck;

// Each row gets a TeamLoginCheck of its own with the same device player set. A stored account
// needs the store and its own key, whether the game is online or offline. The device player needs
// its exact uid and key, and is let in only offline or when there is no store.
TEST(TeamLoginCheckTest, OnlyTheStoresAccountsAndTheUnregisteredDevicePlayerAreLetIn)
{
    Testing::LogCapture logs;
    GameServerStore store;
    ASSERT_TRUE(store.Open(":memory:"));
    const auto account = store.CreateAccount("stored-key");
    ASSERT_TRUE(account);
    const int64_t known = account->uid;
    // The store holds one account, so the offsets give two uids it does not know: with a known uid
    // of 1 they would be 101 and 201.
    const int64_t device = known + 100; // the offline player, never registered here
    const int64_t stranger = known + 200;
    enum Mode
    {
        Online,
        Offline,
        NoStore
    };
    struct Case
    {
        // Printed through SCOPED_TRACE, so a failing row can be told from the others.
        const char* name;
        Mode mode;
        int64_t uid;
        const char* key;
        bool accepted;
    };
    const Case cases[] = {
        {.name = "a stored account with its key", .mode = Online, .uid = known, .key = "stored-key", .accepted = true},
        {.name = "a stored account with another key",
         .mode = Online,
         .uid = known,
         .key = "device-key",
         .accepted = false},
        {.name = "the device player the store lacks, online",
         .mode = Online,
         .uid = device,
         .key = "device-key",
         .accepted = false},
        {.name = "a stranger, online", .mode = Online, .uid = stranger, .key = "anything", .accepted = false},
        {.name = "a stored account offline", .mode = Offline, .uid = known, .key = "stored-key", .accepted = true},
        {.name = "a stored account offline, another key",
         .mode = Offline,
         .uid = known,
         .key = "nope",
         .accepted = false},
        {.name = "the unregistered device player offline",
         .mode = Offline,
         .uid = device,
         .key = "device-key",
         .accepted = true},
        {.name = "the device player offline, another key",
         .mode = Offline,
         .uid = device,
         .key = "nope",
         .accepted = false},
        {.name = "a stranger offline, with the device's key",
         .mode = Offline,
         .uid = stranger,
         .key = "device-key",
         .accepted = false},
        {.name = "a stranger offline", .mode = Offline, .uid = stranger, .key = "anything", .accepted = false},
        {.name = "an empty key offline", .mode = Offline, .uid = device, .key = "", .accepted = false},
        {.name = "the device player without a store",
         .mode = NoStore,
         .uid = device,
         .key = "device-key",
         .accepted = true},
        {.name = "a stored account without a store",
         .mode = NoStore,
         .uid = known,
         .key = "stored-key",
         .accepted = false},
        {.name = "a stranger without a store", .mode = NoStore, .uid = stranger, .key = "anything", .accepted = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // NoStore passes a null store and leaves the offline flag false, so those rows show that a
        // missing store alone is enough to let the device player in.
        TeamLoginCheck check(c.mode == NoStore ? nullptr : &store, c.mode == Offline);
        // Set in the online rows too, where the device player must still be refused.
        check.SetDevicePlayer(device, "device-key");
        EXPECT_EQ(check.Accepts(c.uid, c.key), c.accepted);
    }
}

TEST(TeamLoginCheckTest, AnOfflineTeamServerRefusesAStrangersLoginWithAnyKey)
{
    Testing::LogCapture logs;
    GameServerStore store;
    // The store stays empty, so uid 41 can be accepted only as the device player.
    ASSERT_TRUE(store.Open(":memory:"));
    TeamLoginCheck check(&store, true);
    check.SetDevicePlayer(41, "key");
    Orvik::TeamServer::TeamServerOptions options;
    // The server calls the check through this reference, so `check` is declared before the server
    // and outlives it.
    options.checkLogin = [&check](int64_t uid, const std::string& key) { return check.Accepts(uid, key); };
    Orvik::TeamServer::TeamServer server(options);
    ASSERT_TRUE(server.Start());
    Testing::RawClient device(server.Port());
    ASSERT_TRUE(device.Login(41));
    EXPECT_TRUE(device.Tick(2));
    // Each of these uids sends the device player's own key, so the refusal has to come from the
    // uid. 42 is the direct neighbour of the accepted 41.
    for (int64_t uid : {42, 1, 999999})
    {
        // A new connection for each uid keeps one refusal from influencing the next.
        Testing::RawClient stranger(server.Port());
        ::ReqLogin login;
        login.set_uid(uid);
        login.set_sk("key");
        ASSERT_TRUE(stranger.SendMessage(::REQ_ACK_LOGIN, 1, login.SerializeAsString()));
        // A refused login still gets an answer carrying an error code. The ten seconds are only an
        // upper limit for a slow machine.
        const auto answer = stranger.Receive(std::chrono::seconds(10));
        ASSERT_TRUE(answer);
        ::AckLogin ack;
        ASSERT_TRUE(ack.ParseFromString(answer->body()));
        EXPECT_EQ(ack.result(), EnumMsg::LOGIN_CHECK_ERROR) << uid;
        ::ReqLiveTick tick;
        // The same kind of message was answered for the logged-in device above, so silence here
        // shows that the refused connection gained no session rights.
        ASSERT_TRUE(stranger.SendMessage(::REQ_ACK_LIVE_TICK, 2, tick.SerializeAsString()));
        EXPECT_FALSE(stranger.Receive(std::chrono::milliseconds(300))) << "a refused login was answered after it";
    }
    // Only the login of 41 counts; the three refused ones leave the number alone.
    EXPECT_EQ(server.LoginCount(), 1u);
}

TEST(TeamLoginCheckTest, AServerGivenNoCheckLetsNobodyIn)
{
    Testing::LogCapture logs;
    // With default options checkLogin stays empty. The server still starts and answers, but every
    // login in this test must end in the error code.
    Orvik::TeamServer::TeamServer server(Orvik::TeamServer::TeamServerOptions{});
    ASSERT_TRUE(server.Start());
    Testing::RawClient client(server.Port());
    ASSERT_TRUE(client.Ok());
    ::ReqLogin login;
    login.set_uid(7);
    login.set_sk("any key");
    ASSERT_TRUE(client.SendMessage(::REQ_ACK_LOGIN, 1, login.SerializeAsString()));
    const auto answer = client.Receive(std::chrono::seconds(10));
    ASSERT_TRUE(answer);
    ::AckLogin ack;
    ASSERT_TRUE(ack.ParseFromString(answer->body()));
    EXPECT_EQ(ack.result(), EnumMsg::LOGIN_CHECK_ERROR);
    EXPECT_EQ(server.LoginCount(), 0u);
}

TEST(TeamLoginCheckTest, AConnectionThatKeepsGuessingKeysIsClosed)
{
    Testing::LogCapture logs;
    Orvik::TeamServer::TeamServerOptions options;
    // The uid is right and only the key is wrong in the loop below, where the guesses run from
    // "guess-1" to "guess-40" and none equals "right".
    options.checkLogin = [](int64_t uid, const std::string& key) { return uid == 5 && key == "right"; };
    Orvik::TeamServer::TeamServer server(options);
    ASSERT_TRUE(server.Start());
    Testing::RawClient guesser(server.Port());
    ASSERT_TRUE(guesser.Ok());
    // Forty is a ceiling, not the expected count: the server may close the connection midway, and
    // a failed send then ends the loop without failing the test.
    for (uint64_t i = 1; i <= 40; ++i)
    {
        ::ReqLogin login;
        login.set_uid(5);
        login.set_sk("guess-" + std::to_string(i));
        if (!guesser.SendMessage(::REQ_ACK_LOGIN, i, login.SerializeAsString())) break;
    }
    // This is the real check, as the loop also ends normally if all forty sends succeed.
    EXPECT_TRUE(guesser.ClosedByPeer(std::chrono::seconds(5)));
    EXPECT_EQ(server.LoginCount(), 0u);
}
