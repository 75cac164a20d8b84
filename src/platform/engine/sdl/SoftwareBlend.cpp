#include "platform/engine/sdl/SoftwareBlend.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ORVIK_BLEND_AVX2 1
#else
#define ORVIK_BLEND_AVX2 0
#endif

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
constexpr int Chunk = 1024;

#if ORVIK_BLEND_AVX2
// Eight pixels at once where the processor has AVX2, picked at run time. The sums are
// BlendPixel's: x / 255 rounded is the high half of (x + 128) * 257, exact for x up to
// 255 * 255, and bytes widen to 16 bits within each half of the register, so packing them
// back keeps their order.
const bool HasAvx2 = []
{
    __builtin_cpu_init(); // may run before the library's own start-up has
    return __builtin_cpu_supports("avx2") != 0;
}();

struct Avx2Modulation
{
    __m256i lanes; // (r, g, b, a) as 16-bit lanes, four pixels' worth in each half
    bool on;
    // Only faded, the colour left whole: a colour times 255, over 255 and rounded, is itself,
    // and a texel's alpha serves only as its weight, so only the alphas are multiplied, before
    // the texels are widened (fewer instructions a group).
    bool faded;
    __m256i alpha; // a in the low 16 bits of each pixel's 32
};

__attribute__((target("avx2"))) inline Avx2Modulation Avx2Of(const Modulation& mod)
{
    const auto w = [&](int k) { return static_cast<short>(mod.word[k]); };
    return {_mm256_setr_epi16(w(0), w(1), w(2), w(3), w(0), w(1), w(2), w(3), w(0), w(1), w(2), w(3), w(0), w(1), w(2),
                              w(3)),
            mod.on, mod.on && mod.word[0] == 255 && mod.word[1] == 255 && mod.word[2] == 255,
            _mm256_set1_epi32(static_cast<int>(mod.word[3]))};
}

__attribute__((target("avx2"))) inline __m256i Div255Avx2(__m256i x)
{
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// Eight texels s over the eight pixels o, as BlendRow blends them.
__attribute__((target("avx2"))) inline __m256i BlendOver8(__m256i s, __m256i o, const Avx2Modulation& mod)
{
    const __m256i zero = _mm256_setzero_si256();
    __m256i lo = _mm256_unpacklo_epi8(s, zero), hi = _mm256_unpackhi_epi8(s, zero);
    const __m256i alphaLane = _mm256_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1);
    const __m256i full = _mm256_set1_epi16(255);
    __m256i saLo, saHi;
    if (mod.faded)
    {
        // each pixel's faded alpha, in the low byte of its 32 bits, spread over its four lanes
        const __m256i alphas = Div255Avx2(_mm256_mullo_epi16(_mm256_srli_epi32(s, 24), mod.alpha));
        const __m256i lowOf = _mm256_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 4, -1, 4, -1, 4, -1, 4, -1, 0, -1, 0, -1, 0,
                                               -1, 0, -1, 4, -1, 4, -1, 4, -1, 4, -1);
        const __m256i highOf = _mm256_setr_epi8(8, -1, 8, -1, 8, -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1, 8, -1, 8,
                                                -1, 8, -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1);
        saLo = _mm256_shuffle_epi8(alphas, lowOf), saHi = _mm256_shuffle_epi8(alphas, highOf);
    }
    else
    {
        if (mod.on)
            lo = Div255Avx2(_mm256_mullo_epi16(lo, mod.lanes)), hi = Div255Avx2(_mm256_mullo_epi16(hi, mod.lanes));
        const __m256i alphaOf = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6,
                                                 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
        saLo = _mm256_shuffle_epi8(lo, alphaOf), saHi = _mm256_shuffle_epi8(hi, alphaOf);
    }
    // the target's alpha: srcA + dstA * (1 - srcA); a lane holds at most 255, so or-ing 255 in
    // sets it (cheaper than a select)
    const __m256i alphaFull = _mm256_and_si256(alphaLane, full);
    lo = _mm256_or_si256(lo, alphaFull), hi = _mm256_or_si256(hi, alphaFull);
    const __m256i oLo = _mm256_unpacklo_epi8(o, zero), oHi = _mm256_unpackhi_epi8(o, zero);
    const __m256i outLo = Div255Avx2(
        _mm256_add_epi16(_mm256_mullo_epi16(lo, saLo), _mm256_mullo_epi16(oLo, _mm256_sub_epi16(full, saLo))));
    const __m256i outHi = Div255Avx2(
        _mm256_add_epi16(_mm256_mullo_epi16(hi, saHi), _mm256_mullo_epi16(oHi, _mm256_sub_epi16(full, saHi))));
    return _mm256_packus_epi16(outLo, outHi);
}

// Eight texels s over the eight pixels at d.
__attribute__((target("avx2"))) inline void Blend8(__m256i s, uint32_t* d, const Avx2Modulation& mod)
{
    const __m256i o = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), BlendOver8(s, o, mod));
}

// Eight texels s over d, clear ones leaving it and (unmodulated) opaque ones replacing it.
__attribute__((target("avx2"))) inline void Over8(__m256i s, uint32_t* d, const Avx2Modulation& mod)
{
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    if (_mm256_testz_si256(s, alphas)) return;
    if (!mod.on && _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, alphas), alphas)) == -1)
    {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), s);
        return;
    }
    Blend8(s, d, mod);
}

// BlendRow with blending, eight pixels at a time; what is left over goes to BlendRow.
__attribute__((target("avx2"))) inline void BlendRowAvx2(const uint32_t* s, uint32_t* d, int n, const Avx2Modulation& m)
{
    int i = 0;
    for (; i + 8 <= n; i += 8)
        Over8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)), d + i, m);
    if (i == n) return;
    // the pixels left over as one group of fewer, the lanes past them neither read nor written
    const __m256i lane = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    int* at = reinterpret_cast<int*>(d + i);
    const __m256i texels = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), lane);
    _mm256_maskstore_epi32(at, lane, BlendOver8(texels, _mm256_maskload_epi32(at, lane), m));
}

__attribute__((target("avx2"))) void BlendRowAvx2(const uint32_t* s, uint32_t* d, int n, const Modulation& mod)
{
    BlendRowAvx2(s, d, n, Avx2Of(mod));
}

// A colour at alpha a over n pixels: premultiplied holds (r, g, b, 255) * a + 128 in each
// pixel's lanes.
__attribute__((target("avx2"))) void FillRowAvx2(uint32_t* d, int n, __m256i premultiplied, __m256i ia)
{
    const __m256i zero = _mm256_setzero_si256(), m257 = _mm256_set1_epi16(257);
    int i = 0;
    for (; i + 8 <= n; i += 8)
    {
        const __m256i o = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i lo = _mm256_mulhi_epu16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(o, zero), ia), premultiplied), m257);
        const __m256i hi = _mm256_mulhi_epu16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(o, zero), ia), premultiplied), m257);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_packus_epi16(lo, hi));
    }
    for (; i < n; ++i)
    {
        // the same sums one pixel at a time
        alignas(32) uint16_t p[16];
        _mm256_store_si256(reinterpret_cast<__m256i*>(p), premultiplied);
        const uint32_t a = static_cast<uint16_t>(_mm256_extract_epi16(ia, 0));
        uint32_t out = 0;
        for (int k = 0; k < 4; ++k)
            out |= ((((d[i] >> (8 * k)) & 0xFF) * a + p[k]) * 257u >> 16) << (8 * k);
        d[i] = out;
    }
}

__attribute__((target("avx2"))) void FillAvx2(const PixelBuffer& target, const PixelRect& area,
                                              const uint32_t premultiplied[4], uint32_t ia)
{
    const auto lane = [&](int k) { return static_cast<short>(premultiplied[k] + 128); };
    const __m256i p = _mm256_setr_epi16(lane(0), lane(1), lane(2), lane(3), lane(0), lane(1), lane(2), lane(3), lane(0),
                                        lane(1), lane(2), lane(3), lane(0), lane(1), lane(2), lane(3));
    const __m256i inverse = _mm256_set1_epi16(static_cast<short>(ia));
    for (int row = 0; row < area.h; ++row)
        FillRowAvx2(Row(target, area.y + row) + area.x, area.w, p, inverse);
}

// N colours over the area, one after another in registers: each colour's sums are
// FillRowAvx2's, and its results, at most 255, are the next one's pixel bytes as they stand.
template <int N>
__attribute__((target("avx2"))) void FillsAvx2(const PixelBuffer& target, const PixelRect& area,
                                               const FillColour* fills)
{
    __m256i premultiplied[N], inverse[N];
    uint32_t lanes[N][4], inverses[N];
    for (int k = 0; k < N; ++k)
    {
        const uint32_t a = fills[k].a;
        const uint32_t c[4] = {fills[k].r * a + 128, fills[k].g * a + 128, fills[k].b * a + 128, 255u * a + 128};
        for (int j = 0; j < 4; ++j)
            lanes[k][j] = c[j];
        inverses[k] = 255u - a;
        const auto s = [&](int j) { return static_cast<short>(c[j]); };
        premultiplied[k] = _mm256_setr_epi16(s(0), s(1), s(2), s(3), s(0), s(1), s(2), s(3), s(0), s(1), s(2), s(3),
                                             s(0), s(1), s(2), s(3));
        inverse[k] = _mm256_set1_epi16(static_cast<short>(inverses[k]));
    }
    const __m256i zero = _mm256_setzero_si256(), m257 = _mm256_set1_epi16(257);
    for (int row = 0; row < area.h; ++row)
    {
        uint32_t* d = Row(target, area.y + row) + area.x;
        int i = 0;
        for (; i + 8 <= area.w; i += 8)
        {
            const __m256i o = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
            __m256i lo = _mm256_unpacklo_epi8(o, zero), hi = _mm256_unpackhi_epi8(o, zero);
            for (int k = 0; k < N; ++k)
            {
                lo = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(lo, inverse[k]), premultiplied[k]), m257);
                hi = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(hi, inverse[k]), premultiplied[k]), m257);
            }
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_packus_epi16(lo, hi));
        }
        for (; i < area.w; ++i)
        {
            uint32_t c[4] = {d[i] & 0xFF, (d[i] >> 8) & 0xFF, (d[i] >> 16) & 0xFF, d[i] >> 24};
            for (int k = 0; k < N; ++k)
                for (int j = 0; j < 4; ++j)
                    c[j] = (c[j] * inverses[k] + lanes[k][j]) * 257u >> 16;
            d[i] = c[0] | (c[1] << 8) | (c[2] << 16) | (c[3] << 24);
        }
    }
}

// An opaque colour over the area, eight pixels a store.
__attribute__((target("avx2"))) void SolidAvx2(const PixelBuffer& target, const PixelRect& area, uint32_t solid)
{
    const __m256i colour = _mm256_set1_epi32(static_cast<int>(solid));
    for (int row = 0; row < area.h; ++row)
    {
        uint32_t* d = Row(target, area.y + row) + area.x;
        int i = 0;
        for (; i + 8 <= area.w; i += 8)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), colour);
        for (; i < area.w; ++i)
            d[i] = solid;
    }
}

// The high halves of a's and b's four 64-bit lanes, two from a, two from b in each half of
// the register: a0 a1 b0 b1 a2 a3 b2 b3.
__attribute__((target("avx2"))) inline __m256i HighHalves(__m256i a, __m256i b)
{
    return _mm256_castps_si256(
        _mm256_shuffle_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), _MM_SHUFFLE(3, 1, 3, 1)));
}

// A turned copy's row of n pixels over d, every texel position on the source, pixel i at
// (su + i * stepU, sv + i * stepV) in 32.32 fixed point, in groups of eight from its start:
// each group's texels are gathered at once and blended without a branch on what they hold (a
// clear texel blends to the pixel below, an opaque one to itself), so that the next group's
// reads never wait on this one's. Finding the clear groups first costs more than blending them:
// their reaches are read a texel apart across the picture, a cache line each, where the
// texels' lines serve their neighbours; the row is cut to the picture's radius instead (see
// BlendTurned).
__attribute__((target("avx2"))) void TurnedRowAvx2(const PixelBuffer& source, int64_t su, int64_t sv, int64_t stepU,
                                                   int64_t stepV, int n, uint32_t* d, const Modulation& mod)
{
    const int tail = n / 8 * 8; // the pixels past the last group go as one masked group
    const Avx2Modulation m = Avx2Of(mod);
    const __m256i pitch = _mm256_set1_epi32(source.pitch);
    const auto* base = reinterpret_cast<const int*>(source.pixels);
    // Pixels 0, 1, 4, 5 and 2, 3, 6, 7 of a group, so that the high halves of their positions,
    // taken two by two from each, come out in order.
    const __m256i uA = _mm256_setr_epi64x(0, stepU, 4 * stepU, 5 * stepU),
                  uB = _mm256_setr_epi64x(2 * stepU, 3 * stepU, 6 * stepU, 7 * stepU);
    const __m256i vA = _mm256_setr_epi64x(0, stepV, 4 * stepV, 5 * stepV),
                  vB = _mm256_setr_epi64x(2 * stepV, 3 * stepV, 6 * stepV, 7 * stepV);
    // The group's positions carried from group to group (whole numbers: the same sums as from
    // the row's start), its texels counted in whole texels (the pitch is whole texels, see
    // BlendTurned): fewer instructions a group, which is what bounds these rows.
    const __m256i groupU = _mm256_set1_epi64x(stepU * 8), groupV = _mm256_set1_epi64x(stepV * 8);
    const __m256i texelPitch = _mm256_set1_epi32(source.pitch / 4);
    __m256i uLo = _mm256_add_epi64(_mm256_set1_epi64x(su), uA), uHi = _mm256_add_epi64(_mm256_set1_epi64x(su), uB);
    __m256i vLo = _mm256_add_epi64(_mm256_set1_epi64x(sv), vA), vHi = _mm256_add_epi64(_mm256_set1_epi64x(sv), vB);
    for (int i = 0; i < tail; i += 8)
    {
        const __m256i columns = HighHalves(uLo, uHi), rows = HighHalves(vLo, vHi);
        uLo = _mm256_add_epi64(uLo, groupU), uHi = _mm256_add_epi64(uHi, groupU);
        vLo = _mm256_add_epi64(vLo, groupV), vHi = _mm256_add_epi64(vHi, groupV);
        const __m256i texels = _mm256_add_epi32(_mm256_mullo_epi32(rows, texelPitch), columns);
        Blend8(_mm256_i32gather_epi32(base, texels, 4), d + i, m);
    }
    // The pixels past the last group as one group of fewer: the lanes past the row neither read
    // the source nor the target, nor write it.
    const int left = n - tail;
    if (left == 0) return;
    const __m256i lane = _mm256_cmpgt_epi32(_mm256_set1_epi32(left), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256i u = _mm256_set1_epi64x(su + stepU * tail), v = _mm256_set1_epi64x(sv + stepV * tail);
    const __m256i columns = HighHalves(_mm256_add_epi64(u, uA), _mm256_add_epi64(u, uB));
    const __m256i rows = HighHalves(_mm256_add_epi64(v, vA), _mm256_add_epi64(v, vB));
    const __m256i offsets = _mm256_add_epi32(_mm256_mullo_epi32(rows, pitch), _mm256_slli_epi32(columns, 2));
    const __m256i texels = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), base, offsets, lane, 1);
    int* at = reinterpret_cast<int*>(d + tail);
    _mm256_maskstore_epi32(at, lane, BlendOver8(texels, _mm256_maskload_epi32(at, lane), m));
}
#endif

// Texels s[0..n) over the pixels d[0..n), blended.
inline void Over(const uint32_t* s, uint32_t* d, int n, const Modulation& mod)
{
#if ORVIK_BLEND_AVX2
    if (HasAvx2)
    {
        BlendRowAvx2(s, d, n, mod);
        return;
    }
#endif
    BlendRow(s, d, n, mod, true);
}

// Texels over or instead of pixels.
inline void Put(const uint32_t* s, uint32_t* d, int n, const Modulation& mod, bool blend)
{
    if (blend)
        Over(s, d, n, mod);
    else
        BlendRow(s, d, n, mod, false);
}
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
#if ORVIK_BLEND_AVX2
    if (HasAvx2)
    {
        if (a == 255)
            SolidAvx2(target, area, solid);
        else
            FillAvx2(target, area, premultiplied, ia);
        return;
    }
#endif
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

void BlendFills(const PixelBuffer& target, const PixelRect& area, const FillColour* fills, int count)
{
    if (area.w <= 0 || area.h <= 0) return;
#if ORVIK_BLEND_AVX2
    if (HasAvx2)
    {
        // two colours a pass: more in one pass cost more than they save (the multiplies, not
        // the pixels' reads, bound it)
        int k = 0;
        for (; k + 2 <= count; k += 2)
            FillsAvx2<2>(target, area, fills + k);
        if (k < count) BlendFill(target, area, fills[k].r, fills[k].g, fills[k].b, fills[k].a);
        return;
    }
#endif
    for (int k = 0; k < count; ++k)
        BlendFill(target, area, fills[k].r, fills[k].g, fills[k].b, fills[k].a);
}

TexelRuns TexelRuns::Of(const PixelBuffer& source)
{
    // Shorter clear or opaque runs cost more to step through than to blend.
    constexpr uint32_t MinRun = 8;
    TexelRuns runs;
    if (source.w <= 0 || source.h <= 0) return runs;
    runs.m_RowStart.reserve(static_cast<size_t>(source.h) + 1);
    std::vector<uint32_t> raw;
    for (int y = 0; y < source.h; ++y)
    {
        runs.m_RowStart.push_back(static_cast<uint32_t>(runs.m_Runs.size()));
        const uint32_t* s = Row(source, y);
        raw.clear();
        for (int x = 0; x < source.w; ++x)
        {
            const uint32_t alpha = s[x] >> 24;
            const uint32_t kind = alpha == 0 ? Clear : alpha == 255 ? Opaque : Mixed;
            if (!raw.empty() && (raw.back() & 3) == kind)
                raw.back() += 4;
            else
                raw.push_back(((static_cast<uint32_t>(x) + 1) << 2) | kind);
        }
        uint32_t start = 0;
        for (uint32_t run : raw)
        {
            uint32_t kind = run & 3;
            if (kind != Mixed && (run >> 2) - start < MinRun) kind = Mixed;
            if (runs.m_Runs.size() > runs.m_RowStart.back() && (runs.m_Runs.back() & 3) == kind)
                runs.m_Runs.back() = (run & ~3u) | kind;
            else
                runs.m_Runs.push_back((run & ~3u) | kind);
            start = run >> 2;
        }
    }
    runs.m_RowStart.push_back(static_cast<uint32_t>(runs.m_Runs.size()));
    return runs;
}

namespace
{
// BlendCopy's rows: `over(s, d, n)` lays texels s[0..n) over (or instead of) the pixels
// d[0..n); with `runs` it only blends.
template <class Over>
inline __attribute__((always_inline)) void CopyRows(const PixelBuffer& target, const PixelRect& area,
                                                    const PixelBuffer& source, int x, int y, const Modulation& mod,
                                                    const TexelRuns* runs, const Over& over)
{
    for (int row = 0; row < area.h; ++row)
    {
        const int sy = area.y + row - y;
        if (sy < 0 || sy >= source.h) continue;
        const int sx0 = area.x - x;
        const int from = std::max(0, -sx0), to = std::min(area.w, source.w - sx0);
        if (to <= from) continue;
        uint32_t* d = Row(target, area.y + row) + area.x;
        const uint32_t* s = Row(source, sy) + sx0;
        if (runs == nullptr)
        {
            over(s + from, d + from, to - from);
            continue;
        }
        // Source columns lo..hi, walked run by run: a clear texel leaves the target as it is
        // (however faded), an unmodulated opaque one replaces it.
        const int lo = sx0 + from, hi = sx0 + to;
        int start = 0;
        for (const uint32_t *run = runs->Begin(sy), *end = runs->End(sy); run != end && start < hi; ++run)
        {
            const int stop = static_cast<int>(*run >> 2), kind = static_cast<int>(*run & 3);
            const int i0 = std::max(start, lo) - sx0, i1 = std::min(stop, hi) - sx0;
            start = stop;
            if (i1 <= i0 || kind == TexelRuns::Clear) continue;
            if (kind == TexelRuns::Opaque && !mod.on)
                std::memcpy(d + i0, s + i0, static_cast<size_t>(i1 - i0) * 4);
            else if (i1 - i0 < 8 && !mod.on && to - from >= 8)
            {
                // A short run is blended as eight texels with its neighbours, runs of eight or
                // more clear or opaque ones: blending a clear texel keeps the pixel, an
                // unmodulated opaque one gives what its copy gives.
                const int j0 = std::clamp(i0, from, to - 8);
                over(s + j0, d + j0, 8);
            }
            else
                over(s + i0, d + i0, i1 - i0);
        }
    }
}

#if ORVIK_BLEND_AVX2
// A blended copy's rows with AVX2: the modulation's registers made once for the copy, not for
// each run (a ground tile's rows are a short blended run at each end).
struct OverAvx2
{
    const Avx2Modulation& m;
    __attribute__((target("avx2"))) void operator()(const uint32_t* s, uint32_t* d, int n) const
    {
        BlendRowAvx2(s, d, n, m);
    }
};

__attribute__((target("avx2"))) void CopyRowsAvx2(const PixelBuffer& target, const PixelRect& area,
                                                  const PixelBuffer& source, int x, int y, const Modulation& mod,
                                                  const TexelRuns* runs)
{
    const Avx2Modulation m = Avx2Of(mod);
    CopyRows(target, area, source, x, y, mod, runs, OverAvx2{m});
}
#endif
} // namespace

ORVIK_BLEND_CLONES void BlendCopy(const PixelBuffer& target, const PixelRect& area, const PixelBuffer& source, int x,
                                  int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool blend, const TexelRuns* runs)
{
    if (area.w <= 0 || area.h <= 0) return;
    if (blend && a == 0) return;
    const Modulation mod(r, g, b, a);
    if (runs != nullptr && (!blend || runs->Height() != source.h)) runs = nullptr;
#if ORVIK_BLEND_AVX2
    if (HasAvx2 && blend)
    {
        CopyRowsAvx2(target, area, source, x, y, mod, runs);
        return;
    }
#endif
    CopyRows(target, area, source, x, y, mod, runs,
             [&](const uint32_t* s, uint32_t* d, int n) { Put(s, d, n, mod, blend); });
}

ClearReach ClearReach::Of(const PixelBuffer& source)
{
    ClearReach out;
    if (source.w <= 0 || source.h <= 0) return out;
    out.w = source.w, out.h = source.h;
    out.reach.assign(static_cast<size_t>(source.w) * source.h, 255);
    // Two sweeps with the eight neighbours at one step each give the distance along the
    // longer axis exactly.
    const auto at = [&](int x, int y) -> uint8_t& { return out.reach[static_cast<size_t>(y) * source.w + x]; };
    const double cx = source.w / 2.0, cy = source.h / 2.0;
    double farthest = -1; // squared, to the farthest corner of a texel that shows
    for (int y = 0; y < source.h; ++y)
    {
        const uint32_t* s = Row(source, y);
        const double dy = std::max(std::fabs(y - cy), std::fabs(y + 1 - cy));
        for (int x = 0; x < source.w; ++x)
        {
            if (s[x] >> 24 != 0)
            {
                at(x, y) = 0;
                const double dx = std::max(std::fabs(x - cx), std::fabs(x + 1 - cx));
                farthest = std::max(farthest, dx * dx + dy * dy);
                continue;
            }
            int d = at(x, y);
            if (x > 0) d = std::min<int>(d, at(x - 1, y) + 1);
            if (y > 0)
            {
                d = std::min<int>(d, at(x, y - 1) + 1);
                if (x > 0) d = std::min<int>(d, at(x - 1, y - 1) + 1);
                if (x + 1 < source.w) d = std::min<int>(d, at(x + 1, y - 1) + 1);
            }
            at(x, y) = static_cast<uint8_t>(std::min(d, 255));
        }
    }
    for (int y = source.h; y-- > 0;)
        for (int x = source.w; x-- > 0;)
        {
            int d = at(x, y);
            if (d == 0) continue;
            if (x + 1 < source.w) d = std::min<int>(d, at(x + 1, y) + 1);
            if (y + 1 < source.h)
            {
                d = std::min<int>(d, at(x, y + 1) + 1);
                if (x + 1 < source.w) d = std::min<int>(d, at(x + 1, y + 1) + 1);
                if (x > 0) d = std::min<int>(d, at(x - 1, y + 1) + 1);
            }
            at(x, y) = static_cast<uint8_t>(std::min(d, 255));
        }
    out.radius = farthest < 0 ? -1.0 : std::sqrt(farthest);
    return out;
}

namespace
{
// A turned copy's covered pixels in one row and the texel position at the first, in 32.32
// fixed point.
struct TurnedSpan
{
    int x0 = 0, x1 = -1;
    int64_t u = 0, v = 0;
};

// The rows of a turned copy over `area` and the step from pixel to pixel over the source;
// false when nothing of it shows. `reach` as BlendTurned reads it.
bool TurnedRows(const PixelRect& area, const PixelBuffer& source, const TurnedPlace& place, const ClearReach* reach,
                int64_t& stepUOut, int64_t& stepVOut, std::vector<TurnedSpan>& spans)
{
    // A pixel's centre q maps to the source's (u, v) in [0, 1)^2 through the inverse of the
    // parallelogram's edges; both are linear along a row.
    const double ox = place.originX, oy = place.originY;
    const double ax = place.acrossX, ay = place.acrossY, dx = place.downX, dy = place.downY;
    const double det = ax * dy - ay * dx;
    if (std::fabs(det) < 1e-9) return false; // turned edge-on: nothing of it shows
    const double uB = dy / det, vB = -ay / det;
    constexpr double One = 4294967296.0; // texel positions in 32.32 fixed point
    const auto inside = [](double f) { return f >= 0.0 && f < 1.0; };
    const int64_t stepU = std::llround(uB * source.w * One), stepV = std::llround(vB * source.h * One);
    if (reach != nullptr && reach->radius < 0) return false; // nothing of it shows
    // Rows are cut to the radius (see spanOf) where it leaves the picture's corners out.
    const double radius = reach != nullptr ? reach->radius + 1.0 : 0.0, du = stepU / One, dv = stepV / One;
    const double moves = du * du + dv * dv;
    const bool toRadius =
        reach != nullptr && moves > 0.0 && radius * radius < (source.w * source.w + source.h * source.h) / 4.0;
    const double perMove = toRadius ? 1.0 / moves : 0.0;
    const auto spanOf = [&](int row)
    {
        TurnedSpan span;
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
        if (hi < lo) return span;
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
        if (x1 < x0) return span;
        span = {x0, x1, std::llround((uA + uB * (x0 + 0.5)) * source.w * One),
                std::llround((vA + vB * (x0 + 0.5)) * source.h * One)};
        if (!toRadius) return span;
        // Cut to the pixels whose positions pass within the radius of the picture's centre, with
        // a texel and a pixel to spare each side for the rounding: the others' texels are clear.
        // Positions move in a straight line, so that part is one stretch of the row.
        const double pu = span.u / One - source.w / 2.0, pv = span.v / One - source.h / 2.0;
        const double qb = pu * du + pv * dv, qc = pu * pu + pv * pv - radius * radius;
        const double disc = qb * qb - moves * qc;
        const int last = span.x1 - span.x0;
        if (!(disc >= 0.0))
        {
            span.x1 = span.x0 - 1;
            return span;
        }
        const double root = std::sqrt(disc);
        const double t0 = std::floor((-qb - root) * perMove) - 1.0, t1 = std::ceil((-qb + root) * perMove) + 1.0;
        if (t1 < 0.0 || t0 > last)
        {
            span.x1 = span.x0 - 1;
            return span;
        }
        const int from = t0 > 0.0 ? static_cast<int>(t0) : 0, to = t1 < last ? static_cast<int>(t1) : last;
        span.u += stepU * from, span.v += stepV * from;
        span.x1 = span.x0 + to, span.x0 += from;
        return span;
    };
    // the spans first: their divisions overlap each other better than the rows' reads
    spans.resize(static_cast<size_t>(area.h));
    for (int row = 0; row < area.h; ++row)
        spans[static_cast<size_t>(row)] = spanOf(row);
    stepUOut = stepU, stepVOut = stepV;
    return true;
}

// A blend's reach as a turned copy reads it: none for a copy that replaces, or one made for another picture.
const ClearReach* ReachFor(const PixelBuffer& source, bool blend, const ClearReach* reach)
{
    return !blend || reach == nullptr || reach->w != source.w || reach->h != source.h ? nullptr : reach;
}
} // namespace

ORVIK_BLEND_CLONES void BlendTurned(const PixelBuffer& target, const PixelRect& area, const PixelBuffer& source,
                                    const TurnedPlace& place, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool blend,
                                    const ClearReach* reach)
{
    if (area.w <= 0 || area.h <= 0 || source.w <= 0 || source.h <= 0) return;
    if (blend && a == 0) return;
    reach = ReachFor(source, blend, reach);
    int64_t stepU = 0, stepV = 0;
    // kept from call to call: a frame turns several pictures
    thread_local std::vector<TurnedSpan> spans;
    if (!TurnedRows(area, source, place, reach, stepU, stepV, spans)) return;
    const Modulation mod(r, g, b, a);
    constexpr double One = 4294967296.0; // texel positions in 32.32 fixed point
    const double longest = static_cast<double>(std::max(std::llabs(stepU), std::llabs(stepV)));
    // the gathered texels' byte offsets are 32-bit
    const bool smallSource = static_cast<int64_t>(source.h) * source.pitch < (int64_t{1} << 31);
#if ORVIK_BLEND_AVX2
    const bool gathers = HasAvx2 && blend && smallSource && source.pitch % 4 == 0;
#else
    const bool gathers = false;
#endif
    // Over a clear texel at reach d, the next k pixels' texels lie within d - 1 texels along
    // either axis, all clear, while k times the longer step is at most d - 1: those pixels keep
    // what lies below (a blend only; a copy that replaces writes its clear texels too). The
    // pixels a clear texel at each reach lets a row skip, itself included (none below 2); at
    // most a chunk and one, however little a pixel moves over the source.
    int skipFor[256] = {};
    if (reach != nullptr && !gathers)
    {
        const double perReach = longest > 0 ? One / longest * (1.0 - 1e-9) : 0.0;
        for (int far = 2; far < 256; ++far)
            skipFor[far] = static_cast<int>(std::min<double>(Chunk, (far - 1) * perReach)) + 1;
    }
    const auto inRange = [&](int64_t u, int64_t v)
    { return u >= 0 && v >= 0 && (u >> 32) < source.w && (v >> 32) < source.h; };
    uint32_t texels[Chunk];
    // Row by row: the target is read in order, and the source lines a row reads are the ones
    // the row above read, near enough to stay in the cache.
    for (int row = 0; row < area.h; ++row)
    {
        const TurnedSpan& span = spans[static_cast<size_t>(row)];
        for (int bx = std::max(area.x, span.x0); bx <= span.x1; bx += Chunk)
        {
            const int x0 = bx, x1 = std::min(span.x1, bx + Chunk - 1);
            int64_t su = span.u + stepU * (x0 - span.x0), sv = span.v + stepV * (x0 - span.x0);
            const int n = x1 + 1 - x0;
            uint32_t* d = Row(target, area.y + row) + x0;
            // Positions move in a straight line: with both ends on the source, every one between is.
            if (!inRange(su, sv) || !inRange(su + stepU * (n - 1), sv + stepV * (n - 1)))
            {
                for (int i = 0; i < n; ++i, su += stepU, sv += stepV)
                {
                    const int tx = static_cast<int>(std::clamp<int64_t>(su >> 32, 0, source.w - 1));
                    const int ty = static_cast<int>(std::clamp<int64_t>(sv >> 32, 0, source.h - 1));
                    texels[i] = Row(source, ty)[tx];
                }
                Put(texels, d, n, mod, blend);
                continue;
            }
#if ORVIK_BLEND_AVX2
            if (gathers)
            {
                TurnedRowAvx2(source, su, sv, stepU, stepV, n, d, mod);
                continue;
            }
#endif
            int i = 0, held = 0;
            while (i < n)
            {
                const int tx = static_cast<int>(su >> 32), ty = static_cast<int>(sv >> 32);
                const uint32_t t = Row(source, ty)[tx];
                if (reach != nullptr && t >> 24 == 0)
                {
                    const int far = skipFor[reach->reach[static_cast<size_t>(ty) * source.w + tx]];
                    if (far > 1)
                    {
                        if (held > 0) Put(texels, d + i - held, held, mod, blend), held = 0;
                        const int skip = std::min(far, n - i);
                        i += skip, su += stepU * skip, sv += stepV * skip;
                        continue;
                    }
                }
                texels[held++] = t;
                ++i, su += stepU, sv += stepV;
            }
            if (held > 0) Put(texels, d + n - held, held, mod, blend);
        }
    }
}

void TurnTexels(const PixelRect& area, const PixelBuffer& source, const TurnedPlace& place, bool blend,
                const ClearReach* reach, TurnedTexels& out)
{
    out.area = area;
    out.rows.clear();
    out.texels.clear();
    if (area.w <= 0 || area.h <= 0 || source.w <= 0 || source.h <= 0) return;
    int64_t stepU = 0, stepV = 0;
    thread_local std::vector<TurnedSpan> spans;
    if (!TurnedRows(area, source, place, ReachFor(source, blend, reach), stepU, stepV, spans)) return;
    out.rows.resize(static_cast<size_t>(area.h));
    size_t count = 0;
    for (int row = 0; row < area.h; ++row)
    {
        const TurnedSpan& span = spans[static_cast<size_t>(row)];
        TurnedTexels::Row& to = out.rows[static_cast<size_t>(row)];
        to = {std::max(area.x, span.x0), span.x1, count};
        count += static_cast<size_t>(std::max(0, to.x1 + 1 - to.x0));
    }
    out.texels.resize(count);
    for (int row = 0; row < area.h; ++row)
    {
        const TurnedSpan& span = spans[static_cast<size_t>(row)];
        const TurnedTexels::Row& to = out.rows[static_cast<size_t>(row)];
        uint32_t* t = out.texels.data() + to.at;
        // the positions BlendTurned sums, clamped where a row's end leaves the source
        int64_t su = span.u + stepU * (to.x0 - span.x0), sv = span.v + stepV * (to.x0 - span.x0);
        for (int x = to.x0; x <= to.x1; ++x, su += stepU, sv += stepV)
        {
            const int tx = static_cast<int>(std::clamp<int64_t>(su >> 32, 0, source.w - 1));
            const int ty = static_cast<int>(std::clamp<int64_t>(sv >> 32, 0, source.h - 1));
            *t++ = Row(source, ty)[tx];
        }
    }
}

ORVIK_BLEND_CLONES void BlendTurnedTexels(const PixelBuffer& target, const TurnedTexels& turned, uint8_t r, uint8_t g,
                                          uint8_t b, uint8_t a, bool blend, int y0, int y1)
{
    if (blend && a == 0) return;
    const Modulation mod(r, g, b, a);
    const int64_t top = turned.area.y, count = static_cast<int64_t>(turned.rows.size());
    const size_t from = static_cast<size_t>(std::clamp<int64_t>(int64_t{y0} - top, 0, count));
    const size_t to = static_cast<size_t>(std::clamp<int64_t>(int64_t{y1} - top, 0, count));
    for (size_t row = from; row < to; ++row)
    {
        const TurnedTexels::Row& at = turned.rows[row];
        if (at.x1 < at.x0) continue;
        Put(turned.texels.data() + at.at, Row(target, turned.area.y + static_cast<int>(row)) + at.x0, at.x1 + 1 - at.x0,
            mod, blend);
    }
}

void ShrinkAveraged(const PixelBuffer& source, const PixelBuffer& target)
{
    if (source.w <= 0 || source.h <= 0 || target.w <= 0 || target.h <= 0) return;
    for (int y = 0; y < target.h; ++y)
    {
        const int y0 = static_cast<int>(static_cast<int64_t>(y) * source.h / target.h);
        const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<int64_t>(y + 1) * source.h / target.h));
        uint8_t* out = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch;
        for (int x = 0; x < target.w; ++x)
        {
            const int x0 = static_cast<int>(static_cast<int64_t>(x) * source.w / target.w);
            const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<int64_t>(x + 1) * source.w / target.w));
            uint64_t r = 0, g = 0, b = 0, a = 0;
            for (int sy = y0; sy < y1; ++sy)
            {
                const uint8_t* t = source.pixels + static_cast<ptrdiff_t>(sy) * source.pitch + x0 * 4;
                for (int sx = x0; sx < x1; ++sx, t += 4)
                {
                    r += t[0] * t[3];
                    g += t[1] * t[3];
                    b += t[2] * t[3];
                    a += t[3];
                }
            }
            const uint64_t n = static_cast<uint64_t>(y1 - y0) * static_cast<uint64_t>(x1 - x0);
            uint8_t* o = out + x * 4;
            o[0] = a ? static_cast<uint8_t>((r + a / 2) / a) : 0;
            o[1] = a ? static_cast<uint8_t>((g + a / 2) / a) : 0;
            o[2] = a ? static_cast<uint8_t>((b + a / 2) / a) : 0;
            o[3] = static_cast<uint8_t>((a + n / 2) / n);
        }
    }
}
} // namespace Platform
