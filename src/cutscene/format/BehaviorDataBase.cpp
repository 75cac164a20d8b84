/*
 * Computes a curve's value at a given time by cubic interpolation between neighbouring keys, which
 * have to be in ascending time order.
 */
#include "cutscene/format/BehaviorDataBase.h"

namespace Drama
{

float DramaCurve::Evaluate(float t) const
{
    if (keys.empty()) return 0.0f;
    if (keys.size() == 1 || t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    size_t i = 1;
    while (i < keys.size() && keys[i].time < t)
        ++i;
    const DramaKeyframe& a = keys[i - 1];
    const DramaKeyframe& b = keys[i];
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value; // two keys at one time: the later wins
    const float s = (t - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, hence the factor span. Keys (0, 0) and (2, 10) with
    // flat tangents give 5 at t = 1.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace Drama
