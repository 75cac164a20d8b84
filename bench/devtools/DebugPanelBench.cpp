// Targets: with the debug panel hidden an idle frame of the running game stays within the
// 5 us of the frame benchmark; drawn (option panel and console) the GUI pass adds at most
// 2 ms a frame at 640 by 1136 in the software renderer. Both headless, from empty stores.
#include "app/GameComposition.h"
#include "app/ProcedureMenu.h"
#include "devtools/DebuggerComponent.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/sdl/SdlBackend.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
std::unique_ptr<Platform::Engine> MakeGame(const std::string& dataDir, bool drawn)
{
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    std::string error;
    std::vector<std::string> args = {"--headless", "--data-dir", dataDir};
    if (drawn) args.push_back("--debug-panel");
    auto config = Platform::EngineConfig::Parse(args, error);
    Platform::FrameworkSettings settings;
    Orvik::App::ParseOptions(*config, settings, error);
    // The software surface only for the drawn case; the hidden one runs as the game does.
    auto engine = std::make_unique<Platform::Engine>(*config, drawn ? Platform::MakeSdlBackend(*config) : nullptr);
    Orvik::App::Compose(*engine, settings);
    return engine;
}

bool RunToMenu(Platform::Engine& engine)
{
    const int before = Orvik::ProcedureMenu::EnterCount;
    if (!engine.Initialize()) return false;
    for (int frame = 1; frame <= 600; ++frame)
    {
        engine.Tick();
        if (Orvik::ProcedureMenu::EnterCount > before) return true;
    }
    return false;
}

void BM_IdleFramePanelHidden(benchmark::State& state)
{
    Platform::Log::SetConsoleEnabled(false);
    auto engine = MakeGame((std::filesystem::temp_directory_path() / "orvik-bench-debug-idle").string(), false);
    if (!RunToMenu(*engine))
    {
        state.SkipWithError("the start menu was not reached");
        return;
    }
    engine->RunFrames(60);
    for (auto _ : state)
        engine->Tick();
    engine->Shutdown();
    Orvik::App::Decompose();
}
BENCHMARK(BM_IdleFramePanelHidden)->Unit(benchmark::kMicrosecond);

void BM_PanelDrawn(benchmark::State& state)
{
    Platform::Log::SetConsoleEnabled(false);
    auto engine = MakeGame((std::filesystem::temp_directory_path() / "orvik-bench-debug-drawn").string(), true);
    if (!RunToMenu(*engine))
    {
        state.SkipWithError("the start menu was not reached");
        return;
    }
    engine->RunFrames(60);
    Orvik::DebuggerComponent* debugger = Orvik::Framework::HasDebugger();
    if (debugger == nullptr || !debugger->IsPanelVisible())
    {
        state.SkipWithError("the debug panel is not open");
        return;
    }
    // The first frame builds the font atlas; the budget is for the frames after it.
    engine->Backend().DrawGui([debugger] { debugger->DrawGui(); });
    for (auto _ : state)
        engine->Backend().DrawGui([debugger] { debugger->DrawGui(); });
    engine->Shutdown();
    Orvik::App::Decompose();
}
BENCHMARK(BM_PanelDrawn)->Unit(benchmark::kMillisecond);

// The same GUI frame around nothing: what any pass costs before it draws a window.
void BM_EmptyGuiFrame(benchmark::State& state)
{
    Platform::Log::SetConsoleEnabled(false);
    auto engine = MakeGame((std::filesystem::temp_directory_path() / "orvik-bench-debug-empty").string(), true);
    if (!RunToMenu(*engine))
    {
        state.SkipWithError("the start menu was not reached");
        return;
    }
    engine->Backend().DrawGui([] {});
    for (auto _ : state)
        engine->Backend().DrawGui([] {});
    engine->Shutdown();
    Orvik::App::Decompose();
}
BENCHMARK(BM_EmptyGuiFrame)->Unit(benchmark::kMillisecond);

// The option panel alone (console hidden), to tell the two windows' shares apart.
void BM_OptionPanelOnly(benchmark::State& state)
{
    Platform::Log::SetConsoleEnabled(false);
    auto engine = MakeGame((std::filesystem::temp_directory_path() / "orvik-bench-debug-panel").string(), true);
    if (!RunToMenu(*engine))
    {
        state.SkipWithError("the start menu was not reached");
        return;
    }
    Orvik::DebuggerComponent* debugger = Orvik::Framework::HasDebugger();
    if (debugger == nullptr || debugger->Console() == nullptr)
    {
        state.SkipWithError("no debugger");
        return;
    }
    debugger->Console()->SetActive(false);
    engine->Backend().DrawGui([debugger] { debugger->DrawGui(); });
    for (auto _ : state)
        engine->Backend().DrawGui([debugger] { debugger->DrawGui(); });
    engine->Shutdown();
    Orvik::App::Decompose();
}
BENCHMARK(BM_OptionPanelOnly)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
