/*
 * Draws repeatable numbers from a seed with the subtractive generator known from .NET's
 * System.Random. The constructor fills and stirs a table; each draw subtracts two entries, stores
 * the result back and moves both positions on, so every draw shifts the later ones.
 */
#include "match/model/SeededRandom.h"

#include "platform/core/Log.h"

namespace Orvik::Match
{

namespace
{
// Two's-complement wrap-around without signed overflow.
int32_t WrapSub(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t WrapAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
} // namespace

SeededRandom::SeededRandom(int32_t seed)
{
    // Seeds 5 and -5 give the same sequence; negating INT32_MIN would overflow.
    const int32_t subtraction = (seed == INT32_MIN) ? MBIG : (seed < 0 ? -seed : seed);
    int32_t mj = MSEED - subtraction;
    m_SeedArray[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i)
    {
        // 21 and 55 share no factor: i = 1, 2, 3 gives 21, 42, 8, and slots 1 to 54 are each
        // filled once.
        const int ii = (21 * i) % 55;
        m_SeedArray[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, MBIG);
        mj = m_SeedArray[ii];
    }
    for (int k = 1; k < 5; ++k)
    {
        for (int i = 1; i < 56; ++i)
        {
            m_SeedArray[i] = WrapSub(m_SeedArray[i], m_SeedArray[1 + (i + 30) % 55]);
            if (m_SeedArray[i] < 0) m_SeedArray[i] = WrapAdd(m_SeedArray[i], MBIG);
        }
    }
    m_Inext = 0;
    m_Inextp = 21;
}

int32_t SeededRandom::InternalSample()
{
    int32_t d = m_Inext + 1;
    if (d >= 56) d = 1;
    int32_t e = m_Inextp + 1;
    if (e >= 56) e = 1;
    int32_t v = WrapSub(m_SeedArray[d], m_SeedArray[e]);
    // Keeps the result below MBIG, so Next(max) stays below a positive max.
    if (v == MBIG) --v;
    if (v < 0) v = WrapAdd(v, MBIG);
    m_SeedArray[d] = v;
    m_Inext = d;
    m_Inextp = e;
    return v;
}

int32_t SeededRandom::Next()
{
    return InternalSample();
}

int32_t SeededRandom::Next(int32_t max)
{
    // Returns before drawing, so the sequence does not advance.
    if (max < 0)
    {
        Platform::Log::Error("SeededRandom.Next: negative maximum {0}, answering 0", max);
        return 0;
    }
    const double sample = InternalSample() * (1.0 / MBIG);
    return static_cast<int32_t>(sample * max);
}

} // namespace Orvik::Match
