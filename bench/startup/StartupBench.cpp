// Whole-process start-up: the game executable run headless, timed from the spawn until it
// exits at the frame its start menu is first drawn (an input script that waits for the menu's
// Play button, ended there by --input-tail 0), as a player starts the game. Target: at most
// 25 ms wall at each folder age.
//  - ToMenu/played:N: --data-dir on a fresh copy, made before each run, of a folder in which
//    the bot played N levels (--autoplay; 200 plays win every shipped level and stop), as a
//    player of that age starts the game (the saves are durable there);
//  - ThrowawayFolder: no --data-dir, a fresh temporary folder removed at exit, where nothing
//    is synced: it measures less than a player's start;
//  - PlainSpawn: /bin/true spawned and waited for, the floor of any process.
// Time is wall time (manual), cpu_ms the CPU time of the runs, load the load average.

#include "support/GameProcess.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

bool Run(const std::vector<const char*>& args)
{
    return OrvikBench::RunQuietly(args);
}

using OrvikBench::ChildrenCpuSeconds;

double LoadAverage()
{
    double load[1] = {0.0};
    return getloadavg(load, 1) == 1 ? load[0] : -1.0;
}

const fs::path& BenchFolder()
{
    static const fs::path folder = fs::temp_directory_path() / ("orvik-startup-bench-" + std::to_string(getpid()));
    return folder;
}

// The script that ends a run at the frame the start menu is first drawn.
const std::string& MenuScript()
{
    static const std::string path = []
    {
        fs::create_directories(BenchFolder());
        const fs::path script = BenchFolder() / "menu.jsonl";
        std::ofstream(script) << "{\"wait\":\"Menu/Panel/_Play\",\"within\":600}\n";
        return script.string();
    }();
    return path;
}

// A run to the frame the menu is first drawn, on dataDir (none: a throwaway folder).
std::vector<const char*> ToMenu(const char* dataDir)
{
    std::vector<const char*> args = {OrvikBench::GameExecutable(ORVIK_GAME_EXECUTABLE),
                                     "--headless",
                                     "--frames",
                                     "600",
                                     "--input",
                                     MenuScript().c_str(),
                                     "--input-tail",
                                     "0"};
    if (dataDir != nullptr) args.insert(args.end(), {"--data-dir", dataDir});
    return args;
}

// (before each run, untimed) -> the run's arguments
void TimeRuns(benchmark::State& state, const std::function<std::vector<const char*>()>& prepare)
{
    using Clock = std::chrono::steady_clock;
    double cpu = 0.0;
    for (auto _ : state)
    {
        const std::vector<const char*> args = prepare();
        const double cpuBefore = ChildrenCpuSeconds();
        const auto start = Clock::now();
        if (!Run(args))
        {
            state.SkipWithError("the program did not start or exited with an error");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        cpu += ChildrenCpuSeconds() - cpuBefore;
    }
    state.counters["cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
    state.counters["load"] = LoadAverage();
}

// A folder in which the bot played `levels` levels, made once.
const fs::path* AgedFolder(int levels)
{
    static std::map<int, std::optional<fs::path>> made;
    auto& folder = made[levels];
    if (!folder)
    {
        const fs::path path = BenchFolder() / ("aged-" + std::to_string(levels));
        const std::string count = std::to_string(levels);
        const bool ok = Run({OrvikBench::GameExecutable(ORVIK_GAME_EXECUTABLE), "--headless", "--data-dir",
                             path.c_str(), "--autoplay", count.c_str()}) &&
                        Run(ToMenu(path.c_str()));
        folder = ok ? path : fs::path();
    }
    return folder->empty() ? nullptr : &*folder;
}

void BM_Start_ToMenu(benchmark::State& state)
{
    const fs::path* aged = AgedFolder(static_cast<int>(state.range(0)));
    if (!aged)
    {
        state.SkipWithError("the aged folder could not be made");
        return;
    }
    static std::string copy;
    copy = (BenchFolder() / "run").string();
    TimeRuns(state,
             [&]
             {
                 std::error_code ec;
                 fs::remove_all(copy, ec);
                 fs::copy(*aged, copy, fs::copy_options::recursive, ec);
                 return ToMenu(copy.c_str());
             });
}

void BM_Start_ThrowawayFolder(benchmark::State& state)
{
    TimeRuns(state, [] { return ToMenu(nullptr); });
    state.SetLabel("no --data-dir: nothing is synced, less than a player's start");
}

void BM_Start_PlainSpawn(benchmark::State& state)
{
    TimeRuns(state, [] { return std::vector<const char*>{"/bin/true"}; });
}

// --benchmark_repetitions=N --benchmark_enable_random_interleaving=true alternates the ages
BENCHMARK(BM_Start_ToMenu)
    ->ArgName("played")
    ->Arg(1)
    ->Arg(30)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK(BM_Start_ThrowawayFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_Start_PlainSpawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(BenchFolder(), ec);
    return 0;
}
