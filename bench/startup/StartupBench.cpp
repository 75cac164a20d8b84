// Whole-process start-up: the game executable run headless for a few frames, timed from the
// spawn to the exit (dynamic loading, static set-up, the start-up phases, the saves). Frame 1
// is the launch; by frame 7 the start menu is reached. Target: the run to the menu on a warm
// data folder in at most 25 ms.
//  - WarmDataDir: --data-dir on a folder an earlier run filled, as a player starts the game
//    (the saves are durable there);
//  - ThrowawayFolder: no --data-dir, a fresh temporary folder removed at exit, where nothing
//    is synced: it measures less than a player's start;
//  - PlainSpawn: /bin/true spawned and waited for, the floor of any process.
// Time is wall time (manual), cpu_ms the CPU time of the runs.

#include "support/GameProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
bool Run(const std::vector<const char*>& args)
{
    return OrvikBench::RunQuietly(args);
}

using OrvikBench::ChildrenCpuSeconds;

void TimeRuns(benchmark::State& state, const std::vector<const char*>& args)
{
    using Clock = std::chrono::steady_clock;
    const double cpuBefore = ChildrenCpuSeconds();
    for (auto _ : state)
    {
        const auto start = Clock::now();
        if (!Run(args))
        {
            state.SkipWithError("the program did not start or exited with an error");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["cpu_ms"] = (ChildrenCpuSeconds() - cpuBefore) * 1e3 / static_cast<double>(state.iterations());
}

void BM_Start_WarmDataDir(benchmark::State& state)
{
    const std::string count = std::to_string(state.range(0));
    static const std::string folder = (std::filesystem::temp_directory_path() / "orvik-startup-bench-warm").string();
    static const bool warm = Run({OrvikBench::GameExecutable(ORVIK_GAME_EXECUTABLE), "--headless", "--data-dir",
                                  folder.c_str(), "--frames", "60"});
    if (!warm)
    {
        state.SkipWithError("the warming run failed");
        return;
    }
    TimeRuns(state, {OrvikBench::GameExecutable(ORVIK_GAME_EXECUTABLE), "--headless", "--data-dir", folder.c_str(),
                     "--frames", count.c_str()});
}

void BM_Start_ThrowawayFolder(benchmark::State& state)
{
    const std::string count = std::to_string(state.range(0));
    TimeRuns(state, {OrvikBench::GameExecutable(ORVIK_GAME_EXECUTABLE), "--headless", "--frames", count.c_str()});
    state.SetLabel("no --data-dir: nothing is synced, less than a player's start");
}

void BM_Start_PlainSpawn(benchmark::State& state)
{
    TimeRuns(state, {"/bin/true"});
}

BENCHMARK(BM_Start_WarmDataDir)
    ->ArgName("frames")
    ->Arg(1)
    ->Arg(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
BENCHMARK(BM_Start_ThrowawayFolder)
    ->ArgName("frames")
    ->Arg(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
BENCHMARK(BM_Start_PlainSpawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
} // namespace

BENCHMARK_MAIN();
