/*
 * Runs an element's configured entries and then its class hook for a pointer notification, and
 * decides whether a screen point falls on an element. The hit test carries the point from pixels
 * to world space, through the parent canvas or else the main camera. It then moves the point into
 * the element's own space to compare it with the rectangle.
 */
#include "platform/engine/EventTrigger.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectMask2D.h"

namespace Platform
{
void EventTrigger::Notify(EventTriggerType type, const PointerEventData& data)
{
    // A copy: an entry may add entries or destroy the element.
    const std::vector<Configured> entries = m_Entries;
    // An empty function is skipped, since calling it would throw.
    for (const Configured& c : entries)
        if (c.type == type && c.entry) c.entry(data);
    // Entries still left in the copy run even after one destroys the element; only the hook is
    // withheld.
    if (!IsDestroyed()) OnNotify(type, data);
}

bool EventTrigger::HasEntry(EventTriggerType type) const
{
    for (const Configured& c : m_Entries)
        if (c.type == type) return true;
    return false;
}

bool EventTrigger::HitTest(Vector2 screen) const
{
    return Object() != nullptr && HitTestObject(GetEngine(), *Object(), screen);
}

bool EventTrigger::HitTestObject(Engine& engine, const SceneObject& object, Vector2 screen)
{
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) return false;
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    Vector3 world;
    if (canvas != nullptr)
    {
        // Canvas units with (0,0) at the screen centre, in the canvas object's space.
        const Vector2Int size = engine.ScreenSize();
        const float scale = canvas->ScaleFactor();
        if (scale <= 0.0f) return false;
        // On an 800x600 screen at scale 2, pixel (500, 400) becomes (50, 50).
        const Vector3 local{(screen.x - size.x * 0.5f) / scale, (screen.y - size.y * 0.5f) / scale, 0.0f};
        world = canvas->Object()->TransformPoint(local);
    }
    else
    {
        const Camera* camera = Camera::Main(engine);
        if (camera == nullptr) return false;
        world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    }
    // A point outside a rectangle mask above the element does not reach it.
    if (RectMask2D::LiveCount() > 0 && !RectMask2D::Passes(object, world)) return false;
    // In local space a rotated or scaled element still compares as an upright rectangle; z is
    // ignored.
    const Vector3 p = object.InverseTransformPoint(world);
    const Rect r = rect->GetRect();
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

} // namespace Platform
