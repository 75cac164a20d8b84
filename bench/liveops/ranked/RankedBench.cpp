// The ranked events' hot paths: a week of bot growth on a fresh board, and the questions the
// town buttons ask every frame.

#include "liveops/ranked/leaderboard/MasterChefBots.h"
#include "liveops/ranked/leaderboard/MasterChefModel.h"
#include "liveops/ranked/league/FullLevelModel.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Orvik;

// Measures a week of bot growth and the per-frame questions put to the league and leaderboard
// models. The growth run builds its tables once and makes a new board on each pass, so no pass
// starts from grown scores. The two query runs fill their model's shared seams with lambdas that
// answer from local values, then empty the seams at the end. Some of those lambdas refer to
// locals, so the seams must be emptied before the function returns.
std::vector<MasterChef::BotRow> Bots()
{
    std::vector<MasterChef::BotRow> rows;
    // The remainders vary the rows but keep each low value under its high one: row 0 is 10, 40, 2,
    // 8, 60 and row 31 is 11, 41, 3, 9, 91.
    for (int i = 0; i < 49; ++i)
        rows.push_back({10 + i % 30, 40 + i % 30, 2 + i % 3, 8 + i % 5, 60 + i});
    return rows;
}

std::vector<std::string> Names()
{
    std::vector<std::string> names;
    // Sixty names for 49 bots leave some over, so the bots need not share one.
    for (int i = 0; i < 60; ++i)
        names.push_back("name" + std::to_string(i));
    return names;
}

void BM_LeaderboardWeekOfHours(benchmark::State& state)
{
    const std::vector<MasterChef::BotRow> bots = Bots();
    const std::vector<std::string> names = Names();
    uint64_t seed = 1;
    for (auto _ : state)
    {
        // Each pass takes the next seed, so different boards are timed, yet a new run starts at 1
        // and repeats the same series.
        MasterChef::BotRandom random(seed++);
        MasterChef::Board board = MasterChef::InitBots(bots, names, {900000000001, "me"}, random);
        // Carried through all the hours of one pass and made anew for the next, along with the
        // board it belongs to.
        MasterChef::GrowthStep saved;
        // Splits the running hour into day and hour: 25 becomes day 1, hour 1. The last call, 168,
        // is day 7, hour 0, the very end of the week.
        for (int t = 1; t <= 168; ++t)
            MasterChef::GrowBots(board, bots, t / 24, t % 24, saved, 900000000001, random);
        benchmark::DoNotOptimize(board.data());
    }
}
BENCHMARK(BM_LeaderboardWeekOfHours)->Unit(benchmark::kMicrosecond);

void BM_LeagueButtonQueries(benchmark::State& state)
{
    using FullLevel::FullLevelModel;
    FullLevelModel::Seams& s = FullLevelModel::CurrentSeams();
    // One day after the first round starts, so the questions fall inside that round.
    int64_t now = 1704067200 + 86400;
    s.deviceUtcSeconds = [&now] { return now; };
    s.serverSeconds = [&now] { return now; };
    s.playerTopLevel = [] { return 101; };
    s.configsCount = [] { return 100; };
    s.tables = []
    {
        FullLevel::LeagueTables t;
        // Each round lasts 28 days and ends on the second the next one starts, so there is no gap
        // between them. The LL factor makes the products 64-bit; later rounds would not fit in 32
        // bits.
        for (int i = 0; i < 158; ++i) // the shipped table's size
            t.rounds.push_back({i + 1, 1704067200 + i * 28 * 86400LL, 1704067200 + (i + 1) * 28 * 86400LL});
        return t;
    };
    FullLevelModel& m = FullLevelModel::Instance();
    Communication::IslandLeagueDataRef d;
    d.Id = 1;
    // The record's end is in milliseconds, the rounds in seconds; both give the end of round 1.
    d.EndTime = (1704067200 + 28 * 86400LL) * 1000;
    d.Ranks = std::vector<std::optional<Communication::RankUserDataRef>>{Communication::RankUserDataRef{}};
    std::optional<Communication::IslandLeagueDataRef> record = d;
    m.OnLoginGetRankInfo(record);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(m.CurrentState());
        benchmark::DoNotOptimize(m.IsFinish());
        benchmark::DoNotOptimize(m.ShowSeconds());
        // Both clock seams read now by reference, so no two passes ask about the same second.
        ++now;
    }
    // The instance outlives this function unless it is destroyed, and would keep the login record;
    // it goes before its seams are emptied.
    FullLevelModel::DestroyInstance();
    s = {};
}
BENCHMARK(BM_LeagueButtonQueries);

void BM_LeaderboardButtonQueries(benchmark::State& state)
{
    MasterChefModel::Seams& s = MasterChefModel::CurrentSeams();
    const Communication::LeaderboardActivityDataRef record{12, 0};
    s.openId = [] { return 5; };
    // Client and server give the same cycle, so the record is not taken for one of another cycle.
    s.clientCycle = [](int) { return 3; };
    s.serverCycle = [](int) { return 3; };
    s.serverRecord = [&record](int) { return std::optional(record); };
    MasterChefModel model;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(model.GetCollectTargetType());
        benchmark::DoNotOptimize(model.MasterChefHasFinished());
    }
    s = {};
}
BENCHMARK(BM_LeaderboardButtonQueries);
} // namespace

BENCHMARK_MAIN();
