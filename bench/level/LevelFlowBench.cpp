// Two costs of the level flow:
// - one whole level through the road, as `orvik --headless --data-dir D --level N` plays it,
//   a process a level: the start-up chain, the login, the start panel's Play, the begin
//   request, the level played by the bot, the panels, the end request and the way back to the
//   town (target: at least 10 levels a second on one core, wall time; levels 1 to 20 in
//   turn, one data folder);
// - one frame of the mini-game HUD's upkeep without drawing: three cake cells advanced and a
//   goal icon position read (target: at most 100 us a frame).

#include "level/minigame/MiniGameViewRules.h"
#include "support/GameProcess.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using Orvik::Constant::LevelTargetType;

// One `orvik --headless --data-dir D --level N` run, as a script starts it; false when it
// could not be started or did not end well.
bool PlayRoad(const std::string& dataDir, int level)
{
    const std::string number = std::to_string(level);
    return OrvikBench::RunQuietly({OrvikBench::GameExecutable(ORVIK_GAME_EXECUTABLE), "--headless", "--data-dir",
                                   dataDir.c_str(), "--level", number.c_str(), "--frames", "40000"});
}

using OrvikBench::ChildrenCpuSeconds;

// Whole levels, one process each (the game is composed once a process), levels 1 to 20 in
// turn on one data folder. Time is wall time; cpu_ms_per_level the CPU of the runs, with the
// first and the last fifth of the runs apart so a cost growing run by run shows.
void BM_LevelRoadWholeLevel(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    // a folder of this run's own, removed after it, so two runs never share a player
    const std::string dataDir =
        (std::filesystem::temp_directory_path() / ("orvik-level-road-bench-" + std::to_string(::getpid()))).string();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    int level = 0;
    int failed = 0;
    std::vector<double> cpu;
    for (auto _ : state)
    {
        const double before = ChildrenCpuSeconds();
        const auto start = Clock::now();
        if (!PlayRoad(dataDir, 1 + level++ % 20)) ++failed;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        cpu.push_back(ChildrenCpuSeconds() - before);
    }
    double all = 0, first = 0, last = 0;
    const size_t fifth = std::max<size_t>(1, cpu.size() / 5);
    for (size_t i = 0; i < cpu.size(); ++i)
    {
        all += cpu[i];
        if (i < fifth) first += cpu[i];
        if (i + fifth >= cpu.size()) last += cpu[i];
    }
    std::filesystem::remove_all(dataDir, ec);
    state.SetItemsProcessed(state.iterations());
    state.counters["cpu_ms_per_level"] = all * 1e3 / static_cast<double>(cpu.size());
    state.counters["cpu_ms_first_fifth"] = first * 1e3 / static_cast<double>(fifth);
    state.counters["cpu_ms_last_fifth"] = last * 1e3 / static_cast<double>(fifth);
    state.counters["failed"] = failed;
    if (failed > 0) state.SkipWithError("a level road did not reach the town");
}
BENCHMARK(BM_LevelRoadWholeLevel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_MiniGameHudUpkeepFrame(benchmark::State& state)
{
    Orvik::Level::MiniGameViewRules hud;
    hud.InitData({{LevelTargetType::BaseRed, 1 << 30},
                  {LevelTargetType::BaseYellow, 1 << 30},
                  {LevelTargetType::BaseBlue, 1 << 30}},
                 150.0f);
    hud.SetIconPos(LevelTargetType::BaseRed, {1.0f, 2.0f, 0.0f});
    for (auto _ : state)
    {
        for (LevelTargetType type : hud.CellOrder())
            benchmark::DoNotOptimize(hud.OnUpdateTargets(type, 1));
        benchmark::DoNotOptimize(hud.GetTargetPos(LevelTargetType::BaseRed));
    }
}
BENCHMARK(BM_MiniGameHudUpkeepFrame)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
