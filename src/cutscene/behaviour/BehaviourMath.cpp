/*
 * Works out progress, turn angles and path times from plain values, with no state kept between
 * calls.
 */
#include "cutscene/behaviour/BehaviourMath.h"

#include <algorithm>
#include <cmath>

namespace Orvik
{

float BehaviourMath::Progress(float time, float duration, bool holdAtOne)
{
    // Written as a negated comparison so that a NaN duration also lands here.
    if (!(duration > 0.0f) || !std::isfinite(duration)) return 1.0f;
    const float p = time / duration;
    if (!std::isfinite(p)) return 1.0f;
    return holdAtOne ? std::min(p, 1.0f) : p;
}

Platform::Vector3 BehaviourMath::TurnTarget(Platform::Vector3 from, float endYaw)
{
    const float e = PositiveYaw(endYaw);
    const float d = std::fabs(e - from.y);
    if (d <= 180.0f) return {0.0f, e, 0.0f};
    // Goes the other way round past 0 or 360: from 350 to 10 the gap is 340, so the target is 350
    // + 20 = 370; from 10 to 350 it is -10.
    const float y = (e - from.y) < 0.0f ? from.y + (360.0f - d) : from.y - (360.0f - d);
    return {from.x, y, from.z};
}

std::vector<float> BehaviourMath::SegmentTimes(const std::vector<Platform::Vector3>& points, float duration)
{
    std::vector<float> times;
    if (points.size() < 2) return times;
    std::vector<float> lengths;
    float sum = 0.0f;
    for (size_t i = 0; i + 1 < points.size(); ++i)
    {
        lengths.push_back(Platform::Vector3::Distance(points[i], points[i + 1]));
        sum += lengths.back();
    }
    const bool usable = sum > 0.0f && std::isfinite(sum) && duration > 0.0f && std::isfinite(duration);
    // Lengths of 3 and 1 with a duration of 2 give 1.5 and 0.5.
    for (float l : lengths)
        times.push_back(usable ? duration * l / sum : 0.0f);
    return times;
}

} // namespace Orvik
