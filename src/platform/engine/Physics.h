#pragma once
// A minimal ray-cast stand-in: box colliders (in their object's local space) and rays
// against them. No bodies, no contacts, no trigger tracking.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <optional>
#include <vector>

namespace Platform
{
class Camera;
class Engine;
class SceneObject;

class BoxCollider : public Clonable<BoxCollider>
{
public:
    Vector3 Center() const { return m_Center; }
    void SetCenter(Vector3 c) { m_Center = c; }
    Vector3 Size() const { return m_Size; }
    void SetSize(Vector3 s) { m_Size = s; }
    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool t) { m_IsTrigger = t; }

private:
    Vector3 m_Center;
    Vector3 m_Size{1.0f, 1.0f, 1.0f};
    bool m_IsTrigger = false;
};

struct Ray
{
    Vector3 origin;
    Vector3 direction; // unit length
};

struct RaycastHit
{
    SceneObject* object = nullptr;
    BoxCollider* collider = nullptr;
    Vector3 point;
    float distance = 0.0f;
};

namespace Physics
{
// Every active, enabled collider the ray meets within maxDistance, nearest first.
std::vector<RaycastHit> RaycastAll(Engine& engine, const Ray& ray, float maxDistance);
std::optional<RaycastHit> Raycast(Engine& engine, const Ray& ray, float maxDistance);
// The ray from the camera through a screen point (pixels, origin bottom-left).
Ray ScreenPointToRay(const Camera& camera, Vector3 screen);
} // namespace Physics

} // namespace Platform
