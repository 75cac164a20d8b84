/*
 * Measures what the engine's drawing costs beyond the bare SDL calls for the same picture. A
 * recording renderer forwards each call to a real one and keeps every drawn item as a plain sprite
 * with its final rectangle, angle, flip, colour and clip. PlainDraw then replays that list with
 * direct SDL calls, using one texture per sprite. The timing function runs the engine's frame and
 * the replay in turn, so a frame must have been recorded, and its sprites given textures, before
 * it is called.
 */
#include "support/PlainSdlBaseline.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Bench
{
Uint8 Byte(float v)
{
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::optional<Platform::Vector2> RecordingRenderer::ImageSize(const std::string& assetPath)
{
    return m_Inner.ImageSize(assetPath);
}

Platform::Vector2 RecordingRenderer::MeasureText(const std::string& text, const std::string& font, int pixelSize)
{
    return m_Inner.MeasureText(text, font, pixelSize);
}

std::vector<float> RecordingRenderer::CharacterAdvances(const std::string& text, const std::string& font, int pixelSize)
{
    return m_Inner.CharacterAdvances(text, font, pixelSize);
}

// Emptying the list here means it holds one frame at a time, the latest.
void RecordingRenderer::BeginFrame(Platform::Vector2Int screen, Platform::Color clear)
{
    items.clear();
    this->clear = clear;
    m_Inner.BeginFrame(screen, clear);
}

// Forwards the item first, so the real renderer sees it unchanged, then stores its plain
// equivalent. The sprite's texture is not set here, yet PlainDraw reads it.
void RecordingRenderer::Draw(const Platform::DrawItem& item)
{
    m_Inner.Draw(item);
    PlainSprite s;
    float w = std::fabs(item.size.x), h = std::fabs(item.size.y);
    if (item.kind == Platform::DrawItem::Kind::Text)
    {
        // An item without a string has nothing to measure, so it is forwarded but not recorded.
        if (!item.text) return;
        const Platform::Vector2 m =
            m_Inner.MeasureText(*item.text, item.font ? *item.font : std::string("sans"), static_cast<int>(h + 0.5f));
        // Text takes its box from measurement, with the item's height serving as the pixel size. A
        // wrap width below 1 counts as none; text measuring 300 with a wrap width of 200 is
        // recorded 200 wide.
        w = item.wrapWidth >= 1.0f ? std::min(m.x, item.wrapWidth) : m.x;
        h = m.y;
    }
    // Items are placed by centre, SDL rectangles by top-left corner: a 40 by 20 item centred on
    // (100, 50) becomes (80, 40, 40, 20).
    s.dst = {item.center.x - w * 0.5f, item.center.y - h * 0.5f, w, h};
    s.angle = item.rotationDegrees;
    // A negative size means mirrored. The absolute values taken above lose the sign, so it is kept
    // here as a flip.
    s.flip = static_cast<SDL_RendererFlip>((item.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                           (item.size.y < 0 ? SDL_FLIP_VERTICAL : 0));
    s.r = Byte(item.color.r), s.g = Byte(item.color.g), s.b = Byte(item.color.b), s.a = Byte(item.color.a);
    s.clipped = item.clipped;
    // Rounds outwards so that partly covered pixels stay visible: from 10.4 to 20.2 the clip
    // starts at 10 and is 11 wide.
    if (item.clipped)
        s.clip = {static_cast<int>(std::floor(item.clipMin.x)), static_cast<int>(std::floor(item.clipMin.y)),
                  static_cast<int>(std::ceil(item.clipMax.x - std::floor(item.clipMin.x))),
                  static_cast<int>(std::ceil(item.clipMax.y - std::floor(item.clipMin.y)))};
    items.push_back(s);
}

void RecordingRenderer::EndFrame()
{
    m_Inner.EndFrame();
}

bool RecordingRenderer::SaveScreenshot(const std::string& path)
{
    return m_Inner.SaveScreenshot(path);
}

// The cache owns its textures. It has to go before the renderer does, since SDL_DestroyRenderer
// frees the renderer's textures itself.
SpriteTextures::~SpriteTextures()
{
    for (auto& [k, t] : m_Textures)
        SDL_DestroyTexture(t);
}

// Returns a filled ellipse of the given size and colour, made on first request and shared
// afterwards. Callers must not destroy it.
SDL_Texture* SpriteTextures::Of(float w, float h, Uint8 r, Uint8 g, Uint8 b)
{
    // Fractions are cut off and the minimum is one pixel: 31.9 becomes 31 and 0.4 becomes 1.
    const int iw = std::max(1, static_cast<int>(w)), ih = std::max(1, static_cast<int>(h));
    // Packs width from bit 40, height from bit 24 and the colour into the low 24 bits. Heights
    // must stay below 65536 or they run into the width.
    const long long key =
        (static_cast<long long>(iw) << 40) | (static_cast<long long>(ih) << 24) | (r << 16) | (g << 8) | b;
    if (auto it = m_Textures.find(key); it != m_Textures.end()) return it->second;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, iw, ih, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < ih; ++y)
        for (int x = 0; x < iw; ++x)
        {
            // Pixel centres are scaled to between -0.5 and 0.5 on both axes, so radius 0.5,
            // squared 0.25, fits any proportions. In a 4 by 4 texture the corner gives 0.28 and
            // stays transparent.
            const float dx = (x + 0.5f) / iw - 0.5f, dy = (y + 0.5f) / ih - 0.5f;
            const bool inside = dx * dx + dy * dy <= 0.25f;
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                inside ? SDL_MapRGBA(s->format, r, g, b, 255) : SDL_MapRGBA(s->format, 0, 0, 0, 0);
        }
    SDL_Texture* t = SDL_CreateTextureFromSurface(m_Renderer, s);
    SDL_FreeSurface(s);
    // Without blending, the transparent corners would overwrite what lies beneath.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return m_Textures.emplace(key, t).first->second;
}

void PlainDraw(SDL_Renderer* r, const RecordingRenderer& frame)
{
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, Byte(frame.clear.r), Byte(frame.clear.g), Byte(frame.clear.b), 255);
    SDL_RenderClear(r);
    for (const PlainSprite& s : frame.items)
    {
        if (s.a == 0) continue; // nothing would show
        // The clip rectangle is renderer state that persists between calls, so it is lifted again
        // after the copy or it would cut later sprites.
        if (s.clipped) SDL_RenderSetClipRect(r, &s.clip);
        SDL_SetTextureAlphaMod(s.texture, s.a);
        // Only rotated or mirrored sprites take the Ex call; the rest use the simpler copy.
        if (s.angle == 0.0 && s.flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(r, s.texture, nullptr, &s.dst);
        else
            SDL_RenderCopyExF(r, s.texture, nullptr, &s.dst, s.angle, nullptr, s.flip);
        if (s.clipped) SDL_RenderSetClipRect(r, nullptr);
    }
    // SDL may queue draw calls, so flushing puts their submission inside the measured time.
    SDL_RenderFlush(r);
}

// Times both sides within each pass, so a change in machine load tends to touch both. Only the
// engine's share goes to SetIterationTime, which counts when the benchmark is registered with
// UseManualTime.
void TimeEngineAgainstPlain(benchmark::State& state, Platform::Engine& engine, SDL_Renderer* sdl,
                            const RecordingRenderer& recorder)
{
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
    // Engine time over plain time: 300 µs against 200 µs gives 1.5. Zero stands for no measured
    // plain time.
    state.counters["ratio"] = plainSeconds > 0 ? engineSeconds / plainSeconds : 0.0;
}
} // namespace Bench
