#pragma once
// Jolts and shakes of the board: short position tweens of the board's root (`viewRoot`,
// the item root). Each one ends with the root back where it was when it started.
//
// The primary, medium and big shakes share one flag: while one runs, the others are
// ignored. The jolts of the darts and the fist take no part in it and may overlap a shake.

#include <functional>

namespace Platform
{
class SceneObject;
}

namespace Orvik::Match::BoardEffect
{

// Sideways (darts) and upward (fist) nudge of 0.4, 0.08 s.
void PlayViewActionByDarts(Platform::SceneObject* viewRoot);
void PlayViewActionByFist(Platform::SceneObject* viewRoot);

// 0.19 s: a dip with a squeeze, then two small bounces.
void PlayPrimaryShake(Platform::SceneObject* viewRoot);
// 13 and 19 steps of 1/30 s around the rest position.
void PlayMediumShakeAnimation(Platform::SceneObject* viewRoot);
void PlayBigShakeAnimation(Platform::SceneObject* viewRoot);

// A board shake is running.
bool IsShaking();
// Ends the running jolts and shakes at once, the root back at rest, and clears the flag
// (the board's teardown): the root is the level scene's and a shake cut short would
// otherwise block the shakes of every later level.
void StopShakes();

} // namespace Orvik::Match::BoardEffect
