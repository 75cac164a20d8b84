/*
 * Turns a horizontal scroll view into a pager whose pages are each as wide as the viewport. Layout
 * sizes the content and fills posList with the normalized position of each page, which the other
 * steps look up by index. A drag reaches OnBeginDrag and OnEndDrag through OnNotify; the end picks
 * a page, reports it and arms the glide that Update then carries out. pageTo goes to a page at
 * once, without a glide.
 */
#include "ui/nav/PageView.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Toggle.h"

#include <algorithm>
#include <cmath>

namespace Orvik
{
using Platform::RectTransform;
using Platform::SceneObject;

Platform::ScrollRect* PageView::Rect() const
{
    return Object() ? Object()->GetComponent<Platform::ScrollRect>() : nullptr;
}

void PageView::Layout()
{
    // Cleared before the checks, so a missing content or viewport leaves no positions, and both
    // pageTo and OnEndDrag then choose no page.
    posList.clear();
    Platform::ScrollRect* rect = Rect();
    RectTransform* content = rect ? rect->ContentRect() : nullptr;
    RectTransform* view = rect ? rect->ViewportRect() : nullptr;
    if (content == nullptr || view == nullptr) return;
    const float viewWidth = view->Size().x;
    const int n = content->Object()->ChildCount();
    content->SetSizeDelta(
        {viewWidth * n - (content->AnchorMax().x - content->AnchorMin().x) * content->ParentSize().x,
         view->Size().y - (content->AnchorMax().y - content->AnchorMin().y) * content->ParentSize().y});
    // Three pages of 640 make a content of 1920 with 1280 hidden, so the pages sit at 0, 0.5 and
    // 1.
    const float hidden = content->Size().x - viewWidth;
    for (int i = 0; i < n; ++i)
        // One page has nothing to scroll: it sits at 0 instead of 0/0.
        posList.push_back(hidden > 0.0f ? i * viewWidth / hidden : 0.0f);
}

void PageView::pageTo(int index)
{
    // Measured again on each call, so pages added or removed since the last layout count in the
    // range check below.
    Layout();
    if (index < 0 || index >= static_cast<int>(posList.size())) return;
    if (Platform::ScrollRect* rect = Rect()) rect->SetHorizontalNormalizedPosition(posList[static_cast<size_t>(index)]);
    SetPageIndex(index);
    GetIndex(index);
}

void PageView::SetPageIndex(int index)
{
    if (index == currentPageIndex) return;
    // Stored before the callback, so a callback that asks for the same page again ends at the
    // check above. The initial -1 lets page 0 be reported too.
    currentPageIndex = index;
    if (OnPageChanged) OnPageChanged(index);
}

void PageView::GetIndex(int index)
{
    SceneObject* dots = Object() ? GetEngine().Resolve(toggleList) : nullptr;
    SceneObject* dot = dots ? dots->Child(index) : nullptr;
    if (auto* toggle = dot ? dot->GetComponent<Platform::Toggle>() : nullptr) toggle->SetIsOn(true);
}

void PageView::OnBeginDrag()
{
    isDrag = true;
    if (Platform::ScrollRect* rect = Rect()) startDragHorizontal = rect->HorizontalNormalizedPosition();
}

void PageView::OnEndDrag()
{
    Platform::ScrollRect* rect = Rect();
    if (rect == nullptr || posList.empty())
    {
        isDrag = false;
        return;
    }
    const float p = rect->HorizontalNormalizedPosition();
    // Sensitivity carries the release point further along the drag. From 0 to 0.2 with a
    // sensitivity of 0.5 gives 0.3, which among 0, 0.5 and 1 picks page 1; with 0 it stays 0.2 and
    // picks page 0.
    const float q = std::clamp(p + (p - startDragHorizontal) * sensitivity, 0.0f, 1.0f);
    size_t best = 0;
    for (size_t i = 1; i < posList.size(); ++i)
        if (std::fabs(posList[i] - q) < std::fabs(posList[best] - q)) best = i; // ties keep the lower index
    SetPageIndex(static_cast<int>(best));
    GetIndex(static_cast<int>(best));
    targethorizontal = posList[best];
    isDrag = false;
    // The glide's clock restarts for each release; otherwise t would begin near 1 and the view
    // would jump.
    startTime = 0.0f;
    stopMove = false;
}

void PageView::Update()
{
    EventTrigger::Update();
    if (isDrag || stopMove) return;
    Platform::ScrollRect* rect = Rect();
    if (rect == nullptr) return;
    startTime += GetEngine().Clock().DeltaTime();
    // The share grows with time and applies to what is left: with a smoothing of 4 and frames of
    // 0.05 s it is 0.2, then 0.4, leaving 0.8 and then 0.48 of the way. At 1 the view lands
    // exactly on the target and the glide ends.
    const float t = std::min(1.0f, startTime * smooting);
    const float current = rect->HorizontalNormalizedPosition();
    rect->SetHorizontalNormalizedPosition(current + (targethorizontal - current) * t);
    if (startTime * smooting >= 1.0f) stopMove = true;
}

void PageView::OnNotify(Platform::EventTriggerType type, const Platform::PointerEventData&)
{
    if (type == Platform::EventTriggerType::BeginDrag)
        OnBeginDrag();
    else if (type == Platform::EventTriggerType::EndDrag)
        OnEndDrag();
}

} // namespace Orvik
