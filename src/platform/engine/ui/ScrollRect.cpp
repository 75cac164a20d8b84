/*
 * Drags, the wheel and normalised position writes all end in MoveContentBy, which shifts the
 * content's anchored position. Bounds measures both rectangles afresh in viewport space for each
 * calculation, so no cached layout can go stale. Moving does not run listeners: NotifyIfMoved
 * compares the content's local position with the last recorded one, so several moves between two
 * checks give one call. Pointer events enter through OnNotify, which drops those belonging to a
 * nested view before the drag and wheel handlers see them.
 */
#include "platform/engine/ui/ScrollRect.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectMask2D.h"

#include <algorithm>
#include <cmath>

namespace Platform
{

SceneObject* ScrollRect::Content() const
{
    return Object() ? GetEngine().Resolve(m_Content) : nullptr;
}

SceneObject* ScrollRect::Viewport() const
{
    if (!Object()) return nullptr;
    SceneObject* v = GetEngine().Resolve(m_Viewport);
    return v ? v : Object();
}

RectTransform* ScrollRect::ContentRect() const
{
    SceneObject* c = Content();
    return c ? c->GetComponent<RectTransform>() : nullptr;
}

RectTransform* ScrollRect::ViewportRect() const
{
    SceneObject* v = Viewport();
    return v ? v->GetComponent<RectTransform>() : nullptr;
}

// Takes the content's corners through world space into the viewport's, so a scaled or rotated
// content is measured by its enclosing upright box. The outputs are meaningful only when this
// returns true.
bool ScrollRect::Bounds(Vector2& viewMin, Vector2& viewMax, Vector2& contentMin, Vector2& contentMax) const
{
    const RectTransform* view = ViewportRect();
    const RectTransform* content = ContentRect();
    if (view == nullptr || content == nullptr) return false;
    const Rect v = view->GetRect();
    viewMin = {v.x, v.y};
    viewMax = {v.x + v.width, v.y + v.height};
    const auto corners = content->WorldCorners();
    // Inverted extremes, so that the first corner replaces both.
    contentMin = {1e30f, 1e30f};
    contentMax = {-1e30f, -1e30f};
    for (const Vector3& w : corners)
    {
        const Vector3 p = view->Object()->InverseTransformPoint(w);
        contentMin = {std::min(contentMin.x, p.x), std::min(contentMin.y, p.y)};
        contentMax = {std::max(contentMax.x, p.x), std::max(contentMax.y, p.y)};
    }
    return true;
}

Vector2 ScrollRect::NormalizedPosition() const
{
    Vector2 vMin, vMax, cMin, cMax;
    if (!Bounds(vMin, vMax, cMin, cMax)) return {0.0f, 0.0f};
    float result[2];
    const float viewLo[2] = {vMin.x, vMin.y}, viewHi[2] = {vMax.x, vMax.y};
    const float lo[2] = {cMin.x, cMin.y}, hi[2] = {cMax.x, cMax.y};
    for (int a = 0; a < 2; ++a)
    {
        // The length that cannot be shown at once. With the viewport at 0..100 and the content at
        // -50..250, hidden is 200 and the position is (0 + 50) / 200 = 0.25.
        const float hidden = (hi[a] - lo[a]) - (viewHi[a] - viewLo[a]);
        // Nothing hidden: a fixed end instead of 0/0.
        if (hidden <= 0.0001f)
            result[a] = viewLo[a] > lo[a] + 0.0001f ? 1.0f : 0.0f;
        else
            result[a] = (viewLo[a] - lo[a]) / hidden;
    }
    return {result[0], result[1]};
}

// The inverse of NormalizedPosition: finds where the content's low edge must lie and moves it
// there. With the viewport at 0..100, the content at 0..300 and a value of 0.25, hidden is 200,
// wantLo is -50 and the content moves by -50. NaN is refused first because the clamp would not
// stop it from reaching the anchored position.
void ScrollRect::SetNormalizedPosition(float value, int axis)
{
    Vector2 vMin, vMax, cMin, cMax;
    if (!Bounds(vMin, vMax, cMin, cMax) || std::isnan(value)) return;
    value = std::clamp(value, 0.0f, 1.0f);
    const float viewLo = axis == 0 ? vMin.x : vMin.y, viewHi = axis == 0 ? vMax.x : vMax.y;
    const float lo = axis == 0 ? cMin.x : cMin.y, hi = axis == 0 ? cMax.x : cMax.y;
    const float hidden = (hi - lo) - (viewHi - viewLo);
    const float wantLo = viewLo - value * std::max(0.0f, hidden);
    const float delta = wantLo - lo;
    if (std::fabs(delta) < 1e-6f) return;
    // No clamp needed: for a content larger than the viewport, a value within 0..1 already keeps
    // wantLo between viewLo - hidden and viewLo.
    MoveContentBy(axis == 0 ? Vector2{delta, 0.0f} : Vector2{0.0f, delta}, false);
}

void ScrollRect::MoveContentBy(Vector2 delta, bool clamp)
{
    RectTransform* content = ContentRect();
    if (content == nullptr) return;
    if (clamp)
    {
        Vector2 vMin, vMax, cMin, cMax;
        if (!Bounds(vMin, vMax, cMin, cMax)) return;
        const float viewLo[2] = {vMin.x, vMin.y}, viewHi[2] = {vMax.x, vMax.y};
        const float lo[2] = {cMin.x, cMin.y}, hi[2] = {cMax.x, cMax.y};
        float d[2] = {delta.x, delta.y};
        for (int a = 0; a < 2; ++a)
        {
            // The low edge may range from viewHi - size to viewLo. With the viewport at 0..100 and
            // a content of 300 that is -200..0, so a content at -150 dragged by -80 moves only by
            // -50.
            const float size = hi[a] - lo[a], view = viewHi[a] - viewLo[a];
            // A short content stays at its start edge (left, or top).
            float minLo = viewHi[a] - size, maxLo = viewLo[a];
            // For a short content the two limits would be the wrong way round, which std::clamp
            // does not allow; making them equal pins the content whatever the delta.
            if (size < view) minLo = maxLo = a == 0 ? viewLo[a] : viewHi[a] - size;
            // Runs for a zero delta too, so content lying outside its limits is pulled back even
            // on an axis that is switched off.
            d[a] = std::clamp(lo[a] + d[a], minLo, maxLo) - lo[a];
        }
        delta = {d[0], d[1]};
    }
    // The content's parent is the viewport (or shares its scale): view units are its units.
    const Vector2 p = content->AnchoredPosition();
    content->SetAnchoredPosition({p.x + delta.x, p.y + delta.y});
}

// Screen pixels per canvas unit, used as a divisor for drags, hence the fallback to 1 for a
// missing canvas or a scale that is not positive.
float ScrollRect::CanvasScale() const
{
    const Canvas* canvas = Object() ? Object()->GetComponentInParent<Canvas>() : nullptr;
    const float s = canvas ? canvas->ScaleFactor() : 1.0f;
    return s > 0.0f ? s : 1.0f;
}

void ScrollRect::SetContent(SceneObjectId content)
{
    // The new content's place becomes the baseline, so exchanging contents is not reported as a
    // move.
    m_Content = content;
    RecordPosition();
    MaskViewport();
}

void ScrollRect::SetViewport(SceneObjectId viewport)
{
    m_Viewport = viewport;
    if (Content() != nullptr) MaskViewport();
}

// One mask, on the current viewport: a mask this view put on a former one (often the view
// itself, before its viewport was named) goes, and a mask already there is kept as it is.
void ScrollRect::MaskViewport()
{
    SceneObject* view = Viewport();
    // Also keeps repeated calls from removing and adding the same mask.
    if (view == nullptr || view->Id() == m_AddedMask.object) return;
    if (SceneObject* former = GetEngine().Resolve(m_AddedMask.object))
        if (RectMask2D* mask = former->GetComponent<RectMask2D>()) former->RemoveComponent(mask);
    // Forgotten before the check below, so a mask found on the new viewport never counts as this
    // view's own and is not removed later.
    m_AddedMask.object = {};
    if (view->GetComponent<RectMask2D>() != nullptr) return;
    view->AddComponent<RectMask2D>();
    m_AddedMask.object = view->Id();
}

void ScrollRect::AddListener(Listener listener)
{
    m_Listeners.push_back(std::move(listener));
    if (!m_HasLastPosition) RecordPosition();
}

// Moves are counted from here on.
void ScrollRect::RecordPosition()
{
    SceneObject* content = Content();
    m_HasLastPosition = content != nullptr;
    if (content) m_LastContentPosition = content->LocalPosition();
}

void ScrollRect::NotifyIfMoved()
{
    SceneObject* content = Content();
    if (content == nullptr) return;
    const Vector3 p = content->LocalPosition();
    if (!m_HasLastPosition)
    {
        m_HasLastPosition = true;
        m_LastContentPosition = p;
        return;
    }
    if (p == m_LastContentPosition) return;
    // Stored before the listeners run: a nested call does not report the same move again, and a
    // move made by a listener is reported by the next check.
    m_LastContentPosition = p;
    const Vector2 n = NormalizedPosition();
    // A copy, so listeners may add or clear listeners while the loop runs.
    const std::vector<Listener> listeners = m_Listeners;
    for (const Listener& l : listeners)
        if (l) l(n);
}

ScrollRect* ScrollRect::ParentScrollRect() const
{
    for (SceneObject* o = Object() ? Object()->Parent() : nullptr; o; o = o->Parent())
        if (ScrollRect* s = o->GetComponent<ScrollRect>(); s && s->IsActiveAndEnabled()) return s;
    return nullptr;
}

// Inactive nested views claim nothing, and this view is excluded, since counting itself would make
// it ignore its own presses.
bool ScrollRect::PressInsideNestedView(Vector2 screen) const
{
    std::vector<ScrollRect*> nested;
    Object()->GetComponentsInChildren(nested);
    for (ScrollRect* s : nested)
        if (s != this && s->IsActiveAndEnabled() && s->HitTest(screen)) return true;
    return false;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data)
{
    m_Dragging = true;
    // From the press: the travel before the drag threshold counts too.
    m_LastPointer = data.pressPosition;
}

void ScrollRect::OnDrag(const PointerEventData& data)
{
    // A drag handed over without a begin starts here, so the whole travel since the press is
    // applied in this first step.
    if (!m_Dragging) OnBeginDrag(data);
    const float scale = CanvasScale();
    Vector2 delta{(data.position.x - m_LastPointer.x) / scale, (data.position.y - m_LastPointer.y) / scale};
    // Remembered even when the clamp swallows the travel, so the content follows at once when the
    // pointer turns back from an end.
    m_LastPointer = data.position;
    if (!m_Horizontal) delta.x = 0.0f;
    if (!m_Vertical) delta.y = 0.0f;
    MoveContentBy(delta, true);
}

void ScrollRect::OnEndDrag(const PointerEventData&)
{
    m_Dragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& data)
{
    // A positive wheel step lowers the content, which shows more of its top; with a sensitivity of
    // 20, a step of 1 moves it by -20. The canvas scale plays no part here.
    Vector2 delta{0.0f, -data.scrollDelta.y * m_ScrollSensitivity};
    // A view that only scrolls sideways takes the wheel sideways.
    if (!m_Vertical && m_Horizontal) delta = {data.scrollDelta.y * m_ScrollSensitivity, 0.0f};
    if (!m_Horizontal) delta.x = 0.0f;
    if (!m_Vertical) delta.y = 0.0f;
    MoveContentBy(delta, true);
}

// EndDrag passes even a blocking group, so a drag interrupted by one still resets m_Dragging and
// m_PressIgnored.
void ScrollRect::OnNotify(EventTriggerType type, const PointerEventData& data)
{
    // A canvas group that blocks raycasts keeps the pointer from this view.
    if (Object() && !CanvasGroup::AcceptsPointer(*Object()) && type != EventTriggerType::EndDrag) return;
    switch (type)
    {
    case EventTriggerType::PointerDown:
        // Decided once per press and kept for the whole drag, so the owner does not change when
        // the pointer leaves the nested view.
        m_PressIgnored = PressInsideNestedView(data.position);
        break;
    case EventTriggerType::BeginDrag:
        if (!m_PressIgnored) OnBeginDrag(data);
        break;
    case EventTriggerType::Drag:
        if (!m_PressIgnored) OnDrag(data);
        break;
    case EventTriggerType::EndDrag:
        if (!m_PressIgnored) OnEndDrag(data);
        m_PressIgnored = false;
        break;
    case EventTriggerType::Scroll:
        // The wheel has no press to go by, so the nested views are tested at each event.
        if (!PressInsideNestedView(data.position)) OnScroll(data);
        break;
    default:
        break;
    }
}

} // namespace Platform
