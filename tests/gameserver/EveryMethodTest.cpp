// Every method the client can send is answered by the stand-in's rules: none is unknown.

#include "frame/time/DateTimHelper.h"
#include "frame/time/WallClock.h"
#include "gameserver/GameServerClient.h"
#include "gameserver/GameServerCodes.h"
#include "gameserver/LiveEventRules.h"
#include "gameserver/OpenGameServer.h"
#include "net/protocol/ProtocolMethodList.h"
#include "net/protocol/ProtocolRecords.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
using namespace Orvik::GameServer;
using Testing::GameServerClient;
using Testing::Typed;

struct Method
{
    const char* name;
    Orvik::TypedRequest request;
};

std::vector<Method> ClientMethods()
{
    std::vector<Method> methods;
#define ORVIK_METHOD(Op, Name, SendType, Trait, Local, Rule)                                                           \
    methods.push_back({Name, Typed(Orvik::Communication::Op##RequestBean{})});
    ORVIK_PROTOCOL_METHODS(ORVIK_METHOD)
#undef ORVIK_METHOD
    return methods;
}

TEST(EveryMethodTest, NoMethodTheClientSendsIsUnknownToTheServer)
{
    OpenSettings settings;
    settings.inMemory = true;
    settings.env = "test";
    settings.tablesFolder = std::filesystem::path(ORVIK_CONTENT_DIR) / "tables";
    auto server = OpenGameServer(settings);
    GameServerClient client(*server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);
    std::vector<std::string> unknown;
    for (const Method& method : ClientMethods())
    {
        if (std::string(method.name) == "login") continue; // the batch of its own, above
        if (client.Call(method.name, method.request).first == Codes::UnknownMethod) unknown.push_back(method.name);
    }
    EXPECT_TRUE(unknown.empty()) << testing::PrintToString(unknown);
}
} // namespace

namespace
{
using namespace Orvik::Communication;

class LiveEventRulesTest : public testing::Test
{
protected:
    void TearDown() override { Orvik::WallClock::ResetSource(); }
    void SetUp() override
    {
        OpenSettings settings;
        settings.inMemory = true;
        settings.env = "test";
        settings.tablesFolder = std::filesystem::path(ORVIK_CONTENT_DIR) / "tables";
        server = OpenGameServer(settings);
        server->clock = [this] { return now; };
        // the world opens its events by the wall clock: it follows this test's clock
        Orvik::WallClock::SetSource(
            {[this] { return Orvik::DateTimHelper::ToDateTime(now).Ticks; }, [](int64_t) { return int64_t{0}; }});
        client = std::make_unique<GameServerClient>(*server);
        client->Register("device-1");
        ASSERT_EQ(client->Login(), 0);
    }
    template <class Response> std::pair<int, const Response*> Call(const std::string& method, Orvik::TypedRequest r)
    {
        last = client->Call(method, std::move(r));
        return {last.first, static_cast<const Response*>(last.second.data.get())};
    }
    // Wins the next level, as the server books it.
    void WinLevel()
    {
        ASSERT_EQ(client->Begin(++level), 0);
        ASSERT_EQ(client->End(level, 0), 0);
    }
    int32_t level = 0;

    int64_t now = 1'800'000'000'000;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<GameServerClient> client;
    std::pair<int, Orvik::TypedResponse> last;
};

// The league is joined, ranked against rivals whose ids no player id reaches, and ended once.
TEST_F(LiveEventRulesTest, TheLeagueIsJoinedRankedAndEndedOnce)
{
    const auto [code, begun] =
        Call<IslandLeagueBeginResponseBean>("islandLeagueBegin", Typed(IslandLeagueBeginRequestBean{}));
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(begun && begun->Data && begun->Data->Ranks);
    const int32_t id = begun->Data->Id;
    EXPECT_EQ(begun->Data->EndTime, now + 7LL * 24 * 3600 * 1000);
    // The client finds its own row by its user id, which is not its player number.
    ASSERT_NE(client->uid, client->playerId);
    int own = 0;
    for (const auto& row : *begun->Data->Ranks)
        if (row && row->PlayerId == client->uid)
            ++own;
        else if (row)
        {
            EXPECT_GE(row->PlayerId, RivalIdFirst);
            EXPECT_LE(row->PlayerId, RivalIdLast);
        }
    EXPECT_EQ(own, 1);
    EXPECT_GT(client->uid, RivalIdLast);
    now += 3600 * 1000;
    EXPECT_EQ(
        Call<IslandLeagueGetDataResponseBean>("islandLeagueGetData", Typed(IslandLeagueGetDataRequestBean{{}, id}))
            .first,
        0);
    EXPECT_NE(
        Call<IslandLeagueGetDataResponseBean>("islandLeagueGetData", Typed(IslandLeagueGetDataRequestBean{{}, id + 1}))
            .first,
        0);
    const auto [endCode, ended] =
        Call<IslandLeagueEndResponseBean>("islandLeagueEnd", Typed(IslandLeagueEndRequestBean{{}, id, 1}));
    ASSERT_EQ(endCode, 0);
    EXPECT_GE(ended->Rank, 1); // the server's rank, not the request's
    EXPECT_EQ(Call<IslandLeagueEndResponseBean>("islandLeagueEnd", Typed(IslandLeagueEndRequestBean{{}, id, 1})).first,
              Codes::LogicError);
}

// Each won league level adds its cups to the player's row, the first as well as the next.
TEST_F(LiveEventRulesTest, EveryWonLeagueLevelAddsItsCups)
{
    const auto [code, begun] =
        Call<IslandLeagueBeginResponseBean>("islandLeagueBegin", Typed(IslandLeagueBeginRequestBean{}));
    ASSERT_EQ(code, 0);
    const int32_t id = begun->Data->Id;
    const auto own = [&]
    {
        const auto [got, data] =
            Call<IslandLeagueGetDataResponseBean>("islandLeagueGetData", Typed(IslandLeagueGetDataRequestBean{{}, id}));
        EXPECT_EQ(got, 0);
        for (const auto& row : *data->Data->Ranks)
            if (row && row->PlayerId == client->uid) return row->Score;
        return -1;
    };
    EXPECT_EQ(own(), 0);
    const struct
    {
        int32_t level, asked, total;
    } wins[] = {{10000001, 3, 3}, {10000002, 3, 6}, {10000003, 50, 12}};
    for (const auto& win : wins)
    {
        BeginLevelRequestBean begin;
        begin.LevelId = win.level;
        ASSERT_EQ(client->Call("beginLevel", Typed(begin)).first, 0) << win.level;
        EndLevelRequestBean end;
        end.LevelId = win.level;
        end.IslandLeagueAddNum = win.asked;
        ASSERT_EQ(client->Call("endLevel", Typed(end)).first, 0) << win.level;
        EXPECT_EQ(own(), win.total) << win.level; // a level asking for more gets one level's most
    }
}

TEST_F(LiveEventRulesTest, AClosedOrStaleRoundIsNotJoined)
{
    EXPECT_EQ(client->Call("winStreakBegin", Typed(WinStreakBeginRequestBean{{}, 9, 1, 1})).first, Codes::LogicError);
    EXPECT_EQ(client->Call("oneHourMatchBegin", Typed(OneHourMatchBeginRequestBean{{}, 7, 1})).first,
              Codes::LogicError);
    EXPECT_EQ(client->Call("winStreakReward", Typed(WinStreakRewardRequestBean{})).first, Codes::LogicError);
    EXPECT_EQ(client->Call("oneHourMatchEnd", Typed(OneHourMatchEndRequestBean{{}, 7, 1, 0})).first, Codes::LogicError);
}
} // namespace

namespace
{
using namespace Orvik::Communication;

// A race joined is under way (not read as "not joined"); its reward waits for the round won.
TEST_F(LiveEventRulesTest, AJoinedRaceIsUnderWayAndPaysOnlyWhenWon)
{
    const WinStreakBeginResponseBean* begun = nullptr;
    int32_t cycle = 1;
    for (; cycle < 5000 && begun == nullptr; ++cycle)
    {
        const auto [code, answer] =
            Call<WinStreakBeginResponseBean>("winStreakBegin", Typed(WinStreakBeginRequestBean{{}, 9, cycle, 1}));
        if (code == 0) begun = answer;
    }
    ASSERT_TRUE(begun && begun->Data) << "no open round of the race";
    ASSERT_TRUE(begun->Data->Data && begun->Data->Data->Data);
    const auto& lineup = *begun->Data->Data->Data;
    EXPECT_EQ(
        std::count_if(lineup.begin(), lineup.end(), [&](const auto& r) { return r && r->PlayerId == client->uid; }),
        1); // the player's lane, found by the user id
    EXPECT_EQ(begun->Data->Reward, 0);
    EXPECT_EQ(begun->Data->Over, 0);
    EXPECT_EQ(begun->Data->Level, 1);
    WinStreakRewardRequestBean reward;
    reward.Id = 9;
    EXPECT_EQ(client->Call("winStreakReward", Typed(reward)).first, Codes::LogicError); // under way
    // The streak is the levels won in a row, not the score the client names.
    const auto [claimed, notWon] = Call<WinStreakUsersGetResponseBean>(
        "winStreakUsersGet", Typed(WinStreakUsersGetRequestBean{{}, 9, cycle - 1, 1, 3}));
    ASSERT_EQ(claimed, 0);
    ASSERT_TRUE(notWon && notWon->Data);
    EXPECT_EQ(notWon->Data->Score, 0);
    EXPECT_EQ(notWon->Data->MaxScore, 3) << "the goal is the stage's table row";
    EXPECT_EQ(notWon->Data->Over, 0);
    EXPECT_EQ(client->Call("winStreakReward", Typed(reward)).first, Codes::LogicError);
    // The goal reached first wins the round: paid once.
    for (int i = 0; i < 3; ++i)
        WinLevel();
    const auto [got, won] = Call<WinStreakUsersGetResponseBean>(
        "winStreakUsersGet", Typed(WinStreakUsersGetRequestBean{{}, 9, cycle - 1, 3, 3}));
    ASSERT_EQ(got, 0);
    ASSERT_TRUE(won && won->Data);
    EXPECT_EQ(won->Data->Over, 1);
    EXPECT_EQ(won->Data->Reward, 0);
    EXPECT_EQ(client->Call("winStreakReward", Typed(reward)).first, 0);
    EXPECT_EQ(client->Call("winStreakReward", Typed(reward)).first, Codes::LogicError);
}

// A race ended short of its goal pays nothing.
TEST_F(LiveEventRulesTest, ARaceEndedShortOfItsGoalPaysNothing)
{
    int32_t code = -1;
    for (int32_t cycle = 1; cycle < 5000 && code != 0; ++cycle)
        code = client->Call("winStreakBegin", Typed(WinStreakBeginRequestBean{{}, 9, cycle, 1})).first;
    ASSERT_EQ(code, 0) << "no open round of the race";
    EXPECT_EQ(client->Call("winStreakEnd", Typed(WinStreakEndRequestBean{{}, 9})).first, 0);
    WinStreakRewardRequestBean reward;
    reward.Id = 9;
    EXPECT_EQ(client->Call("winStreakReward", Typed(reward)).first, Codes::LogicError);
}
} // namespace

namespace
{
using namespace Orvik::Communication;

// The one-hour match's table holds the player's row once, under the user id the client looks for,
// and the level ends' counts add to it.
TEST_F(LiveEventRulesTest, TheOneHourTableHoldsThePlayerOnceByUserId)
{
    const OneHourMatchBeginResponseBean* begun = nullptr;
    int32_t cycle = 1;
    for (; cycle < 20000 && begun == nullptr; ++cycle)
    {
        const auto [code, answer] =
            Call<OneHourMatchBeginResponseBean>("oneHourMatchBegin", Typed(OneHourMatchBeginRequestBean{{}, 7, cycle}));
        if (code == 0) begun = answer;
    }
    ASSERT_TRUE(begun && begun->Data && begun->Data->Data) << "no open round of the one-hour match";
    const auto& rows = *begun->Data->Data;
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [&](const auto& r) { return r && r->Uid == client->uid; }), 1);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [&](const auto& r) { return r && r->Uid == client->playerId; }),
              0);
    const int32_t round = cycle - 1;
    // The level ends' counts score in the round joined, and only there.
    auto sync = [&](int32_t forCycle, int32_t count)
    {
        SyncActivityDataRequestBean request;
        request.ActivityData = std::vector<std::optional<ActivityDataRef>>{ActivityDataRef{7, forCycle, {{count}}}};
        return client->Call("syncActivityData", Typed(request)).first;
    };
    auto own = [&]
    {
        const auto [code, data] =
            Call<OneHourMatchDataResponseBean>("oneHourMatchData", Typed(OneHourMatchDataRequestBean{{}, 7, round}));
        EXPECT_EQ(code, 0);
        if (data && data->Data && data->Data->Data)
            for (const auto& r : *data->Data->Data)
                if (r && r->Uid == client->uid) return r->Score;
        return -1;
    };
    EXPECT_NE(sync(round, 3), 0) << "a count with no level won is refused";
    EXPECT_EQ(own(), 0);
    WinLevel();
    EXPECT_EQ(sync(round, 3), 0);
    EXPECT_NE(sync(round, 3), 0) << "one count a won level";
    WinLevel();
    EXPECT_EQ(sync(round, 2), 0);
    EXPECT_EQ(own(), 5);
    EXPECT_EQ(sync(round + 1, 4), 0) << "another round's count is answered";
    WinLevel();
    EXPECT_NE(sync(round, -6), 0) << "a negative count is refused";
    EXPECT_EQ(own(), 5);
}
} // namespace
