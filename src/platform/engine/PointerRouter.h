#pragma once
// The one place the primary pointer reaches interface elements. Each frame with pointer
// activity (between the Start and Update steps) it finds the single topmost raycast target
// under the pointer, in the order the draw list uses (screen canvases over world objects;
// then canvas sorting order, sorting layer, sorting order, creation order; a target without a
// picture of its own by its place in the hierarchy), and sends the
// frame's notifications to that target's nearest handler of each kind (the target itself or
// the closest ancestor with an EventTrigger that handles it):
//   enter/exit as the hovered handler changes, scroll with the wheel, down and potential drag
//   at a press; begin drag, drag and end drag to the drag handler caught at the press; up to
//   the pressed handler, and click when the pointer comes up over the same click handler
//   without having dragged.
// Raycast targets: sprites under a screen canvas that are raycast targets (a raw image's
// sprite follows the raw image's flag), and every EventTrigger with a rectangle. A target
// under a canvas group that does not block raycasts is passed through; one under a group
// that is not interactable takes the press but tells nobody. Rectangle masks clip targets.
// World input (the town camera, the board) asks PressOverUi() so a press that began on an
// interface element does not also move the world.

#include "platform/engine/EventTrigger.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"

#include <cstdint>
#include <vector>

namespace Platform
{
class Engine;
class SceneObject;

class PointerRouter
{
public:
    explicit PointerRouter(Engine& engine) : m_Engine(engine) {}

    // The frame's routing (the engine calls it once per frame).
    void Route();

    // The topmost raycast target at a screen point (pixels, origin bottom-left); null when none.
    SceneObject* RaycastAt(Vector2 screen) const;
    // Where a tap at the point lands: the nearest click handler above the topmost target,
    // else its nearest down handler, else the target itself (it blocks). Null over nothing.
    SceneObject* TapTargetAt(Vector2 screen) const;
    // Whether an object is an interface element (under a canvas that is not world space).
    static bool IsInterface(const SceneObject& object);

    // The press held now (or released this frame) began on an interface element.
    bool PressOverUi() const;
    // The pointer was over an interface element at the last routed frame.
    bool OverUi() const { return m_OverUi; }

    // The nearest object at or above `from` with an enabled EventTrigger handling the kind;
    // null when none, or when that handler sits under a group that is not interactable.
    static SceneObject* HandlerOf(SceneObject* from, EventTriggerType type);

private:
    void Send(SceneObjectId target, EventTriggerType type, const PointerEventData& data);

    Engine& m_Engine;
    Vector2 m_Last{-1.0f, -1.0f};
    bool m_Routed = false;
    bool m_OverUi = false;
    SceneObjectId m_Hover;
    // The press.
    bool m_Pressed = false;
    bool m_Dragging = false;
    bool m_PressOverUi = false;
    int64_t m_ReleaseFrame = -1;
    Vector2 m_PressPosition;
    SceneObjectId m_Down;
    SceneObjectId m_Click;
    SceneObjectId m_Drag;
    std::vector<EventTrigger*> m_Scratch;
};

} // namespace Platform
