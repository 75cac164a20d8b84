// Target: opening the chest reward window with 8 rewards costs at most 1 ms of CPU headless.
// Measured: the open request, the frames until the window is built (each a few microseconds
// of idle game besides the build) and its closing; the frames' waiting is not time spent.
#include "HeadlessGameOptions.h"
#include "app/GameComposition.h"
#include "app/ProcedureMenu.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "ui/core/UGUIComponent.h"
#include "ui/widgets/CommonRewardPresenter.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace
{
void BM_OpenRewardWindowWithEightRewards(benchmark::State& state)
{
    Bench::HeadlessGameOptions options = Bench::FreshHeadlessGameOptions("orvik-ui-bench");
    Platform::Engine engine(*options.config);
    Orvik::App::Compose(engine, options.settings);
    const int before = Orvik::ProcedureMenu::EnterCount;
    engine.Initialize();
    for (int frame = 0; frame < 600 && Orvik::ProcedureMenu::EnterCount == before; ++frame)
        engine.Tick();
    // The start menu goes on to the town by itself; the panels open over the town screen.
    for (int frame = 0; frame < 900 && !Orvik::Framework::UGUI().IsOpenView(Orvik::UIName::TownMainUI); ++frame)
        engine.Tick();
    Orvik::UGUIComponent& ui = Orvik::Framework::UGUI();
    Orvik::CommonAwardData data;
    data.SpinePath = Orvik::AssetUtility::GetPrefabAsset("GIftSpine", "Task");
    data.SkinName = "giftbox_4";
    for (int i = 0; i < 8; ++i)
    {
        Orvik::SingleArrayItemInfoRef r;
        r.itemId = 3001 + i;
        r.num = 2;
        data.RewardList.push_back(r);
    }
    int frames = 0;
    for (auto _ : state)
    {
        ui.OpenUI(Orvik::UIName::CommonReward, Orvik::UIConfig::UILayer::Panel, {}, data, true);
        while (!ui.IsOpenView(Orvik::UIName::CommonReward) && frames < 1000000)
        {
            engine.Tick();
            ++frames;
        }
        for (int i = 0; i < 3; ++i)
            engine.Tick(); // the chest arrives and its cells are made
        ui.Close(Orvik::UIName::CommonReward);
        engine.Tick();
    }
    state.counters["frames_per_open"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
    engine.Shutdown();
    Orvik::App::Decompose();
}
BENCHMARK(BM_OpenRewardWindowWithEightRewards)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
