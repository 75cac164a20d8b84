/*
 * Turns anchors, pivot, offset and size delta into an object's local position and its rectangle.
 * Each setter stores its value and calls Apply, which looks up the parent rectangle and hands it
 * to ApplyIn to write the position. Sizes are not stored: GetRect works them out on each call,
 * climbing from parent to parent until it meets a canvas or an object without a layout parent.
 */
#include "platform/engine/RectTransform.h"

#include "platform/engine/Engine.h"

namespace Platform
{

void RectTransform::SetAnchorMin(Vector2 v)
{
    m_AnchorMin = v;
    Apply();
}
void RectTransform::SetAnchorMax(Vector2 v)
{
    m_AnchorMax = v;
    Apply();
}
void RectTransform::SetPivot(Vector2 v)
{
    m_Pivot = v;
    Apply();
}
void RectTransform::SetAnchoredPosition(Vector2 v)
{
    m_AnchoredPosition = v;
    Apply();
}
void RectTransform::SetSizeDelta(Vector2 v)
{
    m_SizeDelta = v;
    Apply();
}

void RectTransform::Stretch()
{
    m_AnchorMin = {0, 0};
    m_AnchorMax = {1, 1};
    m_AnchoredPosition = {};
    m_SizeDelta = {};
    Apply();
}

namespace
{
// The parent rectangle and its pivot; none when the object has no layout parent.
bool ParentRect(const SceneObject& o, Vector2& size, Vector2& pivot)
{
    SceneObject* parent = o.Parent();
    if (!parent) return false;
    // A RectTransform wins over a Canvas on the same object. Size() repeats this lookup one level
    // up.
    if (const auto* rt = parent->GetComponent<RectTransform>())
    {
        size = rt->Size();
        pivot = rt->Pivot();
        return true;
    }
    if (const auto* canvas = parent->GetComponent<Canvas>())
    {
        Vector2Int screen = o.GetEngine().ScreenSize();
        float f = canvas->ScaleFactor();
        size = {static_cast<float>(screen.x) / f, static_cast<float>(screen.y) / f};
        pivot = {0.5f, 0.5f};
        return true;
    }
    return false;
}
} // namespace

Vector2 RectTransform::ParentSize() const
{
    Vector2 size, pivot;
    // The zero size makes GetRect fall back to the size delta alone.
    if (!Object() || !ParentRect(*Object(), size, pivot)) return {};
    return size;
}

Rect RectTransform::GetRect() const
{
    Vector2 parent = ParentSize();
    // With equal anchors the parent drops out and the size delta is the width. Anchors 0 and 1 in
    // a parent 800 wide with a delta of -20 give 780.
    float w = (m_AnchorMax.x - m_AnchorMin.x) * parent.x + m_SizeDelta.x;
    float h = (m_AnchorMax.y - m_AnchorMin.y) * parent.y + m_SizeDelta.y;
    return {-m_Pivot.x * w, -m_Pivot.y * h, w, h};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    Rect r = GetRect();
    std::array<Vector3, 4> local = {Vector3{r.x, r.y, 0}, Vector3{r.x, r.y + r.height, 0},
                                    Vector3{r.x + r.width, r.y + r.height, 0}, Vector3{r.x + r.width, r.y, 0}};
    if (!Object()) return local;
    for (Vector3& p : local)
        p = Object()->TransformPoint(p);
    return local;
}

void RectTransform::Apply()
{
    if (!Object()) return;
    Vector2 size, pivot;
    if (!ParentRect(*Object(), size, pivot))
    {
        Vector3 p = Object()->LocalPosition();
        Object()->SetLocalPosition({m_AnchoredPosition.x, m_AnchoredPosition.y, p.z});
        return;
    }
    ApplyIn(size, pivot);
}

void RectTransform::ApplyIn(Vector2 size, Vector2 pivot)
{
    if (!Object()) return;
    // Parent space has the parent's pivot at the origin.
    Vector2 parentMin{-pivot.x * size.x, -pivot.y * size.y};
    // The anchor point lies between the two anchors in proportion to the pivot. Parent width 800
    // with pivot 0.5 starts at -400; anchors 0.25 and 0.75 with own pivot 0 give -400 + 200 =
    // -200.
    Vector2 anchorRef{parentMin.x + size.x * (m_AnchorMin.x + (m_AnchorMax.x - m_AnchorMin.x) * m_Pivot.x),
                      parentMin.y + size.y * (m_AnchorMin.y + (m_AnchorMax.y - m_AnchorMin.y) * m_Pivot.y)};
    Vector3 p = Object()->LocalPosition();
    Object()->SetLocalPosition({anchorRef.x + m_AnchoredPosition.x, anchorRef.y + m_AnchoredPosition.y, p.z});
}

} // namespace Platform
