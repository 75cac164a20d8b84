/*
 * Carries the steps the recycling lists share: finding the scroll view and its content, preparing
 * templates, sizing and moving the content, and keeping the arrows current. Set-up runs
 * FindContent, then the template steps, then SetUpContent, which hooks the scroll view and sets
 * m_isInited. From then on a scroll event enters through ScrollRectListener, which hands over to
 * UpdateCheck. The content, the arrows and pooled objects are held by id and resolved at each use,
 * so one that is gone shows up as null. Tokens from m_Lifetime let a callback notice that
 * ResetState has run since it was handed out.
 */
#include "ui/list/UILoopScrollViewBase.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Orvik
{
using Platform::RectTransform;
using Platform::SceneObject;
using Platform::Vector2;
using Platform::Vector3;
namespace Geometry = LoopScrollGeometry;

// m_Content, m_ScrollRect and m_Lifetime are left at their defaults, so a copy has to go through
// Init itself, and resetting one list does not expire callbacks of the other.
UILoopScrollViewBase::UILoopScrollViewBase(const UILoopScrollViewBase& other)
    : Component(other), m_PointingFirstArrow(other.m_PointingFirstArrow), m_PointingEndArrow(other.m_PointingEndArrow),
      m_Direction(other.m_Direction), m_IsShowArrow(other.m_IsShowArrow), m_Spacing(other.m_Spacing),
      m_IsClearList(other.m_IsClearList)
{
}

bool UILoopScrollViewBase::FindContent(const char* listName)
{
    m_ScrollRect = Object()->GetComponent<Platform::ScrollRect>();
    if (m_ScrollRect == nullptr || m_ScrollRect->Content() == nullptr)
    {
        Platform::Log::Error("{} on {}: no scroll view with a content; the list stays empty", listName,
                             Object()->Name());
        return false;
    }
    m_Content = m_ScrollRect->Content()->Id();
    // Rows lent just past the edges stay hidden, and untouchable: the scroll view masks its viewport.
    return true;
}

namespace
{
// A rect places its children from its pivot and size once, when they are set; after the
// template's pivot or anchors change, its parts are placed again, parents first, as a fresh
// copy's are when it wakes. Without this the template (itself one of the cells) draws its
// parts shifted against every copy.
void PlaceParts(SceneObject& cell)
{
    // Depth first with an explicit stack; pushing in reverse makes the first child come off first.
    // With children A and B, and A1 under A, the order is A, A1, B. The cell's own rect is not
    // applied here, just the parts below it.
    std::vector<SceneObject*> stack(cell.Children().rbegin(), cell.Children().rend());
    while (!stack.empty())
    {
        SceneObject* part = stack.back();
        stack.pop_back();
        if (auto* rect = part->GetComponent<RectTransform>()) rect->Apply();
        for (auto it = part->Children().rbegin(); it != part->Children().rend(); ++it)
            stack.push_back(*it);
    }
}
} // namespace

void UILoopScrollViewBase::AdoptTemplate(SceneObject& cell, SceneObject& content)
{
    cell.SetParent(&content, false);
    if (auto* rect = cell.GetComponent<RectTransform>())
    {
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        PlaceParts(cell);
    }
}

// The size is read last, after pivot and anchors have settled. On false, size is left untouched,
// so a caller must not use it.
bool UILoopScrollViewBase::PrepareTemplate(SceneObject& cell, Vector2& size) const
{
    auto* rect = cell.GetComponent<RectTransform>();
    if (rect == nullptr) return false;
    rect->SetPivot({0, 1});
    CheckAnchor(*rect);
    rect->SetAnchoredPosition({0, 0});
    PlaceParts(cell);
    size = rect->Size();
    return true;
}

void UILoopScrollViewBase::SetUpContent(SceneObject& content, bool dropOldListeners)
{
    UpdateSize();
    if (auto* contentRect = content.GetComponent<RectTransform>())
    {
        contentRect->SetPivot({0, 1});
        CheckAnchor(*contentRect);
        m_ContentWidth = contentRect->Size().x;
        m_ContentHeight = contentRect->Size().y;
    }
    m_ScrollRect->SetHorizontal(m_Direction == e_Direction::Horizontal);
    m_ScrollRect->SetVertical(m_Direction == e_Direction::Vertical);
    if (dropOldListeners) m_ScrollRect->RemoveAllListeners();
    // The listener holds a token beside this, so a call that still comes in after ResetState does
    // nothing.
    m_ScrollRect->AddListener(
        [this, alive = m_Lifetime.Token()](Vector2 p)
        {
            if (!alive.expired()) ScrollRectListener(p);
        });
    // Arrows are looked up once here: if neither resolves at set-up, the drag listener is not
    // added. The direct call gives the arrows their first state before any scrolling.
    if (GetEngine().Resolve(m_PointingFirstArrow) || GetEngine().Resolve(m_PointingEndArrow))
    {
        m_ScrollRect->AddListener(
            [this, alive = m_Lifetime.Token()](Vector2 p)
            {
                if (!alive.expired()) OnDragListener(p);
            });
        OnDragListener(m_ScrollRect->NormalizedPosition());
    }
    // Two flags differ by one letter: m_isInited means set-up is done, while m_IsInited is set in
    // FinishShowList, once a list has been shown. It is set last because showing a list before
    // this point is put off.
    m_isInited = true;
}

void UILoopScrollViewBase::ResizeContent(RectTransform& contentRect, float length, int count)
{
    Vector2 delta = contentRect.SizeDelta();
    if (m_Direction == e_Direction::Vertical)
    {
        m_ContentHeight = length;
        delta.y = m_ContentHeight;
        contentRect.SetSizeDelta(delta);
        return;
    }
    m_ContentWidth = length;
    delta.x = m_ContentWidth;
    contentRect.SetSizeDelta(delta);
    // m_MaxCount still holds the previous count here, so this must run before FinishShowList.
    // Going from 10 to 12 items moves x back to 0; showing 10 again keeps the position. The first
    // show differs from -1 and so starts at 0 too.
    if (count != m_MaxCount) contentRect.SetAnchoredPosition({0, contentRect.AnchoredPosition().y});
}

RectTransform* UILoopScrollViewBase::ContentRect() const
{
    SceneObject* content = GetEngine().Resolve(m_Content);
    return content ? content->GetComponent<RectTransform>() : nullptr;
}

Vector2 UILoopScrollViewBase::ContentPosition() const
{
    SceneObject* content = Object() ? GetEngine().Resolve(m_Content) : nullptr;
    const RectTransform* rect = content ? content->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->AnchoredPosition() : Vector2{};
}

// Measured from the rect of the object this component sits on; a zero size comes back when there
// is none.
Vector2 UILoopScrollViewBase::ViewSize() const
{
    const RectTransform* rect = Object() ? Object()->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->Size() : Vector2{};
}

// The object is named after its 0-based index, while the fill callbacks get the 1-based one.
void UILoopScrollViewBase::Place(SceneObject& cell, Vector3 pos, int index)
{
    if (auto* rect = cell.GetComponent<RectTransform>())
        rect->SetAnchoredPosition({pos.x, pos.y});
    else
        cell.SetLocalPosition(pos);
    cell.SetName(std::to_string(index));
    cell.SetActive(true);
}

void UILoopScrollViewBase::SetTouchReception(bool on)
{
    m_TouchReception = on;
    if (Object()) Object()->GetOrAddComponent<Platform::CanvasGroup>()->SetBlocksRaycasts(on);
}

// Axis 0 moves x, any other value moves y. The content must have a RectTransform, since the steps
// use it unchecked.
void UILoopScrollViewBase::TweenContent(int axis, float end, float duration, Platform::Ease ease, float delay,
                                        std::function<void()> done)
{
    const Platform::SceneObjectId id = m_Content;
    Platform::Engine& engine = GetEngine();
    engine.Tweens()
        .To(
            [&engine, id, axis]
            {
                // The steps keep the id, not a pointer, and resolve it each time: if the content
                // is destroyed during the move, reading gives zero and writing does nothing.
                SceneObject* c = engine.Resolve(id);
                const Vector2 p = c ? c->GetComponent<RectTransform>()->AnchoredPosition() : Vector2{};
                return axis == 0 ? p.x : p.y;
            },
            [&engine, id, axis](float v)
            {
                SceneObject* c = engine.Resolve(id);
                if (c == nullptr) return;
                auto* r = c->GetComponent<RectTransform>();
                // The other axis is read afresh at each step, so a change made to it meanwhile is
                // kept.
                const Vector2 p = r->AnchoredPosition();
                r->SetAnchoredPosition(axis == 0 ? Vector2{v, p.y} : Vector2{p.x, v});
            },
            end, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetTarget(id)
        .OnComplete(std::move(done));
}

void UILoopScrollViewBase::ScrollRectListener(Vector2 normalizedPosition)
{
    if (_moveAction) _moveAction(normalizedPosition);
    UpdateCheck();
}

float UILoopScrollViewBase::GetCurrentHeight() const
{
    return ContentPosition().y;
}

void UILoopScrollViewBase::OnDragListener(Vector2)
{
    UpdateArrows();
}

void UILoopScrollViewBase::UpdateArrows()
{
    SceneObject* first = GetEngine().Resolve(m_PointingFirstArrow);
    SceneObject* end = GetEngine().Resolve(m_PointingEndArrow);
    if ((first == nullptr && end == nullptr) || m_ScrollRect == nullptr) return;
    const RectTransform* contentRect = ContentRect();
    if (contentRect == nullptr) return;
    const bool vertical = m_Direction == e_Direction::Vertical;
    const Vector2 view = ViewSize();
    // The length by which the content outgrows the view along the direction: content 1000 in a
    // view of 400 gives 600.
    const float excess = vertical ? contentRect->Size().y - view.y : contentRect->Size().x - view.x;
    const Vector2 n = m_ScrollRect->NormalizedPosition();
    bool showFirst = false, showEnd = false;
    Geometry::ArrowStates(vertical ? n.y : n.x, excess, showFirst, showEnd);
    if (first) first->SetActive(showFirst);
    if (end) end->SetActive(showEnd);
}

void UILoopScrollViewBase::FinishShowList(int count)
{
    // The count is stored at the end because the steps of a show compare the new count with the
    // old one. The flag lets UpdateCheck start working, and the callback comes last, when count
    // and arrows are up to date.
    m_MaxCount = count;
    m_IsInited = true;
    UpdateArrows();
    if (_showListFinishCallBack) _showListFinishCallBack();
}

// Ids whose object has been destroyed are dropped on the way. With A, B, C on the stack and C
// destroyed, C is discarded, B is returned and A stays.
SceneObject* UILoopScrollViewBase::PopPooled(std::vector<Platform::SceneObjectId>& stack) const
{
    SceneObject* cell = nullptr;
    while (!stack.empty() && cell == nullptr)
    {
        cell = GetEngine().Resolve(stack.back());
        stack.pop_back();
    }
    return cell;
}

SceneObject* UILoopScrollViewBase::Lent(SceneObject& cell, SceneObject& content)
{
    if (cell.Parent() != &content) cell.SetParent(&content, false);
    cell.SetLocalScale(Vector3::One());
    cell.SetActive(true);
    return &cell;
}

// m_IsClearList is a setting but is cleared here as well, so a caller who wants it must set it
// again after a reset.
void UILoopScrollViewBase::ResetState()
{
    m_MaxCount = -1;
    m_IsClearList = m_IsInited = m_isInited = false;
    if (m_ScrollRect) m_ScrollRect->RemoveAllListeners();
    // Callbacks still out (a template load) belong to the old set-up.
    m_Lifetime.Reset();
}

void UILoopScrollViewBase::UpdateSize()
{
    const Vector2 view = ViewSize();
    m_PlaneWidth = view.x;
    m_PlaneHeight = view.y;
}

} // namespace Orvik
