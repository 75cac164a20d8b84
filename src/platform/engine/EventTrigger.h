#pragma once
// Pointer notifications of one interface element. The engine's PointerRouter finds the one
// element under the pointer each frame and sends the notifications to it (or to its nearest
// ancestor that handles the kind): enter and exit, down and potential drag, begin drag, drag
// and end drag while held, up and click, scroll with the wheel. Drop, selection, move,
// submit and cancel come from no device here; Notify sends any kind.
// Entries configured on the element run first, then the OnNotify hook. An element handles
// the kinds it has entries for and the kinds its class takes (HandledKinds; every kind
// unless a class says less, as a bare trigger takes them all).

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Platform
{
class Engine;
class RectTransform;
class SceneObject;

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
// One kind as a flag of a kind set.
constexpr uint32_t EventKindBit(EventTriggerType type)
{
    return 1u << static_cast<int>(type);
}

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
    // Whether the screen point lies inside the element's rectangle (within its masks).
    bool HitTest(Vector2 screen) const;
    static bool HitTestObject(Engine& engine, const SceneObject& object, Vector2 screen);
    // Whether the element takes a kind: an entry of that kind, or its class takes it.
    bool Handles(EventTriggerType type) const
    {
        return HasEntry(type) || (HandledKinds() >> static_cast<int>(type) & 1u) != 0;
    }
    bool HasEntry(EventTriggerType type) const;

    static constexpr uint32_t KindBit(EventTriggerType type) { return EventKindBit(type); }
    static constexpr uint32_t AllKinds = (1u << EventTriggerTypeCount) - 1u;
    // The press and click kinds a button-like element takes.
    static constexpr uint32_t PressKinds =
        EventKindBit(EventTriggerType::PointerEnter) | EventKindBit(EventTriggerType::PointerExit) |
        EventKindBit(EventTriggerType::PointerDown) | EventKindBit(EventTriggerType::PointerUp) |
        EventKindBit(EventTriggerType::PointerClick);

protected:
    virtual void OnNotify(EventTriggerType /*type*/, const PointerEventData& /*data*/) {}
    // The kinds OnNotify takes, as KindBit flags.
    virtual uint32_t HandledKinds() const { return AllKinds; }

private:
    struct Configured
    {
        EventTriggerType type;
        Entry entry;
    };
    std::vector<Configured> m_Entries;
};

} // namespace Platform
