/*
 * Works out how far along a scroll list an item starts and moves the view there.
 * GetScrollViewNormalizedPosition measures from the list's start as a fraction of the scrollable
 * length, and Nevigate applies that fraction to the axis that scrolls. The calculation also finds
 * and keeps the scroll view, so Nevigate has to call it before touching scrollRect. The first
 * child's size stands for every item, so the result fits lists of equal items.
 */
#include "ui/nav/ScrollViewNevigation.h"

#include "platform/core/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>

namespace Orvik
{
using Platform::RectTransform;

float ScrollViewNevigation::GetScrollViewNormalizedPosition(int index, bool inverse, float offset)
{
    // Returned whenever no position can be worked out; it is what index 0 without an offset gives,
    // seen from the chosen end.
    const float fallback = inverse ? 1.0f : 0.0f;
    if (scrollRect == nullptr && Object()) scrollRect = Object()->GetComponent<Platform::ScrollRect>();
    RectTransform* viewport = scrollRect ? scrollRect->ViewportRect() : nullptr;
    RectTransform* content = scrollRect ? scrollRect->ContentRect() : nullptr;
    if (viewport == nullptr || content == nullptr)
    {
        Platform::Log::Error("Scroll view navigation: the viewport or the content is missing");
        return fallback;
    }
    Platform::SceneObject* first = content->Object()->Child(0);
    RectTransform* item = first ? first->GetComponent<RectTransform>() : nullptr;
    if (item == nullptr)
    {
        Platform::Log::Error("ScrollView content {} has no first child with a RectTransform",
                             content->Object()->Name());
        return fallback;
    }
    const bool vertical = scrollRect->Vertical(), horizontal = scrollRect->Horizontal();
    if (vertical && horizontal)
    {
        Platform::Log::Error("Scroll view navigation: vertical and horizontal at once is not supported");
        return fallback;
    }
    if (!vertical && !horizontal) return fallback;
    // The cast gives both branches a common base type, since the two layout group pointers do not
    // convert to each other.
    const Platform::HorizontalOrVerticalLayoutGroup* group =
        vertical ? static_cast<const Platform::HorizontalOrVerticalLayoutGroup*>(
                       content->Object()->GetComponent<Platform::VerticalLayoutGroup>())
                 : content->Object()->GetComponent<Platform::HorizontalLayoutGroup>();
    if (group == nullptr)
    {
        Platform::Log::Error("ScrollView content {} has no {} layout group", content->Object()->Name(),
                             vertical ? "VerticalLayoutGroup" : "HorizontalLayoutGroup");
        return fallback;
    }
    const int axis = vertical ? 1 : 0;
    // The distance to the item's leading edge: items of 100 with a spacing of 10 put index 4 at
    // 440.
    const float o = ((axis == 1 ? item->Size().y : item->Size().x) + group->spacing) * static_cast<float>(index);
    const float range = axis == 1 ? content->Size().y - viewport->Size().y : content->Size().x - viewport->Size().x;
    // Nothing to scroll: the start, not a division by zero or a negative length.
    if (range <= 0.0f) return fallback;
    // With 440, a content of 1200 and a viewport of 400, the range is 800 and the result 0.55, or
    // 0.45 when inverse. An offset of 40 is taken off in a vertical list (0.5) and added in a
    // horizontal one (0.6). The clamp stops late items at the end of the range.
    const float result = std::clamp((vertical ? o - offset : o + offset) / range, 0.0f, 1.0f);
    return inverse ? 1.0f - result : result;
}

void ScrollViewNevigation::Nevigate(int index, bool inverse, float offset)
{
    const float p = GetScrollViewNormalizedPosition(index, inverse, offset);
    if (scrollRect == nullptr) return;
    if (!scrollRect->Vertical())
    {
        scrollRect->SetHorizontalNormalizedPosition(p);
        return;
    }
    RectTransform* content = scrollRect->ContentRect();
    if (content) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    // A vertical normalized position counts from the bottom, with 1 at the top, while p counts
    // from the top: 0.55 becomes 0.45.
    scrollRect->SetVerticalNormalizedPosition(1.0f - p);
    if (content) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

} // namespace Orvik
