// The ranked events' prizes are the server's to pay: the one-hour match's to the first place,
// once, and only after the match's hour; the island league's by the final rank, once the round
// is over.

#include "frame/time/DateTimHelper.h"
#include "frame/time/WallClock.h"
#include "gameserver/GameServerClient.h"
#include "gameserver/GameServerCodes.h"
#include "gameserver/OpenGameServer.h"
#include "net/protocol/ProtocolRecords.h"

#include <gtest/gtest.h>

namespace
{
using namespace Orvik::GameServer;
using namespace Orvik::Communication;
using Testing::GameServerClient;
using Testing::Typed;

constexpr int32_t MatchId = 7;
constexpr int64_t HourMs = 3600LL * 1000;
constexpr int64_t WeekMs = 7 * 24 * HourMs;
struct Case
{
    const char* what;
    int32_t score;      // the player's, against rivals of at most 4 after the hour
    int64_t endAfterMs; // from the join
    bool paid;
};

class OneHourPrizeTest : public testing::TestWithParam<Case>
{
protected:
    // The wall clock's source captures this fixture and outlives it unless reset, so a later test
    // would read the time through a destroyed object.
    void TearDown() override { Orvik::WallClock::ResetSource(); }
    void SetUp() override
    {
        OpenSettings settings;
        settings.inMemory = true;
        settings.env = "test";
        settings.tablesFolder = std::filesystem::path(ORVIK_CONTENT_DIR) / "tables";
        server = OpenGameServer(settings);
        // Server and wall clock both read the member at each call, so adding to now moves the two
        // together with no further setup.
        server->clock = [this] { return now; };
        // the world opens its events by the wall clock: it follows this test's clock
        Orvik::WallClock::SetSource(
            {[this] { return Orvik::DateTimHelper::ToDateTime(now).Ticks; }, [](int64_t) { return int64_t{0}; }});
        client = std::make_unique<GameServerClient>(*server);
        client->Register("device-1");
        ASSERT_EQ(client->Login(), 0);
        // The open round's number isn't known here, so the numbers from 1 up are tried until one
        // is accepted. The loop stops there, which leaves the player joined to one round; if none
        // is accepted, round stays 0 and the assertion below fails.
        for (int32_t c = 1; c < 20000 && round == 0; ++c)
            if (client->Call("oneHourMatchBegin", Typed(OneHourMatchBeginRequestBean{{}, MatchId, c})).first == 0)
                round = c;
        ASSERT_NE(round, 0) << "no open round of the one-hour match";
    }
    // A won level's count.
    int Score(int32_t count)
    {
        // The level has to be begun and ended before its count is sent. A failure of either call
        // answers -1, which the test's check for 0 catches.
        if (client->Begin(1) != 0 || client->End(1, 0) != 0) return -1;
        SyncActivityDataRequestBean request;
        request.ActivityData = std::vector<std::optional<ActivityDataRef>>{ActivityDataRef{MatchId, round, {{count}}}};
        return client->Call("syncActivityData", Typed(request)).first;
    }
    int End()
    {
        return client->Call("oneHourMatchEnd", Typed(OneHourMatchEndRequestBean{{}, MatchId, round, 0})).first;
    }

    int64_t now = 1'800'000'000'000;
    int32_t round = 0;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<GameServerClient> client;
};

TEST_P(OneHourPrizeTest, OnlyTheFirstPlaceOfAnEndedMatchIsPaidAndOnce)
{
    const Case& c = GetParam();
    // The score goes in before the clock moves, so it counts within the hour even in the cases
    // that end the match later.
    ASSERT_EQ(Score(c.score), 0);
    now += c.endAfterMs;
    // Read after the clock has moved, so the difference below covers the end of the match and not
    // the time that passed before it.
    const InitResponseBean before = client->Init();
    EXPECT_EQ(End(), 0);
    const InitResponseBean after = client->Init();
    // The end is answered with 0 whether or not a prize is due, so only the balance tells the
    // cases apart: 500 coins and two of item 3004, or nothing.
    EXPECT_EQ(after.User->Coin - before.User->Coin, c.paid ? 500 : 0);
    EXPECT_EQ(Testing::PropCount(after, 3004) - Testing::PropCount(before, 3004), c.paid ? 2 : 0);
    // This holds for the unpaid cases too: a match ended while its hour runs can't be ended again
    // later for the prize.
    EXPECT_EQ(End(), Codes::LogicError); // ended once
    EXPECT_EQ(client->Init().User->Coin, after.User->Coin);
}

class LeaguePrizeTest : public testing::Test
{
protected:
    void TearDown() override { Orvik::WallClock::ResetSource(); }
    // Called by the test and not from SetUp, because each pass of its loop needs a new in-memory
    // server without the earlier pass's round.
    void Open()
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
    // Gives the answer's code and the round's id, with 0 for an answer without data. The cast
    // relies on the method's name to fix the response type, so the two must be changed together.
    std::pair<int, int32_t> Begin()
    {
        auto [code, data] = client->Call("islandLeagueBegin", Typed(IslandLeagueBeginRequestBean{}));
        const auto* begun = static_cast<const IslandLeagueBeginResponseBean*>(data.data.get());
        return {code, begun && begun->Data ? begun->Data->Id : 0};
    }
    std::pair<int, int32_t> End(int32_t id)
    {
        auto [code, data] = client->Call("islandLeagueEnd", Typed(IslandLeagueEndRequestBean{{}, id, 1}));
        const auto* ended = static_cast<const IslandLeagueEndResponseBean*>(data.data.get());
        return {code, ended ? ended->Rank : 0};
    }

    int64_t now = 1'800'000'000'000;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<GameServerClient> client;
};

// The first two cases share the winning score of 9 and differ only in time; the first and last
// share the time and differ only in score. Each unpaid case thus fails for one reason.
INSTANTIATE_TEST_SUITE_P(
    Matches, OneHourPrizeTest,
    testing::Values(
        Case{.what = "first after the hour", .score = 9, .endAfterMs = HourMs + 60'000, .paid = true},
        Case{.what = "first, but the hour still runs", .score = 9, .endAfterMs = HourMs / 2, .paid = false},
        Case{.what = "behind the rivals after the hour", .score = 1, .endAfterMs = HourMs + 60'000, .paid = false}));

// The league's rank prize: the rank's row once the week is over, nothing for a round ended early.
TEST_F(LeaguePrizeTest, TheLeaguePaysTheFinalRanksRowOnceTheRoundIsOver)
{
    for (const bool over : {true, false})
    {
        SCOPED_TRACE(over ? "over" : "ended early");
        // The earlier pass moved the clock by over a week, so it is set back before the new server
        // and its events are opened.
        now = 1'800'000'000'000;
        Open();
        const auto [code, begun] = Begin();
        ASSERT_EQ(code, 0);
        now += over ? WeekMs + 60'000 : HourMs;
        const int32_t before = client->Init().User->Coin;
        const auto [endCode, ended] = End(begun);
        ASSERT_EQ(endCode, 0);
        ASSERT_GE(ended, 1);
        // Coins by final rank, first place at index 0: rank 1 gets 1000, rank 3 gets 600, and rank
        // 11 is past the row and gets 0. The check above that the rank is at least 1 keeps the
        // index from going below zero.
        const int32_t rowCoins[] = {1000, 800, 600, 400, 300, 200, 150, 100, 80, 50};
        const int32_t expected = over && ended <= 10 ? rowCoins[ended - 1] : 0;
        EXPECT_EQ(client->Init().User->Coin - before, expected);
        EXPECT_EQ(End(begun).first, Codes::LogicError); // ended once
        EXPECT_EQ(client->Init().User->Coin - before, expected);
    }
}
} // namespace
