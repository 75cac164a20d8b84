#pragma once
// The engine's generator for visual variety (xorshift128, fixed algorithm on every platform).
// The engine owns one unseeded instance (fixed seed 20161 headless, time-seeded in a window);
// callers may make their own seeded instance (the local A/B assignment seeds from a device id).
// Never feeds board logic: the board has its own seeded generator.

#include <cstdint>

namespace Platform
{

class EngineRandom
{
public:
    static constexpr int32_t HeadlessSeed = 20161;

    explicit EngineRandom(int32_t seed = HeadlessSeed) { InitState(seed); }
    void InitState(int32_t seed);

    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float Value();
    uint32_t NextUInt();

private:
    uint32_t m_State[4] = {};
};

} // namespace Platform
