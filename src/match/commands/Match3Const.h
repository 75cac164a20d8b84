#pragma once
// Frame counts and speeds of the board commands (frames at 60 per second).

namespace Orvik::Match::Match3Const
{

inline constexpr int ExplodingRowFrame = 24;
inline constexpr int ExplodingRowSpeedFrame = 3;
inline constexpr int ExplodingColFrame = 34;
inline constexpr int SquareFrame = 2;
inline constexpr int ExplodingSquareFrame = 20;
inline constexpr int BoomBoxFrame = 4;
inline constexpr int ExplodingMagnetMagnet = 155;
inline constexpr int HammerAnimationTime = 39;
inline constexpr int DartsAnimationTime = 44;
inline constexpr int FistAnimationTime = 75;
inline constexpr float FallingInitSpeed = 0.02f; // cells per frame

} // namespace Orvik::Match::Match3Const
