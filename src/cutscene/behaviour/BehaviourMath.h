#pragma once
// The arithmetic the cutscene behaviours share: progress over a duration, the shorter turn
// to an angle, and the time split of a path. Script values are outside input, so a zero,
// negative or non-finite duration or length means "already at the end" instead of a
// division by zero.

#include "platform/engine/Math.h"

#include <vector>

namespace Orvik
{

class BehaviourMath
{
public:
    // time / duration, optionally held at 1; 1 when the duration is not above 0.
    static float Progress(float time, float duration, bool holdAtOne);
    // The angles a turn from `from` to the yaw `endYaw` ends at, the shorter way round
    // (a negative yaw counts from 360); the result's yaw may lie outside 0..360.
    static Platform::Vector3 TurnTarget(Platform::Vector3 from, float endYaw);
    // Seconds each segment of the polyline takes, proportional to its length, summing to
    // duration. A path of no length gives every segment 0 (the walk ends at once).
    static std::vector<float> SegmentTimes(const std::vector<Platform::Vector3>& points, float duration);
    // A negative yaw as 360 - |yaw|.
    static float PositiveYaw(float yaw) { return yaw < 0.0f ? 360.0f - (-yaw) : yaw; }
};

} // namespace Orvik
