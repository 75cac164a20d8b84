#include "platform/engine/sdl/SoftwareBlend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

namespace Platform
{
namespace
{
// x / 255 rounded, for x up to 255 * 255.
inline uint32_t Div255(uint32_t x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

uint32_t* Row(const PixelBuffer& b, int y)
{
    return reinterpret_cast<uint32_t*>(b.pixels + static_cast<std::ptrdiff_t>(y) * b.pitch);
}

// One pixel: the texel t tinted by mod (r, g, b, a as bytes of a word), then over (or instead
// of) the target pixel o.
inline uint32_t BlendPixel(uint32_t t, uint32_t o, const uint32_t mod[4], bool modulated, bool blend)
{
    uint32_t c[4] = {t & 0xFF, (t >> 8) & 0xFF, (t >> 16) & 0xFF, t >> 24};
    if (modulated)
        for (int k = 0; k < 4; ++k)
            c[k] = Div255(c[k] * mod[k]);
    if (!blend) return c[0] | (c[1] << 8) | (c[2] << 16) | (c[3] << 24);
    const uint32_t sa = c[3], ia = 255u - sa;
    c[3] = 255u; // the target's alpha: srcA + dstA * (1 - srcA)
    uint32_t out = 0;
    for (int k = 0; k < 4; ++k)
        out |= Div255(c[k] * sa + ((o >> (8 * k)) & 0xFF) * ia) << (8 * k);
    return out;
}

#if defined(__GNUC__) && !defined(__clang__)
// Four pixels at once in 16-bit lanes (SSE2 has 16-bit multiplies): the same sums as
// BlendPixel, lane by lane.
typedef uint8_t Bytes16 __attribute__((vector_size(16)));
typedef uint16_t Lanes16 __attribute__((vector_size(32)));
constexpr bool Vectors = true;

inline Lanes16 Div255(Lanes16 x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline void Blend4(const uint32_t* src, uint32_t* dst, Lanes16 mod, bool modulated, bool blend)
{
    Bytes16 sb, db;
    std::memcpy(&sb, src, 16);
    Lanes16 s = __builtin_convertvector(sb, Lanes16);
    if (modulated) s = Div255(s * mod);
    if (!blend)
    {
        const Bytes16 out = __builtin_convertvector(s, Bytes16);
        std::memcpy(dst, &out, 16);
        return;
    }
    std::memcpy(&db, dst, 16);
    const Lanes16 d = __builtin_convertvector(db, Lanes16);
    const Lanes16 alphaOf = {3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15};
    const Lanes16 alphaLane = {0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF};
    const Lanes16 sa = __builtin_shuffle(s, alphaOf);
    s = (s & ~alphaLane) | (alphaLane & 255);
    const Bytes16 out = __builtin_convertvector(Div255(s * sa + d * (255 - sa)), Bytes16);
    std::memcpy(dst, &out, 16);
}

inline void Fill4(uint32_t* dst, Lanes16 premultiplied, uint16_t ia)
{
    Bytes16 db;
    std::memcpy(&db, dst, 16);
    const Lanes16 d = __builtin_convertvector(db, Lanes16);
    const Bytes16 out = __builtin_convertvector(Div255(d * ia + premultiplied), Bytes16);
    std::memcpy(dst, &out, 16);
}
// The two full loops are also built for AVX2, picked at load time where the processor has
// it: the 16-lane sums then take one instruction instead of two.
#define ORVIK_BLEND_CLONES __attribute__((target_clones("avx2", "default")))
#else
constexpr bool Vectors = false;
#define ORVIK_BLEND_CLONES
#endif

// The colour and alpha a copy is multiplied by.
struct Modulation
{
    Modulation(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
        : on(r != 255 || g != 255 || b != 255 || a != 255), alpha(a), word{r, g, b, a}
#if defined(__GNUC__) && !defined(__clang__)
          ,
          lanes{r, g, b, a, r, g, b, a, r, g, b, a, r, g, b, a}
#endif
    {
    }
    bool on;
    uint8_t alpha;
    uint32_t word[4];
#if defined(__GNUC__) && !defined(__clang__)
    Lanes16 lanes;
#endif
};

// Texels s[0..n) over (or instead of) the pixels d[0..n).
inline __attribute__((always_inline)) void BlendRow(const uint32_t* s, uint32_t* d, int n, const Modulation& mod,
                                                    bool blend)
{
    const bool modulated = mod.on;
    if (!modulated && !blend)
    {
        std::memcpy(d, s, static_cast<size_t>(n) * 4);
        return;
    }
    int i = 0;
    if (Vectors)
    {
#if defined(__GNUC__) && !defined(__clang__)
        if (blend)
        {
            // Runs of clear texels leave the target as it is, however faded (a blend with no
            // alpha gives back the target's bytes); opaque ones are copied. The four alphas are
            // read as two words, so the test stays in registers.
            constexpr uint64_t Alphas = 0xFF000000FF000000ull;
            for (; i + 4 <= n; i += 4)
            {
                uint64_t p0, p1;
                std::memcpy(&p0, s + i, 8);
                std::memcpy(&p1, s + i + 2, 8);
                if (((p0 | p1) & Alphas) == 0) continue;
                if (!modulated && ((p0 & p1) & Alphas) == Alphas)
                {
                    std::memcpy(d + i, s + i, 16);
                    continue;
                }
                Blend4(s + i, d + i, mod.lanes, modulated, true);
            }
        }
        else
            for (; i + 4 <= n; i += 4)
                Blend4(s + i, d + i, mod.lanes, modulated, blend);
#endif
    }
    for (; i < n; ++i)
        d[i] = BlendPixel(s[i], d[i], mod.word, modulated, blend);
}

// Pixels of a turned copy gathered at a time, on the stack.
constexpr int Chunk = 64;
} // namespace

PixelRect ClipPixelRect(PixelRect rect, const PixelRect* clip, int width, int height)
{
    int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
    int x1 = std::min(rect.x + rect.w, width), y1 = std::min(rect.y + rect.h, height);
    if (clip)
    {
        x0 = std::max(x0, clip->x), y0 = std::max(y0, clip->y);
        x1 = std::min(x1, clip->x + clip->w), y1 = std::min(y1, clip->y + clip->h);
    }
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

ORVIK_BLEND_CLONES void BlendFill(const PixelBuffer& target, const PixelRect& area, uint8_t r, uint8_t g, uint8_t b,
                                  uint8_t a)
{
    if (area.w <= 0 || area.h <= 0 || a == 0) return;
    const uint32_t ia = 255u - a;
    const uint32_t premultiplied[4] = {r * static_cast<uint32_t>(a), g * static_cast<uint32_t>(a),
                                       b * static_cast<uint32_t>(a), 255u * a};
    const uint32_t solid = r | (g << 8) | (b << 16) | (255u << 24);
    for (int row = 0; row < area.h; ++row)
    {
        uint32_t* p = Row(target, area.y + row) + area.x;
        if (a == 255)
        {
            std::fill(p, p + area.w, solid);
            continue;
        }
        int i = 0;
#if defined(__GNUC__) && !defined(__clang__)
        Lanes16 c;
        for (int k = 0; k < 16; ++k)
            c[k] = static_cast<uint16_t>(premultiplied[k % 4]);
        for (; i + 4 <= area.w; i += 4)
            Fill4(p + i, c, static_cast<uint16_t>(ia));
#endif
        for (; i < area.w; ++i)
        {
            uint32_t out = 0;
            for (int k = 0; k < 4; ++k)
                out |= Div255(((p[i] >> (8 * k)) & 0xFF) * ia + premultiplied[k]) << (8 * k);
            p[i] = out;
        }
    }
}

ORVIK_BLEND_CLONES void BlendCopy(const PixelBuffer& target, const PixelRect& area, const PixelBuffer& source, int x,
                                  int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool blend)
{
    if (area.w <= 0 || area.h <= 0) return;
    if (blend && a == 0) return;
    const Modulation mod(r, g, b, a);
    for (int row = 0; row < area.h; ++row)
    {
        const int sy = area.y + row - y;
        if (sy < 0 || sy >= source.h) continue;
        const int sx0 = area.x - x;
        const int from = std::max(0, -sx0), to = std::min(area.w, source.w - sx0);
        if (to <= from) continue;
        uint32_t* d = Row(target, area.y + row) + area.x;
        const uint32_t* s = Row(source, sy) + sx0;
        BlendRow(s + from, d + from, to - from, mod, blend);
    }
}

ORVIK_BLEND_CLONES void BlendTurned(const PixelBuffer& target, const PixelRect& area, const PixelBuffer& source,
                                    const TurnedPlace& place, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool blend)
{
    if (area.w <= 0 || area.h <= 0 || source.w <= 0 || source.h <= 0) return;
    if (blend && a == 0) return;
    // A pixel's centre q maps to the source's (u, v) in [0, 1)^2 through the inverse of the
    // parallelogram's edges; both are linear along a row.
    const double ox = place.originX, oy = place.originY;
    const double ax = place.acrossX, ay = place.acrossY, dx = place.downX, dy = place.downY;
    const double det = ax * dy - ay * dx;
    if (std::fabs(det) < 1e-9) return; // turned edge-on: nothing of it shows
    const double uB = dy / det, vB = -ay / det;
    const Modulation mod(r, g, b, a);
    constexpr double One = 4294967296.0; // texel positions in 32.32 fixed point
    const auto inside = [](double f) { return f >= 0.0 && f < 1.0; };
    // Each row's covered pixels and the texel position at the first, in 32.32 fixed point.
    struct Span
    {
        int x0 = 0, x1 = -1;
        int64_t u = 0, v = 0;
    };
    std::vector<Span> spans(static_cast<size_t>(area.h));
    for (int row = 0; row < area.h; ++row)
    {
        const double qy = area.y + row + 0.5 - oy;
        const double uA = (-ox * dy - qy * dx) / det, vA = (ax * qy + ay * ox) / det;
        // The centres x + 0.5 where 0 <= u < 1 and 0 <= v < 1.
        double lo = area.x + 0.5, hi = area.x + area.w - 0.5;
        const double A[2] = {uA, vA}, B[2] = {uB, vB};
        for (int k = 0; k < 2; ++k)
        {
            if (B[k] == 0.0)
            {
                if (!inside(A[k])) lo = hi + 1.0;
                continue;
            }
            const double t0 = -A[k] / B[k], t1 = (1.0 - A[k]) / B[k];
            lo = std::max(lo, std::min(t0, t1));
            hi = std::min(hi, std::max(t0, t1));
        }
        if (hi < lo) continue;
        int x0 = static_cast<int>(std::ceil(lo - 0.5)), x1 = static_cast<int>(std::floor(hi - 0.5));
        x0 = std::max(x0, area.x), x1 = std::min(x1, area.x + area.w - 1);
        const auto covers = [&](int px)
        {
            const double t = px + 0.5;
            return inside(uA + uB * t) && inside(vA + vB * t);
        };
        while (x0 <= x1 && !covers(x0))
            ++x0;
        while (x1 >= x0 && !covers(x1))
            --x1;
        if (x1 < x0) continue;
        Span& span = spans[static_cast<size_t>(row)];
        span = {x0, x1, std::llround((uA + uB * (x0 + 0.5)) * source.w * One),
                std::llround((vA + vB * (x0 + 0.5)) * source.h * One)};
    }
    const int64_t stepU = std::llround(uB * source.w * One), stepV = std::llround(vB * source.h * One);
    // Drawn in columns a chunk wide, so the texels a turned row reads stay near the ones the
    // row above read: a full-screen turned picture otherwise reads its texels from memory.
    uint32_t texels[Chunk];
    for (int bx = area.x; bx < area.x + area.w; bx += Chunk)
        for (int row = 0; row < area.h; ++row)
        {
            const Span& span = spans[static_cast<size_t>(row)];
            const int x0 = std::max(span.x0, bx), x1 = std::min(span.x1, bx + Chunk - 1);
            if (x1 < x0) continue;
            int64_t su = span.u + stepU * (x0 - span.x0), sv = span.v + stepV * (x0 - span.x0);
            const int n = x1 + 1 - x0;
            for (int i = 0; i < n; ++i, su += stepU, sv += stepV)
            {
                const int tx = static_cast<int>(std::clamp<int64_t>(su >> 32, 0, source.w - 1));
                const int ty = static_cast<int>(std::clamp<int64_t>(sv >> 32, 0, source.h - 1));
                texels[i] = Row(source, ty)[tx];
            }
            BlendRow(texels, Row(target, area.y + row) + x0, n, mod, blend);
        }
}
} // namespace Platform
