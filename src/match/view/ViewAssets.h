#pragma once
// What every board view needs of the engine and the app frame, in one place: the
// engine, new scene objects and sprites, copies of templates by asset path, sounds and
// the three removal timers. Templates are copied from the asset manifest's description
// (a skeleton, animator or particle stand-in named after the file), so a missing art
// file still gives an object with the right animations and timings.

#include "match/model/SoundId.h"
#include "match/model/presentation/Vector3.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"

#include <functional>
#include <string>
#include <string_view>

namespace Platform
{
class Engine;
class SceneObject;
class SpriteRenderer;
class SkeletonAnimation;
} // namespace Platform

namespace Orvik::Match
{

namespace ViewAssets
{
Platform::Engine& GetEngine();
// The object of an id; null once it is gone or destruction was asked for.
Platform::SceneObject* Resolve(Platform::SceneObjectId id);
Platform::SceneObjectId IdOf(const Platform::SceneObject* object);

// Paths of match content by name.
std::string Sprite(std::string_view name);       // match sprite
std::string TargetSprite(std::string_view name); // goal-icon sprite
std::string Template(std::string_view name);     // match template
std::string Particle(std::string_view name);     // match particle
std::string Controller(std::string_view name);   // match animation controller
std::string SharedParticle(std::string_view name);

// A new object under parent (local placement zero, scale one).
Platform::SceneObject* NewObject(std::string name, Platform::SceneObject* parent);
// A new object with a sprite renderer on a sorting layer and order.
Platform::SceneObject* NewSprite(std::string name, Platform::SceneObject* parent, const std::string& spritePath,
                                 std::string_view sortingLayer, int order);
Platform::SpriteRenderer* SpriteOf(Platform::SceneObject* object);
Platform::SkeletonAnimation* SkeletonOf(Platform::SceneObject* object);
// A copy of the template at path under parent, at the parent's origin.
Platform::SceneObject* Instantiate(const std::string& path, Platform::SceneObject* parent);
// The board's numbers: bold white figures on "Upper" at the parent's origin, over four tenths of
// a cell tall, over a shadow in the art's outline ink cast down and to the right.
inline constexpr int LabelPixels = 44;
inline constexpr Platform::Color LabelInk{0.169f, 0.141f, 0.251f, 0.9f};
inline constexpr Platform::Vector2 LabelCast{0.035f, -0.04f}; // world units
Platform::SceneObject* NewLabel(std::string text, Platform::SceneObject* parent, int order);
// The shadow of a label at the parent's origin: in the ink, at the cast.
Platform::SceneObject* NewLabelShadow(std::string text, Platform::SceneObject* parent, int order);

void PlaySound(int soundId);
inline void PlaySound(SoundId soundId)
{
    PlaySound(static_cast<int>(soundId));
}
// Level scheduler (dropped when the level ends).
void AfterFrames(int frames, std::function<void()> action);
void AfterSeconds(float seconds, std::function<void()> action);
// The engine's delayed destruction.
void DestroyAfter(Platform::SceneObject* object, float seconds);
void DestroyNow(Platform::SceneObject* object);

inline Platform::Vector3 ToEngine(const Vector3& v)
{
    return {v.x, v.y, v.z};
}
inline Vector3 FromEngine(const Platform::Vector3& v)
{
    return {v.x, v.y, v.z};
}
} // namespace ViewAssets

} // namespace Orvik::Match
