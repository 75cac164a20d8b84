// The busy frame of a shipped level (mid-cascade, effects running) drawn at 640x1136 by the
// engine's software renderer, against plain SDL drawing one textured sprite per item the
// engine draws (the same sizes, rotations, flips, tints and clips; each sprite's texture made
// beforehand at its size). Each iteration draws the frame both ways, side by side, for
// levels 30 and 10. Reported: both times and their ratio (target: at most 1.1).

#include "frame/timer/TimerMgr.h"
#include "match/model/events/BoardEventBus.h"
#include "match/session/GameLoopMgr.h"
#include "match/session/LevelHelperBridge.h"
#include "match/session/MatchThreeGame.h"
#include "match/session/procedure/LevelEntry.h"
#include "match/session/replay/ReplayExecutor.h"
#include "match/session/runner/LevelBot.h"
#include "match/view/BoardViewPresentation.h"
#include "match/view/effects/BoardEffectPool.h"
#include "platform/engine/Engine.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "support/PlainSdlBaseline.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Orvik;
using namespace Orvik::Match;

namespace
{
void PlayFrame(MatchThreeGame& game, LevelBot& bot, LocalBoardEventBus& bus, Platform::Engine& engine, int frame)
{
    bus.DispatchQueued();
    game.Pointer().realTime = frame / 60.0;
    if (game.CurrentPeriodName() == "IdlePeriod") bot.Step(game);
    game.Update(1.0f / 60.0f, 1.0f / 60.0f);
    engine.Tick();
    TimerMgr::Host().Tick(1.0 / 60.0);
}

void BM_BusyFrameEngineVsPlainSprites(benchmark::State& state)
{
    const int levelNumber = static_cast<int>(state.range(0));
    Platform::EngineConfig config;
    config.headless = true;
    Platform::Engine engine(config, Platform::MakeSdlBackend(config));
    if (!engine.Initialize() || !engine.Renderer() || !Platform::SdlRendererOf(engine.Renderer()))
    {
        state.SkipWithError("no SDL software renderer");
        return;
    }
    std::ifstream in(std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / DeveloperLevelFile, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string problem;
    LevelDetailPtr level = LevelOfNumber(bytes.str(), levelNumber, problem);
    if (!level)
    {
        state.SkipWithError(("no shipped level: " + problem).c_str());
        return;
    }
    Platform::SceneObject* camera = engine.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->SetLocalPosition({0, 0, -10});
    camera->AddComponent<Platform::Camera>()->SetOrthographicSize(10.8f / 2.0f / (640.0f / 1136.0f));

    ReplayExecutor::Instance().Clear();
    ReplayExecutor::Instance().SetOutput({});
    LocalBoardEventBus bus;
    LevelHelperBridge helper(ReplayExecutor::Instance());
    helper.MatchGameType = MatchSceneType::TestMatch;
    BoardViewPresentation presentation;
    MatchThreeGameServices services;
    services.events = &bus;
    services.helper = &helper;
    services.presentation = &presentation;
    services.makeView = presentation.ViewFactory();

    Bench::RecordingRenderer recorder(*engine.Renderer());
    {
        MatchThreeGame game(level, services);
        game.Initialize();
        LevelBot bot(3);
        // Play until the busiest frame seen in the first 15 s: the most items drawn.
        size_t busiest = 0;
        int busiestFrame = 0;
        for (int frame = 0; frame < 900 && helper.Outcome() == LevelOutcome::None; ++frame)
        {
            PlayFrame(game, bot, bus, engine, frame);
            if (frame % 5 != 0) continue;
            engine.DrawFrameTo(recorder);
            if (recorder.items.size() > busiest)
            {
                busiest = recorder.items.size();
                busiestFrame = frame;
            }
        }
        // Replay the same play to the busiest frame and freeze it there.
        game.Destroy();
        BoardEffectPool::DestroyInstance();
        GameLoopMgr::Instance().Clear();
        ReplayExecutor::Instance().Clear();
        helper.ResetOutcome();
        MatchThreeGame again(level, services);
        again.Initialize();
        LevelBot bot2(3);
        for (int frame = 0; frame <= busiestFrame; ++frame)
            PlayFrame(again, bot2, bus, engine, frame);
        engine.DrawFrameTo(recorder); // the items of the frozen frame, and the engine's caches warm

        SDL_Renderer* sdl = Platform::SdlRendererOf(engine.Renderer());
        Bench::SpriteTextures textures(sdl);
        for (Bench::PlainSprite& s : recorder.items)
            s.texture = textures.Of(s.dst.w, s.dst.h, s.r, s.g, s.b);
        std::vector<Platform::SdlDrawCall> calls;
        Platform::SetSdlCallLog(engine.Renderer(), &calls);
        engine.DrawFrameTo(*engine.Renderer());
        Platform::SetSdlCallLog(engine.Renderer(), nullptr);

        Bench::TimeEngineAgainstPlain(state, engine, sdl, recorder);
        state.counters["sdl_calls"] = static_cast<double>(calls.size());
        state.counters["frame"] = busiestFrame;
        again.Destroy();
    }
    bus.DispatchQueued();
    BoardEffectPool::DestroyInstance();
    GameLoopMgr::Instance().Clear();
    TimerMgr::DestroyHost();
}
BENCHMARK(BM_BusyFrameEngineVsPlainSprites)->Arg(30)->Arg(10)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
