// The weekly leaderboard on the stand-in: the player's round is kept beside the board, its
// reward is paid by the stored rank once, and only after the round has ended.

#include "frame/time/DateTimHelper.h"
#include "frame/time/WallClock.h"
#include "gameserver/GameServerClient.h"
#include "gameserver/GameServerCodes.h"
#include "gameserver/OpenGameServer.h"
#include "localserver/ServerActivity.h"
#include "net/protocol/ProtocolRecords.h"

#include <gtest/gtest.h>

namespace
{
using namespace Orvik::GameServer;
using namespace Orvik::Communication;
using Testing::GameServerClient;
using Testing::Typed;

constexpr int32_t BoardId = 5;                     // the weekly leaderboard's row
constexpr int64_t WeekMs = 7LL * 24 * 3600 * 1000; // its period
constexpr int64_t Friday = 1'800'000'000'000;      // inside a round (rounds run Monday to Saturday)

class LeaderboardRuleTest : public testing::Test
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
        cycle = Round().first;
        ASSERT_GT(cycle, 0);
    }
    // The stored round of the board: cycle and record (none without one).
    std::pair<int32_t, std::optional<LeaderboardActivityDataRef>> Round()
    {
        const InitResponseBean init = client->Init();
        for (const auto& a : init.ActivityInfo.value_or(std::vector<std::optional<ActivityInfoRef>>{}))
            if (a && a->Id == BoardId)
            {
                if (!a->Data || a->Data->empty()) return {a->Cycle, std::nullopt};
                return {a->Cycle, Orvik::LocalServer::ServerActivity::Decode<LeaderboardActivityDataRef>(*a->Data)};
            }
        return {0, std::nullopt};
    }
    int32_t Coin() { return client->Init().User->Coin; }
    // Wins the next level, bringing pieces for the board.
    int Win(int32_t pieces)
    {
        if (client->Begin(top + 1) != 0) return -1;
        EndLevelRequestBean end;
        end.LevelId = top + 1;
        end.PegTop = pieces;
        const int code = client->Call("endLevel", Typed(end)).first;
        if (code == 0) ++top;
        return code;
    }
    // Wins the levels whose pieces take the stored score of the running round up to score.
    void EarnUpTo(int32_t score)
    {
        const auto [stored, record] = Round();
        const int32_t have = stored == cycle && record && record->Reward == 0 ? record->Score : 0;
        for (int32_t need = score - have; need > 0; need -= 200)
            ASSERT_EQ(Win(std::min(need, 200)), 0);
    }
    int Update(int32_t playerScore, int32_t rivalScore)
    {
        EarnUpTo(playerScore);
        // Sent in the board's order, best first, as the client sends it.
        std::vector<std::optional<LeaderboardUserRef>> list = {
            LeaderboardUserRef{0, "Vera", rivalScore, {}, {}},
            LeaderboardUserRef{client->uid, "Me", playerScore, {}, {}}};
        if (playerScore > rivalScore) std::swap(list[0], list[1]);
        return client->Call("updateLeaderboard", Typed(UpdateLeaderboardRequestBean{{}, BoardId, cycle, list})).first;
    }
    int Send(std::vector<std::optional<LeaderboardUserRef>> list)
    {
        for (const auto& row : list)
            if (row && row->Uid == client->uid) EarnUpTo(row->Score);
        return client->Call("updateLeaderboard", Typed(UpdateLeaderboardRequestBean{{}, BoardId, cycle, list})).first;
    }
    int Claim(bool withRewards)
    {
        LeaderboardRewardRequestBean claim{{}, BoardId, cycle, std::nullopt, 0};
        if (withRewards) claim.Rewards = std::vector<std::optional<RewardRef>>{RewardRef{1001, 99999, 0}};
        return client->Call("leaderboardReward", Typed(claim)).first;
    }

    int64_t now = Friday;
    int32_t cycle = 0;
    int32_t top = 0; // the last level won
    std::unique_ptr<GameServer> server;
    std::unique_ptr<GameServerClient> client;
};

TEST_F(LeaderboardRuleTest, AnEndedRoundIsPaidByTheStoredRankOnce)
{
    ASSERT_EQ(Update(500, 10), 0);
    const auto [kept, record] = Round();
    EXPECT_EQ(kept, cycle);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Score, 500);
    EXPECT_EQ(record->Reward, 0);
    EXPECT_EQ(Claim(true), Codes::LogicError); // the round still runs
    now += WeekMs;                             // the next round's Friday
    const int32_t before = Coin();
    EXPECT_EQ(Claim(true), 0);
    EXPECT_EQ(Coin(), before + 1000); // rank 1's row, not the amount asked for
    EXPECT_EQ(Claim(true), Codes::LogicError);
    EXPECT_EQ(Coin(), before + 1000);
    // The next board the client sends starts the running round afresh.
    ASSERT_EQ(Update(0, 0), 0);
    const auto [next, fresh] = Round();
    EXPECT_EQ(next, cycle + 1);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->Reward, 0);
    EXPECT_EQ(Claim(true), Codes::LogicError);
}

TEST_F(LeaderboardRuleTest, ContinueClosesAnEndedRoundWithoutPay)
{
    ASSERT_EQ(Update(5, 900), 0);
    now += WeekMs;
    const int32_t before = Coin();
    EXPECT_EQ(Claim(false), 0);
    EXPECT_EQ(Claim(true), Codes::LogicError); // closed by Continue
    EXPECT_EQ(Claim(false), 0);                // a second Continue changes nothing
    EXPECT_EQ(Coin(), before);
    ASSERT_TRUE(Round().second);
    EXPECT_EQ(Round().second->Reward, 1);
}

TEST_F(LeaderboardRuleTest, ARoundNeverScoredOrOfAnotherCycleIsNotPaid)
{
    now += WeekMs;
    EXPECT_EQ(Claim(true), Codes::LogicError); // nothing was scored
    ASSERT_EQ(Update(500, 10), 0);             // a board sent late still names the ended cycle
    const auto [kept, record] = Round();
    EXPECT_EQ(kept, cycle + 1) << "a board of an ended round with no record starts the running one";
    cycle += 1;
    EXPECT_EQ(Claim(true), Codes::LogicError); // the running round
}
// The rank paid is the stored scores', not the place the list gives the player.
TEST_F(LeaderboardRuleTest, TheRankPaidComesFromTheScoresNotTheListsOrder)
{
    ASSERT_EQ(Send({LeaderboardUserRef{client->uid, "Me", 480, {}, {}}, LeaderboardUserRef{7, "Vera", 900, {}, {}}}),
              0);
    now += WeekMs;
    const int32_t before = Coin();
    EXPECT_EQ(Claim(true), 0);
    EXPECT_EQ(Coin(), before + 900); // rank 2's row
}

// A board sent with weak or no rivals does not rank the player above the table's bots at the
// lowest they reach by the round's last day (the shipped bots: 450, 350 and 250, sixteen or
// seventeen of each): 400 points stand seventeenth, where no reward is paid.
TEST_F(LeaderboardRuleTest, WeakRivalsDoNotRaiseThePlayerAboveTheTablesBots)
{
    ASSERT_EQ(Send({LeaderboardUserRef{client->uid, "Me", 400, {}, {}}, LeaderboardUserRef{7, "Vera", 1, {}, {}}}), 0);
    now += WeekMs;
    const int32_t before = Coin();
    EXPECT_EQ(Claim(true), 0);
    EXPECT_EQ(Coin(), before);
    EXPECT_EQ(Claim(true), Codes::LogicError); // the round is closed all the same
    ASSERT_TRUE(Round().second);
    EXPECT_EQ(Round().second->Reward, 1);
}

// The player's own score of a round is at most what the round's won levels brought, each at
// most what its table allows.
TEST_F(LeaderboardRuleTest, TheOwnScoreGrowsOnlyByTheWonLevelsPieces)
{
    const auto send = [this](int32_t own)
    {
        return client
            ->Call("updateLeaderboard",
                   Typed(UpdateLeaderboardRequestBean{{},
                                                      BoardId,
                                                      cycle,
                                                      std::vector<std::optional<LeaderboardUserRef>>{
                                                          LeaderboardUserRef{client->uid, "Me", own, {}, {}},
                                                          LeaderboardUserRef{7, "Vera", 1, {}, {}}}}))
            .first;
    };
    const auto stored = [this] { return Round().second.value_or(LeaderboardActivityDataRef{-1, -1}).Score; };
    ASSERT_EQ(send(5000), 0); // no level won: nothing to grow by
    EXPECT_EQ(stored(), 0);
    ASSERT_EQ(Win(30), 0);
    ASSERT_EQ(send(1000), 0);
    EXPECT_EQ(stored(), 30);
    ASSERT_EQ(send(60), 0); // the same win is not counted twice
    EXPECT_EQ(stored(), 30);
    ASSERT_EQ(Win(5), 0);
    ASSERT_EQ(Win(7), 0); // no update in between: both wins count
    ASSERT_EQ(send(42), 0);
    EXPECT_EQ(stored(), 42);
    ASSERT_EQ(Win(1'000'000), 0); // more than any level can bring
    ASSERT_EQ(send(1'000'042), 0);
    EXPECT_GT(stored(), 42);
    EXPECT_LT(stored(), 42 + 10'000);
}
} // namespace
