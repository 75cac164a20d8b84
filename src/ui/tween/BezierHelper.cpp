/*
 * Evaluates a Bézier curve as a weighted sum of its control points. draw_bezier_curves steps t up
 * from 0 and calls bezier_interpolation_func for each sample, which takes its weights from
 * calc_combination_number.
 */
#include "ui/tween/BezierHelper.h"

#include "platform/core/Log.h"

#include <cmath>

namespace Orvik
{
using Platform::Vector2;
using Platform::Vector3;

uint64_t BezierHelper::calc_combination_number(int n, int k)
{
    if (n < 0 || k < 0 || k > n) return 0;
    // Row n of Pascal's triangle, built in place.
    std::vector<uint64_t> row(static_cast<size_t>(n) + 1, 0);
    row[0] = 1;
    for (int i = 1; i <= n; ++i)
    {
        row[static_cast<size_t>(i)] = 1;
        // Runs downward so row[j - 1] still holds the previous row: for n = 4, 1 3 3 1 becomes 1 4
        // 6 4 1.
        for (int j = i - 1; j >= 1; --j)
            row[static_cast<size_t>(j)] += row[static_cast<size_t>(j) - 1];
    }
    return row[static_cast<size_t>(k)];
}

Vector2 BezierHelper::bezier_interpolation_func(float t, const std::vector<Vector3>& points)
{
    const int n = static_cast<int>(points.size());
    float x = 0.0f, y = 0.0f;
    const float oneMinusT = 1.0f - t;
    for (int i = 0; i < n; ++i)
    {
        const float weight = static_cast<float>(calc_combination_number(n - 1, i));
        // pow(0, 0) is 1, so t = 0 gives the first point exactly.
        const double powers = std::pow(static_cast<double>(oneMinusT), n - 1 - i) * std::pow(static_cast<double>(t), i);
        x += static_cast<float>(static_cast<double>(points[static_cast<size_t>(i)].x * weight) * powers);
        y += static_cast<float>(static_cast<double>(points[static_cast<size_t>(i)].y * weight) * powers);
    }
    return {x, y};
}

std::vector<Vector3> BezierHelper::draw_bezier_curves(const std::vector<Vector3>& points, float step)
{
    std::vector<Vector3> samples;
    float t = 0.0f;
    const bool refuse = !(step > 0.0f);
    if (refuse) Platform::Log::Error("draw_bezier_curves: step {} is not above 0; one sample only", step);
    // The curve's end is sampled only if the sum lands on 1: step 0.5 gives 0, 0.5 and 1, while
    // step 0.3 stops at 0.9.
    do
    {
        const Vector2 p = bezier_interpolation_func(t, points);
        samples.push_back({p.x, p.y, 0.0f});
        t += step;
    } while (!refuse && t <= 1.0f && points.size() > 1);
    return samples;
}

} // namespace Orvik
