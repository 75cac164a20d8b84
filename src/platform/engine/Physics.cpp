/*
 * Finds the world bounds of box colliders and casts rays against them. Colliders join and leave
 * the engine's list through Awake and OnDestroy, and RaycastAll walks that list, moving the ray
 * into each object's local space so that a turned box can still be tested along its own axes.
 * Raycast takes the front of that sorted result, and ScreenPointToRay makes the rays that start at
 * a camera.
 */
#include "platform/engine/Physics.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform
{
void BoxCollider::WorldBounds(Vector3& min, Vector3& max) const
{
    const Vector3 half = m_Size * 0.5f;
    // Starts inside out, so the first corner sets both ends.
    min = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    max = -min;
    // The bits of i pick a corner: i = 5 (binary 101) is +x, -y, +z. All eight are needed, since
    // under rotation any of them can be the outermost.
    for (int i = 0; i < 8; ++i)
    {
        const Vector3 local{m_Center.x + ((i & 1) ? half.x : -half.x), m_Center.y + ((i & 2) ? half.y : -half.y),
                            m_Center.z + ((i & 4) ? half.z : -half.z)};
        const Vector3 w = Object()->TransformPoint(local);
        min = {std::min(min.x, w.x), std::min(min.y, w.y), std::min(min.z, w.z)};
        max = {std::max(max.x, w.x), std::max(max.y, w.y), std::max(max.z, w.z)};
    }
}

void BoxCollider::Awake()
{
    GetEngine().RegisterCollider(this);
}
void BoxCollider::OnDestroy()
{
    GetEngine().UnregisterCollider(this);
}
} // namespace Platform

namespace Platform::Physics
{
namespace
{
float Dot(Vector3 a, Vector3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Normalized(Vector3 v)
{
    const float len = std::sqrt(Dot(v, v));
    // A vector too short to divide by becomes +z.
    return len > 1e-12f ? v / len : Vector3{0.0f, 0.0f, 1.0f};
}

// Slab test in the collider's own space; the entry distance along the local ray, if any.
std::optional<float> Enter(const BoxCollider& box, Vector3 o, Vector3 d)
{
    const Vector3 half = box.Size() * 0.5f;
    const Vector3 lo = box.Center() - half, hi = box.Center() + half;
    // Starting at 0 makes an origin inside the box hit at distance 0, and makes a box behind the
    // origin miss, because its exit distance is negative.
    float tMin = 0.0f, tMax = std::numeric_limits<float>::max();
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, los[3] = {lo.x, lo.y, lo.z},
                his[3] = {hi.x, hi.y, hi.z};
    for (int axis = 0; axis < 3; ++axis)
    {
        // A ray parallel to this pair of faces would divide by zero; it can only hit if it already
        // runs between them.
        if (std::fabs(ds[axis]) < 1e-12f)
        {
            if (os[axis] < los[axis] || os[axis] > his[axis]) return std::nullopt;
            continue;
        }
        float t1 = (los[axis] - os[axis]) / ds[axis], t2 = (his[axis] - os[axis]) / ds[axis];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    return tMin;
}
} // namespace

std::vector<RaycastHit> RaycastAll(Engine& engine, const Ray& ray, float maxDistance)
{
    const std::vector<BoxCollider*>& colliders = engine.Colliders();
    const Vector3 dir = Normalized(ray.direction);
    std::vector<RaycastHit> hits;
    for (BoxCollider* c : colliders)
    {
        if (c == nullptr || !c->IsActiveAndEnabled()) continue;
        const SceneObject& o = *c->Object();
        const Vector3 localOrigin = o.InverseTransformPoint(ray.origin);
        const Vector3 localEnd = o.InverseTransformPoint(ray.origin + dir);
        const Vector3 localDir = localEnd - localOrigin; // keeps the world scale of one unit
        // With an object scaled by 2, localDir has length 0.5, so a face 3 local units away gives
        // t = 6, the world distance that maxDistance limits.
        const auto t = Enter(*c, localOrigin, localDir);
        if (!t || *t > maxDistance) continue;
        hits.push_back({c->Object(), c, ray.origin + dir * *t, *t});
    }
    // Hits at equal distance stay in the order of the engine's list.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Raycast(Engine& engine, const Ray& ray, float maxDistance)
{
    auto hits = RaycastAll(engine, ray, maxDistance);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

Ray ScreenPointToRay(const Camera& camera, Vector3 screen)
{
    const Vector3 origin = camera.ScreenToWorldPoint({screen.x, screen.y, camera.NearClipPlane()});
    const Vector3 forward =
        camera.Object() ? camera.Object()->TransformDirection({0.0f, 0.0f, 1.0f}) : Vector3{0, 0, 1};
    return {origin, Normalized(forward)};
}
} // namespace Platform::Physics
