// Targets: from launch to the start menu's Play button within 0.6 s of wall time; the town
// screen's upkeep (its per-frame lives countdown, the only work it does every frame) within
// 20 us a frame. Both headless, from empty stores.
#include "app/GameComposition.h"
#include "app/ProcedureMenu.h"
#include "frame/core/Framework.h"
#include "hud/menu/MenuPresenter.h"
#include "hud/town/TownMainUIPresenter.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "player/UserInfoModel.h"
#include "ui/core/UGUIComponent.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
std::unique_ptr<Platform::Engine> MakeGame(const std::string& dataDir, bool town = false)
{
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    std::string error;
    std::vector<std::string> args{"--headless", "--data-dir", dataDir};
    if (town) args.push_back("--town"); // a first run goes to the comic; the town past it
    auto config = Platform::EngineConfig::Parse(args, error);
    Platform::FrameworkSettings settings;
    Orvik::App::ParseOptions(*config, settings, error);
    auto engine = std::make_unique<Platform::Engine>(*config);
    Orvik::App::Compose(*engine, settings);
    return engine;
}

// Frames until the test holds; -1 when it never did.
template <class Test> int RunUntil(Platform::Engine& engine, Test test, int maxFrames = 900)
{
    for (int frame = 1; frame <= maxFrames; ++frame)
    {
        engine.Tick();
        if (test()) return frame;
    }
    return -1;
}

Platform::Engine* g_Town = nullptr; // the town game of the upkeep benchmark

bool PlayShown()
{
    Orvik::UGUIComponent* ui = Orvik::Framework::HasUGUI();
    const auto* menu = ui != nullptr ? ui->GetUIPresenter<Orvik::Hud::MenuPresenter>(Orvik::UIName::Menu) : nullptr;
    // Play shows, or the script pressed it as soon as the login had an outcome (a first run
    // then leaves for the comic before the loading display ends).
    return menu != nullptr && (menu->IsAssetEnd() || menu->InLogin());
}

void BM_LaunchToMenuPlay(benchmark::State& state)
{
    Platform::Log::SetConsoleEnabled(false);
    int frames = 0;
    for (auto _ : state)
    {
        auto engine = MakeGame((std::filesystem::temp_directory_path() / "orvik-bench-menu-play").string());
        frames = engine->Initialize() ? RunUntil(*engine, PlayShown) : -1;
        engine->Shutdown();
        Orvik::App::Decompose();
        if (frames < 0)
        {
            state.SkipWithError("the menu's Play button did not show");
            return;
        }
    }
    state.counters["frames"] = frames;
}
// One launch a process: a second composition in the same process trips the mini-game model's
// subscription check.
BENCHMARK(BM_LaunchToMenuPlay)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TownScreenUpkeep(benchmark::State& state)
{
    Platform::Log::SetConsoleEnabled(false);
    // The benchmark library calls this more than once; the game is composed once a process
    // and shut down by main.
    Platform::Engine*& engine = g_Town;
    static Orvik::Hud::TownMainUIPresenter* town = nullptr;
    if (!engine)
    {
        engine =
            MakeGame((std::filesystem::temp_directory_path() / "orvik-bench-town-upkeep").string(), true).release();
        const auto townOpen = []
        {
            Orvik::UGUIComponent* ui = Orvik::Framework::HasUGUI();
            return ui != nullptr && ui->IsOpenView(Orvik::UIName::TownMainUI);
        };
        if (engine->Initialize() && RunUntil(*engine, townOpen) >= 0)
        {
            engine->RunFrames(120);
            town = Orvik::Framework::UGUI().GetUIPresenter<Orvik::Hud::TownMainUIPresenter>(Orvik::UIName::TownMainUI);
            // Lives below the maximum, so the countdown runs as it does for most of a player's time.
            Orvik::UserInfoModel& user = Orvik::UserInfoModel::Instance();
            user.Energy = 1;
            user.SendChangeEnergy(-1);
            engine->RunFrames(2);
        }
    }
    if (town == nullptr || !town->LivesCountdownRunning())
    {
        state.SkipWithError("the town screen's lives countdown is not running");
        return;
    }
    for (auto _ : state)
        town->TickLivesCountdown(true);
}
BENCHMARK(BM_TownScreenUpkeep)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_Town != nullptr)
    {
        g_Town->Shutdown();
        Orvik::App::Decompose();
        delete g_Town;
    }
    return 0;
}
