// Two costs of the level flow:
// - one whole level through the road, as `orvik --headless --level N` plays it: the start-up
//   chain, the login, the start panel's Play, the begin request, the level played by the bot,
//   the panels, the end request and the way back to the town (target: at least 10 levels a
//   second on one core; levels 1 to 20 in turn, one data folder);
// - one frame of the mini-game HUD's upkeep without drawing: three cake cells advanced and a
//   goal icon position read (target: at most 100 us a frame).

#include "app/GameComposition.h"
#include "app/LevelComposition.h"
#include "level/minigame/MiniGameViewRules.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using Orvik::Constant::LevelTargetType;

// Plays one level road to its end; false when it did not end within the frames given.
bool PlayRoad(const std::string& dataDir, int level)
{
    std::string error;
    auto config = Platform::EngineConfig::Parse(std::vector<std::string>{"--headless", "--data-dir", dataDir, "--level",
                                                                         std::to_string(level), "--frames", "40000"},
                                                error);
    Platform::FrameworkSettings settings;
    if (!config || !Orvik::App::ParseOptions(*config, settings, error)) return false;
    Platform::Engine engine(*config);
    Orvik::App::Compose(engine, settings);
    const int code = engine.Run();
    const bool ok = code == 0 && Orvik::App::LevelRoadExitCode() == 0;
    Orvik::App::Decompose();
    return ok;
}

void BM_LevelRoadWholeLevel(benchmark::State& state)
{
    Platform::Log::SetLevel(Platform::LogLevel::Error);
    const std::string dataDir = (std::filesystem::temp_directory_path() / "orvik-level-road-bench").string();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    // Levels print their line on standard output; the bench's own table stays readable.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDOUT_FILENO);
    int level = 0;
    int failed = 0;
    for (auto _ : state)
        if (!PlayRoad(dataDir, 1 + level++ % 20)) ++failed;
    std::fflush(stdout);
    if (saved >= 0) dup2(saved, STDOUT_FILENO), close(saved);
    if (null >= 0) close(null);
    state.SetItemsProcessed(state.iterations());
    state.counters["failed"] = failed;
    if (failed > 0) state.SkipWithError("a level road did not reach the town");
}
BENCHMARK(BM_LevelRoadWholeLevel)->Unit(benchmark::kMillisecond)->Iterations(40);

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
