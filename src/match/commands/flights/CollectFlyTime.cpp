/*
 * Turns straight-line distance into flight seconds, with shorter times from row 9 on: distance 4.6
 * takes 0.2 s from column 3 there but 0.2875 s from row 8.
 */
#include "match/commands/flights/CollectFlyTime.h"

#include <cmath>

namespace Orvik::Match::CollectFlyTime
{

float NormalChess(int row, int col, const Vector3& from, const Vector3& to)
{
    const float d = Distance(from, to);
    if (row >= 9) return col >= 5 ? d / 20.0f : d / 23.0f;
    return d * 0.0625f;
}

float Common(const Vector3& from, const Vector3& to)
{
    return Distance(from, to) / 12.0f;
}

} // namespace Orvik::Match::CollectFlyTime
