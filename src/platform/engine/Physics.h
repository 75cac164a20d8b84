#pragma once
// A minimal physics stand-in: box colliders (in their object's local space), rays against
// them, and trigger areas. At step 6 of each frame (after the animations) every trigger box
// is tested against the other boxes by their world bounds; components of both objects that
// implement ITriggerListener hear when a pair starts or stops overlapping. No bodies, no
// contacts.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <optional>
#include <vector>

namespace Platform
{
class Camera;
class Engine;
class SceneObject;

class BoxCollider;

class ITriggerListener
{
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
    virtual void OnTriggerExit(BoxCollider& /*other*/) {}
};

class BoxCollider : public Clonable<BoxCollider>
{
public:
    // World-space bounds of the box (the box's corners through its object's transform).
    void WorldBounds(Vector3& min, Vector3& max) const;

    Vector3 Center() const { return m_Center; }
    void SetCenter(Vector3 c) { m_Center = c; }
    Vector3 Size() const { return m_Size; }
    void SetSize(Vector3 s) { m_Size = s; }
    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool t) { m_IsTrigger = t; }

protected:
    void Awake() override;
    void OnDestroy() override;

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
