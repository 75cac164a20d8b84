/*
 * Scrolls a list whose rows differ in height, taking every vertical position from one cache of
 * heights. ShowList turns running sums of that cache into row positions, lends row objects to the
 * items that intersect the view and returns kept rows that left it to the pool. MoveToIndex reads
 * the same sums to find its scroll target. The owner must therefore fill the cache before showing
 * or moving, and show the list again after changing it.
 */
#include "team/ui/UIChatLoopScrollView.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tween.h"
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>
#include <numeric>

namespace Orvik
{
using Platform::RectTransform;
using Platform::SceneObject;
using Platform::Vector2;
using Platform::Vector3;

// Later items each move down one index. Rows already placed stay where they are until the next
// ShowList, and an index outside the cache changes nothing.
void UIChatLoopScrollView::RemoveItemHeight(int index)
{
    if (index < 0 || index >= HeightCount()) return;
    _heightList.erase(_heightList.begin() + index);
}

float UIChatLoopScrollView::GetItemHeight(int index) const
{
    return index >= 0 && index < HeightCount() ? _heightList[static_cast<size_t>(index)] : 0.0f;
}

// Sums the heights before the item, so heights 40, 60 and 30 put index 2 at 100. A negative index
// gives 0 and one past the end gives the full 130. Each call walks the cache again.
float UIChatLoopScrollView::GetIndexHeight(int index) const
{
    const int end = std::clamp(index, 0, HeightCount());
    return std::accumulate(_heightList.begin(), _heightList.begin() + end, 0.0f);
}

bool UIChatLoopScrollView::IsOutRange(int index, Vector3 pos) const
{
    const Vector2 content = ContentPosition();
    const Vector2 view = ViewSize();
    if (m_Direction == e_Direction::Vertical)
    {
        // Content moves up as it scrolls while row positions go down from 0. At offset 150, a row
        // at -100 with height 40 gives y = 50, which is above 40 and so out of view. A row that
        // just touches an edge still counts as visible.
        const float y = content.y + pos.y;
        // Wholly above the view's top, or wholly below its bottom.
        return y > GetItemHeight(index) || y < -view.y;
    }
    const float x = content.x + pos.x;
    return x < -m_CellObjectWidth || x > view.x;
}

void UIChatLoopScrollView::OnCheckLent()
{
    if (_updateActionCallback) _updateActionCallback();
}

void UIChatLoopScrollView::PlaceCell(SceneObject& cell, Vector3 pos, int index)
{
    // A slide still running from the cell's last place would pull it away from its new one.
    GetEngine().Tweens().Kill(cell.Id());
    Place(cell, pos, index);
}

// An item with no cached height counts as 0 high: heights 50 and 70 with a count of 3 put the tops
// at 0, 50 and 120.
void UIChatLoopScrollView::ShowList(int count)
{
    RectTransform* contentRect = BeginShow(count);
    if (contentRect == nullptr) return;
    // The whole cache sizes the content, whatever the count.
    m_ContentHeight = GetIndexHeight(HeightCount());
    ResizeContent(*contentRect, std::max(m_ContentHeight, ViewSize().y), count);
    // Comes before the loop because IsOutRange reads the content's position.
    MoveToInitIndex();
    const int kept = KeepCells(count);
    std::vector<CellInfo> cells(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        CellInfo& cell = cells[static_cast<size_t>(i)];
        const int k = i % std::max(1, m_Row);
        const Vector3 pos{(m_CellObjectWidth + m_Spacing) * static_cast<float>(k), -GetIndexHeight(i), 0.0f};
        if (i < kept && static_cast<size_t>(i) < m_CellInfos.size())
        {
            // A kept row is tested where it was, then moved to where it belongs.
            const CellInfo old = m_CellInfos[static_cast<size_t>(i)];
            cell.pos = pos;
            if (IsOutRange(i, old.pos))
            {
                if (SceneObject* o = GetEngine().Resolve(old.obj)) SetPoolsObj(o);
                continue;
            }
            cell.obj = old.obj;
            Lend(cell, i);
            continue;
        }
        cell.pos = pos;
        if (!IsOutRange(i, pos)) Lend(cell, i);
    }
    // Replaced only now, since the loop still reads the old entries.
    m_CellInfos = std::move(cells);
    FinishShowList(count);
}

UIChatLoopScrollView::CellInfo UIChatLoopScrollView::GetCellInfoByIdx(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_CellInfos.size())) return {};
    return m_CellInfos[static_cast<size_t>(index)];
}

void UIChatLoopScrollView::MoveToIndex(int index, AnimType align, float duration, Platform::Ease ease, float delay)
{
    RectTransform* contentRect = ContentRect();
    if (contentRect == nullptr) return;
    SetTouchReception(false);
    const Vector2 view = ViewSize();
    // The token guards against a tween that ends after the list is gone.
    auto done = [this, alive = m_Lifetime.Token()]
    {
        if (alive.expired()) return;
        SetTouchReception(true);
        if (_updateActionCallback) _updateActionCallback();
    };
    if (m_Direction == e_Direction::Horizontal)
    {
        const int line = std::max(0, index) / std::max(1, m_Row);
        const float left = line * (m_CellObjectWidth + m_Spacing);
        const float target = LoopScrollGeometry::AlignedOffset(left, align, view.x, m_CellObjectWidth,
                                                               contentRect->SizeDelta().x - view.x);
        // Sideways always glides linearly, whatever ease is asked for.
        TweenContent(0, -target, duration, Platform::Ease::Linear, delay,
                     [this, alive = m_Lifetime.Token()]
                     {
                         if (!alive.expired()) SetTouchReception(true);
                     });
        return;
    }
    if (index < 1)
    {
        TweenContent(1, 0.0f, duration, ease, delay,
                     [this, alive = m_Lifetime.Token()]
                     {
                         if (!alive.expired()) SetTouchReception(true);
                     });
        return;
    }
    // With a view of 300 and content of 1000, the range is 700. An item at 500 with height 100
    // lands at 500 by default, 400 for Middle and 300 for Bottom.
    const float range = contentRect->SizeDelta().y - view.y;
    float a = GetIndexHeight(index);
    if (align == AnimType::Middle)
    {
        a = std::max(a - view.y / 2.0f + GetItemHeight(index) / 2.0f, 0.0f);
        if (a > range) a = range;
    }
    else if (align == AnimType::Bottom)
        a = a - view.y + GetItemHeight(index);
    float e = std::max(a, 0.0f);
    if (e > range) e = std::max(range, 0.0f);
    // Skips the tween and the delay, so the finish callback runs before this method returns.
    if (duration == 0.0f)
    {
        contentRect->SetAnchoredPosition({contentRect->AnchoredPosition().x, e});
        done();
        return;
    }
    TweenContent(1, e, duration, ease, delay, done);
}

void UIChatLoopScrollView::SetMovementType(MovementType mode)
{
    m_Movement = mode;
}

// Switches the whole ScrollRect component on or off, finding it on first use.
void UIChatLoopScrollView::IsEnableAnim(bool on)
{
    if (m_ScrollRect == nullptr && Object()) m_ScrollRect = Object()->GetComponent<Platform::ScrollRect>();
    if (m_ScrollRect) m_ScrollRect->SetEnabled(on);
}

void UIChatLoopScrollView::DisposeAll()
{
    UILoopScrollViewSingle::DisposeAll();
    _updateActionCallback = nullptr;
}
} // namespace Orvik
