#pragma once
// A board-local or world position handed between the model and its views.

#include <cmath>

namespace Orvik::Match
{

struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Straight-line distance, in single precision.
inline float Distance(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace Orvik::Match
