#pragma once
// Drag and wheel receivers. An element that takes drags implements IDragHandler; an element
// that wants to pass a drag on finds the nearest receiver at or above an object with
// ExecuteEvents and hands the same event data to it (nested scroll views do this).

#include "platform/engine/EventTrigger.h"

namespace Platform
{
class SceneObject;

class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
    virtual void OnScroll(const PointerEventData& /*data*/) {}
};

namespace ExecuteEvents
{
// The nearest enabled receiver on the object or above it; null when none.
IDragHandler* GetEventHandler(SceneObject* object);
// Sends BeginDrag, Drag, EndDrag or Scroll to that receiver; false when there is none (or
// the kind is not a drag kind).
bool ExecuteHierarchy(SceneObject* object, EventTriggerType type, const PointerEventData& data);
} // namespace ExecuteEvents

} // namespace Platform
