// A busy board (a shipped level in mid-cascade, effects running) drawn at 640x1136 by the
// engine's software renderer, against plain SDL calls drawing the same sprites: the engine's
// frame is drawn once with its SDL calls logged, then each iteration draws it through the
// engine and makes the logged calls again straight on SDL. Reported: both times and their
// ratio (target: at most 1.25).

#include "frame/timer/TimerMgr.h"
#include "match/model/events/BoardEventBus.h"
#include "match/session/GameLoopMgr.h"
#include "match/session/LevelHelperBridge.h"
#include "match/session/MatchThreeGame.h"
#include "match/session/level/LevelDataCodec.h"
#include "match/session/replay/ReplayExecutor.h"
#include "match/session/runner/LevelBot.h"
#include "match/view/BoardViewPresentation.h"
#include "match/view/effects/BoardEffectPool.h"
#include "platform/engine/Engine.h"
#include "platform/engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Orvik;
using namespace Orvik::Match;

namespace
{
LevelDetailPtr FirstShippedLevel()
{
    std::ifstream in(std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / "Assets/GameMain/Configs/levelConfigA.bytes",
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto file = LevelDataCodec::DecodeLevelFile(bytes.str());
    if (!file.Ok()) return nullptr;
    for (const auto& entry : *file.value)
        if (entry.detailRaw)
            if (auto d = LevelDataCodec::DecodeLevelDetail(*entry.detailRaw); d.Ok()) return *d.value;
    return nullptr;
}

void PlainReplay(SDL_Renderer* r, const std::vector<Platform::SdlDrawCall>& calls)
{
    using Op = Platform::SdlDrawCall::Op;
    static std::vector<SDL_FPoint> edge;
    for (const auto& c : calls)
    {
        const SDL_FRect dst{c.dst.x, c.dst.y, c.dst.w, c.dst.h};
        switch (c.op)
        {
        case Op::Clear:
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
            SDL_RenderClear(r);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            break;
        case Op::Copy:
            SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(c.texture, c.a);
            SDL_RenderCopyExF(r, c.texture, nullptr, &dst, c.angle, nullptr, static_cast<SDL_RendererFlip>(c.flip));
            break;
        case Op::Fill:
            SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(r, &dst);
            break;
        case Op::Outline:
            SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
            SDL_RenderDrawRectF(r, &dst);
            break;
        case Op::Clip:
        {
            const SDL_Rect clip{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), static_cast<int>(c.dst.w),
                                static_cast<int>(c.dst.h)};
            SDL_RenderSetClipRect(r, c.dst.w > 0 ? &clip : nullptr);
            break;
        }
        case Op::Polygon:
        {
            const size_t n = c.points.size() / 2;
            const SDL_Color colour{c.r, c.g, c.b, c.a};
            edge.clear();
            for (size_t i = 0; i < n; ++i)
            {
                const size_t j = (i + 1) % n;
                const SDL_Vertex triangle[3] = {{{c.dst.x, c.dst.y}, colour, {0, 0}},
                                                {{c.points[2 * i], c.points[2 * i + 1]}, colour, {0, 0}},
                                                {{c.points[2 * j], c.points[2 * j + 1]}, colour, {0, 0}}};
                SDL_RenderGeometry(r, nullptr, triangle, 3, nullptr, 0);
                edge.push_back(SDL_FPoint{c.points[2 * i], c.points[2 * i + 1]});
            }
            edge.push_back(edge.front());
            SDL_SetRenderDrawColor(r, 20, 20, 20, c.a);
            SDL_RenderDrawLinesF(r, edge.data(), static_cast<int>(edge.size()));
            break;
        }
        }
    }
    SDL_RenderFlush(r);
}

void BM_BusyBoardDrawEngineVsPlainSdl(benchmark::State& state)
{
    Platform::EngineConfig config;
    config.headless = true;
    Platform::Engine engine(config, Platform::MakeSdlBackend(config));
    if (!engine.Initialize() || !engine.Renderer() || !Platform::SdlRendererOf(engine.Renderer()))
    {
        state.SkipWithError("no SDL software renderer");
        return;
    }
    LevelDetailPtr level = FirstShippedLevel();
    if (!level)
    {
        state.SkipWithError("no shipped level");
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

    std::vector<Platform::SdlDrawCall> calls;
    {
        MatchThreeGame game(level, services);
        game.Initialize();
        LevelBot bot(3);
        // Play until the busiest frame seen in the first 15 s: the most drawing calls.
        size_t busiest = 0;
        int busiestFrame = 0;
        for (int frame = 0; frame < 900 && helper.Outcome() == LevelOutcome::None; ++frame)
        {
            bus.DispatchQueued();
            game.Pointer().realTime = frame / 60.0;
            if (game.CurrentPeriodName() == "IdlePeriod") bot.Step(game);
            game.Update(1.0f / 60.0f, 1.0f / 60.0f);
            engine.Tick();
            TimerMgr::Host().Tick(1.0 / 60.0);
            if (frame % 5 != 0) continue;
            calls.clear();
            Platform::SetSdlCallLog(engine.Renderer(), &calls);
            engine.DrawFrameTo(*engine.Renderer());
            Platform::SetSdlCallLog(engine.Renderer(), nullptr);
            if (calls.size() > busiest)
            {
                busiest = calls.size();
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
        {
            bus.DispatchQueued();
            again.Pointer().realTime = frame / 60.0;
            if (again.CurrentPeriodName() == "IdlePeriod") bot2.Step(again);
            again.Update(1.0f / 60.0f, 1.0f / 60.0f);
            engine.Tick();
            TimerMgr::Host().Tick(1.0 / 60.0);
        }
        calls.clear();
        Platform::SetSdlCallLog(engine.Renderer(), &calls);
        engine.DrawFrameTo(*engine.Renderer());
        Platform::SetSdlCallLog(engine.Renderer(), nullptr);

        SDL_Renderer* sdl = Platform::SdlRendererOf(engine.Renderer());
        using Clock = std::chrono::steady_clock;
        double engineSeconds = 0, plainSeconds = 0;
        for (auto _ : state)
        {
            const auto t0 = Clock::now();
            engine.DrawFrameTo(*engine.Renderer());
            const auto t1 = Clock::now();
            PlainReplay(sdl, calls);
            const auto t2 = Clock::now();
            const double e = std::chrono::duration<double>(t1 - t0).count();
            engineSeconds += e;
            plainSeconds += std::chrono::duration<double>(t2 - t1).count();
            state.SetIterationTime(e);
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["calls"] = static_cast<double>(calls.size());
        state.counters["frame"] = busiestFrame;
        state.counters["engine_us"] = engineSeconds / n * 1e6;
        state.counters["plain_sdl_us"] = plainSeconds / n * 1e6;
        state.counters["ratio"] = plainSeconds > 0 ? engineSeconds / plainSeconds : 0.0;
        again.Destroy();
    }
    bus.DispatchQueued();
    BoardEffectPool::DestroyInstance();
    GameLoopMgr::Instance().Clear();
    TimerMgr::DestroyHost();
}
BENCHMARK(BM_BusyBoardDrawEngineVsPlainSdl)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
