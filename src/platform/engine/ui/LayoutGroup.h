#pragma once
// Automatic layout of interface elements: horizontal, vertical and grid groups that place
// their active children, content-size fitters that size an element to what it holds, and
// layout elements that state a child's own sizes. Sizes are in canvas units and come from
// rectangles and text metrics only, so a headless run lays out exactly like a window.
//
// Layout runs late in each frame from the outermost layout component of a branch, or at once
// through LayoutRebuilder::ForceRebuildLayoutImmediate. Children are placed with their anchors
// at the parent's top-left corner; their pivots are kept.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Platform
{
class RectTransform;
class SceneObject;

enum class TextAnchor : int32_t
{
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

struct RectOffset
{
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// A child's own sizes for its group; a negative value means "not set".
class LayoutElement : public Clonable<LayoutElement>
{
public:
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    bool ignoreLayout = false;
};

// Minimum and preferred sizes as a group or fitter reads them (axis 0 width, 1 height):
// a layout element's value, else a group's computed size, else a text's measured size
// (preferred; its minimum is 0), else the rectangle's current size (preferred; minimum 0).
namespace LayoutUtility
{
float GetMinSize(const SceneObject& object, int axis);
float GetPreferredSize(const SceneObject& object, int axis);
} // namespace LayoutUtility

class LayoutGroup : public Component
{
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The group's own sizes along an axis, from its children and padding.
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    // Places (and, where asked, sizes) the children inside the current rectangle.
    virtual void SetLayout() = 0;

protected:
    void LateUpdate() override;
    // Fraction of the free space left of / above the children (0, 0.5 or 1).
    float AlignmentFraction(int axis) const;
    // Sets a child's rectangle: top-left anchors, size, top-left corner at (x, y) below the
    // parent's top-left (y grows downward).
    // The child's local scale (scaleX, scaleY) only changes the extent it takes in the parent.
    // parentSize and parentPivot are the group's own rectangle (the child's parent).
    static void PlaceChild(RectTransform& child, Vector2 parentSize, Vector2 parentPivot, float x, float y, float width,
                           float height, float scaleX = 1.0f, float scaleY = 1.0f);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float spacing = 0.0f;
    bool childControlWidth = false;  // children get their preferred width
    bool childControlHeight = false; // children get their preferred height
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool childScaleWidth = false;  // a child takes its width times its local x scale
    bool childScaleHeight = false; // a child takes its height times its local y scale

    float MinSize(int axis) const override { return Size(axis, false); }
    float PreferredSize(int axis) const override { return Size(axis, true); }
    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}

private:
    float Size(int axis, bool preferred) const;
    float ChildSize(const SceneObject& child, int axis, float inner) const;
    bool m_Vertical;
};

class HorizontalLayoutGroup : public Clonable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>
{
public:
    HorizontalLayoutGroup() : Clonable(false) {}
};

class VerticalLayoutGroup : public Clonable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>
{
public:
    VerticalLayoutGroup() : Clonable(true) {}
};

class GridLayoutGroup : public Clonable<GridLayoutGroup, LayoutGroup>
{
public:
    enum class Constraint : int32_t
    {
        Flexible = 0,
        FixedColumnCount = 1,
        FixedRowCount = 2,
    };
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2; // at least 1 is used

    float MinSize(int axis) const override { return PreferredSize(axis); }
    float PreferredSize(int axis) const override;
    void SetLayout() override;
    // Columns the children are laid out in for the current width (at least 1).
    int ColumnCount() const;

private:
    // The same with the number of children taking part already counted.
    int ColumnCount(int parts) const;
    float PreferredSize(int axis, int parts) const;
};

class ContentSizeFitter : public Clonable<ContentSizeFitter>
{
public:
    enum class FitMode : int32_t
    {
        Unconstrained = 0,
        MinSize = 1,
        PreferredSize = 2,
    };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout();

protected:
    void LateUpdate() override;
};

namespace LayoutRebuilder
{
// Lays out the branch under the rectangle now: fitters and groups of the descendants first
// (so a parent reads its children's final sizes), then the rectangle's own.
void ForceRebuildLayoutImmediate(RectTransform& rect);
} // namespace LayoutRebuilder

} // namespace Platform
