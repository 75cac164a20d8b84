// A town frame with three panels open (message box, get-reward panel, chest reward window)
// drawn at 640x1136 by the engine's software renderer, against plain SDL drawing one textured
// sprite per item the engine draws (same sizes, rotations, flips, tints and clips; each
// sprite's texture made beforehand at its size). Each iteration draws the frame both ways,
// side by side. Reported: both times and their ratio (target: at most 1.25).

#include "app/GameComposition.h"
#include "app/ProcedureMenu.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "ui/core/PopWindowInfo.h"
#include "ui/core/UGUIComponent.h"
#include "ui/widgets/CommonGetRewardPanelPresenter.h"
#include "ui/widgets/CommonRewardPresenter.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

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
    Platform::Log::SetLevel(Platform::LogLevel::Error);
    const std::string dataDir = (std::filesystem::temp_directory_path() / "orvik-ui-draw-bench").string();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    std::string error;
    auto config = Platform::EngineConfig::Parse(std::vector<std::string>{"--headless", "--data-dir", dataDir}, error);
    Platform::FrameworkSettings settings;
    Orvik::App::ParseOptions(*config, settings, error);
    Platform::Engine engine(*config, Platform::MakeSdlBackend(*config));
    Orvik::App::Compose(engine, settings);
    const int before = Orvik::ProcedureMenu::EnterCount;
    if (!engine.Initialize() || !engine.Renderer() || !Platform::SdlRendererOf(engine.Renderer()))
    {
        state.SkipWithError("no SDL software renderer");
        Orvik::App::Decompose();
        return;
    }
    for (int frame = 0; frame < 600 && Orvik::ProcedureMenu::EnterCount == before; ++frame)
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

    RecordingRenderer recorder(*engine.Renderer());
    engine.DrawFrameTo(recorder); // the items of the frame, and the engine's caches warm
    SDL_Renderer* sdl = Platform::SdlRendererOf(engine.Renderer());
    {
        SpriteTextures textures(sdl);
        for (PlainSprite& s : recorder.items)
            s.texture = textures.Of(s.dst.w, s.dst.h, s.r, s.g, s.b);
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
        state.counters["engine_us"] = engineSeconds / n * 1e6;
        state.counters["plain_sdl_us"] = plainSeconds / n * 1e6;
        state.counters["ratio"] = plainSeconds > 0 ? engineSeconds / plainSeconds : 0.0;
    }
    engine.Shutdown();
    Orvik::App::Decompose();
}
BENCHMARK(BM_ThreePanelsEngineVsPlainSprites)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
