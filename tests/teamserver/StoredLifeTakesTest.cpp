/*
 * Follows lives taken from a player's bag across a process that stops halfway. The game server
 * stores the granted energy and a record of the take in one database file, and the team server
 * keeps the bag through a second connection to that file. ApplyStoredLifeTakes joins the two: it
 * carries the pending records over to the bag and clears them. The first test leaves such a record
 * behind, applies it at the next start and then replays the request. The second repeats one take
 * id directly on TeamWorld, also after a save and load.
 */
#include "teamserver/StoredLifeTakes.h"

#include "../gameserver/GameServerClient.h"
#include "gameserver/GameServer.h"
#include "gameserver/GameServerStore.h"
#include "gameserver/LocalServerRules.h"
#include "localserver/ServerWorld.h"
#include "support/LogCapture.h"
#include "teamserver/TeamServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Orvik::GameServer::GameServerStore;
using Orvik::TeamServer::TeamServer;
using Orvik::TeamServer::TeamServerOptions;
using Orvik::TeamServer::TeamWorld;

namespace
{
// One fixed time serves as the clock of both game server runs and as the stored UTime, so no time
// passes between the saved energy and the exchange.
constexpr int64_t T0 = 1'800'000'000'000;

// Both callbacks hold the store by reference, so the store has to outlive any TeamServer built
// from these options.
TeamServerOptions StoredIn(GameServerStore& store)
{
    TeamServerOptions options;
    options.loadState = [&store] { return store.LoadTeamState(); };
    options.saveState = [&store](const std::string& bytes) { return store.SaveTeamState(bytes); };
    return options;
}

// The bag beside the game server, as the game's process wires it; `stopped` stands for a
// process that dies right after the request's commit, before the bag lets the lives go.
class TeamBagWorld final : public Orvik::LocalServer::NullServerWorld
{
public:
    // Borrowed pointers, null until the test sets them. LifeBagNames and ApplyStoredLifeTakes use
    // them unchecked, so both must be set before a client request can reach this world.
    TeamServer* team = nullptr;
    GameServerStore* store = nullptr;
    bool stopped = false;

    bool KeepsLifeBag() const override { return true; }
    std::vector<std::string> LifeBagNames(int64_t uid) const override
    {
        std::vector<std::string> names;
        team->WithWorld([&](TeamWorld& world) { names = world.LifeBag(uid); });
        return names;
    }
    // While `stopped` is set this does nothing, so the record written with the grant stays in
    // PendingLifeTakes and the bag keeps its names.
    void ApplyStoredLifeTakes() override
    {
        // The namespace is spelled out because the bare name would find this member function,
        // which takes no arguments.
        if (!stopped) Orvik::TeamServer::ApplyStoredLifeTakes(*store, *team);
    }
};

std::vector<std::string> BagOf(TeamServer& team, int64_t uid)
{
    std::vector<std::string> names;
    team.WithWorld([&](TeamWorld& world) { names = world.LifeBag(uid); });
    return names;
}
} // namespace

TEST(StoredLifeTakesTest, LivesGrantedBeforeAStopLeaveTheBagOnceAtTheNextStart)
{
    Testing::LogCapture logs;
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder.path);
    // A real file is needed: two connections share it here, and a later pair opens it again after
    // the first pair is gone.
    const std::string path = (folder.path / "server.db").string();
    int64_t uid = 0;
    int64_t playerId = 0;
    int exchange = 0;
    {
        auto store = std::make_unique<GameServerStore>();
        ASSERT_TRUE(store->Open(path));
        GameServerStore teamStore; // the team server's own connection to the same file
        ASSERT_TRUE(teamStore.Open(path));
        auto owned = std::make_unique<TeamBagWorld>();
        // The reference is taken before ownership moves into the rules, since the test still has
        // to reach the world's pointers and its `stopped` flag afterwards.
        TeamBagWorld& world = *owned;
        Orvik::GameServer::GameServer server(std::move(store),
                                             std::make_unique<Orvik::GameServer::LocalServerRules>(std::move(owned)),
                                             Orvik::GameServer::GameServerSettings{"test", {}});
        server.clock = [] { return T0; };
        Testing::GameServerClient client(server);
        client.Register("device-1");
        ASSERT_EQ(client.Login(), 0);
        uid = client.uid;
        playerId = client.playerId;
        nlohmann::json state = nlohmann::json::parse(server.Store().LoadState(playerId).value());
        // Starting from 1 makes the result easy to tell apart: two lives granted once give 3,
        // granted twice they would give 5.
        state["ServerUserInfo"]["Energy"] = 1;
        state["ServerUserInfo"]["UTime"] = T0;
        ASSERT_TRUE(server.Store().SaveState(playerId, state.dump()));

        TeamServer team(StoredIn(teamStore));
        ASSERT_TRUE(team.Start());
        // The seed comes after Start and has to reach the store through saveState, because the
        // next TeamServer gets its bag from loadState alone.
        ASSERT_TRUE(team.SeedJson(R"({"players": [{"uid": ")" + std::to_string(uid) +
                                  R"(", "lifeBag": ["Ann", "Bo", "Cy"]}]})"));
        world.team = &team;
        world.store = &teamStore;
        // Set before the exchange, so that the request commits its grant but the bag is not
        // touched.
        world.stopped = true;

        Orvik::Communication::ExchangeEnergyRequestBean request;
        // Positions in the bag, counted from 0: Ann and Cy are taken and Bo stays.
        request.Index = std::vector<int32_t>{0, 2};
        auto [code, data] = client.Call("exchangeEnergy", Testing::Typed(request));
        ASSERT_EQ(code, 0);
        // Kept outside the block so the replay can be sent under the sequence number of the first
        // request.
        exchange = client.sequence;
        // granted and stored, while the bag still holds the lives: the process stops here
        EXPECT_EQ(BagOf(team, uid).size(), 3u);
        // One record covers the whole request, although it takes two lives.
        EXPECT_EQ(server.Store().PendingLifeTakes().size(), 1u);
    }

    // The next start: the stored take is applied before the bag is read again.
    auto store = std::make_unique<GameServerStore>();
    ASSERT_TRUE(store->Open(path));
    GameServerStore teamStore;
    ASSERT_TRUE(teamStore.Open(path));
    {
        TeamServer team(StoredIn(teamStore));
        ASSERT_TRUE(team.Start());
        EXPECT_EQ(Orvik::TeamServer::ApplyStoredLifeTakes(teamStore, team), 1u);
        EXPECT_EQ(BagOf(team, uid), std::vector<std::string>{"Bo"});
        // The first call removed the record along with applying it, so the second finds nothing to
        // count.
        EXPECT_EQ(Orvik::TeamServer::ApplyStoredLifeTakes(teamStore, team), 0u);
    }
    EXPECT_TRUE(teamStore.PendingLifeTakes().empty());
    const nlohmann::json after = nlohmann::json::parse(store->LoadState(playerId).value());
    EXPECT_EQ(after["ServerUserInfo"]["Energy"], 3); // two lives, granted once

    // A replay of the same request is answered as before and changes nothing.
    auto owned = std::make_unique<TeamBagWorld>();
    TeamBagWorld& world = *owned;
    Orvik::GameServer::GameServer server(std::move(store),
                                         std::make_unique<Orvik::GameServer::LocalServerRules>(std::move(owned)),
                                         Orvik::GameServer::GameServerSettings{"test", {}});
    server.clock = [] { return T0; };
    // No takes are applied by hand for this third team server: finding only Bo in its bag also
    // shows that the shortened bag was saved.
    TeamServer team(StoredIn(teamStore));
    ASSERT_TRUE(team.Start());
    world.team = &team;
    world.store = &teamStore;
    Testing::GameServerClient client(server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);
    Orvik::Communication::ExchangeEnergyRequestBean request;
    request.Index = std::vector<int32_t>{0, 2};
    // The old sequence number is what marks this as a replay. Under a new one it would ask for
    // positions 0 and 2 of a bag that now holds a single name.
    EXPECT_EQ(client.Call("exchangeEnergy", Testing::Typed(request), exchange).first, 0);
    EXPECT_EQ(BagOf(team, uid), std::vector<std::string>{"Bo"});
    EXPECT_TRUE(server.Store().PendingLifeTakes().empty());
    EXPECT_EQ(nlohmann::json::parse(server.Store().LoadState(playerId).value())["ServerUserInfo"]["Energy"], 3);
}

TEST(StoredLifeTakesTest, ATakeAppliedOnceTakesNothingAgain)
{
    // the stop between the saved bag and the removed record: the take is applied a second time
    TeamServer team(TeamServerOptions{});
    ASSERT_TRUE(team.SeedJson(R"({"players": [{"uid": "5", "lifeBag": ["Ann", "Bo", "Cy"]}]})"));
    team.WithWorld(
        [](TeamWorld& world)
        {
            // Takes position 1, which is Bo, under take id 9.
            EXPECT_EQ(world.TakeLives(5, {1}, 9).size(), 1u);
            // Position 1 is filled again, now by Cy, so only the repeated id can make this take
            // come back empty.
            EXPECT_TRUE(world.TakeLives(5, {1}, 9).empty());
            EXPECT_EQ(world.LifeBag(5), (std::vector<std::string>{"Ann", "Cy"}));
            TeamWorld again(Orvik::TeamServer::TeamRules{}, {});
            // An ASSERT in a lambda leaves just the lambda, which is enough here because the
            // checks that need the loaded world are all inside it.
            ASSERT_TRUE(again.Load(world.Save()));
            EXPECT_TRUE(again.TakeLives(5, {0}, 9).empty()); // the applied id is kept with the bag
            // The same position under a new id does take a life, so the empty result before it
            // came from the id and not from the position.
            EXPECT_EQ(again.TakeLives(5, {0}, 10).size(), 1u);
        });
}
