#pragma once
// Starting, pausing and stopping skeleton animations so that a skeleton that is not
// animating costs nothing per frame. The stand-in skeleton is its own renderer, so a
// skeleton is frozen (time scale 0) rather than switched off, which would also hide it.

#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/engine/Tween.h"

#include <functional>
#include <map>
#include <string>

namespace Platform
{
class SceneObject;
class SkeletonAnimation;
class TrackEntry;
} // namespace Platform

namespace Orvik::Match
{

namespace SpineExtension
{
void Pause(Platform::SkeletonAnimation* anim, const std::string& animName, const std::function<void()>& callBack = {});
void Play(Platform::SkeletonAnimation* anim, const std::string& animName, bool setEnabled);
void Play(Platform::SkeletonAnimation* anim, const std::string& animName, bool loop, bool setEnabled);
void Play(Platform::SkeletonAnimation* anim, const std::string& animName,
          std::function<void(Platform::TrackEntry&)> complete, bool setEnabled);
// Played once at time scale 1; onComplete (may be empty) when it completes; frozen then.
void PlayOnce(Platform::SkeletonAnimation* anim, const std::string& animName, std::function<void()> onComplete);
// Skeleton object -> the completion handler attached through these functions.
std::map<Platform::SceneObjectId, int>& GetCompleteCache();
// Frozen: time scale 0 (a frozen skeleton keeps showing its pose).
bool IsFrozen(const Platform::SkeletonAnimation* anim);
} // namespace SpineExtension

namespace BezierUtility
{
struct Point
{
    float x = 0, y = 0, z = 0;
};
Point Bezier2V3(const Point& start, const Point& control, const Point& end, float t);
// 20 points at t = 0.05, 0.10, ..., 1.
void Bezier2Path(const Point& start, const Point& control, const Point& end, Point (&out)[20]);

// Tweens of a transform in seconds with an ease; the callback (may be empty) runs when the
// tween completes, not when the object dies first.
void DoScale(Platform::SceneObject* tf, const Platform::Vector3& endScale, float time, std::function<void()> callback,
             Platform::Ease ease);
// The shortest way to the Euler angles (degrees).
void DoRotate(Platform::SceneObject* tf, const Platform::Vector3& endRotate, float time, std::function<void()> callback,
              Platform::Ease ease);
// In world space from where the object is, along the quadratic curve pulled towards
// centerv3, as 20 straight steps.
void DoMove(Platform::SceneObject* tf, const Platform::Vector3& centerv3, const Platform::Vector3& endV3, float time,
            std::function<void()> callback, Platform::Ease ease);
// The same curve (from the world position) followed as local positions.
void DoCreatBlockerMove(Platform::SceneObject* tf, const Platform::Vector3& centerv3, const Platform::Vector3& endV3,
                        float time, std::function<void()> callback, Platform::Ease ease);
} // namespace BezierUtility

} // namespace Orvik::Match
