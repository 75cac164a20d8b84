// The league's claim and refresh through the request facade against the scripted loopback
// game server: the rank it answers is the rank paid; a server error pays nothing.

#include "../../../net/protocol/ProtocolTestRig.h"
#include "liveops/ranked/RankedServices.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "support/LogCapture.h"
#include "support/net/LoopbackGameServer.h"

#include <gtest/gtest.h>
#include <msgpack.hpp>

namespace Orvik::FullLevel
{
namespace
{
// Start and End are in seconds; the record made in SetUp stores its end in milliseconds.
constexpr int64_t Start = 1704067200;
constexpr int64_t End = Start + 28 * 86400;

// Packs a record as MessagePack for a scripted answer. The size is passed along because packed
// data may contain zero bytes, which would cut a plain C string short.
template <class T> std::string Bytes(const T& record)
{
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, record);
    return std::string(buffer.data(), buffer.size());
}

// Runs the claim through the installed services and a local server; the clocks, tables and grants
// are replaced. The server is declared before the rig because the rig takes its address on
// construction.
class LeagueLoopbackTest : public ::testing::Test
{
protected:
    Testing::LogCapture log;
    Testing::LoopbackGameServer server;
    Testing::ProtocolTestRig rig{server.BaseUrl()};

    void SetUp() override
    {
        rig.InstallLocalServer();
        // Installs the senders in the seams. The lines below replace single seams and do not reset
        // the whole set, which would remove those senders again.
        Ranked::InstallFullLevelServices();
        FullLevelModel::Seams& s = FullLevelModel::CurrentSeams();
        // Ten seconds past the end, so the record given below can be claimed from the start.
        s.deviceUtcSeconds = [] { return End + 10; };
        s.serverSeconds = [] { return End + 10; };
        s.networkReachable = [] { return true; };
        s.playerTopLevel = [] { return 101; };
        s.configsCount = [] { return 100; };
        s.tables = []
        {
            LeagueTables t;
            t.rounds = {{1, Start, End}};
            // Ranks 1 and 3 pay different items, so a reward for the wrong rank would show in
            // granted.
            t.rankRewards = {{1, {{1001, 500}}}, {3, {{3004, 2}}}};
            return t;
        };
        s.grant = [this](int id, int n) { granted.push_back({id, n}); };
        s.showTip = [](const std::string&) {};
        s.closePanel = [](int) {};
        FullLevelModel::DestroyInstance();
        IslandLeagueDataRef d;
        d.Id = 4;
        d.EndTime = End * 1000;
        d.Ranks = std::vector<std::optional<Communication::RankUserDataRef>>{Communication::RankUserDataRef{}};
        std::optional<IslandLeagueDataRef> record = d;
        // Hands over a joined, unclaimed league, which the clocks above turn into Reward.
        FullLevelModel::Instance().OnLoginGetRankInfo(record);
    }
    void TearDown() override
    {
        FullLevelModel::DestroyInstance();
        FullLevelModel::CurrentSeams() = {};
    }
    using IslandLeagueDataRef = Communication::IslandLeagueDataRef;
    std::vector<std::pair<int, int>> granted;
};

TEST_F(LeagueLoopbackTest, TheClaimPaysTheRankTheServerAnswersOnce)
{
    Testing::LoopbackScript script;
    Communication::IslandLeagueEndResponseBean answer;
    answer.Rank = 3;
    // Answers are looked up by method name, so this key must match the method the claim sends.
    script.answerData["islandLeagueEnd"] = Bytes(answer);
    server.SetScript(script);
    std::optional<int> done;
    FullLevelModel::Instance().FullLevelEndRequest([&](int rank) { done = rank; });
    // The answer arrives over a real local connection, so frames are run until the callback has
    // stored the rank.
    ASSERT_TRUE(rig.RunUntil([&] { return done.has_value(); }));
    EXPECT_EQ(*done, 3);
    EXPECT_EQ(granted, (std::vector<std::pair<int, int>>{{3004, 2}}));
    const auto methods = server.ReceivedMethods();
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "islandLeagueEnd"), 1);
    FullLevelModel::Instance().FullLevelEndRequest([&](int rank) { done = rank; }); // claimed: nothing sent
    // Gives a wrongly sent second request a few frames to reach the server before the counts are
    // compared.
    for (int i = 0; i < 5; ++i)
        rig.Frame();
    EXPECT_EQ(server.ReceivedMethods().size(), methods.size());
}

TEST_F(LeagueLoopbackTest, AServerErrorPaysNothingAndTheLeagueStaysClaimable)
{
    Testing::LoopbackScript script;
    script.bodyCodes["islandLeagueEnd"] = 500;
    server.SetScript(script);
    bool called = false;
    FullLevelModel::Instance().FullLevelEndRequest([&](int) { called = true; });
    // An error does not call the callback, so the wait watches for the end of the pending claim
    // instead.
    ASSERT_TRUE(rig.RunUntil([&] { return !FullLevelModel::Instance().IsClaiming(); }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(granted.empty());
    // Still Reward after the error, so the player can claim again.
    EXPECT_EQ(FullLevelModel::Instance().CurrentState(), FullLevelModel::LevelType::Reward);
}
} // namespace
} // namespace Orvik::FullLevel
