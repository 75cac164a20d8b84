#pragma once
// The flights of collected goal objects from the board to their icons in the level's goal
// panel: plain pieces (a fast curve, then back to the effect pool) and blocker parts and
// other objects (a Bezier move with a swell, then an arrival wobble with a sound and a
// fade, after which the object is destroyed). Positions are world positions; a coordinate
// is (row, column) of the cell the object left. Scheduled steps run on the level scheduler
// and do nothing once their object is gone.
//
// The commands time what a flight reports (the goal counters) by the same rules
// (CollectFlyTime); the forms that take `seconds` fly in the time a command counted.

#include "match/model/Int2.h"
#include "match/model/presentation/Vector3.h"

#include <functional>

namespace Platform
{
class SceneObject;
}

namespace Orvik::Match::BoardEffect
{

using FlightCallback = std::function<void()>; // may be empty

void PlayNormalChessCollectAnim(Platform::SceneObject* transform, const Vector3& position, const Vector3& endPos,
                                Int2 coord, FlightCallback success);
void PlayNormalChessCollectAnim(Platform::SceneObject* transform, const Vector3& position, const Vector3& endPos,
                                Int2 coord, float seconds, FlightCallback success);
// The plain flight's ease: time fraction to path fraction (slow start, fast arrival).
float NormalChessCollectCurve(float t);
// How far below and beside its cell the plain flight dips (x, y; subtracted from the start).
Vector3 NormalChessControlOffset(Int2 coord);

// isPlayTow: the arrival wobble follows (then success runs when the object is gone);
// oneAnimEnd runs when the swell ends (with the wobble); startTwoAnim as the wobble starts.
void PlayCommonCollectOneAnim(Platform::SceneObject* transform, const Vector3& position, const Vector3& endPos,
                              Int2 coord, FlightCallback success, bool isPlayTow, FlightCallback oneAnimEnd,
                              FlightCallback startTwoAnim);
void PlayCommonCollectOneAnimNoJump(Platform::SceneObject* transform, const Vector3& position, const Vector3& endPos,
                                    Int2 coord, FlightCallback success, bool isPlayTow, FlightCallback oneAnimEnd,
                                    FlightCallback startTwoAnim);
// Either of the two above with the move time given; hop chooses the first.
void PlayCommonCollectMove(Platform::SceneObject* transform, const Vector3& position, const Vector3& endPos, Int2 coord,
                           float seconds, bool hop, FlightCallback success, bool isPlayTow, FlightCallback oneAnimEnd,
                           FlightCallback startTwoAnim);
// The arrival wobble alone (0.35 s); the object is destroyed at its end.
void PlayCommonCollectTwoAnim(Platform::SceneObject* transform, FlightCallback success);
// The control point of the collect move.
Vector3 GetCommonCollectDistance(Int2 coord, const Vector3& position);

} // namespace Orvik::Match::BoardEffect
