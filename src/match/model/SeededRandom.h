#pragma once
// The board's one generator for game logic: Knuth's subtractive method in a fixed
// form, so a level replays from its seed on every platform. Signed 32-bit arithmetic
// with wrap-around is done in unsigned types (signed overflow is undefined in C++).

#include <array>
#include <cstdint>

namespace Orvik::Match
{

class SeededRandom
{
public:
    static constexpr int32_t MBIG = 2147483647;
    static constexpr int32_t MSEED = 161803398;

    explicit SeededRandom(int32_t seed);

    int32_t Next();            // a raw draw, 0 to MBIG - 1
    int32_t Next(int32_t max); // 0 <= r < max; 0 when max is 0 (still one draw); max < 0: logged, 0

private:
    int32_t InternalSample();

    std::array<int32_t, 56> m_SeedArray{}; // slot 0 unused
    int32_t m_Inext = 0;                   // draw position
    int32_t m_Inextp = 21;                 // partner position
};

} // namespace Orvik::Match
