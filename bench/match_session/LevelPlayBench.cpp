// Shipped levels played by the bot to an outcome, headless, on one core. Reports levels
// per second (items per second) and the resident memory after the run.

#include "match/session/level/LevelDataCodec.h"
#include "match/session/runner/LevelRunner.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace Orvik;

// Plays decoded levels with the bot and reports throughput, outcomes and memory. The level file is
// read and decoded before the timed loop, which then goes round the list, one level per iteration.
// If nothing decodes, the benchmark is skipped with an error.
std::vector<LevelDetailPtr> Levels()
{
    std::ifstream in(std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / "Assets/GameMain/Configs/levelConfigA.bytes",
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::vector<LevelDetailPtr> levels;
    auto file = LevelDataCodec::DecodeLevelFile(bytes.str());
    if (!file.Ok()) return levels;
    // Entries without detail data, or whose detail does not decode, are left out, so a position in
    // the result can differ from the position in the file.
    for (const auto& entry : *file.value)
        if (entry.detailRaw)
            if (auto d = LevelDataCodec::DecodeLevelDetail(*entry.detailRaw); d.Ok()) levels.push_back(*d.value);
    return levels;
}

double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // The figure is in kB and stod stops at the unit: "VmRSS: 204800 kB" gives 200. Where the file
    // cannot be opened the loop never runs and the result is 0.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

void BM_PlayShippedLevels(benchmark::State& state)
{
    Platform::Log::SetLevel(Platform::LogLevel::Error);
    const auto levels = Levels();
    if (levels.empty())
    {
        state.SkipWithError("no shipped levels");
        return;
    }
    size_t next = 0;
    int won = 0, failed = 0, other = 0;
    for (auto _ : state)
    {
        Match::LevelRunOptions options;
        options.bot = true;
        // The seed follows next, not the level, so a level met again is played with another seed.
        // With 3 levels, next = 4 plays levels[1] as number 2 with seed 5.
        options.botSeed = static_cast<uint32_t>(next + 1);
        const auto result =
            Match::RunLevel(levels[next % levels.size()], static_cast<int>(next % levels.size() + 1), options);
        // Using the digest keeps the run from being optimised away. The conditional after it
        // selects one of the three counters itself, not a copy, so the increment raises exactly
        // that one.
        benchmark::DoNotOptimize(result.digest);
        (result.outcome == Match::LevelOutcome::Won      ? won
         : result.outcome == Match::LevelOutcome::Failed ? failed
                                                         : other)++;
        ++next;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["won"] = won;
    state.counters["failed"] = failed;
    state.counters["other"] = other;
    state.counters["rss_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_PlayShippedLevels)->Unit(benchmark::kMillisecond)->MinTime(3.0);
} // namespace

BENCHMARK_MAIN();
