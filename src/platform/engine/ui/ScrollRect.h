#pragma once
// A scroll view: a content rectangle moved inside a viewport rectangle by drags and the
// wheel, along the axes that are switched on. The normalised position reads 0..1 per axis
// (x: 0 left, 1 right; y: 0 bottom, 1 top); a content no larger than the viewport reads 0
// or 1, never NaN. Value-changed listeners run late in the frame in which the content moved,
// whoever moved it (drag, wheel, code or tween), with the normalised position.
//
// Drag hand-off: a press that starts over an active nested scroll view belongs to that
// one; this view ignores it, and the nested view may hand the drag to this one through
// ExecuteEvents or the virtual drag handlers. Movement is clamped to the content's bounds
// and stops with the pointer (no inertia), so headless runs move exactly like a window.
//
// The viewport clips: once the content is set, the viewport (or the scroll view itself when
// it has none) carries a RectMask2D, so rows outside it are neither drawn nor tapped.

#include "platform/engine/EventTrigger.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/engine/ui/DragHandler.h"

#include <functional>
#include <vector>

namespace Platform
{
class RectTransform;

class ScrollRect : public Clonable<ScrollRect, EventTrigger>, public IDragHandler
{
public:
    using Listener = std::function<void(Vector2 normalizedPosition)>;

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other) = default;

    SceneObject* Content() const;
    void SetContent(SceneObjectId content);
    // The viewport; the scroll view's own object when none is set.
    SceneObject* Viewport() const;
    void SetViewport(SceneObjectId viewport);
    RectTransform* ContentRect() const;
    RectTransform* ViewportRect() const;

    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool on) { m_Horizontal = on; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool on) { m_Vertical = on; }
    float ScrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float s) { m_ScrollSensitivity = s; }
    bool IsDragging() const { return m_Dragging; }

    Vector2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    // Moves the content along one axis (0 x, 1 y); values outside 0..1 are clamped.
    void SetNormalizedPosition(float value, int axis);
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    // Nothing keeps moving after a drag here; kept for callers that stop a glide.
    void StopMovement() {}

    void AddListener(Listener listener);
    void RemoveAllListeners() { m_Listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(m_Listeners.size()); }
    // Runs the listeners now if the content moved since they last ran.
    void NotifyIfMoved();

    // The nearest other scroll view above this one; null when none.
    ScrollRect* ParentScrollRect() const;

    // Drag handling; overridable so a derived view can hand events on first.
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

protected:
    void OnNotify(EventTriggerType type, const PointerEventData& data) override;
    // The press (for nested views), the drags and the wheel; clicks stay with the rows.
    uint32_t HandledKinds() const override
    {
        return KindBit(EventTriggerType::PointerDown) | KindBit(EventTriggerType::BeginDrag) |
               KindBit(EventTriggerType::Drag) | KindBit(EventTriggerType::EndDrag) | KindBit(EventTriggerType::Scroll);
    }
    void LateUpdate() override { NotifyIfMoved(); }

private:
    // Content and viewport bounds in the viewport's space (min x, min y, max x, max y).
    bool Bounds(Vector2& viewMin, Vector2& viewMax, Vector2& contentMin, Vector2& contentMax) const;
    float CanvasScale() const;
    void MoveContentBy(Vector2 delta, bool clamp);
    bool PressInsideNestedView(Vector2 screen) const;
    void RecordPosition();
    void MaskViewport();

    // The object this view put a mask on; a copy of the view has put none.
    struct AddedMask
    {
        SceneObjectId object;
        AddedMask() = default;
        AddedMask(const AddedMask&) {}
        AddedMask& operator=(const AddedMask&)
        {
            object = {};
            return *this;
        }
    };

    std::vector<Listener> m_Listeners;
    SceneObjectId m_Content;
    SceneObjectId m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    float m_ScrollSensitivity = 1.0f;
    bool m_Dragging = false;
    bool m_PressIgnored = false; // the current press belongs to a nested scroll view
    Vector2 m_LastPointer;
    Vector3 m_LastContentPosition;
    bool m_HasLastPosition = false;
    AddedMask m_AddedMask;
};

} // namespace Platform
