/*
 * Computes list positions, visibility, lengths, offsets and arrow states from plain numbers, with
 * no state of its own. CheckAnchor alone touches a scene component.
 */
#include "ui/list/LoopScrollGeometry.h"

#include "platform/engine/RectTransform.h"

#include <algorithm>

namespace Orvik
{
using Platform::Vector2;
using Platform::Vector3;

Vector3 LoopScrollGeometry::CellPosition(int index, e_Direction direction, int row, float width, float height,
                                         float spacing)
{
    row = std::max(1, row);
    const int line = index / row;
    const int place = index % row;
    if (direction == e_Direction::Vertical) return {place * (width + spacing), -line * (height + spacing), 0.0f};
    return {line * (width + spacing), -place * (height + spacing), 0.0f};
}

bool LoopScrollGeometry::IsInRange(e_Direction direction, Vector2 content, Vector3 pos, Vector2 view, float width,
                                   float height)
{
    if (direction == e_Direction::Vertical)
    {
        const float y = content.y + pos.y;
        // With the content scrolled to 100 and cells 50 high, an item at -150 gives -50 and is in
        // range, while one at 0 gives 100 and is already above the view.
        return -view.y <= y && y <= height;
    }
    const float x = content.x + pos.x;
    return -width <= x && x <= view.x;
}

int LoopScrollGeometry::LineCount(int count, int row)
{
    row = std::max(1, row);
    // Rounds up: 7 items at 3 a line take 3 lines.
    return count <= 0 ? 0 : (count + row - 1) / row;
}

float LoopScrollGeometry::ContentLength(int count, int row, float cellLength, float spacing, float viewLength)
{
    // Each line counts one spacing, the last one too.
    return std::max((spacing + cellLength) * static_cast<float>(LineCount(count, row)), viewLength);
}

float LoopScrollGeometry::AlignedOffset(float top, AnimType align, float viewLength, float cellLength,
                                        float scrollRange)
{
    float target = top;
    if (align == AnimType::Middle)
        target = top - viewLength / 2.0f + cellLength / 2.0f;
    else if (align == AnimType::Bottom)
        target = top - viewLength + cellLength;
    // Top 600, Middle, view 300, cell 60 gives 480; a scroll range of 400 cuts that to 400.
    if (target <= 0.0f) return 0.0f;
    return std::min(target, std::max(0.0f, scrollRange));
}

void LoopScrollGeometry::ArrowStates(float p, float excess, bool& showFirst, bool& showEnd)
{
    if (excess < 10.0f)
    {
        showFirst = showEnd = false;
        return;
    }
    if (p >= 0.9f)
    {
        showFirst = false;
        showEnd = true;
        return;
    }
    // Between 0.1 and 0.9 both arrows show; at 0.1 or below only the first.
    showFirst = true;
    showEnd = p > 0.1f;
}

void LoopScrollGeometry::CheckAnchor(Platform::RectTransform& rect, e_Direction direction)
{
    const Vector2 min = rect.AnchorMin(), max = rect.AnchorMax();
    if (direction == e_Direction::Vertical)
    {
        const bool ok = min == Vector2{0, 1} && (max == Vector2{0, 1} || max == Vector2{1, 1});
        if (!ok)
        {
            // Anchors that aren't accepted become a stretch along the top edge; sideways lists
            // stretch along the left edge.
            rect.SetAnchorMin({0, 1});
            rect.SetAnchorMax({1, 1});
        }
        return;
    }
    const bool ok = (min == Vector2{0, 1} && max == Vector2{0, 1}) || (min == Vector2{0, 0} && max == Vector2{0, 1});
    if (!ok)
    {
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 1});
    }
}

} // namespace Orvik
