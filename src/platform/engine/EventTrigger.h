#pragma once
// Pointer notifications of one interface element. Each frame (its per-frame step) it reads
// the primary pointer and hit-tests the element's RectTransform: enter and exit when the
// pointer crosses the rectangle, down and potential drag when it goes down inside, begin
// drag, drag and end drag when it moves while held, up and click (up inside after a down
// inside), scroll with the wheel over it. Drop, selection, move, submit and cancel come from
// no device here; Notify sends any kind.
// Entries configured on the element run first, then the OnNotify hook. Under a canvas group
// that is not interactable or does not block raycasts the element gets no pointer events.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Platform
{
class RectTransform;

enum class EventTriggerType : int32_t
{
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};
inline constexpr int EventTriggerTypeCount = 17;

struct PointerEventData
{
    Vector2 position;      // screen pixels, origin bottom-left
    Vector2 delta;         // since the last frame
    Vector2 pressPosition; // where the pointer went down
    Vector2 scrollDelta;
};

class EventTrigger : public Clonable<EventTrigger>
{
public:
    using Entry = std::function<void(const PointerEventData&)>;
    // Pixels the pointer must travel while held before a drag begins.
    static constexpr float DragThreshold = 10.0f;

    EventTrigger() = default;
    // Copies carry the configured entries; the pointer state starts afresh.
    EventTrigger(const EventTrigger& other) : Clonable(other), m_Entries(other.m_Entries) {}

    void AddEntry(EventTriggerType type, Entry entry) { m_Entries.push_back({type, std::move(entry)}); }
    void ClearEntries() { m_Entries.clear(); }
    // Runs the entries of the kind, then OnNotify.
    void Notify(EventTriggerType type, const PointerEventData& data);
    // Whether the screen point lies inside the element's rectangle.
    bool HitTest(Vector2 screen) const;

protected:
    virtual void OnNotify(EventTriggerType /*type*/, const PointerEventData& /*data*/) {}
    void Update() override;
    void OnDisable() override;

private:
    struct Configured
    {
        EventTriggerType type;
        Entry entry;
    };
    std::vector<Configured> m_Entries;
    bool m_Inside = false;
    bool m_Pressed = false;
    bool m_Dragging = false;
    Vector2 m_LastPosition;
    Vector2 m_PressPosition;
};

} // namespace Platform
