// The team server beside a game server's store, as orvik-server and the game's offline runs
// host it: the bag hooks of its process while it runs, its state in that store, its rules'
// fallbacks without tables.

#include "teamserver/TeamServerHost.h"

#include "gameserver/GameServerStore.h"
#include "localserver/TableServerWorld.h"
#include "support/FailingStoreRead.h"
#include "support/TempPath.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using Orvik::LocalServer::LifeBagHooks;
using Orvik::TeamServer::TeamServerHost;
using Orvik::TeamServer::TeamServerHostSettings;

namespace
{
constexpr const char* Seed = R"({"teams": [{"team": {"teamId": 4, "name": "Harbour Crew", "icon": "ClubBadge_01",
  "desc": "", "open": true, "minLevel": 1}}],
  "players": [{"uid": "100001", "name": "Builder", "level": 3, "teamId": 4, "role": "LEADER", "lifeBag": ["Ann", "Bo"]},
              {"uid": "7", "name": "Ann", "level": 12, "teamId": 4, "role": "NORMAL"}],
  "nextTeamId": 5, "nextMessageId": 51})";

class TeamServerHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = Testing::UniqueTempPath("team_host");
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "seed.json") << Seed;
        settings.database = folder / "GameServer.db";
        settings.seedFile = (folder / "seed.json").string();
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
    TeamServerHostSettings settings;
};

TEST_F(TeamServerHostTest, FillsItsProcessesBagWhileItRunsAndKeepsItsStateInTheStore)
{
    {
        TeamServerHost host;
        ASSERT_FALSE(static_cast<bool>(LifeBagHooks::Current().names));
        ASSERT_TRUE(host.Start(settings));
        EXPECT_GT(host.Port(), 0) << "port 0: one the system gives";
        ASSERT_TRUE(static_cast<bool>(LifeBagHooks::Current().names));
        EXPECT_EQ(LifeBagHooks::Current().names(100001), (std::vector<std::string>{"Ann", "Bo"}));
        EXPECT_EQ(LifeBagHooks::Current().take(100001, {0}), (std::vector<std::string>{"Ann"}));
        EXPECT_EQ(LifeBagHooks::Current().names(100001), (std::vector<std::string>{"Bo"}));
        host.Stop();
        EXPECT_FALSE(static_cast<bool>(LifeBagHooks::Current().names)) << "no bag once the server is gone";
        EXPECT_EQ(host.Server(), nullptr);
    }
    // The next start reads the state the first one saved in the store.
    Orvik::GameServer::GameServerStore store;
    ASSERT_TRUE(store.Open(settings.database.string()));
    const std::optional<std::string> state = store.LoadTeamState();
    ASSERT_TRUE(state && !state->empty());
    settings.seedFile.clear();
    TeamServerHost again;
    ASSERT_TRUE(again.Start(settings));
    EXPECT_EQ(LifeBagHooks::Current().names(100001), (std::vector<std::string>{"Bo"}));
}

TEST_F(TeamServerHostTest, APortInUseStartsNoServerAndFillsNoBag)
{
    TeamServerHost first;
    ASSERT_TRUE(first.Start(settings));
    TeamServerHostSettings second = settings;
    second.port = first.Port();
    TeamServerHost clash;
    std::string error;
    EXPECT_FALSE(clash.Start(second, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(clash.Server(), nullptr);
    // the first one's bag stays
    ASSERT_TRUE(static_cast<bool>(LifeBagHooks::Current().names));
    EXPECT_EQ(LifeBagHooks::Current().names(100001).size(), 2u);
}

TEST(TeamRulesFromTablesTest, WithoutTablesTheRulesKeepTheirLimitsAndNoPriceIsTaken)
{
    const Orvik::TeamServer::TeamTableRules tables = Orvik::TeamServer::TeamRulesFromTables();
    EXPECT_EQ(tables.rules.nameMaxBytes, 16u);
    EXPECT_EQ(tables.rules.capacity, 30u);
    EXPECT_EQ(tables.rules.lifeCountDown, 28800);
    EXPECT_FALSE(tables.createPrice);
    EXPECT_FALSE(tables.giftReward);
    EXPECT_FALSE(tables.port);
}
} // namespace

// A player with no account in the store pays for team things on the device only (the trusted
// offline case); a store whose account read fails proves nothing, so nobody is let through.
TEST(TeamNeverRegisteredTest, OnlyALookupThatSucceedsCanSayThereIsNoAccount)
{
    Orvik::GameServer::GameServerStore store;
    ASSERT_TRUE(store.Open(":memory:"));
    const auto account = store.CreateAccount("a-secret-key");
    ASSERT_TRUE(account);
    EXPECT_TRUE(Orvik::TeamServer::NeverRegistered(store, account->uid + 1000));
    EXPECT_FALSE(Orvik::TeamServer::NeverRegistered(store, account->uid));
    Testing::FailingRead failing("FROM account WHERE uid", 0, 10);
    ASSERT_TRUE(failing.Ready());
    EXPECT_FALSE(Orvik::TeamServer::NeverRegistered(store, account->uid + 1000));
    EXPECT_GE(Testing::FailingRead::Failed(), 1);
}
