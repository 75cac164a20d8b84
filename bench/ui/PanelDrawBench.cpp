// A town frame with three panels open (message box, get-reward panel, chest reward window)
// drawn at 640x1136 by the engine's software renderer, against plain SDL drawing one textured
// sprite per item the engine draws (same sizes, rotations, flips, tints and clips; each
// sprite's texture made beforehand at its size). Each iteration draws the frame both ways,
// side by side. Reported: both times and their ratio (target: at most 1.25).

#include "HeadlessGameOptions.h"
#include "app/GameComposition.h"
#include "app/ProcedureMenu.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "support/PlainSdlBaseline.h"
#include "ui/core/PopWindowInfo.h"
#include "ui/core/UGUIComponent.h"
#include "ui/widgets/CommonGetRewardPanelPresenter.h"
#include "ui/widgets/CommonRewardPresenter.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace
{
std::vector<Orvik::SingleArrayItemInfoRef> Rewards(int count)
{
    std::vector<Orvik::SingleArrayItemInfoRef> list;
    const int ids[] = {1001, 2001, 3004, 3005, 3006, 3001, 3002, 3003};
    for (int i = 0; i < count; ++i)
    {
        Orvik::SingleArrayItemInfoRef r;
        r.itemId = ids[i % 8];
        r.num = 3;
        r.second = r.itemId == 2001 ? 3600 : 0;
        list.push_back(r);
    }
    return list;
}

void BM_ThreePanelsEngineVsPlainSprites(benchmark::State& state)
{
    Bench::HeadlessGameOptions options = Bench::FreshHeadlessGameOptions("orvik-ui-draw-bench");
    Platform::Engine engine(*options.config, Platform::MakeSdlBackend(*options.config));
    Orvik::App::Compose(engine, options.settings);
    const int before = Orvik::ProcedureMenu::EnterCount;
    if (!engine.Initialize() || !engine.Renderer() || !Platform::SdlRendererOf(engine.Renderer()))
    {
        state.SkipWithError("no SDL software renderer");
        Orvik::App::Decompose();
        return;
    }
    for (int frame = 0; frame < 600 && Orvik::ProcedureMenu::EnterCount == before; ++frame)
        engine.Tick();
    // The start menu goes on to the town by itself; the panels open over the town screen.
    for (int frame = 0; frame < 900 && !Orvik::Framework::UGUI().IsOpenView(Orvik::UIName::TownMainUI); ++frame)
        engine.Tick();
    Orvik::UGUIComponent& ui = Orvik::Framework::UGUI();
    ui.OpenUI(Orvik::UIName::CommonPopWindow, Orvik::UIConfig::UILayer::Panel, {},
              Orvik::PopWindowInfo("Title", "A message over the town", "", 1, {}, {}, {}, false), false);
    Orvik::GetRewardData reward;
    reward.Rewards = Rewards(4);
    reward.Title = "Lucky.Spin.Title_2";
    reward.HasBtn = true;
    reward.Size = 100;
    ui.OpenUI(Orvik::UIName::CommonGetRewardPanel, Orvik::UIConfig::UILayer::Panel, {}, reward, false);
    Orvik::CommonAwardData award;
    award.SpinePath = Orvik::AssetUtility::GetPrefabAsset("GIftSpine", "Task");
    award.SkinName = "giftbox_4";
    award.RewardList = Rewards(8);
    ui.OpenUI(Orvik::UIName::CommonReward, Orvik::UIConfig::UILayer::Panel, {}, award, true);
    for (int frame = 0; frame < 600; ++frame)
        engine.Tick(); // every opening tween has run
    const int open = static_cast<int>(ui.IsOpenView(Orvik::UIName::CommonPopWindow)) +
                     static_cast<int>(ui.IsOpenView(Orvik::UIName::CommonGetRewardPanel)) +
                     static_cast<int>(ui.IsOpenView(Orvik::UIName::CommonReward));
    if (open != 3)
    {
        state.SkipWithError("the three panels did not open");
        engine.Shutdown();
        Orvik::App::Decompose();
        return;
    }

    Bench::RecordingRenderer recorder(*engine.Renderer());
    engine.DrawFrameTo(recorder); // the items of the frame, and the engine's caches warm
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
BENCHMARK(BM_ThreePanelsEngineVsPlainSprites)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
