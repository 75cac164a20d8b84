#pragma once
// Samples a Bézier curve given by its control points (only x and y take part) into points
// for a path tween. Arithmetic follows a fixed single/double precision mix so the sample
// count and positions are exact: step 0.1 gives ten samples (the running sum passes 1 at
// 1.0000001), step 0.01 gives 101.

#include "platform/engine/Math.h"

#include <cstdint>
#include <vector>

namespace Orvik
{
namespace BezierHelper
{
// At least one sample. A step of 0 or less cannot end: it is refused with an error and the
// single sample at t = 0 comes back.
std::vector<Platform::Vector3> draw_bezier_curves(const std::vector<Platform::Vector3>& points, float step);
Platform::Vector2 bezier_interpolation_func(float t, const std::vector<Platform::Vector3>& points);
// C(n, k) for 0 <= k <= n; 0 outside that range.
uint64_t calc_combination_number(int n, int k);
} // namespace BezierHelper
} // namespace Orvik
