#pragma once
// Plain SDL drawing one textured sprite per item the engine draws (the same sizes, rotations,
// flips, tints and clips), the baseline the drawing benchmarks compare the engine against.

#include "platform/engine/Engine.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Bench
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

Uint8 Byte(float v);

// Hands every item on to the engine's renderer and keeps what plain SDL needs to draw the
// same item as one sprite.
class RecordingRenderer final : public Platform::IRenderer
{
public:
    explicit RecordingRenderer(Platform::IRenderer& inner) : m_Inner(inner) {}

    std::optional<Platform::Vector2> ImageSize(const std::string& assetPath) override;
    Platform::Vector2 MeasureText(const std::string& text, const std::string& font, int pixelSize) override;
    std::vector<float> CharacterAdvances(const std::string& text, const std::string& font, int pixelSize) override;
    void BeginFrame(Platform::Vector2Int screen, Platform::Color clear) override;
    void Draw(const Platform::DrawItem& item) override;
    void EndFrame() override;
    bool SaveScreenshot(const std::string& path) override;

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
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;
    SDL_Texture* Of(float w, float h, Uint8 r, Uint8 g, Uint8 b);

private:
    SDL_Renderer* m_Renderer;
    std::map<long long, SDL_Texture*> m_Textures;
};

// Hands the frame on with the clear colour alternating, so each frame differs from the last.
class ChangingFrame final : public Platform::IRenderer
{
public:
    explicit ChangingFrame(Platform::IRenderer& inner) : m_Inner(inner) {}
    std::optional<Platform::Vector2> ImageSize(const std::string& p) override { return m_Inner.ImageSize(p); }
    Platform::Vector2 MeasureText(const std::string& t, const std::string& f, int s) override
    {
        return m_Inner.MeasureText(t, f, s);
    }
    std::vector<float> CharacterAdvances(const std::string& t, const std::string& f, int s) override
    {
        return m_Inner.CharacterAdvances(t, f, s);
    }
    void BeginFrame(Platform::Vector2Int screen, Platform::Color clear) override
    {
        // One step or two, in turn through the whole run: no frame matches the one before it,
        // even the first of a new repetition or one after a frame drawn without this.
        const float step = static_cast<float>(1 + (s_Frames++ & 1)) / 255.0f;
        clear.r = clear.r > 0.5f ? clear.r - step : clear.r + step;
        m_Inner.BeginFrame(screen, clear);
    }
    void Draw(const Platform::DrawItem& item) override { m_Inner.Draw(item); }
    void EndFrame() override { m_Inner.EndFrame(); }
    bool SaveScreenshot(const std::string& path) override { return m_Inner.SaveScreenshot(path); }

private:
    Platform::IRenderer& m_Inner;
    static inline unsigned s_Frames = 0;
};

void PlainDraw(SDL_Renderer* r, const RecordingRenderer& frame);

// Each iteration draws the recorded frame by the engine (the manual time) and then by plain
// SDL; sets the counters items, engine_us, plain_sdl_us and their ratio.
void TimeEngineAgainstPlain(benchmark::State& state, Platform::Engine& engine, SDL_Renderer* sdl,
                            const RecordingRenderer& recorder);
} // namespace Bench
