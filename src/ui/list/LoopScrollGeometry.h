#pragma once
// Plain geometry shared by the recycling lists: where an item sits in the content, whether
// it overlaps the view, how long the content is and which offset aligns an item. Positions
// are the item's top-left corner in the content (origin at the content's top-left, y up, so
// items have negative y).

#include "platform/engine/Math.h"

#include <cstdint>

namespace Platform
{
class RectTransform;
}

namespace Orvik
{

enum class e_Direction : int32_t
{
    Horizontal = 0,
    Vertical = 1,
};

// Alignment of a target item after a move.
enum class AnimType : int32_t
{
    Top = 0,
    Middle = 1,
    Bottom = 2,
};

namespace LoopScrollGeometry
{
// Item index (0-based) in a grid of `row` items per line; a row below 1 counts as 1.
Platform::Vector3 CellPosition(int index, e_Direction direction, int row, float width, float height, float spacing);
// Whether an item of the given size at pos overlaps or touches the view, with the content at
// its anchored position.
bool IsInRange(e_Direction direction, Platform::Vector2 contentPosition, Platform::Vector3 pos,
               Platform::Vector2 viewSize, float width, float height);
// Content length along the direction for `count` items (at least the view's length).
float ContentLength(int count, int row, float cellLength, float spacing, float viewLength);
// Lines taken by `count` items.
int LineCount(int count, int row);
// Offset that aligns a line top at `top` in a view of `viewLength` for an item of
// `cellLength`, clamped to [0, scrollRange] (a negative range clamps to 0).
float AlignedOffset(float top, AnimType align, float viewLength, float cellLength, float scrollRange);
// The shown scroll-hint arrows for the normalised position p along the direction and the
// length of content hidden beyond the view (first, end).
void ArrowStates(float p, float excess, bool& showFirst, bool& showEnd);
// Anchor normalisation of a rectangle for a list of this direction.
void CheckAnchor(Platform::RectTransform& rect, e_Direction direction);
} // namespace LoopScrollGeometry

} // namespace Orvik
