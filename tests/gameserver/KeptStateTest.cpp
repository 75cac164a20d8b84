// The rules keep each player's state read between requests: what they store is the text a
// fresh read of every request stores, and a state written by another hand is read again.

#include "gameserver/GameServerClient.h"
#include "gameserver/GameServerCodes.h"
#include "gameserver/OpenGameServer.h"
#include "localserver/ServerModelKeys.h"
#include "net/protocol/ProtocolMethodList.h"
#include "net/protocol/ProtocolRecords.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
using namespace Orvik::GameServer;
using Testing::GameServerClient;
using Testing::Typed;

struct Side
{
    explicit Side(bool keep)
    {
        OpenSettings settings;
        settings.inMemory = true;
        settings.env = "test";
        settings.tablesFolder = std::filesystem::path(ORVIK_CONTENT_DIR) / "tables";
        settings.keepStates = keep;
        server = OpenGameServer(settings);
        server->clock = [] { return int64_t{1767225600000}; };
        client = std::make_unique<GameServerClient>(*server);
        client->Register("device-kept");
        client->Login();
    }
    std::string State() { return server->Store().LoadState(client->playerId).value_or(""); }
    std::unique_ptr<GameServer> server;
    std::unique_ptr<GameServerClient> client;
};

using Step = std::function<int(GameServerClient&)>;

std::vector<std::pair<std::string, Step>> Steps()
{
    std::vector<std::pair<std::string, Step>> steps = {
        {"init",
         [](GameServerClient& c) { return c.Call("init", Typed(Orvik::Communication::InitRequestBean{})).first; }},
        {"gm addItem coins",
         [](GameServerClient& c) {
             return c.Gm("addItem", {"1001", "500"});
         }},
        {"gm addItem booster",
         [](GameServerClient& c) {
             return c.Gm("addItem", {"3001", "2"});
         }},
        {"gm addItem timed",
         [](GameServerClient& c) {
             return c.Gm("addItem", {"2001", "600"});
         }},
        {"gm addItem refused",
         [](GameServerClient& c) {
             return c.Gm("addItem", {"3001", "0"});
         }},
        {"gm levelUpdate", [](GameServerClient& c) { return c.Gm("levelUpdate", {"3"}); }},
        {"beginLevel", [](GameServerClient& c) { return c.Begin(4, {3001}); }},
        {"endLevel won", [](GameServerClient& c) { return c.End(4, 1); }},
        {"beginLevel refused", [](GameServerClient& c) { return c.Begin(5); }},
        {"endLevel refused", [](GameServerClient& c) { return c.End(5, 0); }},
        {"gm addMail",
         [](GameServerClient& c) {
             return c.Gm("addMail", {"m1", "t", "c", "1001,10,0"});
         }},
    };
    // every method the client sends, with an empty request: refused or answered alike
#define ORVIK_METHOD(Op, Name, SendType, Trait, Local, Rule)                                                           \
    steps.push_back({Name, [](GameServerClient& c)                                                                     \
                     { return c.Call(Name, Typed(Orvik::Communication::Op##RequestBean{})).first; }});
    ORVIK_PROTOCOL_METHODS(ORVIK_METHOD)
#undef ORVIK_METHOD
    steps.push_back({"gm addItem after all", [](GameServerClient& c) { return c.Gm("addItem", {"3002", "1"}); }});
    steps.push_back({"gm clearUser", [](GameServerClient& c) { return c.Gm("clearUser", {}); }});
    steps.push_back({"gm addItem after clear", [](GameServerClient& c) { return c.Gm("addItem", {"3001", "1"}); }});
    return steps;
}

TEST(KeptStateTest, EveryRequestStoresWhatAFreshReadOfItsStateStores)
{
    Side kept(true);
    Side read(false);
    ASSERT_EQ(kept.State(), read.State());
    for (const auto& [name, step] : Steps())
    {
        if (name == "login") continue;
        const int code = step(*kept.client);
        EXPECT_EQ(code, step(*read.client)) << name;
        ASSERT_EQ(kept.State(), read.State()) << "after " << name;
    }
}

int ItemCount(const std::string& state, int id)
{
    const nlohmann::json parsed = nlohmann::json::parse(state, nullptr, false);
    for (const auto& item : parsed[Orvik::LocalServer::ServerModelKeys::ItemKey]["CommonItemList"])
        if (item["ItemId"] == id) return item["Num"].get<int>();
    return 0;
}

TEST(KeptStateTest, AStateWrittenByAnotherHandIsReadAgain)
{
    Side side(true);
    ASSERT_EQ(side.client->Gm("addItem", {"3001", "2"}), 0);
    const int held = ItemCount(side.State(), 3001);
    ASSERT_GE(held, 2);
    // the store's state changed behind the rules (another connection to the same file)
    nlohmann::ordered_json changed = nlohmann::ordered_json::parse(side.State());
    for (auto& item : changed[Orvik::LocalServer::ServerModelKeys::ItemKey]["CommonItemList"])
        if (item["ItemId"] == 3001) item["Num"] = 40;
    ASSERT_TRUE(side.server->Store().SaveState(side.client->playerId, changed.dump()));
    ASSERT_EQ(side.client->Gm("addItem", {"3001", "1"}), 0);
    EXPECT_EQ(ItemCount(side.State(), 3001), 41);
}
} // namespace

// The server keeps each session's account and state as it committed them, so its next request
// reads nothing before its write; another server on the same store answering the player
// meanwhile (as two processes on one folder would) is found by that write.
TEST(KeptStateTest, AnotherServerOnTheSameStoreIsFoundBeforeAnythingIsGrantedTwice)
{
    Testing::TempFolder folder;
    auto open = [&folder]
    {
        OpenSettings settings;
        settings.dataFolder = folder.path;
        settings.env = "test";
        settings.tablesFolder = std::filesystem::path(ORVIK_CONTENT_DIR) / "tables";
        auto server = OpenGameServer(settings);
        if (server) server->clock = [] { return int64_t{1767225600000}; };
        return server;
    };
    auto here = open();
    auto beside = open();
    ASSERT_TRUE(here && beside);
    GameServerClient client(*here);
    client.Register("device-two-servers");
    ASSERT_EQ(client.Login(), 0);
    auto held = [&] { return ItemCount(here->Store().LoadState(client.playerId).value_or(""), 3001); };
    ASSERT_EQ(client.Gm("addItem", {"3001", "1"}), 0); // kept here
    const int first = held();

    // the same session's next request answered beside
    GameServerClient other(*beside);
    other.sk = client.sk;
    other.uid = client.uid;
    other.playerId = client.playerId;
    other.uniqueKey = client.uniqueKey;
    other.sequence = client.sequence;
    ASSERT_EQ(other.Gm("addItem", {"3001", "1"}), 0);
    EXPECT_EQ(held(), first + 1);
    // sent here again: the kept answer, nothing granted again
    Orvik::Communication::GmRequestBean gm;
    gm.Cmd = "addItem";
    gm.Args = Orvik::Communication::TextArray{std::vector<std::optional<std::string>>{"3001", "1"}};
    EXPECT_EQ(client.Call("gm", Typed(gm), other.sequence).first, 0);
    EXPECT_EQ(held(), first + 1);
    EXPECT_EQ(client.Gm("addItem", {"3001", "1"}), 0); // the next one is new
    EXPECT_EQ(held(), first + 2);

    // a login beside hands the account a new session: the old one grants nothing here
    ASSERT_EQ(other.Login(), 0);
    ASSERT_NE(other.uniqueKey, client.uniqueKey);
    EXPECT_NE(client.Gm("addItem", {"3001", "1"}), 0);
    EXPECT_EQ(held(), first + 2);
    ASSERT_EQ(client.Login(), 0);
    EXPECT_EQ(client.Gm("addItem", {"3001", "1"}), 0);
    EXPECT_EQ(held(), first + 3);
}

// A refusal reaches no write that checks the kept state, so it is decided on the stored one: a
// level the kept copy has not reached, opened by another hand (a developer run's level jump).
TEST(KeptStateTest, ARefusalIsDecidedOnTheStoredStateNotTheKeptOne)
{
    Side side(true);
    ASSERT_EQ(side.client->Gm("addItem", {"3001", "1"}), 0); // the session's state is kept
    ASSERT_EQ(side.client->Begin(5), Codes::LevelMismatch);
    nlohmann::ordered_json changed = nlohmann::ordered_json::parse(side.State());
    changed["ServerBaseInfo"]["TopLevel"] = 4;
    ASSERT_TRUE(side.server->Store().SaveState(side.client->playerId, changed.dump()));
    EXPECT_EQ(side.client->Begin(5), 0);
}
