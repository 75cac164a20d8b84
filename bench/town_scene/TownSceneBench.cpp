// Two costs of the running town, entered with --town after the automatic start:
// - a town frame with its HUD stand-in open, drawn at 640x1136 by the engine's software
//   renderer against plain SDL drawing one textured sprite per item (target: at most 1.25);
// - one frame of upkeep without drawing while nine characters walk the map (target: at most
//   200 us a frame).

#include "app/GameComposition.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "support/PlainSdlBaseline.h"
#include "town/map/BigMapRoot.h"
#include "town/map/TownEntity.h"
#include "town/npc/ActorMove.h"
#include "ui/core/UGUIComponent.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

namespace
{
struct Options
{
    std::optional<Platform::EngineConfig> config;
    Platform::FrameworkSettings settings;
};

Options TownOptions(const std::string& name)
{
    Platform::Log::SetLevel(Platform::LogLevel::Error);
    const std::string dataDir = (std::filesystem::temp_directory_path() / name).string();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    std::string error;
    Options options;
    options.config =
        Platform::EngineConfig::Parse(std::vector<std::string>{"--headless", "--data-dir", dataDir, "--town"}, error);
    Orvik::App::ParseOptions(*options.config, options.settings, error);
    return options;
}

// Every role unlocked, so the roster fills the map with its nine characters.
void UnlockEveryone()
{
    Orvik::Town::TownSeams seams = Orvik::Town::TownSeams::Current();
    seams.isTaskFinished = [](int32_t) { return true; };
    Orvik::Town::TownSeams::Install(seams);
}

bool EnterTown(Platform::Engine& engine)
{
    for (int frame = 0; frame < 1200; ++frame)
    {
        engine.Tick();
        Orvik::UGUIComponent* ui = Orvik::Framework::HasUGUI();
        if (Orvik::Town::BigMapRoot::Instance().IsLoadEntityComplete() && ui != nullptr &&
            ui->IsOpenView(Orvik::UIName::TownMainUI))
            return true;
    }
    return false;
}

void BM_TownFrameEngineVsPlainSprites(benchmark::State& state)
{
    Options options = TownOptions("orvik-town-draw-bench");
    Platform::Engine engine(*options.config, Platform::MakeSdlBackend(*options.config));
    Orvik::App::Compose(engine, options.settings);
    UnlockEveryone();
    if (!engine.Initialize() || !engine.Renderer() || !Platform::SdlRendererOf(engine.Renderer()) || !EnterTown(engine))
    {
        state.SkipWithError("the town did not open with an SDL software renderer");
        engine.Shutdown();
        Orvik::App::Decompose();
        return;
    }
    for (int frame = 0; frame < 120; ++frame)
        engine.Tick(); // the HUD's opening has run, the characters stand on their planes
    Bench::RecordingRenderer recorder(*engine.Renderer());
    engine.DrawFrameTo(recorder);
    SDL_Renderer* sdl = Platform::SdlRendererOf(engine.Renderer());
    {
        Bench::SpriteTextures textures(sdl);
        for (Bench::PlainSprite& s : recorder.items)
            s.texture = textures.Of(s.dst.w, s.dst.h, s.r, s.g, s.b);
        Bench::TimeEngineAgainstPlain(state, engine, sdl, recorder);
    }
    engine.Shutdown();
    Orvik::App::Decompose();
}
BENCHMARK(BM_TownFrameEngineVsPlainSprites)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_TownUpkeepNineWalking(benchmark::State& state)
{
    Options options = TownOptions("orvik-town-upkeep-bench");
    Platform::Engine engine(*options.config);
    Orvik::App::Compose(engine, options.settings);
    UnlockEveryone();
    if (!engine.Initialize() || !EnterTown(engine))
    {
        state.SkipWithError("the town did not open");
        engine.Shutdown();
        Orvik::App::Decompose();
        return;
    }
    // The path worker rests 20 ms of real time between passes: let it hand every character
    // its first path before timing.
    for (int frame = 0; frame < 4000 && Orvik::ActorMoveUpdate::Instance()->Count() < 9; ++frame)
    {
        engine.Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    size_t walkingFrames = 0;
    size_t frames = 0;
    for (auto _ : state)
    {
        engine.Tick();
        walkingFrames += Orvik::ActorMoveUpdate::Instance()->Count();
        ++frames;
    }
    state.counters["characters"] = static_cast<double>(Orvik::Town::BigMapRoot::Instance().SceneNpcCount());
    state.counters["walking_avg"] = frames > 0 ? static_cast<double>(walkingFrames) / double(frames) : 0.0;
    engine.Shutdown();
    Orvik::App::Decompose();
}
BENCHMARK(BM_TownUpkeepNineWalking)->Unit(benchmark::kMicrosecond)->Iterations(300);
} // namespace

BENCHMARK_MAIN();
