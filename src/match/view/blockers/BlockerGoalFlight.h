#pragma once
// The flight of a collected blocker part to its goal icon in the HUD: a hop, a curved
// flight with a swell, then the arrival wobble and fade; the object is destroyed at the
// end and `success` runs. Drawn only: nothing here feeds the board. The moves are the
// board effect library's collect flights (BoardEffectCollectFlight.h).

#include "config/Constant.h"
#include "match/model/Int2.h"
#include "match/model/presentation/Vector3.h"
#include "platform/engine/SceneObjectId.h"

#include <functional>

namespace Platform
{
class SceneObject;
}

namespace Orvik::Match
{

class BoardContext;

namespace BlockerGoalFlight
{
// position: where the flight is reckoned from (its length and bend); the object leaves
// from where it stands. endPos is in world space.
void PlayCommonCollectOneAnim(Platform::SceneObject* object, const Vector3& position, const Vector3& endPos, Int2 coord,
                              std::function<void()> success, bool isPlayTow);
// The arrival wobble alone: swell, settle, fade; then the object goes and `success` runs.
void PlayCommonCollectTwoAnim(Platform::SceneObjectId object, std::function<void()> success);
// The control point of the curved flight.
Vector3 GetCommonCollectDistance(Int2 coord, const Vector3& position);
// Seconds from the call to the landing of PlayCommonCollectOneAnim with the wobble.
float FlightSeconds(const Vector3& position, const Vector3& endPos);
// The goal event a landed part sends to the HUD (UpdateTarget, count 1), next frame.
void FireUpdateTarget(BoardContext* context, const void* sender, Constant::LevelTargetType target);
} // namespace BlockerGoalFlight

} // namespace Orvik::Match
