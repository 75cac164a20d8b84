#include "platform/engine/EventTrigger.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectMask2D.h"

#include <cmath>

namespace Platform
{
void EventTrigger::Notify(EventTriggerType type, const PointerEventData& data)
{
    // A copy: an entry may add entries or destroy the element.
    const std::vector<Configured> entries = m_Entries;
    for (const Configured& c : entries)
        if (c.type == type && c.entry) c.entry(data);
    if (!IsDestroyed()) OnNotify(type, data);
}

bool EventTrigger::HitTest(Vector2 screen) const
{
    const SceneObject* object = Object();
    const RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return false;
    const Canvas* canvas = object->GetComponentInParent<Canvas>();
    Vector3 world;
    if (canvas != nullptr)
    {
        // Canvas units with (0,0) at the screen centre, in the canvas object's space.
        const Vector2Int size = GetEngine().ScreenSize();
        const float scale = canvas->ScaleFactor();
        if (scale <= 0.0f) return false;
        const Vector3 local{(screen.x - size.x * 0.5f) / scale, (screen.y - size.y * 0.5f) / scale, 0.0f};
        world = canvas->Object()->TransformPoint(local);
    }
    else
    {
        const Camera* camera = Camera::Main(GetEngine());
        if (camera == nullptr) return false;
        world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    }
    // A point outside a rectangle mask above the element does not reach it.
    if (RectMask2D::LiveCount() > 0 && !RectMask2D::Passes(*object, world)) return false;
    const Vector3 p = object->InverseTransformPoint(world);
    const Rect r = rect->GetRect();
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

void EventTrigger::Update()
{
    // A canvas group that blocks raycasts or is not interactable takes the pointer away.
    if (Object() && !CanvasGroup::AcceptsPointer(*Object()))
    {
        if (m_Dragging) Notify(EventTriggerType::EndDrag, PointerEventData{});
        if (IsDestroyed()) return;
        OnDisable();
        return;
    }
    const Input& input = GetEngine().GetInput();
    PointerEventData data;
    data.position = input.PointerPosition();
    data.delta = {data.position.x - m_LastPosition.x, data.position.y - m_LastPosition.y};
    data.pressPosition = m_PressPosition;
    data.scrollDelta = input.MouseScrollDelta();
    const bool inside = HitTest(data.position);

    if (inside != m_Inside)
    {
        m_Inside = inside;
        Notify(inside ? EventTriggerType::PointerEnter : EventTriggerType::PointerExit, data);
        if (IsDestroyed()) return;
    }
    if (inside && (data.scrollDelta.x != 0.0f || data.scrollDelta.y != 0.0f)) Notify(EventTriggerType::Scroll, data);
    if (input.PointerDown() && inside)
    {
        m_Pressed = true;
        m_Dragging = false;
        m_PressPosition = data.position;
        data.pressPosition = data.position;
        Notify(EventTriggerType::PointerDown, data);
        if (!IsDestroyed()) Notify(EventTriggerType::InitializePotentialDrag, data);
    }
    else if (m_Pressed && input.PointerHeld())
    {
        const float dx = data.position.x - m_PressPosition.x, dy = data.position.y - m_PressPosition.y;
        if (!m_Dragging && std::sqrt(dx * dx + dy * dy) >= DragThreshold)
        {
            m_Dragging = true;
            Notify(EventTriggerType::BeginDrag, data);
        }
        if (m_Dragging && !IsDestroyed() && (data.delta.x != 0.0f || data.delta.y != 0.0f))
            Notify(EventTriggerType::Drag, data);
    }
    if (IsDestroyed()) return;
    if (m_Pressed && input.PointerUp())
    {
        m_Pressed = false;
        Notify(EventTriggerType::PointerUp, data);
        if (!IsDestroyed() && inside && !m_Dragging) Notify(EventTriggerType::PointerClick, data);
        if (!IsDestroyed() && m_Dragging)
        {
            m_Dragging = false;
            Notify(EventTriggerType::EndDrag, data);
        }
    }
    m_LastPosition = data.position;
}

void EventTrigger::OnDisable()
{
    m_Inside = false;
    m_Pressed = false;
    m_Dragging = false;
}

} // namespace Platform
