#pragma once
// Rectangle layout of an element under a canvas, in canvas units. The parent rectangle is the
// parent's RectTransform, or for a child of the canvas object the canvas itself (the screen
// in canvas units, pivot at its centre). Setting a value places the object at once: its local
// position becomes the pivot's place in the parent. A parent that changes size does not move
// its children until they are applied again (Apply).

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <array>

namespace Platform
{

struct Rect
{
    float x = 0.0f; // left, in the element's own space (pivot at the origin)
    float y = 0.0f; // bottom
    float width = 0.0f;
    float height = 0.0f;
};

class RectTransform : public Clonable<RectTransform>
{
public:
    Vector2 AnchorMin() const { return m_AnchorMin; }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    Vector2 Pivot() const { return m_Pivot; }
    Vector2 AnchoredPosition() const { return m_AnchoredPosition; }
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Anchors 0..1 and offsets 0: fills the parent.
    void Stretch();

    // Size of the parent rectangle (canvas units).
    Vector2 ParentSize() const;
    // The element's rectangle in its own space.
    Rect GetRect() const;
    Vector2 Size() const
    {
        Rect r = GetRect();
        return {r.width, r.height};
    }
    // Bottom-left, top-left, top-right, bottom-right in world space.
    std::array<Vector3, 4> WorldCorners() const;
    // Places the object from the layout values (after the parent changed size).
    void Apply();
    // The same where the caller has the parent's rectangle at hand (a layout placing its
    // children): no walk up the parents for it.
    void ApplyIn(Vector2 parentSize, Vector2 parentPivot);

protected:
    void Awake() override { Apply(); }

private:
    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100.0f, 100.0f};
};

} // namespace Platform
