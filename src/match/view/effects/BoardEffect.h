#pragma once
// The library of board effects: pooled particles and animations at a position under a
// parent, each removed after its delay.

#include "config/Constant.h"
#include "match/model/Int2.h"
#include "match/model/presentation/Vector3.h"

#include <string>

namespace Platform
{
class SceneObject;
}

namespace Orvik::Match
{

class BoardContext;

namespace BoardEffect
{
// The rocket pairs of row and column specials: a rocket flight command on the board's
// match-other list, which draws and moves the rockets under the board's item root
// (the parent callers pass).
void PlayRow(BoardContext& context, Platform::SceneObject* parent, const Vector3& pos);
void PlayCol(BoardContext& context, Platform::SceneObject* parent, const Vector3& pos);
// A vertical pair at the cell's position.
void PlayColEffect(BoardContext& context, int itemIndex);
Platform::SceneObject* PlayEffect(const std::string& name, Platform::SceneObject* parent, float delayDestroy,
                                  const Vector3& pos);
// The break of a plain piece; null for colour 0.
Platform::SceneObject* PlayDestroy(Constant::BoardColorType color, Platform::SceneObject* parent, const Vector3& pos,
                                   float delayDestroy, int layer);
Platform::SceneObject* PlayExplode(Platform::SceneObject* parent, float delayDestroy, const Vector3& pos);
Platform::SceneObject* PlayExplode2(Platform::SceneObject* parent, float delayDestroy, const Vector3& pos);
Platform::SceneObject* PlayPlane(Platform::SceneObject* parent, float delayDestroy, const Vector3& pos);
Platform::SceneObject* PlayMagnetLine(Platform::SceneObject* parent, const Vector3& position);
void PlayMagnetExplode(Platform::SceneObject* parent, const Vector3& position);
Platform::SceneObject* PlayMagnetMagnet(Platform::SceneObject* parent, float delayDestroy, const Vector3& pos);
Platform::SceneObject* PlayMagnetMagnetEnd(Platform::SceneObject* parent, float delayDestroy, const Vector3& pos);
Platform::SceneObject* PlaySquareSquare(Platform::SceneObject* parent, float delayDestroy, const Vector3& pos);
// A special piece being formed, on the piece's own object.
Platform::SceneObject* PlayCombine(Platform::SceneObject* parent, float delayDestroy);
void PlayLinearSquareSwapEffect(Platform::SceneObject* parent, const Vector3& targetPosition, float delayDestroy,
                                Int2 direction);
void PlaySandCreateEffect(const Vector3& pos, Platform::SceneObject* viewRoot);
// A copy of the match particle under parent at position; the engine destroys it later.
Platform::SceneObject* PlayParticleEffect(const std::string& name, Platform::SceneObject* parent, float destroyDelay,
                                          const Vector3& position);
// A scale pulse of the plane body, timed in frames of the last frame's length.
void PlayplaneEffect(Platform::SceneObject* transform);
} // namespace BoardEffect

} // namespace Orvik::Match
