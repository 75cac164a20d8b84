#pragma once
// How long the flights of collected objects to their goal icons last. The commands count
// their frames and time their goal events by these rules, and the drawn flights take the
// same times, so the counter of a goal is redrawn as its object lands, drawn or not.
// Times in seconds; positions as the commands hold them (cell centres and the goal icon).

#include "match/model/presentation/Vector3.h"

namespace Orvik::Match::CollectFlyTime
{

// A plain piece to its goal icon: distance / 16; from rows 9 and 10 it is distance / 20
// for columns 5 to 8 and distance / 23 for columns 0 to 4.
float NormalChess(int row, int col, const Vector3& from, const Vector3& to);

// The collect move of blocker parts and other objects: distance / 12.
float Common(const Vector3& from, const Vector3& to);

// From the start of a collect move taking `move` seconds to the end of its arrival wobble,
// when the object is gone and the move reports: with the hop, the wobble starts 0.05 s
// before the arrival (which is 0.05 s late); without it, 0.1 s before. The wobble lasts
// 0.35 s.
constexpr float HopSeconds = 0.05f;
constexpr float WobbleSeconds = 0.15f + 0.1f + 0.1f;
inline float WobbleStart(float move, bool hop)
{
    return hop ? move - 0.05f : move - 0.1f;
}
inline float CommonEnd(float move, bool hop)
{
    return WobbleStart(move, hop) + WobbleSeconds;
}

} // namespace Orvik::Match::CollectFlyTime
