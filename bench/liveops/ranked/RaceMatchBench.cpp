// The questions the race's and the one-hour match's town buttons ask every frame: state,
// seconds left and the finished flag (budget 2 µs each), with the shipped rows and a running
// race and match.

#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "liveops/ranked/onehour/OneHourMatchModel.h"
#include "liveops/ranked/sailing/SailingMatchModel.h"
#include "platform/framework/SettingComponent.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Orvik;

// Asks the sailing race and the one-hour match for state, time and finish, each in its own
// benchmark, with the clock frozen at this moment. Rig comes first and sets up the setting
// components, the activity seams, two activity rows and the user's activity store. Each benchmark
// then fills its model's shared seams, hands the model a record and times only the three queries.
// At the end the model seams are emptied and Rig's destructor undoes the rest, so the next
// benchmark sets up afresh. No main is defined here, so the file must be linked with one, such as
// that in RankedBench.cpp.
constexpr int64_t Now = 1709517600000; // 2024-03-04 02:00:00 UTC: both windows open

// The framework is given plain pointers to the two members, so a Rig has to live as long as
// anything uses the framework. The destructor body uninstalls it while both members still exist.
struct Rig
{
    // Declared before player, which is handed a pointer to it, so the store is built first and
    // destroyed last.
    Platform::SettingComponent store;
    PlayerSettingComponent player;
    Rig()
    {
        BuiltinComponents builtin;
        builtin.Setting = &store;
        Framework::InitBuiltinComponents(builtin);
        CustomComponents custom;
        custom.PlayerSetting = &player;
        Framework::InitCustomComponents(custom);
        player.SetSettingManager(&store);
        player.SetPlayerId(501);
        ActivitySeams seams;
        seams.nowMs = [] { return Now; };
        seams.condition = [](int) { return true; };
        seams.abGate = [](const std::string&) { return std::nullopt; };
        ActivitySeams::Install(std::move(seams));
        std::vector<ActivityRow> rows;
        // Row 7 has 20 hours of each day and row 9 two and a half days of each three. Now is 63
        // days and 2 hours after the start, and 63 divides by both periods, so each window is two
        // hours old.
        for (auto [id, type, activity, period] : {std::array<int, 4>{7, 5, 72000, 86400}, {9, 7, 216000, 259200}})
        {
            ActivityRow row;
            row.Id = id;
            row.Switch = 1;
            row.Type = type;
            row.Activity_time = activity;
            row.Period = period;
            row.Start_time = "2024-01-01 00:00:00";
            rows.push_back(row);
        }
        ActivityMgr::SetDrActivities(std::move(rows));
        ActivityHelper::InitData();
        UserInfoActivity::Instance().Init();
    }
    ~Rig()
    {
        UserInfoActivity::Instance().Clear();
        ActivitySeams::Reset();
        Framework::Uninstall();
    }
};

void BM_SailingRaceButtonQueries(benchmark::State& state)
{
    Rig rig;
    SailingMatchModel::Seams& s = SailingMatchModel::CurrentSeams();
    s.serverNowMs = [] { return Now; };
    s.raceSwitch = [] { return std::optional<bool>(true); };
    SailingMatchModel model;
    SailingLevelRow level;
    level.Period = 1;
    level.People = 5;
    level.Level = 3;
    model.SetLevelRows({level});
    // The empty RankDataRef has to be given, because the next line inserts a user through Data.
    Communication::WinStreakDataRef record{1, 1, 0, 0, Communication::RankDataRef{}, 3};
    record.Data->Data.emplace(5, Communication::RankUserDataRef{});
    // Id 9 is the second row Rig loads; the record goes in before Initial, so the model can find
    // it from the start.
    UserInfoActivity::Instance().SetDataById<Communication::WinStreakDataRef>(9, record);
    model.Initial(nullptr);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(model.GetCureenState());
        benchmark::DoNotOptimize(model.GetCurrentTime());
        benchmark::DoNotOptimize(model.IsFinish());
    }
    // s refers to the model's shared seams and is not a copy, so this assignment really removes
    // the lambdas.
    s = {};
}
BENCHMARK(BM_SailingRaceButtonQueries);

void BM_OneHourMatchButtonQueries(benchmark::State& state)
{
    Rig rig;
    OneHourMatchModel::Seams& s = OneHourMatchModel::CurrentSeams();
    s.serverNowMs = [] { return Now; };
    s.matchSwitch = [] { return std::optional<bool>(true); };
    s.basicRows = [] { return std::vector<std::pair<std::string, std::string>>{{"onehourmatch_active", "3600"}}; };
    OneHourMatchModel model;
    Communication::ActivityOneHourMatchRef record;
    // The match began 600 seconds ago and the basic row sets 3600, which leaves 3000 seconds: the
    // queries meet a running match, not an ended one.
    record.BeginTime = Now - 600 * 1000;
    record.Data.emplace(20, Communication::OneHourDataRef{});
    model.SetOneHourMatchData(record);
    // This setter takes seconds while BeginTime is in milliseconds. Both name the same moment,
    // here 1709517000 seconds.
    model.SetOneHourMatchServerTime((Now - 600 * 1000) / 1000);
    // Saves the model's own cycle as the player's stored one before the time is synchronised, so
    // the two agree and the record is not from another cycle.
    rig.player.SetInt(OneHourMatchModel::CycleKey, model.GetCycle());
    model.SynchronizeTime();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(model.GetCurrentState());
        benchmark::DoNotOptimize(model.GetCurrentTime());
        benchmark::DoNotOptimize(model.IsFinish());
    }
    s = {};
}
BENCHMARK(BM_OneHourMatchButtonQueries);
} // namespace
