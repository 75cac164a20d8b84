#pragma once
// Where a skeleton's pose is drawn now: the box around the parts of a known size (rotations left
// out, a figure's turning limbs counted by the canvas they share), for readers that place
// something by a character's figure (a speech bubble over its head, the UI dump's rectangle).

#include "platform/engine/Math.h"

#include <optional>

namespace Platform
{
class SkeletonAnimation;

struct PoseBox
{
    Vector3 bottomLeft; // world
    Vector3 topRight;   // world
    Vector3 TopMiddle() const { return {(bottomLeft.x + topRight.x) * 0.5f, topRight.y, topRight.z}; }
};

// None without skeleton data, an object, or a drawn part of a known size.
std::optional<PoseBox> PoseBounds(const SkeletonAnimation& skeleton);

} // namespace Platform
