// The wheel's weighted draw over the eight slots of a group, within 1 microsecond; and what
// the level-target, wheel and treasure-chain buttons ask each frame, within 2 microseconds
// for the three together.

#include "liveops/collect/CollectSeams.h"
#include "liveops/collect/leveltarget/PushOffModel.h"
#include "liveops/collect/treasure/ContinuousBoxModel.h"
#include "liveops/collect/wheel/TurnPlateModel.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "localserver/TableServerWorld.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Orvik;

// Times a weighted reward draw and the per-frame button queries of three collect models. World
// runs first in both benchmarks: it freezes the clock, loads three activity rows and puts in
// settings stores that hold nothing, so the models start without saved progress. Each benchmark
// then gives its models their rows and, for the buttons, places records in UserInfoActivity under
// the matching activity ids. That set-up stays outside the timed loops, which only draw or ask.
void World()
{
    const int64_t now = *LocalServer::ParseUtcDateTimeMs("2024-01-02 10:00:00");
    ActivitySeams seams;
    seams.nowMs = [now] { return now; };
    seams.condition = [](int) { return true; };
    ActivitySeams::Install(std::move(seams));
    std::vector<ActivityRow> rows;
    // Ids 1, 3 and 8 get types 1, 2 and 6 and share one window of 604000 seconds in each 604800.
    // The frozen clock is 34 hours, or 122400 seconds, after the start, well inside it.
    for (auto [id, type] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{8, 6}})
    {
        ActivityRow r;
        r.Id = id;
        r.Switch = 1;
        r.Active_condition = 3;
        r.Type = type;
        r.Start_time = "2024-01-01 00:00:00";
        r.Activity_time = 604000;
        r.Period = 604800;
        rows.push_back(r);
    }
    ActivityMgr::SetDrActivities(rows);
    ActivityHelper::InitData();
    UserInfoActivity::Instance().Init();
    CollectSeams& s = CollectSeams::Current();
    s.remoteValue = [](const std::string&) { return std::string("normal"); };
    // The offset is one hour whatever moment is passed in, so the machine's time zone and daylight
    // saving do not enter the results.
    s.localOffsetSeconds = [](int64_t) { return int64_t{3600}; };
    // Both stores read as empty here and drop what is written below, so nothing a model saves in
    // one run can shape the next.
    s.device.get = [](const std::string&) { return std::optional<std::string>(); };
    s.player.get = [](const std::string&) { return std::optional<std::string>(); };
    s.device.set = s.player.set = [](const std::string&, const std::optional<std::string>&) {};
}

TurnPlateModel::Config WheelConfig()
{
    TurnPlateModel::Config c;
    // The second field equals the "normal" that World's remoteValue returns; change the two
    // together.
    c.spins = {{1, "normal", 3, "2,5,9", 1, 10, 2}};
    for (int i = 0; i < 8; ++i)
    {
        WheelRewardRow r;
        r.Tag = "1";
        r.Type = i == 3 ? 1 : i == 6 ? 2 : 0;
        r.Tier[0] = r.Tier[1] = r.Tier[2] = "1001,50";
        // The slots weigh 1, 2, 3, 4, 5, 6, 0 and 8, a total of 29. Slot 6, the only one of type
        // 2, has weight 0, which exercises a slot without a share in the draw. The three tiers are
        // filled alike, so the choice of tier does not change the weights.
        r.Weight[0] = r.Weight[1] = r.Weight[2] = i == 6 ? 0 : i + 1;
        c.rewards.push_back(r);
    }
    return c;
}

void BM_WheelWeightedDraw(benchmark::State& state)
{
    World();
    TurnPlateModel wheel;
    wheel.SetConfig(WheelConfig());
    wheel.SetUserType();
    // A fixed seed repeats the same sequence of draws from run to run, which keeps timings
    // comparable.
    wheel.SetSeed(7);
    // Built once before the loop, so the measured time is the draw alone and not the gathering of
    // the weights.
    const TurnPlateModel::WeightMap map = wheel.GetWeightMap();
    for (auto _ : state)
        benchmark::DoNotOptimize(wheel.CalculateProbability(&map));
}
BENCHMARK(BM_WheelWeightedDraw);

void BM_CollectButtonsPerFrame(benchmark::State& state)
{
    World();
    PushOffModel pushOff;
    std::vector<LevelTargetTier> tiers;
    for (int level = 1; level <= 5; ++level)
        tiers.push_back({level, 1, level, {SingleArrayItemInfoRef(std::string_view("1001,50"))}, 1, 4, 10 * level, 0});
    pushOff.SetRows(tiers);
    pushOff.Initial(nullptr);
    // Stored under id 1, the first row World loads; the treasure record below goes under id 3 in
    // the same way. Records under other ids would belong to no matching row.
    UserInfoActivity::Instance().SetDataById<Communication::ActivityLevelDataRef>(
        1, Communication::ActivityLevelDataRef{0, 40, 25});
    pushOff.ResetAnimData();
    TurnPlateModel wheel;
    wheel.SetConfig(WheelConfig());
    wheel.SetUserType();
    ContinuousBoxModel boxes;
    boxes.SetRows({{1, 1, 0, 0, 3, {}}, {2, 2, 1, 141, 3, {}}, {3, 3, 0, 0, 3, {}}});
    boxes.Initial(nullptr);
    UserInfoActivity::Instance().SetDataById<Communication::EndlessTreasureDataRef>(
        3, Communication::EndlessTreasureDataRef{2});
    for (auto _ : state)
    {
        // The id is looked up again on each pass, so its cost is part of the measured frame.
        benchmark::DoNotOptimize(pushOff.GetCureenPushoOffGetCureenProgress(pushOff.GetActivityId()));
        benchmark::DoNotOptimize(wheel.GetTurnPlateOpen());
        benchmark::DoNotOptimize(wheel.GetCurrentState());
        benchmark::DoNotOptimize(wheel.NowToEndSecond());
        benchmark::DoNotOptimize(boxes.GetActivityId());
        benchmark::DoNotOptimize(boxes.CurrentIndex());
    }
}
BENCHMARK(BM_CollectButtonsPerFrame);
} // namespace

BENCHMARK_MAIN();
