#include "teamserver/TeamServer.h"

#include "gameserver/GameServerStore.h"
#include "support/LogCapture.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <filesystem>

using Orvik::TeamServer::TeamServer;
using Orvik::TeamServer::TeamServerOptions;
using Orvik::TeamServer::TeamWorld;

namespace
{
TeamServerOptions StoredIn(Orvik::GameServer::GameServerStore& store)
{
    TeamServerOptions options;
    options.loadState = [&store] { return store.LoadTeamState(); };
    options.saveState = [&store](const std::string& bytes) { store.SaveTeamState(bytes); };
    return options;
}
} // namespace

TEST(TeamServerStoreTest, TheStateOutlivesTheServerInTheGameServerStore)
{
    Testing::LogCapture logs;
    const auto path = Testing::UniqueTempPath("team_store") / "server.db";
    std::filesystem::create_directories(path.parent_path());
    Orvik::GameServer::GameServerStore store;
    ASSERT_TRUE(store.Open(path.string()));
    {
        TeamServer server(StoredIn(store));
        ASSERT_TRUE(server.Start());
        ASSERT_TRUE(server.SeedJson(R"({"teams": [{"team": {"teamId": 3, "name": "Kept"}}],
                                        "players": [{"uid": "8", "teamId": 3, "role": "LEADER"}]})"));
    }
    TeamServer again(StoredIn(store));
    ASSERT_TRUE(again.Start());
    again.WithWorld(
        [](TeamWorld& world)
        {
            ASSERT_EQ(world.State().teams_size(), 1);
            EXPECT_EQ(world.State().teams(0).team().name(), "Kept");
            EXPECT_EQ(world.Login(8).teamid(), 3u);
        });
    std::filesystem::remove_all(path.parent_path());
}

TEST(TeamServerStoreTest, OnlyLoopbackAddressesAreServed)
{
    Testing::LogCapture logs;
    for (const char* address : {"0.0.0.0", "192.168.1.20", "not an address"})
    {
        SCOPED_TRACE(address);
        TeamServerOptions options;
        options.address = address;
        TeamServer server(options);
        std::string error;
        EXPECT_FALSE(server.Start(&error));
        EXPECT_NE(error.find("loopback"), std::string::npos);
    }
}
