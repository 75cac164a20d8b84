#include "platform/engine/sdl/SoftwareBlend.h"

#include "platform/core/BuildPathMacros.h"
#include "platform/engine/Engine.h"
#include "platform/engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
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
    // opaque texel replaces
    {.src = {200, 100, 50, 255}, .dst = {10, 20, 30, 255}, .mod = {255, 255, 255, 255}, .blend = true},
    // clear texel leaves the target
    {.src = {200, 100, 50, 0}, .dst = {10, 20, 30, 255}, .mod = {255, 255, 255, 255}, .blend = true},
    // half over
    {.src = {200, 100, 50, 128}, .dst = {10, 20, 30, 255}, .mod = {255, 255, 255, 255}, .blend = true},
    // a dim mask
    {.src = {255, 255, 255, 255}, .dst = {90, 180, 240, 255}, .mod = {0, 0, 0, 204}, .blend = true},
    // a faint one over a clear target
    {.src = {255, 255, 255, 255}, .dst = {90, 180, 240, 40}, .mod = {0, 0, 0, 3}, .blend = true},
    // tinted and faded
    {.src = {200, 100, 50, 200}, .dst = {10, 20, 30, 255}, .mod = {128, 255, 64, 100}, .blend = true},
    // replaced, not blended
    {.src = {200, 100, 50, 200}, .dst = {10, 20, 30, 255}, .mod = {128, 255, 64, 100}, .blend = false},
    {.src = {17, 250, 3, 255}, .dst = {255, 0, 128, 0}, .mod = {255, 255, 255, 255}, .blend = false},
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

namespace
{
// A source whose texels name their own place: red the column, green the row, opaque.
std::vector<uint32_t> PlaceTexels(int w, int h)
{
    std::vector<uint32_t> texels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            texels[static_cast<size_t>(y * w + x)] = Word({x, y, 7, 255});
    return texels;
}

struct TurnCase
{
    int screenW, screenH, sourceW, sourceH;
    float cx, cy, w, h, degrees; // the drawn rectangle: its centre, its size, its clockwise turn
    bool mirrored, upturned;
};

// Turned copies, from small confetti to a picture wider than a full-HD screen.
const TurnCase Turns[] = {
    {.screenW = 120,
     .screenH = 120,
     .sourceW = 37,
     .sourceH = 23,
     .cx = 60.3f,
     .cy = 58.7f,
     .w = 41.2f,
     .h = 27.9f,
     .degrees = 30.0f,
     .mirrored = false,
     .upturned = false},
    {.screenW = 120,
     .screenH = 120,
     .sourceW = 37,
     .sourceH = 23,
     .cx = 60.0f,
     .cy = 60.0f,
     .w = 37.0f,
     .h = 23.0f,
     .degrees = 90.0f,
     .mirrored = false,
     .upturned = false},
    {.screenW = 120,
     .screenH = 120,
     .sourceW = 16,
     .sourceH = 16,
     .cx = 59.5f,
     .cy = 61.2f,
     .w = 70.0f,
     .h = 70.0f,
     .degrees = -210.5f,
     .mirrored = true,
     .upturned = false},
    {.screenW = 120,
     .screenH = 120,
     .sourceW = 20,
     .sourceH = 9,
     .cx = 61.1f,
     .cy = 57.4f,
     .w = 11.0f,
     .h = 80.0f,
     .degrees = 725.0f,
     .mirrored = false,
     .upturned = true},
    // cut by the edges
    {.screenW = 120,
     .screenH = 120,
     .sourceW = 64,
     .sourceH = 64,
     .cx = 10.0f,
     .cy = 100.0f,
     .w = 26.8f,
     .h = 26.8f,
     .degrees = 277.3f,
     .mirrored = true,
     .upturned = true},
    {.screenW = 1080,
     .screenH = 1920,
     .sourceW = 250,
     .sourceH = 250,
     .cx = 540.0f,
     .cy = 1078.0f,
     .w = 1113.8f,
     .h = 1113.8f,
     .degrees = -210.3f,
     .mirrored = false,
     .upturned = false},
};

// The place of the turned rectangle as the renderer gives it: the corner of texel (0, 0) and
// the source's top and left edges, turned clockwise about the centre.
TurnedPlace PlaceOf(const TurnCase& c)
{
    const double radians = c.degrees * 3.14159265358979323846 / 180.0;
    const double cs = std::cos(radians), sn = std::sin(radians);
    const double sx = c.mirrored ? -1 : 1, sy = c.upturned ? -1 : 1;
    const double ox = -sx * c.w / 2, oy = -sy * c.h / 2;
    TurnedPlace p;
    p.originX = static_cast<float>(c.cx + ox * cs - oy * sn);
    p.originY = static_cast<float>(c.cy + ox * sn + oy * cs);
    p.acrossX = static_cast<float>(sx * c.w * cs), p.acrossY = static_cast<float>(sx * c.w * sn);
    p.downX = static_cast<float>(-sy * c.h * sn), p.downY = static_cast<float>(sy * c.h * cs);
    return p;
}
} // namespace

TEST(SoftwareBlendTest, ATurnedCopyTakesTheTexelUnderEachPixelCentre)
{
    for (const TurnCase& c : Turns)
    {
        SCOPED_TRACE(c.degrees);
        const uint32_t clear = Word({0, 0, 0, 0});
        std::vector<uint32_t> target(static_cast<size_t>(c.screenW) * c.screenH, clear);
        std::vector<uint32_t> source = PlaceTexels(c.sourceW, c.sourceH);
        const PixelBuffer t{reinterpret_cast<uint8_t*>(target.data()), c.screenW, c.screenH, c.screenW * 4};
        const PixelBuffer s{reinterpret_cast<uint8_t*>(source.data()), c.sourceW, c.sourceH, c.sourceW * 4};
        const TurnedPlace p = PlaceOf(c);
        BlendTurned(t, {0, 0, c.screenW, c.screenH}, s, p, 255, 255, 255, 255, false);
        const double det = double(p.acrossX) * p.downY - double(p.acrossY) * p.downX;
        int covered = 0, wrong = 0;
        for (int y = 0; y < c.screenH; ++y)
            for (int x = 0; x < c.screenW; ++x)
            {
                const double qx = x + 0.5 - p.originX, qy = y + 0.5 - p.originY;
                const double u = (qx * p.downY - qy * p.downX) / det, v = (p.acrossX * qy - p.acrossY * qx) / det;
                const uint32_t got = target[static_cast<size_t>(y * c.screenW + x)];
                const double edge = 1e-4; // centres this close to an edge may go either way
                const bool in = u > edge && u < 1 - edge && v > edge && v < 1 - edge;
                const bool out = u < -edge || u > 1 + edge || v < -edge || v > 1 + edge;
                if (out && got != clear) ++wrong;
                if (!in) continue;
                ++covered;
                const double tx = u * c.sourceW, ty = v * c.sourceH;
                const int gx = static_cast<int>(got & 0xFF), gy = static_cast<int>((got >> 8) & 0xFF);
                // the texel under the centre; a centre on a texel's edge may take either side
                if (got >> 24 != 255 || gx > tx + edge || gx + 1 < tx - edge || gy > ty + edge || gy + 1 < ty - edge)
                    ++wrong;
            }
        EXPECT_GT(covered, 0);
        EXPECT_EQ(wrong, 0) << "of " << covered << " covered pixels";
    }
}

TEST(SoftwareBlendTest, ATurnedCopyBlendsAsAnUnturnedOne)
{
    const TurnCase c = Turns[0];
    for (const BlendCase& b : Cases)
    {
        std::vector<uint32_t> target(static_cast<size_t>(c.screenW) * c.screenH, Word(b.dst));
        std::vector<uint32_t> source(static_cast<size_t>(c.sourceW) * c.sourceH, Word(b.src));
        const PixelBuffer t{reinterpret_cast<uint8_t*>(target.data()), c.screenW, c.screenH, c.screenW * 4};
        const PixelBuffer s{reinterpret_cast<uint8_t*>(source.data()), c.sourceW, c.sourceH, c.sourceW * 4};
        BlendTurned(t, {0, 0, c.screenW, c.screenH}, s, PlaceOf(c), uint8_t(b.mod.r), uint8_t(b.mod.g),
                    uint8_t(b.mod.b), uint8_t(b.mod.a), b.blend);
        // the centre is covered, the corner is not
        ExpectNear(target[static_cast<size_t>(60 * c.screenW + 60)], Expected(b.src, b.dst, b.mod, b.blend), 1);
        EXPECT_EQ(target[0], Word(b.dst));
    }
}

TEST(SoftwareBlendTest, AFadedCopyLeavesThePixelsUnderClearTexelsAsTheyWere)
{
    // Clear and half-clear texels in turn; a faded, tinted copy changes only where a texel shows.
    const int w = 13;
    std::vector<uint32_t> target(w), source(w);
    for (int i = 0; i < w; ++i)
    {
        target[static_cast<size_t>(i)] = Word({i * 19 % 256, i * 7 % 256, 255 - i, i * 31 % 256});
        source[static_cast<size_t>(i)] = i % 5 < 4 ? Word({200, 10, 30, 0}) : Word({200, 10, 30, 128});
    }
    const std::vector<uint32_t> before = target;
    const PixelBuffer t{reinterpret_cast<uint8_t*>(target.data()), w, 1, w * 4};
    const PixelBuffer s{reinterpret_cast<uint8_t*>(source.data()), w, 1, w * 4};
    BlendCopy(t, {0, 0, w, 1}, s, 0, 0, 128, 255, 64, 100, true);
    for (int i = 0; i < w; ++i)
        if (i % 5 < 4)
            EXPECT_EQ(target[static_cast<size_t>(i)], before[static_cast<size_t>(i)]) << i;
        else
            EXPECT_NE(target[static_cast<size_t>(i)], before[static_cast<size_t>(i)]) << i;
}

namespace
{
// x / 255 rounded, as the blend's integer sums take it.
uint32_t Div255(uint32_t x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// One pixel as the blend's sums make it: the texel tinted, then over (or instead of) the pixel.
uint32_t ExactPixel(uint32_t t, uint32_t o, Rgba mod, bool blend)
{
    const uint32_t m[4] = {uint32_t(mod.r), uint32_t(mod.g), uint32_t(mod.b), uint32_t(mod.a)};
    uint32_t c[4];
    for (int k = 0; k < 4; ++k)
        c[k] = Div255(((t >> (8 * k)) & 0xFF) * m[k]);
    uint32_t out = 0;
    const uint32_t sa = c[3];
    for (int k = 0; k < 4; ++k)
    {
        const uint32_t v = blend ? Div255((k == 3 ? 255 : c[k]) * sa + ((o >> (8 * k)) & 0xFF) * (255 - sa)) : c[k];
        out |= v << (8 * k);
    }
    return out;
}

// A picture of clear, opaque and half-clear stretches of every length, in colours of their own.
std::vector<uint32_t> Stretches(int w, int h)
{
    std::vector<uint32_t> texels(static_cast<size_t>(w) * h);
    uint32_t seed = 12345;
    const auto next = [&] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
    for (size_t i = 0; i < texels.size();)
    {
        const uint32_t kind = next() % 3, length = 1 + next() % 40;
        for (uint32_t k = 0; k < length && i < texels.size(); ++k, ++i)
        {
            const uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : 1 + next() % 254;
            texels[i] = (next() & 0xFFFFFF) | (alpha << 24);
        }
    }
    return texels;
}

std::vector<uint32_t> Noise(size_t n)
{
    std::vector<uint32_t> pixels(n);
    uint32_t seed = 777;
    for (uint32_t& p : pixels)
        p = seed = seed * 1664525u + 1013904223u;
    return pixels;
}

const Rgba Tints[] = {{255, 255, 255, 255}, {255, 255, 255, 204}, {128, 255, 64, 100}, {0, 0, 0, 3}};
} // namespace

TEST(SoftwareBlendTest, ACopyByItsRunsGivesTheSameBytesAsTexelByTexel)
{
    const int w = 97, h = 53, screenW = 120, screenH = 70;
    const std::vector<uint32_t> source = Stretches(w, h);
    const PixelBuffer s{reinterpret_cast<uint8_t*>(const_cast<uint32_t*>(source.data())), w, h, w * 4};
    const TexelRuns runs = TexelRuns::Of(s);
    ASSERT_EQ(runs.Height(), h);
    const PixelRect places[] = {{-5, 3, w, h}, {20, -10, w, h}, {0, 0, w, h}};
    for (const Rgba& tint : Tints)
        for (const PixelRect& place : places)
            for (bool blend : {true, false})
            {
                SCOPED_TRACE(testing::Message() << tint.a << " at " << place.x << "," << place.y << " blend " << blend);
                const PixelRect area = ClipPixelRect(place, nullptr, screenW, screenH);
                std::vector<uint32_t> want = Noise(size_t(screenW) * screenH), plain = want, byRuns = want;
                for (int y = area.y; y < area.y + area.h; ++y)
                    for (int x = area.x; x < area.x + area.w; ++x)
                    {
                        uint32_t& px = want[size_t(y) * screenW + x];
                        px = ExactPixel(source[size_t(y - place.y) * w + (x - place.x)], px, tint, blend);
                    }
                const PixelBuffer a{reinterpret_cast<uint8_t*>(plain.data()), screenW, screenH, screenW * 4};
                const PixelBuffer b{reinterpret_cast<uint8_t*>(byRuns.data()), screenW, screenH, screenW * 4};
                const auto [r, g, bl, al] = tint;
                BlendCopy(a, area, s, place.x, place.y, uint8_t(r), uint8_t(g), uint8_t(bl), uint8_t(al), blend);
                BlendCopy(b, area, s, place.x, place.y, uint8_t(r), uint8_t(g), uint8_t(bl), uint8_t(al), blend, &runs);
                EXPECT_EQ(plain, want);
                EXPECT_EQ(byRuns, want);
            }
}

TEST(SoftwareBlendTest, ACopyOfEveryWidthGivesTheSameBytesAsItsSums)
{
    // whole groups of eight, the pixels left over after them, and fewer than eight alone, at
    // the screen's right edge so that nothing past a row's last pixel may be touched
    const int screenW = 40, h = 3;
    for (int w = 1; w <= 19; ++w)
        for (const Rgba& tint : Tints)
        {
            SCOPED_TRACE(testing::Message() << w << " wide, alpha " << tint.a);
            const std::vector<uint32_t> source = Stretches(w, h);
            const PixelBuffer s{reinterpret_cast<uint8_t*>(const_cast<uint32_t*>(source.data())), w, h, w * 4};
            std::vector<uint32_t> want = Noise(size_t(screenW) * h), got = want;
            const int x = screenW - w;
            for (int y = 0; y < h; ++y)
                for (int i = 0; i < w; ++i)
                {
                    uint32_t& px = want[size_t(y) * screenW + x + i];
                    px = ExactPixel(source[size_t(y) * w + i], px, tint, true);
                }
            const PixelBuffer t{reinterpret_cast<uint8_t*>(got.data()), screenW, h, screenW * 4};
            const auto [r, g, bl, al] = tint;
            BlendCopy(t, {x, 0, w, h}, s, x, 0, uint8_t(r), uint8_t(g), uint8_t(bl), uint8_t(al), true);
            EXPECT_EQ(got, want);
        }
}

TEST(SoftwareBlendTest, AFillGivesTheSameBytesAsItsSums)
{
    const int w = 37, h = 3;
    for (const Rgba& tint : Tints)
    {
        std::vector<uint32_t> want = Noise(size_t(w) * h), got = want;
        for (uint32_t& px : want)
            px = ExactPixel(0xFFFFFFFFu, px, tint, true);
        const PixelBuffer t{reinterpret_cast<uint8_t*>(got.data()), w, h, w * 4};
        BlendFill(t, {0, 0, w, h}, uint8_t(tint.r), uint8_t(tint.g), uint8_t(tint.b), uint8_t(tint.a));
        EXPECT_EQ(got, want) << tint.a;
    }
}

TEST(SoftwareBlendTest, StackedFillsInOnePassGiveTheSameBytesAsOneAfterAnother)
{
    const FillColour colours[] = {
        {0, 0, 0, 178}, {255, 255, 255, 3}, {10, 200, 30, 255}, {90, 0, 7, 0}, {1, 2, 3, 128}};
    const int screenW = 45, screenH = 6;
    // whole rows, groups of eight and the pixels left over, cut at either side
    const PixelRect areas[] = {{0, 0, 45, 6}, {3, 1, 1, 4}, {1, 0, 7, 2}, {5, 2, 8, 3}, {2, 1, 37, 5}, {44, 5, 1, 1}};
    for (int count = 1; count <= 5; ++count)
        for (int first = 0; first + count <= 5; ++first)
            for (const PixelRect& area : areas)
            {
                SCOPED_TRACE(testing::Message() << count << " from " << first << " over " << area.x << "," << area.y
                                                << " " << area.w << "x" << area.h);
                std::vector<uint32_t> want = Noise(size_t(screenW) * screenH), got = want;
                const PixelBuffer a{reinterpret_cast<uint8_t*>(want.data()), screenW, screenH, screenW * 4};
                const PixelBuffer b{reinterpret_cast<uint8_t*>(got.data()), screenW, screenH, screenW * 4};
                for (int k = first; k < first + count; ++k)
                    BlendFill(a, area, colours[k].r, colours[k].g, colours[k].b, colours[k].a);
                BlendFills(b, area, colours + first, count);
                EXPECT_EQ(got, want);
            }
}

namespace
{
// A screen of noise, and the same after `source` turned over `area` without its clear texels'
// reach and with it.
struct TurnedTwice
{
    std::vector<uint32_t> before, plain, withReach;
};

TurnedTwice TurnTwice(const TurnCase& c, const PixelRect& area, const std::vector<uint32_t>& source, Rgba tint)
{
    const PixelBuffer s{reinterpret_cast<uint8_t*>(const_cast<uint32_t*>(source.data())), c.sourceW, c.sourceH,
                        c.sourceW * 4};
    const ClearReach reach = ClearReach::Of(s);
    TurnedTwice out;
    out.before = Noise(size_t(c.screenW) * c.screenH);
    out.plain = out.withReach = out.before;
    const PixelBuffer a{reinterpret_cast<uint8_t*>(out.plain.data()), c.screenW, c.screenH, c.screenW * 4};
    const PixelBuffer b{reinterpret_cast<uint8_t*>(out.withReach.data()), c.screenW, c.screenH, c.screenW * 4};
    const auto [r, g, bl, al] = tint;
    BlendTurned(a, area, s, PlaceOf(c), uint8_t(r), uint8_t(g), uint8_t(bl), uint8_t(al), true);
    BlendTurned(b, area, s, PlaceOf(c), uint8_t(r), uint8_t(g), uint8_t(bl), uint8_t(al), true, &reach);
    return out;
}
} // namespace

TEST(SoftwareBlendTest, ATurnedCopySkippingClearTexelsGivesTheSameBytes)
{
    for (const TurnCase& c : Turns)
        for (const Rgba& tint : Tints)
        {
            SCOPED_TRACE(testing::Message() << c.degrees << " alpha " << tint.a);
            const TurnedTwice t = TurnTwice(c, {0, 0, c.screenW, c.screenH}, Stretches(c.sourceW, c.sourceH), tint);
            EXPECT_EQ(t.plain, t.withReach);
        }
}

TEST(SoftwareBlendTest, AClearPictureMagnifiedBeyondCountingSkipsNoFurtherThanTheRow)
{
    // A pixel moves a ten-billionth of a texel: the clear middle's reach would let a row skip
    // more pixels than a count holds. Only the shown corner's pixels change, and none outside.
    std::vector<uint32_t> source(16 * 16, 0x00FFFFFFu);
    source[0] = 0xFF0000FFu;
    const PixelBuffer s{reinterpret_cast<uint8_t*>(source.data()), 16, 16, 64};
    const ClearReach reach = ClearReach::Of(s);
    const TurnCase c{.screenW = 120,
                     .screenH = 120,
                     .sourceW = 16,
                     .sourceH = 16,
                     .cx = 60.0f,
                     .cy = 60.0f,
                     .w = 1.0e10f,
                     .h = 1.0e10f,
                     .degrees = 0.0f,
                     .mirrored = false,
                     .upturned = false};
    const std::vector<uint32_t> before = Noise(size_t(c.screenW) * c.screenH);
    std::vector<uint32_t> target = before;
    const PixelBuffer t{reinterpret_cast<uint8_t*>(target.data()), c.screenW, c.screenH, c.screenW * 4};
    BlendTurned(t, {0, 0, c.screenW, c.screenH}, s, PlaceOf(c), 255, 255, 255, 255, true, &reach);
    EXPECT_EQ(target, before);
}

TEST(SoftwareBlendTest, AClearTexelsReachIsItsDistanceToTheNearestThatShows)
{
    // one texel shows at (4, 2) in a 9 x 5 picture: each other texel's reach is its distance
    // along the longer axis
    std::vector<uint32_t> source(45, 0x00FFFFFFu);
    source[2 * 9 + 4] = 0x01000000u;
    const ClearReach reach = ClearReach::Of({reinterpret_cast<uint8_t*>(source.data()), 9, 5, 36});
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(reach.reach[size_t(y) * 9 + x], std::max(std::abs(x - 4), std::abs(y - 2))) << x << "," << y;
    std::vector<uint32_t> clear(6, 0);
    EXPECT_EQ(ClearReach::Of({reinterpret_cast<uint8_t*>(clear.data()), 3, 2, 12}).reach, std::vector<uint8_t>(6, 255));
}

namespace
{
// Rays within a disc: wedges of showing texels, faint and strong, between clear ones, a clear
// ring outside the disc, clear corners.
std::vector<uint32_t> RaysTexels(int w, int h, int count)
{
    std::vector<uint32_t> texels(static_cast<size_t>(w) * h, 0x00FFFFFFu);
    const double cx = w / 2.0, cy = h / 2.0, reach = 0.42 * std::min(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, far = std::hypot(dx, dy);
            const double turn = (std::atan2(dy, dx) / (2 * 3.14159265358979323846) + 0.5) * count;
            if (far > reach || turn - std::floor(turn) > 0.5) continue;
            const int alpha = std::max(1, static_cast<int>(255 * (1.0 - far / reach)));
            texels[static_cast<size_t>(y) * w + x] = Word({255, 200 + x % 50, y % 256, alpha});
        }
    return texels;
}

struct ClippedTurn
{
    TurnCase turn;
    PixelRect area; // the part of the screen drawn into
};

// Small and screen-sized, odd widths, cut by the screen's edges and by a clip, magnified and
// shrunk.
const ClippedTurn ClippedTurns[] = {
    {.turn = {.screenW = 120,
              .screenH = 120,
              .sourceW = 61,
              .sourceH = 47,
              .cx = 60.3f,
              .cy = 58.7f,
              .w = 101.0f,
              .h = 77.0f,
              .degrees = 30.0f,
              .mirrored = false,
              .upturned = false},
     .area = {0, 0, 120, 120}},
    {.turn = {.screenW = 120,
              .screenH = 120,
              .sourceW = 61,
              .sourceH = 47,
              .cx = 60.3f,
              .cy = 58.7f,
              .w = 101.0f,
              .h = 77.0f,
              .degrees = 30.0f,
              .mirrored = false,
              .upturned = false},
     .area = {13, 21, 57, 33}},
    {.turn = {.screenW = 120,
              .screenH = 120,
              .sourceW = 33,
              .sourceH = 33,
              .cx = 5.0f,
              .cy = 110.0f,
              .w = 150.0f,
              .h = 150.0f,
              .degrees = -117.0f,
              .mirrored = true,
              .upturned = false},
     .area = {0, 0, 120, 120}},
    {.turn = {.screenW = 120,
              .screenH = 120,
              .sourceW = 95,
              .sourceH = 95,
              .cx = 60.0f,
              .cy = 60.0f,
              .w = 31.0f,
              .h = 29.0f,
              .degrees = 181.0f,
              .mirrored = false,
              .upturned = true},
     .area = {0, 0, 120, 120}},
    {.turn = {.screenW = 121,
              .screenH = 77,
              .sourceW = 64,
              .sourceH = 64,
              .cx = 60.0f,
              .cy = 38.0f,
              .w = 129.0f,
              .h = 129.0f,
              .degrees = 45.0f,
              .mirrored = false,
              .upturned = false},
     .area = {7, 0, 101, 77}},
    {.turn = {.screenW = 1080,
              .screenH = 1920,
              .sourceW = 250,
              .sourceH = 250,
              .cx = 540.0f,
              .cy = 1078.0f,
              .w = 1113.8f,
              .h = 1113.8f,
              .degrees = -210.3f,
              .mirrored = false,
              .upturned = false},
     .area = {0, 0, 1080, 1920}},
    {.turn = {.screenW = 1080,
              .screenH = 1920,
              .sourceW = 250,
              .sourceH = 250,
              .cx = 540.0f,
              .cy = 1078.0f,
              .w = 1113.8f,
              .h = 1113.8f,
              .degrees = 93.7f,
              .mirrored = false,
              .upturned = false},
     .area = {0, 316, 1080, 1524}},
};
} // namespace

TEST(SoftwareBlendTest, ATurnedCopyCutToItsShowingTexelsGivesTheSameBytes)
{
    for (const ClippedTurn& c : ClippedTurns)
        for (const Rgba& tint : Tints)
        {
            const TurnCase& t = c.turn;
            SCOPED_TRACE(testing::Message()
                         << t.degrees << " at " << c.area.x << "," << c.area.y << " alpha " << tint.a);
            const TurnedTwice turned = TurnTwice(t, c.area, RaysTexels(t.sourceW, t.sourceH, 18), tint);
            EXPECT_EQ(turned.plain, turned.withReach);
            int outside = 0; // changed outside the area
            for (int y = 0; y < t.screenH; ++y)
                for (int x = 0; x < t.screenW; ++x)
                {
                    const bool in =
                        x >= c.area.x && x < c.area.x + c.area.w && y >= c.area.y && y < c.area.y + c.area.h;
                    const size_t i = size_t(y) * t.screenW + x;
                    outside += !in && turned.withReach[i] != turned.before[i];
                }
            EXPECT_EQ(outside, 0);
        }
}

TEST(SoftwareBlendTest, ATurnedCopysKeptTexelsGiveTheSameBytesAsTurningItAgain)
{
    // blended with and without the clear texels' reach, and copied over
    struct Way
    {
        bool blend, withReach;
    };
    const Way ways[] = {
        {.blend = true, .withReach = true}, {.blend = true, .withReach = false}, {.blend = false, .withReach = false}};
    for (const ClippedTurn& c : ClippedTurns)
        for (const Rgba& tint : Tints)
            for (const Way& way : ways)
            {
                const TurnCase& t = c.turn;
                SCOPED_TRACE(testing::Message() << t.degrees << " at " << c.area.x << "," << c.area.y << " alpha "
                                                << tint.a << " blend " << way.blend << " reach " << way.withReach);
                std::vector<uint32_t> source = RaysTexels(t.sourceW, t.sourceH, 18);
                const PixelBuffer s{reinterpret_cast<uint8_t*>(source.data()), t.sourceW, t.sourceH, t.sourceW * 4};
                const ClearReach reach = ClearReach::Of(s);
                const ClearReach* r = way.withReach ? &reach : nullptr;
                const auto [tr, tg, tb, ta] = tint;
                const std::vector<uint32_t> before = Noise(size_t(t.screenW) * t.screenH);
                std::vector<uint32_t> turned = before, kept = before;
                const PixelBuffer a{reinterpret_cast<uint8_t*>(turned.data()), t.screenW, t.screenH, t.screenW * 4};
                const PixelBuffer b{reinterpret_cast<uint8_t*>(kept.data()), t.screenW, t.screenH, t.screenW * 4};
                BlendTurned(a, c.area, s, PlaceOf(t), uint8_t(tr), uint8_t(tg), uint8_t(tb), uint8_t(ta), way.blend, r);
                TurnedTexels texels;
                TurnTexels(c.area, s, PlaceOf(t), way.blend, r, texels);
                BlendTurnedTexels(b, texels, uint8_t(tr), uint8_t(tg), uint8_t(tb), uint8_t(ta), way.blend);
                EXPECT_EQ(turned, kept);
            }
}

TEST(SoftwareBlendTest, APictureOfOneColourStretchedPastTheScreenKeepsNoCopy)
{
    // A guide's dark mask, an 8 x 8 picture of one colour, drawn four times the screen's size:
    // a fill, as its stretched copy would draw; a picture of many colours keeps its copy.
    const std::string mask = "Assets/GameMain/Sprites/Guide/GuideMaskDk.png";
    const std::string ribbon = "Assets/GameMain/UI/UguiSprite/Won/Ribbon.png";
    for (const std::string& art : {mask, ribbon})
        if (!std::filesystem::is_regular_file(std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / art))
            GTEST_SKIP() << "the art build has not drawn " << art;
    Screen screen;
    ASSERT_TRUE(screen.engine->Initialize());
    IRenderer& renderer = *screen.engine->Renderer();
    const auto draw = [&](const std::string& art, Vector2 size)
    {
        renderer.BeginFrame({640, 1136}, Color::White());
        DrawItem item;
        item.asset = &art;
        item.center = {320, 568};
        item.size = size;
        item.color = Color::White();
        renderer.Draw(item);
        renderer.EndFrame();
    };
    draw(mask, {8, 8}); // read at its own size first
    draw(mask, {1280, 2272});
    ASSERT_TRUE(KeptSdlBytes(&renderer).has_value());
    EXPECT_EQ(KeptSdlBytes(&renderer)->resized, 0u);
    std::vector<uint8_t> middle;
    ASSERT_TRUE(renderer.ReadPixels(320, 568, 1, 1, middle));
    EXPECT_EQ(middle, (std::vector<uint8_t>{75, 75, 75, 255})); // black at 180 over white
    draw(ribbon, {300, 80});
    EXPECT_GT(KeptSdlBytes(&renderer)->resized, 0u);
    screen.engine->Shutdown();
}

TEST(SoftwareBlendTest, ATurnedPictureKeepsItsTexelsWhileDrawnAtOnePlaceAndLetsThemGoAfter)
{
    const std::string rays = "Assets/GameMain/UI/UguiSprite/Won/Rays.png";
    if (!std::filesystem::is_regular_file(std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / rays))
        GTEST_SKIP() << "the art build has not drawn " << rays;
    Screen screen;
    ASSERT_TRUE(screen.engine->Initialize());
    IRenderer& renderer = *screen.engine->Renderer();
    const auto draw = [&](float degrees, Color clear)
    {
        renderer.BeginFrame({640, 1136}, clear);
        DrawItem item;
        item.asset = &rays;
        item.center = {320, 568};
        item.size = {600, 600};
        item.rotationDegrees = degrees;
        item.color = {1, 1, 1, 0.8f};
        renderer.Draw(item);
        renderer.EndFrame();
    };
    const auto turned = [&] { return KeptSdlBytes(&renderer)->turned; };
    draw(30, Color::Black());
    EXPECT_EQ(turned(), 0u); // once: turned afresh
    std::vector<uint8_t> once;
    ASSERT_TRUE(renderer.ReadPixels(0, 0, 640, 1136, once));
    draw(30, Color::White()); // a frame later at the same place, over another clear colour
    draw(30, Color::Black());
    EXPECT_GT(turned(), 0u);
    std::vector<uint8_t> kept;
    ASSERT_TRUE(renderer.ReadPixels(0, 0, 640, 1136, kept));
    EXPECT_EQ(kept, once);
    for (float degrees : {31.0f, 32.0f, 33.0f}) // turning every frame
        draw(degrees, Color::Black());
    EXPECT_EQ(turned(), 0u);
    screen.engine->Shutdown();
}

TEST(SoftwareBlendTest, AnUnturnedCopyDrawnAsTurnedGivesTheBlendsBytes)
{
    // Not turned and on whole pixels, each pixel takes the texel a plain copy gives it: rows of
    // every length of groups of eight and the pixels left over, tinted and faded.
    const int screenW = 40, screenH = 9;
    for (int w : {1, 3, 7, 8, 9, 13, 17, 31})
        for (const Rgba& tint : Tints)
        {
            SCOPED_TRACE(testing::Message() << w << " wide, alpha " << tint.a);
            const int h = 5, x = screenW - w - 1, y = 2;
            const std::vector<uint32_t> source = Stretches(w, h);
            const PixelBuffer s{reinterpret_cast<uint8_t*>(const_cast<uint32_t*>(source.data())), w, h, w * 4};
            std::vector<uint32_t> copied = Noise(size_t(screenW) * screenH), turned = copied;
            const PixelBuffer a{reinterpret_cast<uint8_t*>(copied.data()), screenW, screenH, screenW * 4};
            const PixelBuffer b{reinterpret_cast<uint8_t*>(turned.data()), screenW, screenH, screenW * 4};
            const auto [r, g, bl, al] = tint;
            BlendCopy(a, {x, y, w, h}, s, x, y, uint8_t(r), uint8_t(g), uint8_t(bl), uint8_t(al), true);
            const TurnedPlace place{float(x), float(y), float(w), 0, 0, float(h)};
            BlendTurned(b, {0, 0, screenW, screenH}, s, place, uint8_t(r), uint8_t(g), uint8_t(bl), uint8_t(al), true);
            EXPECT_EQ(turned, copied);
        }
}

TEST(SoftwareBlendTest, ATurnedBlendGivesEachPixelItsTexelsSums)
{
    // Every covered pixel is the texel under its centre (as a copy that replaces takes it, one
    // texel at a time) blended over it by the sums, with its clear texels' reach and without:
    // from small confetti to a magnified screen-sized picture, tinted, faded and plain.
    for (const TurnCase& c : Turns)
        for (const Rgba& tint : Tints)
        {
            SCOPED_TRACE(testing::Message() << c.degrees << " tint " << tint.r << "," << tint.b << " alpha " << tint.a);
            const size_t size = size_t(c.screenW) * c.screenH;
            const PixelRect area{0, 0, c.screenW, c.screenH};
            const std::vector<uint32_t> source = Stretches(c.sourceW, c.sourceH);
            const std::vector<uint32_t> white(source.size(), 0xFFFFFFFFu);
            const auto picture = [&](const std::vector<uint32_t>& texels)
            {
                return PixelBuffer{reinterpret_cast<uint8_t*>(const_cast<uint32_t*>(texels.data())), c.sourceW,
                                   c.sourceH, c.sourceW * 4};
            };
            const auto screen = [&](std::vector<uint32_t>& pixels) {
                return PixelBuffer{reinterpret_cast<uint8_t*>(pixels.data()), c.screenW, c.screenH, c.screenW * 4};
            };
            std::vector<uint32_t> covered(size, 0), under(size, 0);
            BlendTurned(screen(covered), area, picture(white), PlaceOf(c), 255, 255, 255, 255, false);
            BlendTurned(screen(under), area, picture(source), PlaceOf(c), 255, 255, 255, 255, false);
            std::vector<uint32_t> want = Noise(size), got = want, cut = want;
            for (size_t i = 0; i < size; ++i)
                if (covered[i] != 0) want[i] = ExactPixel(under[i], want[i], tint, true);
            const auto [r, g, bl, al] = tint;
            const ClearReach reach = ClearReach::Of(picture(source));
            BlendTurned(screen(got), area, picture(source), PlaceOf(c), uint8_t(r), uint8_t(g), uint8_t(bl),
                        uint8_t(al), true);
            BlendTurned(screen(cut), area, picture(source), PlaceOf(c), uint8_t(r), uint8_t(g), uint8_t(bl),
                        uint8_t(al), true, &reach);
            EXPECT_EQ(got, want);
            EXPECT_EQ(cut, want);
        }
}

TEST(SoftwareBlendTest, APicturesShowingTexelsLieWithinItsRadius)
{
    // 9 x 5, centre (4.5, 2.5): a texel at (8, 4) reaches its far corner (9, 5) at 4.5 x 2.5
    std::vector<uint32_t> source(45, 0x00FFFFFFu);
    source[4 * 9 + 8] = 0x01000000u;
    EXPECT_DOUBLE_EQ(ClearReach::Of({reinterpret_cast<uint8_t*>(source.data()), 9, 5, 36}).radius,
                     std::hypot(4.5, 2.5));
    source[2 * 9 + 4] = 0xFF000000u; // the middle one adds nothing
    EXPECT_DOUBLE_EQ(ClearReach::Of({reinterpret_cast<uint8_t*>(source.data()), 9, 5, 36}).radius,
                     std::hypot(4.5, 2.5));
    // none shows: a blended copy leaves every pixel
    std::vector<uint32_t> clear(16 * 16, 0x00FFFFFFu);
    const PixelBuffer s{reinterpret_cast<uint8_t*>(clear.data()), 16, 16, 64};
    const ClearReach reach = ClearReach::Of(s);
    EXPECT_LT(reach.radius, 0.0);
    const std::vector<uint32_t> before = Noise(120 * 120);
    std::vector<uint32_t> target = before;
    const PixelBuffer t{reinterpret_cast<uint8_t*>(target.data()), 120, 120, 480};
    BlendTurned(t, {0, 0, 120, 120}, s, PlaceOf(Turns[2]), 255, 255, 255, 255, true, &reach);
    EXPECT_EQ(target, before);
}

TEST(SoftwareBlendTest, AMovingPictureAtAnotherSizeLooksAsSdlDrawsIt)
{
    // Scaled while drawn (a moving part is not resized once), smoothly, tinted and faded, at
    // fractional places, over the screen's edge and inside a clip that does not cut it: as
    // SDL's own software renderer draws the same picture, within the few steps a channel by
    // which SDL's blend rounds otherwise (a copy at the picture's own size differs by as much).
    const std::string art = "Assets/GameMain/MatchRuntime/Sprites/Base_1.png";
    const std::filesystem::path file = std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / art;
    if (!std::filesystem::is_regular_file(file)) GTEST_SKIP() << "the art build has not drawn " << art;
    Screen screen;
    ASSERT_TRUE(screen.engine->Initialize());
    IRenderer& renderer = *screen.engine->Renderer();
    struct Case
    {
        Vector2 center, size;
        Color tint;
        bool clipped;
    };
    const Case cases[] = {
        {.center = {320.3f, 568.6f}, .size = {137.4f, 91.2f}, .tint = {1, 1, 1, 1}, .clipped = false},
        {.center = {100.7f, 200.2f},
         .size = {266.7f, 274.7f},
         .tint = {1, 200 / 255.0f, 115 / 255.0f, 85 / 255.0f},
         .clipped = false},
        // over the edges
        {.center = {20.5f, 1100.9f},
         .size = {60.2f, 300.8f},
         .tint = {128 / 255.0f, 1, 64 / 255.0f, 1},
         .clipped = false},
        {.center = {400.0f, 700.0f}, .size = {33.3f, 44.4f}, .tint = {1, 1, 1, 0.5f}, .clipped = true},
        // own size
        {.center = {300.0f, 300.0f},
         .size = {200.0f, 200.0f},
         .tint = {1, 200 / 255.0f, 115 / 255.0f, 85 / 255.0f},
         .clipped = false},
    };
    const Color clear{0.2f, 0.4f, 0.6f, 1};
    SDL_Surface* picture = IMG_Load(file.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.size.x);
        renderer.BeginFrame({640, 1136}, clear);
        DrawItem item;
        item.asset = &art;
        item.center = c.center;
        item.size = c.size;
        item.color = c.tint;
        item.moving = true;
        item.clipped = c.clipped;
        item.clipMin = c.center - c.size; // a clip well around the picture
        item.clipMax = c.center + c.size;
        renderer.Draw(item);
        renderer.EndFrame();
        std::vector<uint8_t> got;
        ASSERT_TRUE(renderer.ReadPixels(0, 0, 640, 1136, got));

        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 51, 102, 153, 255));
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, picture);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        const auto byte = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
        SDL_SetTextureColorMod(texture, byte(c.tint.r), byte(c.tint.g), byte(c.tint.b));
        SDL_SetTextureAlphaMod(texture, byte(c.tint.a));
        if (c.clipped)
        {
            const SDL_Rect clip{static_cast<int>(item.clipMin.x), static_cast<int>(item.clipMin.y),
                                static_cast<int>(2 * c.size.x), static_cast<int>(2 * c.size.y)};
            SDL_RenderSetClipRect(sdl, &clip);
        }
        const SDL_FRect dst{c.center.x - c.size.x / 2, c.center.y - c.size.y / 2, c.size.x, c.size.y};
        SDL_RenderCopyF(sdl, texture, nullptr, &dst);
        SDL_RenderFlush(sdl);
        int worst = 0, changed = 0;
        const auto* want = static_cast<const uint8_t*>(target->pixels);
        for (size_t i = 0; i < got.size(); ++i)
        {
            worst = std::max(worst, std::abs(got[i] - want[i]));
            changed += i % 4 == 0 && want[i] != 51 ? 1 : 0;
        }
        EXPECT_LE(worst, 3);
        EXPECT_GT(changed, 100) << "the picture shows";
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(target);
    }
    SDL_FreeSurface(picture);
    screen.engine->Shutdown();
}

TEST(SoftwareBlendTest, ABackdropCoveringATallScreenIsStretchedOnceAndLooksAsSdlDrawsIt)
{
    // The level's backdrop keeps its shape and covers the view, so on a 9:16 screen it hangs a
    // pixel over both sides (a 3:4 one over the top and bottom). It is stretched once to that size and copied from then
    // on, at 1440x2560 too (there SDL's software renderer stretched it into a surface made and freed every frame, 12 ms
    // of a 21 ms frame), with the bytes SDL's own drawing gives.
    const std::string art = "Assets/GameMain/MatchRuntime/Sprites/Level/match_bg.png";
    const std::filesystem::path file = std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / art;
    if (!std::filesystem::is_regular_file(file)) GTEST_SKIP() << "the art build has not drawn " << art;
    struct Case
    {
        int width, height;
    };
    const Case cases[] = {
        {.width = 1080, .height = 1920}, {.width = 1440, .height = 2560}, {.width = 1536, .height = 2048}};
    SDL_Surface* picture = IMG_Load(file.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen screen;
        screen.config.screenWidth = c.width;
        screen.config.screenHeight = c.height;
        screen.engine = std::make_unique<Engine>(screen.config, MakeSdlBackend(screen.config));
        ASSERT_TRUE(screen.engine->Initialize());
        IRenderer& renderer = *screen.engine->Renderer();
        const float cover = std::max(c.width / 640.0f, c.height / 1136.0f);
        DrawItem item;
        item.asset = &art;
        item.center = {c.width / 2.0f, c.height / 2.0f};
        item.size = {640.0f * cover, 1136.0f * cover};
        ASSERT_TRUE(item.size.x > c.width + 1.0f || item.size.y > c.height + 1.0f) << "it hangs over two edges";
        const auto draw = [&]
        {
            renderer.BeginFrame({c.width, c.height}, Color{0.2f, 0.4f, 0.6f, 1});
            renderer.Draw(item);
            renderer.EndFrame();
            std::vector<uint8_t> px;
            EXPECT_TRUE(renderer.ReadPixels(0, 0, c.width, c.height, px));
            return px;
        };
        std::vector<SdlDrawCall> calls;
        ASSERT_TRUE(SetSdlCallLog(&renderer, &calls));
        const std::vector<uint8_t> logged = draw();
        SetSdlCallLog(&renderer, nullptr);
        ASSERT_EQ(calls.size(), 2u); // the clear and the copy
        int w = 0, h = 0;
        ASSERT_EQ(SDL_QueryTexture(calls[1].texture, nullptr, nullptr, &w, &h), 0);
        EXPECT_EQ(w, static_cast<int>(item.size.x)) << "copied from a picture of the drawn size";
        EXPECT_EQ(h, static_cast<int>(item.size.y));
        draw();
        const std::vector<uint8_t> planned = draw();

        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, picture);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        const SDL_FRect dst{item.center.x - item.size.x / 2, item.center.y - item.size.y / 2, item.size.x, item.size.y};
        SDL_RenderCopyF(sdl, texture, nullptr, &dst);
        SDL_RenderFlush(sdl);
        const auto* want = static_cast<const uint8_t*>(target->pixels);
        const std::vector<uint8_t> sdlDrawn(want, want + logged.size());
        EXPECT_TRUE(logged == sdlDrawn);
        EXPECT_TRUE(planned == sdlDrawn);
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(target);
        screen.engine->Shutdown();
    }
    SDL_FreeSurface(picture);
}

TEST(SoftwareBlendTest, AFrameDrawnWithoutWhatOpaquePicturesHideLooksAsOneDrawnWhole)
{
    // The software target draws a frame at its end, skipping what a later opaque picture, or
    // the opaque middle of one, replaces (the clear included); while drawing calls are logged it
    // draws each item at once, whole. Both give the same pixels, byte for byte.
    const std::string gem = "Assets/GameMain/MatchRuntime/Sprites/Base_1.png";
    const std::string white = "Assets/GameMain/UI/UguiSprite/CommonIcons/Common_white.png";
    if (!std::filesystem::is_regular_file(std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / gem))
        GTEST_SKIP() << "the art build has not drawn " << gem;
    Screen screen;
    ASSERT_TRUE(screen.engine->Initialize());
    IRenderer& renderer = *screen.engine->Renderer();
    struct Item
    {
        const std::string* asset;
        Vector2 center, size;
        Color tint;
        float degrees;
        bool moving;
    };
    const Item items[] = {
        // faded, partly hidden
        {.asset = &white,
         .center = {320, 568},
         .size = {300, 300},
         .tint = {1, 0.5f, 0.2f, 0.7f},
         .degrees = 0,
         .moving = false},
        // stretched
        {.asset = &gem,
         .center = {100.5f, 900.2f},
         .size = {150.4f, 150.4f},
         .tint = {1, 0.5f, 0.5f, 1},
         .degrees = 0,
         .moving = true},
        // opaque, inside the first
        {.asset = &white,
         .center = {330, 560},
         .size = {200, 300},
         .tint = {0.3f, 0.6f, 0.9f, 1},
         .degrees = 0,
         .moving = false},
        // its opaque middle hides
        {.asset = &gem, .center = {330, 600}, .size = {400, 400}, .tint = {1, 1, 1, 1}, .degrees = 0, .moving = false},
        // turned, over its edge
        {.asset = &gem, .center = {320, 450}, .size = {200, 200}, .tint = {1, 1, 1, 1}, .degrees = 30, .moving = false},
        // a dim over both
        {.asset = &white,
         .center = {400, 500},
         .size = {300, 300},
         .tint = {0, 0, 0, 0.5f},
         .degrees = 0,
         .moving = false},
        // hides the stretched one
        {.asset = &white,
         .center = {320, 1000},
         .size = {640, 272},
         .tint = {0.9f, 0.2f, 0.1f, 1},
         .degrees = 0,
         .moving = false},
        // three dims stacked
        {.asset = &white,
         .center = {320, 568},
         .size = {640, 1136},
         .tint = {0, 0, 0, 0.3f},
         .degrees = 0,
         .moving = false},
        {.asset = &white,
         .center = {320, 568},
         .size = {640, 1136},
         .tint = {0.2f, 0.1f, 0, 0.45f},
         .degrees = 0,
         .moving = false},
        {.asset = &white,
         .center = {320, 568},
         .size = {640, 1136},
         .tint = {0, 0, 0, 0.6f},
         .degrees = 0,
         .moving = false},
        // cuts the dims
        {.asset = &white,
         .center = {100, 100},
         .size = {200, 200},
         .tint = {0.4f, 0.8f, 0.2f, 1},
         .degrees = 0,
         .moving = false},
    };
    const auto draw = [&](const Item* first, size_t count, Color clear)
    {
        renderer.BeginFrame({640, 1136}, clear);
        for (const Item* it = first; it != first + count; ++it)
        {
            DrawItem item;
            item.asset = it->asset;
            item.center = it->center;
            item.size = it->size;
            item.color = it->tint;
            item.rotationDegrees = it->degrees;
            item.moving = it->moving;
            renderer.Draw(item);
        }
        renderer.EndFrame();
        std::vector<uint8_t> px;
        EXPECT_TRUE(renderer.ReadPixels(0, 0, 640, 1136, px));
        return px;
    };
    const Color clear{0.1f, 0.2f, 0.3f, 1};
    // two: nothing opaque, so the whole screen is cleared, by the software target's own fill
    for (size_t count : {size_t(2), size_t(3), size_t(7), std::size(items)})
    {
        SCOPED_TRACE(count);
        std::vector<SdlDrawCall> calls;
        ASSERT_TRUE(SetSdlCallLog(&renderer, &calls));
        const std::vector<uint8_t> whole = draw(items, count, clear);
        SetSdlCallLog(&renderer, nullptr);
        draw(items, count, Color::Black()); // another frame between
        const std::vector<uint8_t> planned = draw(items, count, clear);
        EXPECT_TRUE(planned == whole);
    }
    // Covered from edge to edge, the screen shows no clear colour either way.
    const Item cover{&white, {320, 568}, {640, 1136}, {0.5f, 0.5f, 0.5f, 1}, 0, false};
    const std::vector<uint8_t> px = draw(&cover, 1, Color{1, 0, 0, 1});
    for (size_t i = 0; i < px.size(); i += 4)
        ASSERT_EQ(px[i], 128) << i / 4;
    screen.engine->Shutdown();
}

namespace
{
struct TurnedPicture
{
    int side;
    float cx, cy, degrees;
};

// A picture of half-faded magenta drawn turned on SDL's software renderer over a 640x1136
// screen: 0 when the pixel under its centre (if on the screen) took it, 2 when not.
int DrawTurnedPicture(const TurnedPicture& place)
{
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, place.side, place.side, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(picture, nullptr, Word({255, 0, 255, 128}));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const double radians = place.degrees * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
    const float half = place.side * 0.5f;
    const float corners[4][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i)
        quad[i] = SDL_Vertex{
            {place.cx + corners[i][0] * c - corners[i][1] * s, place.cy + corners[i][0] * s + corners[i][1] * c},
            {255, 255, 255, 255},
            {uv[i][0], uv[i][1]}};
    RenderTurnedQuad(renderer, texture, quad);
    SDL_RenderFlush(renderer);
    const int x = static_cast<int>(place.cx), y = static_cast<int>(place.cy);
    int result = 0;
    if (x >= 0 && y >= 0 && x < screen->w && y < screen->h)
    {
        const uint32_t got =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(screen->pixels) + y * screen->pitch)[x];
        result = std::abs(static_cast<int>(got & 0xFF) - 128) <= 2 ? 0 : 2;
    }
    // Freed before the child exits: the leak checker of a sanitized build fails an exit that leaks.
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
    return result;
}
} // namespace

// SDL's software renderer, given a textured triangle some hundreds of pixels across, reads
// outside its buffers; a turned picture as large as the screen, across its edge, must neither
// crash nor lose its pixels. Each case runs in a child process so that a crash is a failure.
TEST(SoftwareBlendTest, AScreenSizedTurnedPictureAcrossTheEdgeDrawsOnSdlsSoftwareRenderer)
{
    const TurnedPicture places[] = {{.side = 1000, .cx = -338.0f, .cy = -166.0f, .degrees = 0.5f},
                                    {.side = 1000, .cx = 324.0f, .cy = 668.0f, .degrees = 0.5f},
                                    {.side = 1114, .cx = 540.0f, .cy = 960.0f, .degrees = 23.5f},
                                    {.side = 3000, .cx = 320.0f, .cy = 568.0f, .degrees = 47.5f}};
    for (const TurnedPicture& place : places)
        EXPECT_EXIT(std::exit(DrawTurnedPicture(place)), ::testing::ExitedWithCode(0), "")
            << "a " << place.side << "-pixel picture at (" << place.cx << ", " << place.cy << ")";
}

TEST(SoftwareBlendTest, AShrunkPictureAveragesItsTexelsAndClearOnesLendNoColour)
{
    // 4x2 texels into 2x1: the left pixel averages an opaque red and an opaque blue pair, the
    // right one an opaque green beside three clear (black) texels.
    std::vector<uint8_t> from = {
        255, 0, 0, 255, 0, 0, 255, 255, 0, 255, 0, 255, 0, 0, 0, 0, //
        255, 0, 0, 255, 0, 0, 255, 255, 0, 0,   0, 0,   0, 0, 0, 0, //
    };
    std::vector<uint8_t> to(2 * 4, 7);
    ShrinkAveraged({from.data(), 4, 2, 16}, {to.data(), 2, 1, 8});
    EXPECT_EQ(std::vector<uint8_t>(to.begin(), to.begin() + 4), (std::vector<uint8_t>{128, 0, 128, 255}));
    EXPECT_EQ(std::vector<uint8_t>(to.begin() + 4, to.end()), (std::vector<uint8_t>{0, 255, 0, 64}))
        << "green at a quarter's cover, not darkened by the clear texels";
}

TEST(SoftwareBlendTest, AScreenWidePictureAHairShortOfTheScreenCoversItsLastColumn)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EngineConfig config;
    config.headless = true;
    config.screenWidth = 540;
    config.screenHeight = 960;
    Engine engine(config, MakeSdlBackend(config));
    ASSERT_TRUE(engine.Initialize());
    IRenderer& renderer = *engine.Renderer();
    const std::string box = "Assets/GameMain/Sprites/Missing/background.png";
    renderer.BeginFrame({540, 960}, Color::Black());
    DrawItem item;
    item.asset = &box;
    // A layout's width as its scale makes it at this size: a float's step under 540.
    const float wide = std::nextafter(540.0f, 0.0f);
    ASSERT_LT(wide, 540.0f);
    item.center = {wide * 0.5f, 480};
    item.size = {wide, 960};
    item.color = Color::White();
    renderer.Draw(item);
    renderer.EndFrame();
    std::vector<uint8_t> last, first;
    ASSERT_TRUE(renderer.ReadPixels(539, 480, 1, 1, last));
    ASSERT_TRUE(renderer.ReadPixels(0, 480, 1, 1, first));
    EXPECT_EQ(last, first); // the box's edge as at its left, not the black clear
    EXPECT_NE(last, (std::vector<uint8_t>{0, 0, 0, 255}));
}
