// Targets: an idle frame of the running game within 5 us; start-up to the start menu
// within 0.5 s of wall time. Both headless, from empty stores.
#include "app/GameComposition.h"
#include "app/ProcedureMenu.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
std::unique_ptr<Platform::Engine> MakeGame(const std::string& dataDir)
{
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    std::string error;
    auto config = Platform::EngineConfig::Parse(std::vector<std::string>{"--headless", "--data-dir", dataDir}, error);
    Platform::FrameworkSettings settings;
    Orvik::App::ParseOptions(*config, settings, error);
    auto engine = std::make_unique<Platform::Engine>(*config);
    Orvik::App::Compose(*engine, settings);
    return engine;
}

// Frames until the start menu is current; -1 when it never came.
int RunToMenu(Platform::Engine& engine)
{
    const int before = Orvik::ProcedureMenu::EnterCount;
    if (!engine.Initialize()) return -1;
    for (int frame = 1; frame <= 600; ++frame)
    {
        engine.Tick();
        if (Orvik::ProcedureMenu::EnterCount > before) return frame;
    }
    return -1;
}

void BM_IdleFrame(benchmark::State& state)
{
    Platform::Log::SetConsoleEnabled(false);
    auto engine = MakeGame((std::filesystem::temp_directory_path() / "orvik-bench-idle").string());
    if (RunToMenu(*engine) < 0)
    {
        state.SkipWithError("the start menu was not reached");
        return;
    }
    engine->RunFrames(60); // settle: pending loads and one-off work are done
    for (auto _ : state)
        engine->Tick();
    engine->Shutdown();
    Orvik::App::Decompose();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_StartupToMenu(benchmark::State& state)
{
    Platform::Log::SetConsoleEnabled(false);
    int frames = 0;
    for (auto _ : state)
    {
        auto engine = MakeGame((std::filesystem::temp_directory_path() / "orvik-bench-start").string());
        frames = RunToMenu(*engine);
        engine->Shutdown();
        Orvik::App::Decompose();
        if (frames < 0)
        {
            state.SkipWithError("the start menu was not reached");
            return;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartupToMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
} // namespace

BENCHMARK_MAIN();
