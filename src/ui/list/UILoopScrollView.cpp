/*
 * Decides which items of a recycling list hold an object and where the content scrolls. ShowList
 * sizes the content, places it, and then rebuilds the item records, lending objects to those in
 * view and returning the others to the pool. MoveToIndex scrolls by tween or at once, while
 * GetIndexPos and GetCurMovePos answer in vertical offsets. The base class supplies the pool, the
 * lending and the content.
 */
#include "ui/list/UILoopScrollView.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>
#include <string>

namespace Orvik
{
using Platform::RectTransform;
using Platform::SceneObject;
using Platform::Vector2;
using Platform::Vector3;
namespace Geometry = LoopScrollGeometry;

bool UILoopScrollView::IsOutRange(int, Vector3 pos) const
{
    return !Geometry::IsInRange(m_Direction, ContentPosition(), pos, ViewSize(), m_CellObjectWidth, m_CellObjectHeight);
}

void UILoopScrollView::ShowList(int count)
{
    RectTransform* contentRect = BeginShow(count);
    // Nothing can be shown yet or at all, so the records stay as they are.
    if (contentRect == nullptr) return;
    const Vector2 view = ViewSize();
    const bool vertical = m_Direction == e_Direction::Vertical;
    ResizeContent(*contentRect,
                  Geometry::ContentLength(count, m_Row, vertical ? m_CellObjectHeight : m_CellObjectWidth, m_Spacing,
                                          vertical ? view.y : view.x),
                  count);
    // Must precede the loop: the range test reads the content's position, so moving later would
    // lend objects to the wrong items.
    MoveToInitIndex();

    const int kept = KeepCells(count);
    // Filled aside, because kept items are still read from m_CellInfos until the move at the end.
    std::vector<CellInfo> cells(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        CellInfo& cell = cells[static_cast<size_t>(i)];
        if (i < kept && static_cast<size_t>(i) < m_CellInfos.size())
        {
            // A kept item stays where it was.
            cell = m_CellInfos[static_cast<size_t>(i)];
            if (IsOutRange(i, cell.pos))
            {
                // The object goes back to the pool and the handle is emptied, so this record no
                // longer points at an object that another item may get.
                if (SceneObject* obj = GetEngine().Resolve(cell.obj)) SetPoolsObj(obj);
                cell.obj = {};
                continue;
            }
            Lend(cell, i);
            continue;
        }
        cell.pos = Geometry::CellPosition(i, m_Direction, m_Row, m_CellObjectWidth, m_CellObjectHeight, m_Spacing);
        if (!IsOutRange(i, cell.pos)) Lend(cell, i);
    }
    m_CellInfos = std::move(cells);
    FinishShowList(count);
}

void UILoopScrollView::MoveToIndex(int index, AnimType align, float duration, Platform::Ease ease, float delay)
{
    RectTransform* contentRect = ContentRect();
    if (contentRect == nullptr) return;
    // Touch stays off during the move. The tween's end turns it on again, unless the list has died
    // by then, which the lifetime token tells.
    SetTouchReception(false);
    auto tweenAxis = [&](int axis, float end, Platform::Ease e)
    {
        TweenContent(axis, end, duration, e, delay,
                     [this, alive = m_Lifetime.Token()]
                     {
                         if (!alive.expired()) SetTouchReception(true);
                     });
    };
    const int row = std::max(1, m_Row);
    const int line = std::max(0, index) / row;
    const Vector2 view = ViewSize();
    if (m_Direction == e_Direction::Vertical)
    {
        if (index <= 0)
        {
            // The first item needs no alignment; this path tweens even when the duration is 0.
            tweenAxis(1, 0.0f, ease);
            return;
        }
        const float top = line * m_CellObjectHeight + line * m_Spacing;
        const float target =
            Geometry::AlignedOffset(top, align, view.y, m_CellObjectHeight, contentRect->SizeDelta().y - view.y);
        if (duration == 0.0f)
        {
            // A jump starts no tween, so touch has to be turned on here.
            contentRect->SetAnchoredPosition({contentRect->AnchoredPosition().x, target});
            SetTouchReception(true);
            return;
        }
        tweenAxis(1, target, ease);
        return;
    }
    // Sideways lists always glide, linearly, whatever ease is asked for.
    const float left = line * m_CellObjectWidth + line * m_Spacing;
    const float target =
        Geometry::AlignedOffset(left, align, view.x, m_CellObjectWidth, contentRect->SizeDelta().x - view.x);
    // Negative because the content moves left to reveal items further right.
    tweenAxis(0, -target, Platform::Ease::Linear);
}

float UILoopScrollView::GetIndexPos(int index, AnimType align) const
{
    SceneObject* content = GetEngine().Resolve(m_Content);
    const RectTransform* contentRect = content ? content->GetComponent<RectTransform>() : nullptr;
    if (contentRect == nullptr) return 0.0f;
    const int line = std::max(0, index) / std::max(1, m_Row);
    const float top = line * m_CellObjectHeight + line * m_Spacing;
    const float viewHeight = ViewSize().y;
    const float range = contentRect->Size().y - viewHeight;
    if (align == AnimType::Bottom)
    {
        const float v = std::max(0.0f, top - viewHeight + m_CellObjectHeight);
        // Kept: past the range the answer is range + H, which the pinned own-row display expects.
        return v > range ? range + m_CellObjectHeight : v;
    }
    const float target = align == AnimType::Middle ? top - viewHeight / 2.0f + m_CellObjectHeight / 2.0f : top;
    // The inner max keeps the upper bound at 0 when the content is shorter than the view;
    // std::clamp needs bounds in order.
    return std::clamp(target, 0.0f, std::max(0.0f, range));
}

float UILoopScrollView::GetCurMovePos(AnimType align) const
{
    // Read from the live content position and not clamped, unlike GetIndexPos.
    const float y = ContentPosition().y;
    if (align == AnimType::Middle) return y - ViewSize().y / 2.0f + m_CellObjectHeight / 2.0f;
    if (align == AnimType::Bottom) return y + m_CellObjectHeight;
    return y;
}

void UILoopScrollView::Disable()
{
    // Looked up on demand, so this also works before the member has been filled.
    if (m_ScrollRect == nullptr && Object()) m_ScrollRect = Object()->GetComponent<Platform::ScrollRect>();
    if (m_ScrollRect) m_ScrollRect->SetEnabled(false);
}

void UILoopScrollView::Enable()
{
    if (m_ScrollRect == nullptr && Object()) m_ScrollRect = Object()->GetComponent<Platform::ScrollRect>();
    // A destroyed list never turns its scroll view on again, whereas Disable has no such test.
    if (m_ScrollRect && !IsDestroyed()) m_ScrollRect->SetEnabled(true);
}

} // namespace Orvik
