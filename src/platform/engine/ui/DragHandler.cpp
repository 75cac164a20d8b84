/*
 * Finds the nearest drag receiver at or above an object and hands the event to that one alone,
 * without going on to receivers further up.
 */
#include "platform/engine/ui/DragHandler.h"

#include "platform/engine/SceneObject.h"

namespace Platform
{

IDragHandler* ExecuteEvents::GetEventHandler(SceneObject* object)
{
    // Within one object the first fitting component wins; a destroyed or disabled one is passed
    // over and the search goes on, to the parent if need be.
    for (SceneObject* o = object; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (auto* h = dynamic_cast<IDragHandler*>(c.get()); h && !c->IsDestroyed() && c->IsActiveAndEnabled())
                return h;
    return nullptr;
}

bool ExecuteEvents::ExecuteHierarchy(SceneObject* object, EventTriggerType type, const PointerEventData& data)
{
    IDragHandler* h = GetEventHandler(object);
    if (h == nullptr) return false;
    switch (type)
    {
    case EventTriggerType::BeginDrag:
        h->OnBeginDrag(data);
        return true;
    case EventTriggerType::Drag:
        h->OnDrag(data);
        return true;
    case EventTriggerType::EndDrag:
        h->OnEndDrag(data);
        return true;
    case EventTriggerType::Scroll:
        h->OnScroll(data);
        return true;
    default:
        return false;
    }
}

} // namespace Platform
