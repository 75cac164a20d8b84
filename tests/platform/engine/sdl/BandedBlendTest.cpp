/*
 * Checks that a recorded list of blends lays the same bytes however the screen is cut up. One test
 * builds a crowded frame from seeded noise and a ring of rays, lays it in a single pass, and uses
 * that result as the reference. The same blends called directly, uneven bands in shuffled order,
 * and bands shared among helper threads must each match it exactly, starting from the same noisy
 * screen. The other test checks the thread pool alone, by counting how often each band runs.
 */
#include "platform/engine/sdl/BandedBlend.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

using namespace Platform;

namespace
{
std::vector<uint32_t> Noise(size_t n, uint32_t seed)
{
    std::vector<uint32_t> v(n);
    for (uint32_t& px : v)
    {
        // Unsigned arithmetic wraps at 32 bits, so a given seed yields the same pixels on each run
        // and a mismatch can be reproduced.
        seed = seed * 1664525u + 1013904223u;
        px = seed;
    }
    return v;
}

// A ring of rays: clear corners and gaps, opaque and half-clear spokes.
std::vector<uint32_t> Rays(int w, int h)
{
    std::vector<uint32_t> v(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const double dx = x - w / 2.0, dy = y - h / 2.0, r = std::hypot(dx, dy);
            // atan2 reaches down to about -3.14, so adding 3.2 keeps the value positive and the
            // remainder within 0..2. The spokes are numbered 0 to 25 round the circle, and every
            // third one is left clear.
            const int spoke = static_cast<int>((std::atan2(dy, dx) + 3.2) * 4.0) % 3;
            if (r > w / 2.0 || spoke == 0) continue;
            const uint32_t a = spoke == 1 ? 255u : 100u + uint32_t(x % 50);
            v[size_t(y) * w + x] = (uint32_t(x * 7) & 0xFF) | ((uint32_t(y * 3) & 0xFF) << 8) | (0x40u << 16) | a << 24;
        }
    return v;
}

PixelBuffer Buffer(std::vector<uint32_t>& v, int w, int h)
{
    // The buffer points into v rather than holding pixels of its own, so v must outlive it and
    // must not be resized. The last value is the row length in bytes.
    return {reinterpret_cast<uint8_t*>(v.data()), w, h, w * 4};
}

TurnedPlace Turned(double degrees, float cx, float cy, float w, float h)
{
    const float c = static_cast<float>(std::cos(degrees * 3.14159265358979 / 180.0)),
                s = static_cast<float>(std::sin(degrees * 3.14159265358979 / 180.0));
    // Turns the offset from the centre to the top-left corner, then gives the two edges as
    // vectors. At exactly 90 degrees, a 180 x 90 picture centred on (150, 200) starts at (195,
    // 110), with edges (0, 180) and (-90, 0).
    const float ox = cx + (-w / 2) * c - (-h / 2) * s, oy = cy + (-w / 2) * s + (-h / 2) * c;
    return {ox, oy, w * c, w * s, -h * s, h * c};
}
} // namespace

TEST(BandedBlendTest, ABusyFrameLaidInBandsOnThreadsGivesTheBytesOfOnePass)
{
    const int screenW = 301, screenH = 517;
    const PixelRect screen{0, 0, screenW, screenH};
    std::vector<uint32_t> picture = Noise(size_t(90) * 70, 7), rays = Rays(160, 160);
    // The AND keeps each colour and can only lower the alpha, to at most i % 256. Texels 0 and
    // 768, for instance, become fully clear.
    for (size_t i = 0; i < picture.size(); i += 3)
        picture[i] &= 0x00FFFFFFu | (uint32_t(i % 256) << 24); // clear, faint and opaque texels
    const PixelBuffer p = Buffer(picture, 90, 70), r = Buffer(rays, 160, 160);
    const TexelRuns runs = TexelRuns::Of(p);
    const ClearReach reach = ClearReach::Of(r);
    const TurnedPlace tilted = Turned(17.25, 150.5f, 260.0f, 250.0f, 250.0f);
    TurnedTexels kept;
    TurnTexels(screen, r, Turned(-41.0, 80.0f, 400.0f, 200.0f, 200.0f), true, &reach, kept);
    const FillColour dims[] = {{0, 0, 0, 3}, {10, 20, 30, 180}, {255, 255, 255, 40}};

    BlendList list;
    list.Fill(screen, 12, 34, 56, 255);
    for (int k = 0; k < 40; ++k)
    {
        // pictures at places that cut through bands, off the screen's edges too
        const int x = (k * 37) % (screenW + 60) - 60, y = (k * 53) % (screenH + 50) - 50;
        // Places run from -60 to 300 across and -50 to 516 down. At k = 0 only a 30 x 20 corner is
        // on screen, and at k = 39 a single column.
        const PixelRect at = ClipPixelRect({x, y, 90, 70}, nullptr, screenW, screenH);
        const uint8_t a = static_cast<uint8_t>(k % 4 == 0 ? 255 : 30 + k * 5);
        list.Copy(at, p, x, y, 255, static_cast<uint8_t>(k * 6), 200, a, k % 5 != 0, k % 2 ? &runs : nullptr);
    }
    list.Fills(screen, dims, 3);
    list.Fill({20, 100, 200, 300}, 90, 80, 70, 255);
    list.Alpha({20, 100, 200, 300}, 77);
    list.Turned(screen, r, tilted, 255, 255, 255, 230, true, &reach);
    list.Turned({0, 33, screenW, 400}, r, Turned(90.5, 150.0f, 200.0f, 180.0f, 90.0f), 200, 255, 255, 255, false,
                nullptr);
    list.Texels(kept, 255, 128, 255, 200, true);
    list.Fill(screen, 0, 0, 0, 3); // a near-clear blocker over it all

    const std::vector<uint32_t> before = Noise(size_t(screenW) * screenH, 99);
    std::vector<uint32_t> onePass = before;
    list.Lay(Buffer(onePass, screenW, screenH), 0, screenH);
    // If the list changed nothing, the comparisons below could agree without proving anything.
    ASSERT_NE(onePass, before);

    // the blends laid one after another as they stand
    std::vector<uint32_t> direct = before;
    {
        const PixelBuffer t = Buffer(direct, screenW, screenH);
        BlendFill(t, screen, 12, 34, 56, 255);
        for (int k = 0; k < 40; ++k)
        {
            const int x = (k * 37) % (screenW + 60) - 60, y = (k * 53) % (screenH + 50) - 50;
            const PixelRect at = ClipPixelRect({x, y, 90, 70}, nullptr, screenW, screenH);
            const uint8_t a = static_cast<uint8_t>(k % 4 == 0 ? 255 : 30 + k * 5);
            BlendCopy(t, at, p, x, y, 255, static_cast<uint8_t>(k * 6), 200, a, k % 5 != 0, k % 2 ? &runs : nullptr);
        }
        BlendFills(t, screen, dims, 3);
        BlendFill(t, {20, 100, 200, 300}, 90, 80, 70, 255);
        // Matches list.Alpha for x 20, y 100, width 200, height 300: only the fourth byte of each
        // pixel, its alpha, is set, and the colours stay.
        for (int y = 100; y < 400; ++y)
            for (int x = 20; x < 220; ++x)
                reinterpret_cast<uint8_t*>(&direct[size_t(y) * screenW + x])[3] = 77;
        BlendTurned(t, screen, r, tilted, 255, 255, 255, 230, true, &reach);
        BlendTurned(t, {0, 33, screenW, 400}, r, Turned(90.5, 150.0f, 200.0f, 180.0f, 90.0f), 200, 255, 255, 255, false,
                    nullptr);
        BlendTurnedTexels(t, kept, 255, 128, 255, 200, true);
        BlendFill(t, screen, 0, 0, 0, 3);
    }
    EXPECT_EQ(onePass, direct);

    // bands of uneven heights, laid in any order
    std::vector<uint32_t> uneven = before;
    // Each pair is a first row and an end row that is not included. Together they cover rows 0 to
    // 516 once each; a gap would leave starting noise in the result.
    const int bands[][2] = {{300, 517}, {0, 1}, {64, 200}, {1, 64}, {200, 300}};
    for (const auto& band : bands)
        list.Lay(Buffer(uneven, screenW, screenH), band[0], band[1]);
    EXPECT_EQ(uneven, onePass);

    // on helper threads, and on the caller alone, twice each: the same bytes every time
    for (int helpers : {3, 1, 0, 3})
    {
        SCOPED_TRACE(testing::Message() << helpers << " helpers");
        BandWorkers workers(helpers);
        std::vector<uint32_t> banded = before;
        LayBlends(list, Buffer(banded, screenW, screenH), &workers);
        EXPECT_EQ(banded, onePass);
    }
    std::vector<uint32_t> alone = before;
    LayBlends(list, Buffer(alone, screenW, screenH), nullptr);
    EXPECT_EQ(alone, onePass);
}

TEST(BandedBlendTest, WorkersRunEveryBandOnceRoundAfterRound)
{
    BandWorkers workers(3);
    for (int round = 0; round < 50; ++round)
    {
        // Gives 1 to 17 bands, so some rounds have fewer bands than the three helpers and others
        // many more. The same workers serve all 50 rounds, which would expose state left over from
        // an earlier one.
        const int bands = 1 + round % 17;
        std::vector<std::atomic<int>> runs(static_cast<size_t>(bands));
        // Bands may run at the same time, hence the atomic counters. Run must not return before
        // the last band is done, because the counts are read straight afterwards and belong to
        // this round alone.
        workers.Run(bands, [&](int band) { runs[static_cast<size_t>(band)].fetch_add(1); });
        for (int b = 0; b < bands; ++b)
            EXPECT_EQ(runs[static_cast<size_t>(b)].load(), 1) << "round " << round << " band " << b;
    }
}
