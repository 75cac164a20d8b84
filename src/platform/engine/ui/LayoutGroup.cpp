/*
 * Measures and places the children of rows, columns and grids, and fits objects to their content.
 * The topmost enabled layout starts the work in LateUpdate; RebuildBranch then goes through its
 * active descendants, deepest first, and lets each fitter and group set its layout. Sizes are
 * asked for through SizeOf, which calls back into nested groups, so a group's size comes from the
 * children below it. Placing goes through PlaceChild, which pins each child to the parent's
 * top-left corner. The branch is walked twice, because sizes set by an outer group change the room
 * of the inner ones.
 */
#include "platform/engine/ui/LayoutGroup.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
namespace
{
bool TakesPart(const SceneObject& child)
{
    // Only the child's own active flag is asked, so a switched-off parent does not change the
    // count.
    if (!child.ActiveSelf() || child.GetComponent<RectTransform>() == nullptr) return false;
    const LayoutElement* e = child.GetComponent<LayoutElement>();
    return e == nullptr || !e->ignoreLayout;
}

int CountParts(const SceneObject& object)
{
    int n = 0;
    for (const SceneObject* c : object.Children())
        if (TakesPart(*c)) ++n;
    return n;
}

// A layout component on the object or an ancestor's object makes this one a nested one.
// Only an enabled layout above drives this branch: a group switched off (a column frozen in
// place) leaves the groups inside it to run on their own.
bool HasLayoutAbove(const SceneObject& object)
{
    // Starts at the parent, so a layout on the object itself does not count, and goes on to the
    // root: a plain object in between does not cut the branch off.
    for (const SceneObject* o = object.Parent(); o; o = o->Parent())
    {
        const LayoutGroup* g = o->GetComponent<LayoutGroup>();
        const ContentSizeFitter* f = o->GetComponent<ContentSizeFitter>();
        if ((g != nullptr && g->Enabled()) || (f != nullptr && f->Enabled())) return true;
    }
    return false;
}

float SizeOf(const SceneObject& object, int axis, bool preferred)
{
    if (const LayoutElement* e = object.GetComponent<LayoutElement>())
    {
        const float v =
            preferred ? (axis == 0 ? e->preferredWidth : e->preferredHeight) : (axis == 0 ? e->minWidth : e->minHeight);
        // A negative value means not set, and the search goes on to the next source; 0 is a real
        // size.
        if (v >= 0.0f) return v;
    }
    // An enabled group comes before text and the object's own size, and measures its children
    // through this same function.
    if (const LayoutGroup* g = object.GetComponent<LayoutGroup>(); g && g->Enabled())
        return preferred ? g->PreferredSize(axis) : g->MinSize(axis);
    if (!preferred) return 0.0f;
    if (const TextLabel* t = object.GetComponent<TextLabel>())
    {
        const Vector2 s = t->PreferredSize();
        return axis == 0 ? s.x : s.y;
    }
    if (const RectTransform* r = object.GetComponent<RectTransform>())
    {
        // With nothing else to go by, an object prefers the size it has, so a plain picture under
        // a controlling group keeps it.
        const Vector2 s = r->Size();
        return axis == 0 ? s.x : s.y;
    }
    return 0.0f;
}

void RebuildBranch(SceneObject& object)
{
    for (SceneObject* c : object.Children())
        if (c->ActiveSelf()) RebuildBranch(*c);
    // The fitter goes before the group on the same object, so that the group places its children
    // in the size just fitted.
    if (ContentSizeFitter* f = object.GetComponent<ContentSizeFitter>(); f && f->Enabled()) f->SetLayout();
    if (LayoutGroup* g = object.GetComponent<LayoutGroup>(); g && g->Enabled()) g->SetLayout();
}
} // namespace

float LayoutUtility::GetMinSize(const SceneObject& object, int axis)
{
    return SizeOf(object, axis, false);
}

float LayoutUtility::GetPreferredSize(const SceneObject& object, int axis)
{
    return SizeOf(object, axis, true);
}

void LayoutGroup::LateUpdate()
{
    // A nested layout leaves the work to the one above, whose rebuild reaches it; otherwise each
    // level would rebuild its branch again.
    if (Object() && !HasLayoutAbove(*Object()))
        if (RectTransform* r = Object()->GetComponent<RectTransform>())
            LayoutRebuilder::ForceRebuildLayoutImmediate(*r);
}

float LayoutGroup::AlignmentFraction(int axis) const
{
    // The value is read as a cell of a grid three wide, row by row: 5 gives column 2 and row 1, so
    // 1.0 across and 0.5 down.
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 parentSize, Vector2 parentPivot, float x, float y,
                             float width, float height, float scaleX, float scaleY)
{
    // Layouts run every frame and mostly set what is there already: only the values that
    // differ are set, and the position is applied once when none did (the parent may have
    // moved or resized). The last setter applies with every value in place, so the result
    // is the same as setting all four.
    const Vector2 corner{0.0f, 1.0f};
    const Vector2 size{width, height};
    const Vector2 pivot = child.Pivot();
    // x and y run right and down from the parent's top-left corner, while anchored positions run
    // up, hence the minus. A child of 100 by 40 with a centred pivot at x = 10, y = 20 gets (60,
    // -40). The scale counts because a scaled child spreads from its pivot.
    const Vector2 position{x + pivot.x * width * scaleX, -(y + (1.0f - pivot.y) * height * scaleY)};
    bool applied = false;
    auto set = [&](Vector2 now, Vector2 wanted, void (RectTransform::*setter)(Vector2))
    {
        if (now == wanted) return;
        (child.*setter)(wanted);
        applied = true;
    };
    set(child.AnchorMin(), corner, &RectTransform::SetAnchorMin);
    set(child.AnchorMax(), corner, &RectTransform::SetAnchorMax);
    set(child.SizeDelta(), size, &RectTransform::SetSizeDelta);
    set(child.AnchoredPosition(), position, &RectTransform::SetAnchoredPosition);
    if (!applied) child.ApplyIn(parentSize, parentPivot);
}

float HorizontalOrVerticalLayoutGroup::ChildSize(const SceneObject& child, int axis, float inner) const
{
    // True on the main axis: height in a column, width in a row.
    const bool along = (axis == 1) == m_Vertical;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // Across the main axis an expanded, controlled child fills the whole inner size; along it the
    // free space is shared out later, in SetLayout.
    if (!along && expand && control) return inner;
    if (control) return LayoutUtility::GetPreferredSize(child, axis);
    const Vector2 s = child.GetComponent<RectTransform>()->Size();
    return axis == 0 ? s.x : s.y;
}

float HorizontalOrVerticalLayoutGroup::Size(int axis, bool preferred) const
{
    if (!Object()) return 0.0f;
    const bool along = (axis == 1) == m_Vertical;
    float total = 0.0f;
    int n = 0;
    for (const SceneObject* c : Object()->Children())
    {
        if (!TakesPart(*c)) continue;
        const bool control = axis == 0 ? childControlWidth : childControlHeight;
        // Without control the child's present size serves as both minimum and preferred. The 0
        // passed as inner size has no effect, since ChildSize returns it only for controlled
        // children.
        float s = control ? SizeOf(*c, axis, preferred) : ChildSize(*c, axis, 0.0f);
        if (axis == 0 ? childScaleWidth : childScaleHeight)
            s *= std::fabs(axis == 0 ? c->LocalScale().x : c->LocalScale().y);
        // Children add up along the main axis; across it the largest decides.
        total = along ? total + s : std::max(total, s);
        ++n;
    }
    // Three children of 100 with spacing 10 and padding of 5 on each side come to 300 + 20 + 10 =
    // 330.
    if (along && n > 1) total += spacing * static_cast<float>(n - 1);
    return total + (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
}

void HorizontalOrVerticalLayoutGroup::SetLayout()
{
    RectTransform* self = Object() ? Object()->GetComponent<RectTransform>() : nullptr;
    if (self == nullptr) return;
    const Vector2 size = self->Size();
    const Vector2 pivot = self->Pivot();
    const float innerW = size.x - padding.left - padding.right;
    const float innerH = size.y - padding.top - padding.bottom;
    const int axis = m_Vertical ? 1 : 0;
    const int n = CountParts(*Object());
    // Free space along the main axis is shared out when children are expanded.
    const bool expandAlong = m_Vertical ? childForceExpandHeight : childForceExpandWidth;
    const float used = PreferredSize(axis) - (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
    // May be negative when the children need more than there is; they are then neither shrunk nor
    // shifted, and run past the end.
    const float free = (axis == 0 ? innerW : innerH) - used;
    // Two children of 100 with spacing 10 use 210; in an inner width of 300 that leaves 90, so 45
    // each.
    const float extra = expandAlong && n > 0 && free > 0.0f ? free / static_cast<float>(n) : 0.0f;
    float pos = axis == 0 ? padding.left : padding.top;
    // Alignment moves the row or column only when no child has taken the free space: 90 free and
    // centred starts it 45 further on.
    if (extra == 0.0f && free > 0.0f) pos += free * AlignmentFraction(axis);
    for (SceneObject* c : Object()->Children())
    {
        if (!TakesPart(*c)) continue;
        RectTransform* r = c->GetComponent<RectTransform>();
        float w = ChildSize(*c, 0, innerW);
        float h = ChildSize(*c, 1, innerH);
        const float sx = childScaleWidth ? std::fabs(c->LocalScale().x) : 1.0f;
        const float sy = childScaleHeight ? std::fabs(c->LocalScale().y) : 1.0f;
        float x, y;
        if (m_Vertical)
        {
            // A controlled child grows by its share. One that keeps its own size has the share
            // added to the gap after it instead, so the children spread out either way.
            if (extra > 0.0f && childControlHeight) h += extra;
            // The max keeps a child wider than the inner width at the left padding, whatever the
            // alignment.
            x = padding.left + std::max(0.0f, innerW - w * sx) * AlignmentFraction(0);
            y = pos;
            pos += h * sy + spacing + (childControlHeight ? 0.0f : extra);
        }
        else
        {
            if (extra > 0.0f && childControlWidth) w += extra;
            x = pos;
            y = padding.top + std::max(0.0f, innerH - h * sy) * AlignmentFraction(1);
            pos += w * sx + spacing + (childControlWidth ? 0.0f : extra);
        }
        PlaceChild(*r, size, pivot, x, y, w, h, sx, sy);
    }
}

int GridLayoutGroup::ColumnCount() const
{
    return ColumnCount(Object() ? CountParts(*Object()) : 0);
}

int GridLayoutGroup::ColumnCount(int parts) const
{
    // At least 1, as it divides below.
    const int fixed = std::max(1, constraintCount);
    switch (constraint)
    {
    case Constraint::FixedColumnCount:
        return fixed;
    case Constraint::FixedRowCount:
        // Rounded up so that the parts fit in the given rows: 7 parts in 3 rows need (7 + 2) / 3 =
        // 3 columns.
        return std::max(1, (parts + fixed - 1) / fixed);
    case Constraint::Flexible:
        break;
    }
    const RectTransform* self = Object() ? Object()->GetComponent<RectTransform>() : nullptr;
    const float step = cellSize.x + spacing.x;
    // A step of zero or less cannot divide the width, so the grid falls back to a single column.
    if (self == nullptr || step <= 0.0f) return 1;
    const float inner = self->Size().x - padding.left - padding.right;
    // One spacing is added because the last column has none after it: cells of 100 with spacing 10
    // in 320 give 330 / 110 = 3. The 0.001 keeps a rounding error from losing a column that just
    // fits.
    const int fit = static_cast<int>(std::floor((inner + spacing.x + 0.001f) / step));
    return std::max(1, fit);
}

float GridLayoutGroup::PreferredSize(int axis) const
{
    return PreferredSize(axis, Object() ? CountParts(*Object()) : 0);
}

float GridLayoutGroup::PreferredSize(int axis, int parts) const
{
    const int n = parts;
    const int cols = ColumnCount(n);
    // Rounded up, so a last row that is only partly filled counts in full; an empty grid has no
    // rows and only its padding for height.
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    if (axis == 0)
    {
        // Columns that no part reaches take no width: 2 parts in a grid of 5 columns measure two
        // cells and one gap.
        const int c = std::min(cols, std::max(n, 0));
        return padding.left + padding.right + c * cellSize.x + std::max(0, c - 1) * spacing.x;
    }
    return padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayoutGroup::SetLayout()
{
    RectTransform* self = Object() ? Object()->GetComponent<RectTransform>() : nullptr;
    if (self == nullptr) return;
    // Counted once: placing children changes none of what decides who takes part.
    const int parts = CountParts(*Object());
    const int cols = ColumnCount(parts);
    const Vector2 size = self->Size();
    const Vector2 pivot = self->Pivot();
    const float usedW = PreferredSize(0, parts) - padding.left - padding.right;
    const float usedH = PreferredSize(1, parts) - padding.top - padding.bottom;
    // The cells are aligned as one block, so a last row that is not full starts at the same left
    // edge as the others.
    const float x0 =
        padding.left + std::max(0.0f, size.x - padding.left - padding.right - usedW) * AlignmentFraction(0);
    const float y0 = padding.top + std::max(0.0f, size.y - padding.top - padding.bottom - usedH) * AlignmentFraction(1);
    int i = 0;
    for (SceneObject* c : Object()->Children())
    {
        if (!TakesPart(*c)) continue;
        // Cells fill row by row, also when the number of rows is fixed: with 3 columns, part 7
        // counted from 0 goes to column 1 of row 2.
        const int col = i % cols, row = i / cols;
        PlaceChild(*c->GetComponent<RectTransform>(), size, pivot, x0 + col * (cellSize.x + spacing.x),
                   y0 + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
        // Counts only children that take part, so a hidden or ignored one leaves no empty cell.
        ++i;
    }
}

void ContentSizeFitter::SetLayout()
{
    RectTransform* self = Object() ? Object()->GetComponent<RectTransform>() : nullptr;
    if (self == nullptr) return;
    const Vector2 parent = self->ParentSize();
    Vector2 delta = self->SizeDelta();
    const FitMode modes[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis)
    {
        // An unconstrained axis keeps the size delta it has.
        if (modes[axis] == FitMode::Unconstrained) continue;
        // Measured on this same object, so a LayoutElement on it comes before what its group or
        // text would ask for.
        const float want = modes[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*Object(), axis)
                                                           : LayoutUtility::GetPreferredSize(*Object(), axis);
        // Size = anchor span × parent + size delta.
        if (axis == 0)
            delta.x = want - (self->AnchorMax().x - self->AnchorMin().x) * parent.x;
        else
            delta.y = want - (self->AnchorMax().y - self->AnchorMin().y) * parent.y;
    }
    // With anchors spanning a parent 300 wide, a wanted 200 gives a delta of -100; with both
    // anchors at one point it gives 200. An unchanged delta is not set again.
    if (!(delta == self->SizeDelta())) self->SetSizeDelta(delta);
}

void ContentSizeFitter::LateUpdate()
{
    if (Object() && !HasLayoutAbove(*Object()) && Object()->GetComponent<LayoutGroup>() == nullptr)
        if (RectTransform* r = Object()->GetComponent<RectTransform>())
            LayoutRebuilder::ForceRebuildLayoutImmediate(*r);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect)
{
    if (rect.Object() == nullptr) return;
    // Twice: a group that sets its children's sizes lets their own layouts follow.
    RebuildBranch(*rect.Object());
    // In the first pass an inner group lays out before the outer one resizes it; this pass lets it
    // read the new size.
    RebuildBranch(*rect.Object());
}

} // namespace Platform
