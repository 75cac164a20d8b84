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

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace Orvik;
using namespace Orvik::Match;

namespace
{
struct PlainSprite
{
    SDL_Texture* texture = nullptr;
    SDL_FRect dst{};
    double angle = 0.0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    bool clipped = false;
    SDL_Rect clip{};
};

Uint8 Byte(float v)
{
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Hands every item on to the engine's renderer and keeps what plain SDL needs to draw the
// same item as one sprite.
class RecordingRenderer final : public Platform::IRenderer
{
public:
    explicit RecordingRenderer(Platform::IRenderer& inner) : m_Inner(inner) {}

    std::optional<Platform::Vector2> ImageSize(const std::string& assetPath) override
    {
        return m_Inner.ImageSize(assetPath);
    }
    Platform::Vector2 MeasureText(const std::string& text, const std::string& font, int pixelSize) override
    {
        return m_Inner.MeasureText(text, font, pixelSize);
    }
    void BeginFrame(Platform::Vector2Int screen, Platform::Color clear) override
    {
        items.clear();
        this->clear = clear;
        m_Inner.BeginFrame(screen, clear);
    }
    void Draw(const Platform::DrawItem& item) override
    {
        m_Inner.Draw(item);
        PlainSprite s;
        float w = std::fabs(item.size.x), h = std::fabs(item.size.y);
        if (item.kind == Platform::DrawItem::Kind::Text)
        {
            if (!item.text) return;
            const Platform::Vector2 m = m_Inner.MeasureText(*item.text, item.font ? *item.font : std::string("sans"),
                                                            static_cast<int>(h + 0.5f));
            w = item.wrapWidth >= 1.0f ? std::min(m.x, item.wrapWidth) : m.x;
            h = m.y;
        }
        s.dst = {item.center.x - w * 0.5f, item.center.y - h * 0.5f, w, h};
        s.angle = item.rotationDegrees;
        s.flip = static_cast<SDL_RendererFlip>((item.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                               (item.size.y < 0 ? SDL_FLIP_VERTICAL : 0));
        s.r = Byte(item.color.r), s.g = Byte(item.color.g), s.b = Byte(item.color.b), s.a = Byte(item.color.a);
        s.clipped = item.clipped;
        if (item.clipped)
            s.clip = {static_cast<int>(std::floor(item.clipMin.x)), static_cast<int>(std::floor(item.clipMin.y)),
                      static_cast<int>(std::ceil(item.clipMax.x - std::floor(item.clipMin.x))),
                      static_cast<int>(std::ceil(item.clipMax.y - std::floor(item.clipMin.y)))};
        items.push_back(s);
    }
    void EndFrame() override { m_Inner.EndFrame(); }
    bool SaveScreenshot(const std::string& path) override { return m_Inner.SaveScreenshot(path); }

    std::vector<PlainSprite> items;
    Platform::Color clear;

private:
    Platform::IRenderer& m_Inner;
};

// A sprite image of this size and tint as an image file would bring it (RGBA, an opaque
// disc on a transparent ground, the tint painted in so no colour modulation is needed), one
// texture per size and tint.
class SpriteTextures
{
public:
    explicit SpriteTextures(SDL_Renderer* r) : m_Renderer(r) {}
    ~SpriteTextures()
    {
        for (auto& [k, t] : m_Textures)
            SDL_DestroyTexture(t);
    }
    SDL_Texture* Of(float w, float h, Uint8 r, Uint8 g, Uint8 b)
    {
        const int iw = std::max(1, static_cast<int>(w)), ih = std::max(1, static_cast<int>(h));
        const long long key =
            (static_cast<long long>(iw) << 40) | (static_cast<long long>(ih) << 24) | (r << 16) | (g << 8) | b;
        if (auto it = m_Textures.find(key); it != m_Textures.end()) return it->second;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, iw, ih, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < ih; ++y)
            for (int x = 0; x < iw; ++x)
            {
                const float dx = (x + 0.5f) / iw - 0.5f, dy = (y + 0.5f) / ih - 0.5f;
                const bool inside = dx * dx + dy * dy <= 0.25f;
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                    inside ? SDL_MapRGBA(s->format, r, g, b, 255) : SDL_MapRGBA(s->format, 0, 0, 0, 0);
            }
        SDL_Texture* t = SDL_CreateTextureFromSurface(m_Renderer, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return m_Textures.emplace(key, t).first->second;
    }

private:
    SDL_Renderer* m_Renderer;
    std::map<long long, SDL_Texture*> m_Textures;
};

void PlainDraw(SDL_Renderer* r, const RecordingRenderer& frame)
{
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, Byte(frame.clear.r), Byte(frame.clear.g), Byte(frame.clear.b), 255);
    SDL_RenderClear(r);
    for (const PlainSprite& s : frame.items)
    {
        if (s.a == 0) continue; // nothing would show
        if (s.clipped) SDL_RenderSetClipRect(r, &s.clip);
        SDL_SetTextureAlphaMod(s.texture, s.a);
        if (s.angle == 0.0 && s.flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(r, s.texture, nullptr, &s.dst);
        else
            SDL_RenderCopyExF(r, s.texture, nullptr, &s.dst, s.angle, nullptr, s.flip);
        if (s.clipped) SDL_RenderSetClipRect(r, nullptr);
    }
    SDL_RenderFlush(r);
}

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

    RecordingRenderer recorder(*engine.Renderer());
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
        SpriteTextures textures(sdl);
        for (PlainSprite& s : recorder.items)
            s.texture = textures.Of(s.dst.w, s.dst.h, s.r, s.g, s.b);
        std::vector<Platform::SdlDrawCall> calls;
        Platform::SetSdlCallLog(engine.Renderer(), &calls);
        engine.DrawFrameTo(*engine.Renderer());
        Platform::SetSdlCallLog(engine.Renderer(), nullptr);

        using Clock = std::chrono::steady_clock;
        double engineSeconds = 0, plainSeconds = 0;
        for (auto _ : state)
        {
            const auto t0 = Clock::now();
            engine.DrawFrameTo(*engine.Renderer());
            const auto t1 = Clock::now();
            PlainDraw(sdl, recorder);
            const auto t2 = Clock::now();
            const double e = std::chrono::duration<double>(t1 - t0).count();
            engineSeconds += e;
            plainSeconds += std::chrono::duration<double>(t2 - t1).count();
            state.SetIterationTime(e);
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["items"] = static_cast<double>(recorder.items.size());
        state.counters["sdl_calls"] = static_cast<double>(calls.size());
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
BENCHMARK(BM_BusyFrameEngineVsPlainSprites)->Arg(30)->Arg(10)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
