/*
 * Runs TeamServer instances against a save callback to pin down when team state is written and
 * whether it can be read back. StoredIn joins a server to a GameServerStore on disk, so a second
 * server can pick up what the first one left. Counted joins it to CountedSaves in memory, where a
 * test compares the number of saves before and after a step. The callbacks keep references, so the
 * store or counter must be declared before the server that uses it. A long save interval keeps the
 * timer out of a test, and a short one lets it fire.
 */
#include "gameserver/GameServerStore.h"
#include "support/LogCapture.h"
#include "support/TempPath.h"
#include "support/team/TeamWireClient.h"
#include "teamserver/TeamServer.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using Orvik::TeamServer::TeamServer;
using Orvik::TeamServer::TeamServerOptions;
using Orvik::TeamServer::TeamWorld;

namespace
{
// Both callbacks hold the store by reference, so it must outlive every server built from these
// options.
TeamServerOptions StoredIn(Orvik::GameServer::GameServerStore& store)
{
    TeamServerOptions options;
    options.loadState = [&store] { return store.LoadTeamState(); };
    options.saveState = [&store](const std::string& bytes) { return store.SaveTeamState(bytes); };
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
        // The first server lives in its own scope and is ended by its destructor, without a Stop
        // call; the store stays open and is the only thing that links it to the second one.
        TeamServer server(StoredIn(store));
        ASSERT_TRUE(server.Start());
        ASSERT_TRUE(server.SeedJson(R"({"teams": [{"team": {"teamId": 3, "name": "Kept"}}],
                                        "players": [{"uid": "8", "teamId": 3, "role": "LEADER"}]})"));
    }
    // This server is given no seed, so whatever its world holds has come through loadState.
    TeamServer again(StoredIn(store));
    ASSERT_TRUE(again.Start());
    again.WithWorld(
        [](TeamWorld& world)
        {
            ASSERT_EQ(world.State().teams_size(), 1);
            EXPECT_EQ(world.State().teams(0).team().name(), "Kept");
            // The login answer shows that the player's membership was stored as well as the team
            // itself.
            EXPECT_EQ(world.Login(8).teamid(), 3u);
        });
    std::filesystem::remove_all(path.parent_path());
}

TEST(TeamServerStoreTest, OnlyLoopbackAddressesAreServed)
{
    Testing::LogCapture logs;
    // One wildcard address, one of a private network and one that does not parse: each must be
    // refused, not replaced by a default.
    for (const char* address : {"0.0.0.0", "192.168.1.20", "not an address"})
    {
        SCOPED_TRACE(address);
        TeamServerOptions options;
        options.address = address;
        TeamServer server(options);
        std::string error;
        EXPECT_FALSE(server.Start(&error));
        // The text is checked too, so a start that fails for another reason, such as a port, does
        // not pass for this refusal.
        EXPECT_NE(error.find("loopback"), std::string::npos);
    }
}

namespace
{
// A store stand-in that counts the saves and keeps the last one.
struct CountedSaves
{
    // Guards the fields below: a timed save comes while the test is only polling Count, so the two
    // run on different threads.
    std::mutex mutex;
    // Counts attempts, so a save that is told to fail is in it too.
    int count = 0;
    int failing = 0; // this many saves fail before one is stored
    // Stays as it was when a save fails; the tests read it without the lock, but only after Stop.
    std::string last;
    int Count()
    {
        std::lock_guard lock(mutex);
        return count;
    }
};

// Options for a server that keeps nothing on disk: any positive uid gets in with the one key, and
// founding a team is always paid for. The counter is captured by reference and must outlive the
// server.
TeamServerOptions Counted(CountedSaves& saves, std::chrono::milliseconds every)
{
    TeamServerOptions options;
    options.checkLogin = [](int64_t uid, const std::string& key) { return uid > 0 && key == "key"; };
    options.chargeCreate = [](int64_t) { return true; };
    options.chatBurst = 1000; // these runs chat fast on purpose: the saves are what they count
    options.saveEvery = every;
    options.saveState = [&saves](const std::string& bytes)
    {
        std::lock_guard lock(saves.mutex);
        ++saves.count;
        // With failing at 1, the first save brings it to 0 and returns false, and the second one
        // is stored.
        if (saves.failing > 0)
        {
            --saves.failing;
            return false;
        }
        saves.last = bytes;
        return true;
    };
    return options;
}

// Waits for the answer before returning, so on true the server has dealt with the line and the
// next count is not taken too early.
bool Chat(Testing::RawClient& client, uint64_t sequence, const std::string& text)
{
    ReqSendMessage chat;
    chat.set_content(text);
    if (!client.SendMessage(REQ_ACK_MESSAGE_SEND, sequence, chat.SerializeAsString())) return false;
    auto answer = client.Receive(std::chrono::seconds(10));
    return answer && answer->id() == REQ_ACK_MESSAGE_SEND;
}
} // namespace

TEST(TeamServerStoreTest, ChangesAreSavedTogetherAndAllOfThemAtTheStop)
{
    Testing::LogCapture logs;
    CountedSaves saves;
    // An hour is far longer than the test runs, so the timer cannot add a save to the counts
    // below.
    auto server = std::make_unique<TeamServer>(Counted(saves, std::chrono::hours(1)));
    ASSERT_TRUE(server->Start());
    ASSERT_TRUE(server->SeedJson(R"({"teams": [{"team": {"teamId": 3, "name": "Kept"}}],
                                     "players": [{"uid": "8", "teamId": 3, "role": "LEADER"}]})"));
    EXPECT_EQ(saves.Count(), 1); // a seed is saved at once
    Testing::RawClient client(server->Port());
    ASSERT_TRUE(client.Login(8));
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(Chat(client, 2 + static_cast<uint64_t>(i), "line " + std::to_string(i)));
    EXPECT_EQ(saves.Count(), 1); // not one save per line
    server->Stop();
    // One save for the seed and one for all twenty lines together.
    EXPECT_EQ(saves.Count(), 2);
    TeamWorld saved({}, {});
    ASSERT_TRUE(saved.Load(saves.last));
    ASSERT_EQ(saved.State().teams_size(), 1);
    ASSERT_GE(saved.State().teams(0).records_size(), 1);
    const auto& records = saved.State().teams(0).records();
    // Only the newest record is compared, so the test does not depend on how many lines a team
    // keeps.
    EXPECT_EQ(records.rbegin()->chat().content(), "line 19");
}

TEST(TeamServerStoreTest, AFailedSaveIsTriedAgainAtTheStop)
{
    Testing::LogCapture logs;
    CountedSaves saves;
    // Set before the start, so that the seed's save is the one that fails.
    saves.failing = 1;
    auto server = std::make_unique<TeamServer>(Counted(saves, std::chrono::hours(1)));
    ASSERT_TRUE(server->Start());
    ASSERT_TRUE(server->SeedJson(R"({"teams": [{"team": {"teamId": 3, "name": "Kept"}}]})"));
    EXPECT_EQ(saves.Count(), 1); // the seed's save failed
    server->Stop();
    EXPECT_EQ(saves.Count(), 2); // nothing changed since, but the state was never stored
    TeamWorld saved({}, {});
    ASSERT_TRUE(saved.Load(saves.last));
    ASSERT_EQ(saved.State().teams_size(), 1);
    EXPECT_EQ(saved.State().teams(0).team().name(), "Kept");
}

TEST(TeamServerStoreTest, ACoalescedSaveComesWithinItsIntervalAndAPaidTeamIsSavedBeforeItsAnswer)
{
    Testing::LogCapture logs;
    CountedSaves saves;
    {
        TeamServer server(Counted(saves, std::chrono::milliseconds(50)));
        ASSERT_TRUE(server.Start());
        ASSERT_TRUE(server.SeedJson(R"({"teams": [{"team": {"teamId": 3, "name": "Kept"}}],
                                        "players": [{"uid": "8", "teamId": 3, "role": "LEADER"}]})"));
        Testing::RawClient member(server.Port());
        ASSERT_TRUE(member.Login(8));
        // Taken after the login, so saves made up to here are not credited to the chat line.
        const int seeded = saves.Count();
        ASSERT_TRUE(Chat(member, 2, "hello"));
        // The deadline turns a save that never comes into a failed expectation instead of an
        // endless loop.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (saves.Count() == seeded && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_GT(saves.Count(), seeded);
    }
    CountedSaves paid;
    // With an hour between timed saves, the one counted below can only come from creating the
    // team.
    TeamServer server(Counted(paid, std::chrono::hours(1)));
    ASSERT_TRUE(server.Start());
    Testing::RawClient founder(server.Port());
    ASSERT_TRUE(founder.Login(9));
    const int before = paid.Count();
    ReqCreateTeam create;
    create.mutable_team()->set_name("Founders");
    create.mutable_team()->set_icon("ClubBadge_01");
    ASSERT_TRUE(founder.SendMessage(REQ_ACK_CREATE_TEAM, 2, create.SerializeAsString()));
    auto answer = founder.Receive(std::chrono::seconds(10));
    ASSERT_TRUE(answer && answer->id() == REQ_ACK_CREATE_TEAM);
    AckCreateTeam created;
    ASSERT_TRUE(created.ParseFromString(answer->body()));
    ASSERT_NE(created.teamid(), 0u);
    EXPECT_EQ(paid.Count(), before + 1); // already stored when the answer left
}
