#include "platform/engine/PointerRouter.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RawImage.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Platform
{
namespace
{
// The draw list's order of one target; the greatest is drawn last, on top.
struct Order
{
    int group = 0; // 0 world, 1 screen canvases
    int canvasOrder = 0;
    int layer = 0;
    int order = 0;
    uint64_t serial = 0;
    auto Sorting() const { return std::tie(group, canvasOrder, layer, order); }
    auto All() const { return std::tie(group, canvasOrder, layer, order, serial); }
};

// Whether a comes after b in the hierarchy, depth first (a child after its parent); objects
// of different roots by creation order.
bool FollowsInHierarchy(const SceneObject& a, uint64_t aSerial, const SceneObject& b, uint64_t bSerial)
{
    auto path = [](const SceneObject& o, const SceneObject*& root)
    {
        std::vector<size_t> at;
        for (root = &o; root->Parent() != nullptr; root = root->Parent())
        {
            const auto& siblings = root->Parent()->Children();
            at.push_back(size_t(std::find(siblings.begin(), siblings.end(), root) - siblings.begin()));
        }
        std::reverse(at.begin(), at.end());
        return at;
    };
    const SceneObject *aRoot = nullptr, *bRoot = nullptr;
    const std::vector<size_t> aPath = path(a, aRoot), bPath = path(b, bRoot);
    return aRoot == bRoot ? bPath < aPath : bSerial < aSerial;
}

const Canvas* ScreenCanvas(const SceneObject& object)
{
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    return canvas != nullptr && canvas->RenderMode() != CanvasRenderMode::WorldSpace ? canvas : nullptr;
}

bool Live(const Component* c)
{
    return c != nullptr && !c->IsDestroyed() && c->IsActiveAndEnabled();
}
} // namespace

bool PointerRouter::IsInterface(const SceneObject& object)
{
    return ScreenCanvas(object) != nullptr;
}

SceneObject* PointerRouter::RaycastAt(Vector2 screen) const
{
    // Pictures rank as the draw list draws them. A target without a picture of its own (a scroll
    // view, a tap area added in code) is drawn nowhere: it ranks by its place in the hierarchy,
    // over its parents and earlier branches, under its children and later branches, whenever it
    // was made.
    SceneObject* picture = nullptr;
    SceneObject* bare = nullptr;
    Order pictureTop, bareTop;
    auto consider = [&](SceneObject* object, const Renderer* renderer, const Component& by)
    {
        if (object == nullptr || !object->ActiveInHierarchy()) return;
        const Canvas* canvas = ScreenCanvas(*object);
        Order key;
        key.group = canvas != nullptr ? 1 : 0;
        key.canvasOrder = canvas != nullptr ? canvas->SortingOrder() : 0;
        key.layer = renderer != nullptr ? renderer->SortingLayerId() : 0;
        key.order = renderer != nullptr ? renderer->SortingOrder() : 0;
        key.serial = by.m_Serial;
        SceneObject*& best = renderer != nullptr ? picture : bare;
        Order& top = renderer != nullptr ? pictureTop : bareTop;
        if (best != nullptr && key.Sorting() < top.Sorting()) return;
        if (renderer != nullptr && best != nullptr && key.All() < top.All()) return;
        // Pointer-transparent branches are skipped before the geometry.
        if (CanvasGroup::LiveCount() > 0 && !CanvasGroup::BlocksRaycastsAt(*object)) return;
        if (!EventTrigger::HitTestObject(m_Engine, *object, screen)) return;
        if (renderer == nullptr && best != nullptr && key.Sorting() == top.Sorting() &&
            !FollowsInHierarchy(*object, key.serial, *best, top.serial))
            return;
        best = object;
        top = key;
    };
    for (Renderer* r : m_Engine.m_Renderers)
    {
        auto* sprite = dynamic_cast<SpriteRenderer*>(r);
        if (!Live(sprite) || sprite->Sprite().empty() || !sprite->RaycastTarget()) continue;
        // An invisible picture is no part of what the player sees; a trigger on it still
        // takes its taps (a mask, a loading blocker), below.
        if (sprite->GetColor().a <= 0.01f) continue;
        SceneObject* o = sprite->Object();
        if (ScreenCanvas(*o) == nullptr || o->GetComponent<RectTransform>() == nullptr) continue;
        if (const RawImage* raw = o->GetComponent<RawImage>(); raw != nullptr && !raw->RaycastTarget()) continue;
        consider(o, sprite, *sprite);
    }
    for (EventTrigger* t : m_Engine.m_Triggers)
    {
        if (!Live(t) || t->Object()->GetComponent<RectTransform>() == nullptr) continue;
        // A trigger on a drawn picture sorts as the picture does (a mask's trigger sits on its
        // image, which is drawn behind the panel's content).
        if (const auto* drawn = t->Object()->GetComponent<SpriteRenderer>(); Live(drawn))
            consider(t->Object(), drawn, *drawn);
        else
            consider(t->Object(), nullptr, *t);
    }
    if (bare == nullptr || picture == nullptr) return bare != nullptr ? bare : picture;
    if (bareTop.Sorting() != pictureTop.Sorting()) return bareTop.Sorting() < pictureTop.Sorting() ? picture : bare;
    return FollowsInHierarchy(*bare, bareTop.serial, *picture, pictureTop.serial) ? bare : picture;
}

SceneObject* PointerRouter::HandlerOf(SceneObject* from, EventTriggerType type)
{
    for (SceneObject* o = from; o != nullptr; o = o->Parent())
    {
        bool handles = false;
        for (const auto& c : o->Components())
        {
            const auto* t = dynamic_cast<const EventTrigger*>(c.get());
            if (Live(t) && t->Handles(type))
            {
                handles = true;
                break;
            }
        }
        if (!handles) continue;
        if (CanvasGroup::LiveCount() > 0 && !CanvasGroup::InteractableAt(*o)) return nullptr;
        return o;
    }
    return nullptr;
}

SceneObject* PointerRouter::TapTargetAt(Vector2 screen) const
{
    SceneObject* hit = RaycastAt(screen);
    if (hit == nullptr) return nullptr;
    if (SceneObject* click = HandlerOf(hit, EventTriggerType::PointerClick)) return click;
    if (SceneObject* down = HandlerOf(hit, EventTriggerType::PointerDown)) return down;
    return hit;
}

bool PointerRouter::PressOverUi() const
{
    return m_PressOverUi && (m_Pressed || m_ReleaseFrame == m_Engine.Clock().FrameCount());
}

void PointerRouter::Send(SceneObjectId target, EventTriggerType type, const PointerEventData& data)
{
    SceneObject* o = m_Engine.Resolve(target);
    if (o == nullptr || o->IsDestroyRequested() || !o->ActiveInHierarchy()) return;
    // A copy: a handler may add components or destroy the object.
    m_Scratch.clear();
    for (const auto& c : o->Components())
        if (auto* t = dynamic_cast<EventTrigger*>(c.get()); Live(t) && t->Handles(type)) m_Scratch.push_back(t);
    const std::vector<EventTrigger*> triggers = m_Scratch;
    for (EventTrigger* t : triggers)
        if (!t->IsDestroyed()) t->Notify(type, data);
}

void PointerRouter::Route()
{
    const Input& input = m_Engine.GetInput();
    const Vector2 position = input.PointerPosition();
    const Vector2 wheel = input.MouseScrollDelta();
    const bool down = input.PointerDown(), up = input.PointerUp(), held = input.PointerHeld();
    const bool scrolled = wheel.x != 0.0f || wheel.y != 0.0f;
    const bool moved = !m_Routed || position.x != m_Last.x || position.y != m_Last.y;
    // A still pointer changes nothing: idle frames cost nothing.
    if (!down && !up && !moved && !scrolled) return;
    m_Routed = true;

    PointerEventData data;
    data.position = position;
    data.delta = {position.x - m_Last.x, position.y - m_Last.y};
    data.pressPosition = m_PressPosition;
    data.scrollDelta = wheel;
    m_Last = position;

    SceneObject* hit = RaycastAt(position);
    m_OverUi = hit != nullptr && IsInterface(*hit);
    auto idOf = [](SceneObject* o) { return o != nullptr ? o->Id() : SceneObjectId{}; };

    const SceneObjectId hover = idOf(HandlerOf(hit, EventTriggerType::PointerEnter));
    if (!(hover == m_Hover))
    {
        const SceneObjectId old = m_Hover;
        m_Hover = hover;
        if (!old.IsNone()) Send(old, EventTriggerType::PointerExit, data);
        if (!hover.IsNone()) Send(hover, EventTriggerType::PointerEnter, data);
    }
    if (scrolled)
        if (SceneObject* s = HandlerOf(hit, EventTriggerType::Scroll)) Send(s->Id(), EventTriggerType::Scroll, data);

    if (down)
    {
        // A press that began while another was held (a lost up) starts afresh.
        m_Pressed = true;
        m_Dragging = false;
        m_PressPosition = position;
        data.pressPosition = position;
        m_PressOverUi = m_OverUi;
        m_Down = idOf(HandlerOf(hit, EventTriggerType::PointerDown));
        m_Click = idOf(HandlerOf(hit, EventTriggerType::PointerClick));
        m_Drag = idOf(HandlerOf(hit, EventTriggerType::BeginDrag));
        if (!m_Down.IsNone()) Send(m_Down, EventTriggerType::PointerDown, data);
        if (SceneObject* potential = HandlerOf(hit, EventTriggerType::InitializePotentialDrag))
            Send(potential->Id(), EventTriggerType::InitializePotentialDrag, data);
    }
    else if (m_Pressed && held)
    {
        const float dx = position.x - m_PressPosition.x, dy = position.y - m_PressPosition.y;
        if (!m_Dragging && std::sqrt(dx * dx + dy * dy) >= EventTrigger::DragThreshold)
        {
            m_Dragging = true;
            if (!m_Drag.IsNone()) Send(m_Drag, EventTriggerType::BeginDrag, data);
        }
        if (m_Dragging && !m_Drag.IsNone() && (data.delta.x != 0.0f || data.delta.y != 0.0f))
            Send(m_Drag, EventTriggerType::Drag, data);
    }
    if (m_Pressed && up)
    {
        m_Pressed = false;
        m_ReleaseFrame = m_Engine.Clock().FrameCount();
        if (!m_Down.IsNone()) Send(m_Down, EventTriggerType::PointerUp, data);
        if (!m_Click.IsNone() && !(m_Click == m_Down)) Send(m_Click, EventTriggerType::PointerUp, data);
        // A click: the up comes over the click handler of the press.
        if (!m_Dragging && !m_Click.IsNone() && idOf(HandlerOf(hit, EventTriggerType::PointerClick)) == m_Click)
            Send(m_Click, EventTriggerType::PointerClick, data);
        if (m_Dragging && !m_Drag.IsNone()) Send(m_Drag, EventTriggerType::EndDrag, data);
        m_Dragging = false;
        m_Down = m_Click = m_Drag = {};
    }
}

} // namespace Platform
