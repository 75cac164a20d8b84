/*
 * Expands a seed into four 32-bit words and moves them along by one word per draw. The integer and
 * float helpers all draw through NextUInt, so they share one stream and the order of calls
 * matters.
 */
#include "platform/engine/EngineRandom.h"

namespace Platform
{

void EngineRandom::InitState(int32_t seed)
{
    // Seed expansion by a linear congruential step, so nearby seeds give unrelated streams.
    uint32_t s = static_cast<uint32_t>(seed);
    m_State[0] = s;
    m_State[1] = s * 1812433253u + 1u;
    m_State[2] = m_State[1] * 1812433253u + 1u;
    m_State[3] = m_State[2] * 1812433253u + 1u;
    if ((m_State[0] | m_State[1] | m_State[2] | m_State[3]) == 0) m_State[0] = 1;
}

uint32_t EngineRandom::NextUInt()
{
    uint32_t t = m_State[0] ^ (m_State[0] << 11);
    m_State[0] = m_State[1];
    m_State[1] = m_State[2];
    m_State[2] = m_State[3];
    m_State[3] = m_State[3] ^ (m_State[3] >> 19) ^ t ^ (t >> 8);
    return m_State[3];
}

int32_t EngineRandom::Range(int32_t minInclusive, int32_t maxExclusive)
{
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span can exceed int32. For -2 to 3 the span is 5, and
    // remainder 4 gives 2.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

float EngineRandom::Value()
{
    // Both ends can occur; 23 bits fit a float exactly.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float EngineRandom::Range(float minInclusive, float maxInclusive)
{
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace Platform
