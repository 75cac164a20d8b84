/*
 * Tests points and builds clip rectangles against the enabled masks met while walking from an
 * object up through its parents. Passes compares in each mask's local space, so a turned mask is
 * tested exactly, while ScreenClip intersects the masks' bounding boxes in pixels.
 */
#include "platform/engine/ui/RectMask2D.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace Platform
{
namespace
{
const RectTransform* MaskRect(const SceneObject& o)
{
    const RectMask2D* mask = o.GetComponent<RectMask2D>();
    if (mask == nullptr || !mask->Enabled()) return nullptr;
    return o.GetComponent<RectTransform>();
}
} // namespace

bool RectMask2D::Passes(const SceneObject& object, Vector3 world)
{
    for (const SceneObject* o = &object; o; o = o->Parent())
    {
        const RectTransform* rt = MaskRect(*o);
        if (rt == nullptr) continue;
        const Vector3 p = o->InverseTransformPoint(world);
        const Rect r = rt->GetRect();
        if (p.x < r.x || p.x > r.x + r.width || p.y < r.y || p.y > r.y + r.height) return false;
    }
    return true;
}

bool RectMask2D::ScreenClip(const SceneObject& object, const SceneObject& canvasObject, float factor, Vector2 screen,
                            Vector2& min, Vector2& max)
{
    bool any = false;
    for (const SceneObject* o = &object; o; o = o->Parent())
    {
        const RectTransform* rt = MaskRect(*o);
        if (rt == nullptr) continue;
        Vector2 lo{0, 0}, hi{0, 0};
        bool first = true;
        for (const Vector3& corner : rt->WorldCorners())
        {
            const Vector3 local = canvasObject.InverseTransformPoint(corner);
            // Local y grows upward and screen y downward, hence the minus: on an 800 by 600 screen
            // with factor 2, local (100, 50) lands at (600, 200).
            const Vector2 p{screen.x * 0.5f + local.x * factor, screen.y * 0.5f - local.y * factor};
            lo = first ? p : Vector2{std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = first ? p : Vector2{std::max(hi.x, p.x), std::max(hi.y, p.y)};
            first = false;
        }
        if (!any)
        {
            min = lo;
            max = hi;
            any = true;
            continue;
        }
        // Disjoint masks leave min greater than max on some axis; this is not clamped, since it
        // marks an empty result.
        min = {std::max(min.x, lo.x), std::max(min.y, lo.y)};
        max = {std::min(max.x, hi.x), std::min(max.y, hi.y)};
    }
    return any;
}

} // namespace Platform
