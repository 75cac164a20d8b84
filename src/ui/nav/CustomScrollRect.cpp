/*
 * Scrolls like a plain scroll view, but can step a page at a time after a drag and can pass a drag
 * on to an enclosing view. Setup finds that parent and spreads the page positions over 0 to 1; the
 * drag handlers rely on it, so the begin and end handlers call it themselves. OnBeginDrag settles
 * who gets the drag, OnEndDrag picks the page and its target position, and Update glides there in
 * later frames while no drag is held.
 */
#include "ui/nav/CustomScrollRect.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Orvik
{
using Platform::PointerEventData;
using Platform::SceneObject;

void CustomScrollRect::Setup()
{
    // One run only: ItemCount is turned from a count into the last index below, and a second run
    // would drop another page.
    if (m_SetUp || !Object()) return;
    m_SetUp = true;
    m_Parent = nullptr;
    for (SceneObject* o = Object()->Parent(); o && !m_Parent; o = o->Parent())
        m_Parent = o->GetComponent<CustomScrollRect>();
    const int n = std::max(1, ItemCount);
    // Five pages give 0, 0.25, 0.5, 0.75 and 1. A single page gives just 0, so the division by n -
    // 1 is not reached.
    m_ListPageValue = {0.0f};
    for (int i = 1; i < n; ++i)
        m_ListPageValue.push_back(static_cast<float>(i) / static_cast<float>(n - 1));
    ItemCount = n - 1;
    m_Scroll = Object()->GetComponentInChildren<CustomScrollRect>(true);
    if (m_Scroll == nullptr) m_Scroll = this;
    m_Direction = Horizontal() ? Direction::Horizontal : Direction::Vertical;
}

// The stored direction changes only in OnBeginDrag, so the moves of one drag cannot switch between
// this view and the parent midway.
bool CustomScrollRect::HandsToParent() const
{
    return m_Parent != nullptr && m_BeginDragDirection != m_Direction;
}

float CustomScrollRect::Position() const
{
    const Platform::Vector2 p = m_Scroll->NormalizedPosition();
    return m_Direction == Direction::Horizontal ? p.x : p.y;
}

void CustomScrollRect::OnBeginDrag(const PointerEventData& data)
{
    Setup();
    if (m_Parent)
    {
        const float dx = data.position.x - data.pressPosition.x, dy = data.position.y - data.pressPosition.y;
        // Travel of 30 across and 12 down counts as horizontal; equal travel counts as vertical.
        m_BeginDragDirection = std::fabs(dx) > std::fabs(dy) ? Direction::Horizontal : Direction::Vertical;
        if (m_BeginDragDirection != m_Direction)
        {
            m_Parent->OnBeginDrag(data);
            return;
        }
    }
    // Holds off the glide in Update, which would otherwise pull against the finger.
    m_IsDrag = true;
    ScrollRect::OnBeginDrag(data);
}

void CustomScrollRect::OnDrag(const PointerEventData& data)
{
    if (HandsToParent())
        m_Parent->OnDrag(data);
    else
        ScrollRect::OnDrag(data);
}

void CustomScrollRect::OnScroll(const PointerEventData& data)
{
    if (HandsToParent())
        m_Parent->OnScroll(data);
    else
        ScrollRect::OnScroll(data);
}

void CustomScrollRect::OnEndDrag(const PointerEventData& data)
{
    Setup();
    m_IsDrag = false;
    ScrollRect::OnEndDrag(data);
    m_TargetPos = 1.0f;
    if (HandsToParent())
    {
        m_Parent->OnEndDrag(data);
        return;
    }
    if (!ParentSingleCheck || m_ListPageValue.empty()) return;
    const float p = Position();
    // The release point is compared with the page held before the drag, not with the nearest one:
    // from page 1 of five (0.25), letting go at 0.8 leads to page 2 (0.5).
    const float v = m_ListPageValue[static_cast<size_t>(std::clamp(m_NowIndex, 0, ItemCount))];
    // One page per drag, whatever its length.
    if (p > v)
        ++m_NowIndex;
    else if (p < v)
        --m_NowIndex;
    m_NowIndex = std::clamp(m_NowIndex, 0, static_cast<int>(m_ListPageValue.size()) - 1);
    m_TargetPos = m_ListPageValue[static_cast<size_t>(m_NowIndex)];
    // m_OldIndex starts at -1, so the first release reports its page even if that is still page 0;
    // later ones report only a change.
    if (m_NowIndex != m_OldIndex && m_Action)
    {
        SceneObject* content = Content();
        m_Action(m_NowIndex, content ? content->Child(m_NowIndex) : nullptr);
    }
    m_OldIndex = m_NowIndex;
}

void CustomScrollRect::Update()
{
    ScrollRect::Update();
    if (!ParentSingleCheck || m_IsDrag || !m_SetUp) return;
    const float p = Position();
    if (std::fabs(p - m_TargetPos) < 0.01f) return;
    // Covers a share of the remaining distance, 6% for a 0.02 s frame at speed 3. The cap at 1
    // keeps a long frame from overshooting.
    const float t = std::min(1.0f, GetEngine().Clock().DeltaTime() * m_SlideSpeed);
    m_Scroll->SetNormalizedPosition(p + (m_TargetPos - p) * t, m_Direction == Direction::Horizontal ? 0 : 1);
}

void CustomScrollRect::SetItemSize()
{
    Platform::RectTransform* content = ContentRect();
    if (content == nullptr) return;
    float x = 0.0f;
    for (SceneObject* child : content->Object()->Children())
    {
        auto* r = child->GetComponent<Platform::RectTransform>();
        if (r == nullptr) continue;
        const float y = r->AnchoredPosition().y;
        r->SetAnchorMin({0, 1});
        r->SetAnchorMax({0, 1});
        r->SetPivot({0, 1});
        r->SetAnchoredPosition({x, y});
        // Three children 100 wide with an offset of 20 land at 0, 120 and 240; x ends at 360, with
        // one offset after the last.
        x += r->Size().x + ItemOffset;
    }
    // The size delta is relative to the anchor span, so the span comes off: stretched across a
    // parent 640 wide, a length of 360 needs -280.
    const float spanX = (content->AnchorMax().x - content->AnchorMin().x) * content->ParentSize().x;
    content->SetSizeDelta({x - spanX, content->SizeDelta().y});
}

} // namespace Orvik
