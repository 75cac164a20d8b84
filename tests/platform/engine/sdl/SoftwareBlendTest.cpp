#include "platform/engine/sdl/SoftwareBlend.h"

#include "platform/engine/Engine.h"
#include "platform/engine/sdl/SdlBackend.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Platform;

namespace
{
struct Rgba
{
    int r, g, b, a;
};

uint32_t Word(Rgba c)
{
    return static_cast<uint32_t>(c.r) | (static_cast<uint32_t>(c.g) << 8) | (static_cast<uint32_t>(c.b) << 16) |
           (static_cast<uint32_t>(c.a) << 24);
}

// The blend in real numbers: src * srcA + dst * (1 - srcA), alpha srcA + dstA * (1 - srcA).
Rgba Expected(Rgba src, Rgba dst, Rgba mod, bool blend)
{
    const double m[4] = {mod.r / 255.0, mod.g / 255.0, mod.b / 255.0, mod.a / 255.0};
    const double s[4] = {src.r * m[0], src.g * m[1], src.b * m[2], src.a * m[3]};
    if (!blend) return {int(std::lround(s[0])), int(std::lround(s[1])), int(std::lround(s[2])), int(std::lround(s[3]))};
    const double sa = s[3] / 255.0;
    auto mix = [&](double sv, int dv) { return int(std::lround(sv * sa + dv * (1.0 - sa))); };
    return {mix(s[0], dst.r), mix(s[1], dst.g), mix(s[2], dst.b), int(std::lround(s[3] + dst.a * (1.0 - sa)))};
}

void ExpectNear(uint32_t got, Rgba want, int tolerance)
{
    const int channels[4] = {want.r, want.g, want.b, want.a};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(static_cast<int>((got >> (8 * k)) & 0xFF), channels[k], tolerance) << "channel " << k;
}

struct BlendCase
{
    Rgba src, dst, mod;
    bool blend;
};

const BlendCase Cases[] = {
    {{200, 100, 50, 255}, {10, 20, 30, 255}, {255, 255, 255, 255}, true}, // opaque texel replaces
    {{200, 100, 50, 0}, {10, 20, 30, 255}, {255, 255, 255, 255}, true},   // clear texel leaves the target
    {{200, 100, 50, 128}, {10, 20, 30, 255}, {255, 255, 255, 255}, true}, // half over
    {{255, 255, 255, 255}, {90, 180, 240, 255}, {0, 0, 0, 204}, true},    // a dim mask
    {{255, 255, 255, 255}, {90, 180, 240, 40}, {0, 0, 0, 3}, true},       // a faint one over a clear target
    {{200, 100, 50, 200}, {10, 20, 30, 255}, {128, 255, 64, 100}, true},  // tinted and faded
    {{200, 100, 50, 200}, {10, 20, 30, 255}, {128, 255, 64, 100}, false}, // replaced, not blended
    {{17, 250, 3, 255}, {255, 0, 128, 0}, {255, 255, 255, 255}, false},
};

// Widths that cover whole groups of four pixels and the ones left over.
const int Widths[] = {1, 3, 4, 7, 13};
} // namespace

TEST(SoftwareBlendTest, ACopyMatchesTheBlendWithinOneStep)
{
    for (const BlendCase& c : Cases)
        for (int w : Widths)
        {
            SCOPED_TRACE(w);
            std::vector<uint32_t> target(static_cast<size_t>(w), Word(c.dst)),
                source(static_cast<size_t>(w), Word(c.src));
            const PixelBuffer t{reinterpret_cast<uint8_t*>(target.data()), w, 1, w * 4};
            const PixelBuffer s{reinterpret_cast<uint8_t*>(source.data()), w, 1, w * 4};
            BlendCopy(t, {0, 0, w, 1}, s, 0, 0, uint8_t(c.mod.r), uint8_t(c.mod.g), uint8_t(c.mod.b), uint8_t(c.mod.a),
                      c.blend);
            for (uint32_t px : target)
                ExpectNear(px, Expected(c.src, c.dst, c.mod, c.blend), 1);
        }
}

TEST(SoftwareBlendTest, AFillIsACopyOfAPlainColour)
{
    for (const BlendCase& c : Cases)
    {
        if (!c.blend) continue;
        const Rgba colour{c.src.r * c.mod.r / 255, c.src.g * c.mod.g / 255, c.src.b * c.mod.b / 255,
                          c.src.a * c.mod.a / 255};
        for (int w : Widths)
        {
            std::vector<uint32_t> target(static_cast<size_t>(w), Word(c.dst));
            const PixelBuffer t{reinterpret_cast<uint8_t*>(target.data()), w, 1, w * 4};
            BlendFill(t, {0, 0, w, 1}, uint8_t(colour.r), uint8_t(colour.g), uint8_t(colour.b), uint8_t(colour.a));
            for (uint32_t px : target)
                ExpectNear(px, Expected(colour, c.dst, {255, 255, 255, 255}, true), 1);
        }
    }
}

TEST(SoftwareBlendTest, OnlyTheClippedPartOfTheTargetChanges)
{
    // 8 x 4 target, a 4 x 4 opaque source drawn at (-2, 1): its right half lands on x 0..1,
    // rows 1..3, and the clip keeps x 1 only.
    std::vector<uint32_t> target(32, 0xFF000000u), source(16);
    for (int i = 0; i < 16; ++i)
        source[static_cast<size_t>(i)] = 0xFF000000u | static_cast<uint32_t>(i + 1);
    const PixelBuffer t{reinterpret_cast<uint8_t*>(target.data()), 8, 4, 32};
    const PixelBuffer s{reinterpret_cast<uint8_t*>(source.data()), 4, 4, 16};
    const PixelRect clip{1, 0, 5, 4};
    const PixelRect area = ClipPixelRect({-2, 1, 4, 4}, &clip, 8, 4);
    EXPECT_EQ(area.x, 1);
    EXPECT_EQ(area.y, 1);
    EXPECT_EQ(area.w, 1);
    EXPECT_EQ(area.h, 3);
    BlendCopy(t, area, s, -2, 1, 255, 255, 255, 255, true);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
        {
            const uint32_t want =
                x == 1 && y >= 1 ? 0xFF000000u | static_cast<uint32_t>((y - 1) * 4 + 3 + 1) : 0xFF000000u;
            EXPECT_EQ(target[static_cast<size_t>(y * 8 + x)], want) << x << "," << y;
        }
    EXPECT_EQ(ClipPixelRect({10, 10, 4, 4}, nullptr, 8, 4).w, 0);
}

namespace
{
struct Screen
{
    Screen()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        config.headless = true;
        engine = std::make_unique<Engine>(config, MakeSdlBackend(config));
    }
    EngineConfig config;
    std::unique_ptr<Engine> engine;
};

// A box (a missing sprite without a number) of this colour and alpha over the middle.
void Frame(IRenderer& renderer, const std::string& asset, Color clear, Color tint)
{
    renderer.BeginFrame({640, 1136}, clear);
    DrawItem item;
    item.asset = &asset;
    item.center = {320, 568};
    item.size = {200, 200};
    item.color = tint;
    renderer.Draw(item);
    renderer.EndFrame();
}

std::vector<uint8_t> Middle(IRenderer& renderer)
{
    std::vector<uint8_t> rgba;
    EXPECT_TRUE(renderer.ReadPixels(320, 568, 1, 1, rgba));
    std::vector<uint8_t> corner;
    EXPECT_TRUE(renderer.ReadPixels(5, 5, 1, 1, corner));
    rgba.insert(rgba.end(), corner.begin(), corner.end());
    return rgba;
}
} // namespace

TEST(SoftwareBlendTest, AFrameTheSameAsTheLastLooksTheSameAndAChangedOneShowsItsChange)
{
    Screen screen;
    ASSERT_TRUE(screen.engine->Initialize());
    IRenderer& renderer = *screen.engine->Renderer();
    const std::string box = "Assets/GameMain/Sprites/Missing/splash.png";
    const Color half{1, 1, 1, 0.5f};
    Frame(renderer, box, Color::Black(), half);
    const std::vector<uint8_t> first = Middle(renderer);
    Frame(renderer, box, Color::Black(), half); // the same frame: kept, not blended twice
    EXPECT_EQ(Middle(renderer), first);
    Frame(renderer, box, Color::Black(), Color::White()); // the box changes
    const std::vector<uint8_t> opaque = Middle(renderer);
    EXPECT_NE(opaque, first);
    EXPECT_EQ(opaque[4], first[4]);                          // the corner is the clear colour still
    Frame(renderer, box, Color{0, 0, 1, 1}, Color::White()); // only the clear colour changes
    const std::vector<uint8_t> blue = Middle(renderer);
    EXPECT_EQ(blue[6], 255);
    EXPECT_EQ(std::vector<uint8_t>(blue.begin(), blue.begin() + 4),
              std::vector<uint8_t>(opaque.begin(), opaque.begin() + 4));
    renderer.BeginFrame({640, 1136}, Color{0, 0, 1, 1}); // a frame with no items at all
    renderer.EndFrame();
    const std::vector<uint8_t> empty = Middle(renderer);
    EXPECT_EQ(empty[2], 255);
    EXPECT_EQ(empty[0], 0);
    screen.engine->Shutdown();
}
