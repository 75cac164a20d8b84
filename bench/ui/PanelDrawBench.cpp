// A town frame with three panels open (message box, get-reward panel, chest reward window)
// drawn at 640x1136 (or ORVIK_BENCH_SIZE) by the engine's software renderer, beside plain SDL:
//  - Engine/Changed: the whole frame drawn again, as after any change (the clear colour
//    alternates, so nothing of the last frame can be kept);
//  - Engine/Still: the same frame again, nothing moved;
//  - PlainSdl/Sprites: one textured sprite per item the engine draws (same sizes, rotations,
//    flips, tints and clips; each sprite's texture made beforehand at its size, a disc in the
//    item's colour, not the game's art);
//  - PlainSdl/BakedMask: the floor for one dim mask, a full-screen texture with its alpha
//    baked into the pixels.
// Time is wall time, CPU the thread's CPU time. The game is started once per process.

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
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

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

struct PanelScene
{
    std::optional<Platform::Engine> engine;
    std::optional<Bench::RecordingRenderer> recorder;
    std::optional<Bench::SpriteTextures> textures;
    SDL_Renderer* sdl = nullptr;
    std::string error;
};

PanelScene* g_Scene = nullptr;

std::string OpenThreePanels(PanelScene& scene)
{
    Bench::HeadlessGameOptions options = Bench::FreshHeadlessGameOptions("orvik-ui-draw-bench");
    scene.engine.emplace(*options.config, Platform::MakeSdlBackend(*options.config));
    Platform::Engine& engine = *scene.engine;
    Orvik::App::Compose(engine, options.settings);
    if (!engine.Initialize() || !engine.Renderer() || !Platform::SdlRendererOf(engine.Renderer()))
        return "no SDL software renderer";
    const auto townOpen = []
    {
        Orvik::UGUIComponent* ui = Orvik::Framework::HasUGUI();
        return ui != nullptr && ui->IsOpenView(Orvik::UIName::TownMainUI);
    };
    for (int frame = 0; frame < 1800 && !townOpen(); ++frame)
        engine.Tick();
    if (!townOpen()) return "the town screen did not open";
    Orvik::UGUIComponent& ui = Orvik::Framework::UGUI();
    for (int frame = 0; frame < 300; ++frame)
        engine.Tick(); // the town's own openings are over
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
    if (open != 3) return "the three panels did not open (" + std::to_string(open) + " did)";
    scene.recorder.emplace(*engine.Renderer());
    engine.DrawFrameTo(*scene.recorder); // the items of the frame, and the engine's caches warm
    scene.sdl = Platform::SdlRendererOf(engine.Renderer());
    scene.textures.emplace(scene.sdl);
    for (Bench::PlainSprite& s : scene.recorder->items)
        s.texture = scene.textures->Of(s.dst.w, s.dst.h, s.r, s.g, s.b);
    return {};
}

PanelScene* Scene(benchmark::State& state)
{
    if (g_Scene == nullptr)
    {
        g_Scene = new PanelScene;
        g_Scene->error = OpenThreePanels(*g_Scene);
    }
    if (!g_Scene->error.empty())
    {
        state.SkipWithError(g_Scene->error.c_str());
        return nullptr;
    }
    return g_Scene;
}

void Counters(benchmark::State& state, const PanelScene& scene)
{
    state.counters["items"] = static_cast<double>(scene.recorder->items.size());
}

void BM_ThreePanels_Engine_Changed(benchmark::State& state)
{
    PanelScene* scene = Scene(state);
    if (scene == nullptr) return;
    Bench::ChangingFrame changing(*scene->engine->Renderer());
    for (auto _ : state)
        scene->engine->DrawFrameTo(changing);
    Counters(state, *scene);
}

void BM_ThreePanels_Engine_Still(benchmark::State& state)
{
    PanelScene* scene = Scene(state);
    if (scene == nullptr) return;
    scene->engine->DrawFrameTo(*scene->engine->Renderer());
    for (auto _ : state)
        scene->engine->DrawFrameTo(*scene->engine->Renderer());
    Counters(state, *scene);
}

void BM_ThreePanels_PlainSdl_Sprites(benchmark::State& state)
{
    PanelScene* scene = Scene(state);
    if (scene == nullptr) return;
    for (auto _ : state)
        Bench::PlainDraw(scene->sdl, *scene->recorder);
    Counters(state, *scene);
    state.SetLabel("discs in the items' colours, not the game's art");
}

// The dim mask as a plain SDL program would draw it at its cheapest: its alpha baked into a
// full-screen texture, blended without any colour or alpha modulation.
void BM_DimMask_PlainSdl_Baked(benchmark::State& state)
{
    PanelScene* scene = Scene(state);
    if (scene == nullptr) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(scene->sdl, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 178));
    SDL_Texture* mask = SDL_CreateTextureFromSurface(scene->sdl, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(mask, SDL_BLENDMODE_BLEND);
    for (auto _ : state)
    {
        SDL_RenderCopy(scene->sdl, mask, nullptr, nullptr);
        SDL_RenderFlush(scene->sdl);
    }
    SDL_DestroyTexture(mask);
}

BENCHMARK(BM_ThreePanels_Engine_Changed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThreePanels_Engine_Still)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThreePanels_PlainSdl_Sprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DimMask_PlainSdl_Baked)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    // --screenshot=FILE: the three panels' frame saved as a PNG, to compare looks between builds.
    std::string screenshot;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--screenshot=", 0) == 0)
        {
            screenshot = std::string(argv[i]).substr(13);
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            break;
        }
    if (!screenshot.empty())
    {
        PanelScene scene;
        g_Scene = &scene;
        scene.error = OpenThreePanels(scene);
        bool saved = false;
        if (scene.error.empty())
        {
            // as the changed frames are timed: after two others, so that what is kept from frame
            // to frame (turned pictures) is drawn
            Bench::ChangingFrame changing(*scene.engine->Renderer());
            scene.engine->DrawFrameTo(changing);
            scene.engine->DrawFrameTo(changing);
            scene.engine->DrawFrameTo(*scene.engine->Renderer());
            saved = scene.engine->Renderer()->SaveScreenshot(screenshot);
        }
        std::fprintf(stderr, "%s\n", saved ? ("saved " + screenshot).c_str() : ("not saved: " + scene.error).c_str());
        scene.textures.reset();
        if (scene.error.empty()) scene.engine->Shutdown();
        Orvik::App::Decompose();
        g_Scene = nullptr;
        return saved ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_Scene != nullptr)
    {
        g_Scene->textures.reset();
        if (g_Scene->engine && g_Scene->error.empty()) g_Scene->engine->Shutdown();
        Orvik::App::Decompose();
        delete g_Scene;
    }
    return 0;
}
