// Whole-process start-up: the game executable run headless, timed from the spawn until it
// exits at the end of the frame in which its start menu is first drawn, as a player starts the
// game. That frame is found once per folder age and executable from the UI dump (the frame of
// its "open Menu" line: the panel is laid out and drawn in that frame), untimed, and the timed
// runs end there by --frames. Target: at most 25 ms wall at each folder age.
//  - ToMenu/played:N: --data-dir on a fresh copy, made before each run, of a folder in which
//    the bot played N levels (--autoplay; 200 plays win every shipped level and stop), as a
//    player of that age starts the game (the saves are durable there);
//  - ToPlay/played:N: the same until the menu's Play button is shown (an input script that
//    waits for it, ended there by --input-tail 0): the menu's slide and the automatic login;
//  - ThrowawayFolder: no --data-dir, a fresh temporary folder removed at exit, where nothing
//    is synced: it measures less than a player's start;
//  - PlainSpawn: /bin/true spawned and waited for, the floor of any process.
// Time is the mean wall time (manual), median_ms the median run's, cpu_ms the mean CPU time of
// the runs, load the load average.
// ORVIK_BENCH_GAME=<other build>/orvik times another build the same way (an alternating round).

#include "support/GameProcess.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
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

const char* Game()
{
    return OrvikBench::GameExecutable(ORVIK_GAME_EXECUTABLE);
}

// The script that ends a run at the frame the menu's Play button is first shown.
const std::string& PlayScript()
{
    static const std::string path = []
    {
        fs::create_directories(BenchFolder());
        const fs::path script = BenchFolder() / "play.jsonl";
        std::ofstream(script) << "{\"wait\":\"Menu/Panel/_Play\",\"within\":600}\n";
        return script.string();
    }();
    return path;
}

// A run to the frame the menu's Play is first shown, on dataDir (none: a throwaway folder).
std::vector<const char*> ToPlay(const char* dataDir)
{
    std::vector<const char*> args = {Game(),    "--headless",         "--frames",     "600",
                                     "--input", PlayScript().c_str(), "--input-tail", "0"};
    if (dataDir != nullptr) args.insert(args.end(), {"--data-dir", dataDir});
    return args;
}

// The frame of the dump's "open Menu" line; 0 when there is none.
int64_t MenuOpenFrame(const fs::path& dump)
{
    std::ifstream in(dump);
    for (std::string line; std::getline(in, line);)
    {
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.value("event", "") == "open" && j.value("panel", "") == "Menu")
            return j.value("frame", int64_t{0});
    }
    return 0;
}

// The frame in which the menu is first drawn on a fresh copy of `folder` (none: a throwaway
// folder), from the UI dump of an untimed run to the Play button; 0 when the menu never opened.
int64_t FindMenuFrame(const fs::path* folder)
{
    const fs::path copy = BenchFolder() / "find", dump = BenchFolder() / "find.jsonl";
    std::error_code ec;
    fs::remove_all(copy, ec);
    if (folder) fs::copy(*folder, copy, fs::copy_options::recursive, ec);
    std::vector<const char*> args = ToPlay(folder ? copy.c_str() : nullptr);
    args.insert(args.end(), {"--ui-dump", dump.c_str()});
    const int64_t frame = Run(args) ? MenuOpenFrame(dump) : 0;
    fs::remove_all(copy, ec);
    fs::remove(dump, ec);
    return frame;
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
        const bool ok = Run({Game(), "--headless", "--data-dir", path.c_str(), "--autoplay", count.c_str()}) &&
                        Run(ToPlay(path.c_str()));
        folder = ok ? path : fs::path();
    }
    return folder->empty() ? nullptr : &*folder;
}

// FindMenuFrame once per age (-1: the throwaway folder).
int64_t MenuFrame(int levels)
{
    static std::map<int, int64_t> found;
    auto [it, added] = found.emplace(levels, 0);
    if (!added) return it->second;
    const fs::path* folder = levels < 0 ? nullptr : AgedFolder(levels);
    if (levels < 0 || folder) it->second = FindMenuFrame(folder);
    return it->second;
}

// A run that ends with the frame in which the menu is first drawn.
std::vector<const char*> ToMenu(const char* dataDir, const std::string& frames)
{
    std::vector<const char*> args = {Game(), "--headless", "--frames", frames.c_str()};
    if (dataDir != nullptr) args.insert(args.end(), {"--data-dir", dataDir});
    return args;
}

// (before each run, untimed) -> the run's arguments
void TimeRuns(benchmark::State& state, const std::function<std::vector<const char*>()>& prepare)
{
    using Clock = std::chrono::steady_clock;
    double cpu = 0.0;
    std::vector<double> walls;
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
        walls.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        state.SetIterationTime(walls.back());
        cpu += ChildrenCpuSeconds() - cpuBefore;
    }
    // The median beside the mean: on a loaded machine a few runs wait for a core.
    std::sort(walls.begin(), walls.end());
    if (!walls.empty()) state.counters["median_ms"] = walls[walls.size() / 2] * 1e3;
    state.counters["cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
    state.counters["load"] = LoadAverage();
}

// Runs `make(copy)` on a fresh copy of the folder of the benchmark's age, made before each run.
void TimeAged(benchmark::State& state, const std::function<std::vector<const char*>(const char*)>& make)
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
                 return make(copy.c_str());
             });
}

void BM_Start_ToMenu(benchmark::State& state)
{
    const int64_t frame = MenuFrame(static_cast<int>(state.range(0)));
    if (frame <= 0)
    {
        state.SkipWithError("the menu did not open (no \"open Menu\" line in the UI dump)");
        return;
    }
    const std::string frames = std::to_string(frame);
    TimeAged(state, [&](const char* dir) { return ToMenu(dir, frames); });
    state.counters["frame"] = static_cast<double>(frame);
}

void BM_Start_ToPlay(benchmark::State& state)
{
    TimeAged(state, [](const char* dir) { return ToPlay(dir); });
}

void BM_Start_ThrowawayFolder(benchmark::State& state)
{
    const int64_t frame = MenuFrame(-1);
    if (frame <= 0)
    {
        state.SkipWithError("the menu did not open (no \"open Menu\" line in the UI dump)");
        return;
    }
    const std::string frames = std::to_string(frame);
    TimeRuns(state, [&] { return ToMenu(nullptr, frames); });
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
BENCHMARK(BM_Start_ToPlay)
    ->ArgName("played")
    ->Arg(1)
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
