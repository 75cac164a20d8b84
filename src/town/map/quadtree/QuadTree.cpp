/*
 * Sorts rectangles into a tree of quadrants and reads back those near a given area. A node starts
 * as a leaf and, once overfull, splits into four children and hands its rectangles down, so a node
 * holds either rectangles or children. GetIndex steers both Insert and Retrieve, so a rectangle is
 * looked for by the same rule that stored it. The pointers are shared between leaves, which lets
 * Retrieve recognise repeats.
 */
#include "town/map/quadtree/QuadTree.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace Orvik::Town
{

TreeObject::TreeObject(float x, float y, float width, float height) : X(x), Y(y), Width(width), Height(height) {}

bool TreeObject::Overlaps(const TreeObject& o) const
{
    return Left() < o.Right() && o.Left() < Right() && Bottom() < o.Top() && o.Bottom() < Top();
}

void TreeObject::SetObjectGo(Platform::Engine* engine, Platform::SceneObjectId go)
{
    m_Engine = engine;
    m_Go = go;
}

void TreeObject::Show()
{
    // Without SetObjectGo there is nothing to switch. The id is resolved on each call, so an
    // object destroyed meanwhile is skipped.
    if (m_Engine == nullptr) return;
    if (Platform::SceneObject* o = m_Engine->Resolve(m_Go); o && !o->ActiveSelf()) o->SetActive(true);
}

void TreeObject::Hide()
{
    if (m_Engine == nullptr) return;
    if (Platform::SceneObject* o = m_Engine->Resolve(m_Go); o && o->ActiveSelf()) o->SetActive(false);
}

QuadTree::QuadTree(const TreeObject& rect, int level) : m_CurrentRect(rect), m_Level(level) {}

std::vector<int> QuadTree::GetIndex(const TreeObject& r) const
{
    std::vector<int> indices;
    const float cx = m_CurrentRect.X, cy = m_CurrentRect.Y;
    // Only the centre lines are compared, not the outer bounds, so a rectangle beyond the node
    // still goes to the children on its side. The comparisons are strict: one whose left edge lies
    // exactly on the centre line belongs to the right side alone.
    const bool top = r.Top() > cy, bottom = r.Bottom()<cy, right = r.Right()> cx, left = r.Left() < cx;
    if (top && right) indices.push_back(0);
    if (top && left) indices.push_back(1);
    if (bottom && left) indices.push_back(2);
    if (bottom && right) indices.push_back(3);
    return indices;
}

void QuadTree::Split()
{
    // A 100 by 100 node at (0, 0) gets 50 by 50 children centred at (25, 25), (-25, 25), (-25,
    // -25) and (25, -25). This order must match the indices of GetIndex.
    const float w = m_CurrentRect.Width / 2, h = m_CurrentRect.Height / 2;
    const float x = m_CurrentRect.X, y = m_CurrentRect.Y;
    const float qx = m_CurrentRect.Width / 4, qy = m_CurrentRect.Height / 4;
    m_ChildTrees.push_back(std::make_unique<QuadTree>(TreeObject(x + qx, y + qy, w, h), m_Level + 1));
    m_ChildTrees.push_back(std::make_unique<QuadTree>(TreeObject(x - qx, y + qy, w, h), m_Level + 1));
    m_ChildTrees.push_back(std::make_unique<QuadTree>(TreeObject(x - qx, y - qy, w, h), m_Level + 1));
    m_ChildTrees.push_back(std::make_unique<QuadTree>(TreeObject(x + qx, y - qy, w, h), m_Level + 1));
}

void QuadTree::Insert(const TreeObjectPtr& object)
{
    if (!m_ChildTrees.empty())
    {
        for (int i : GetIndex(*object))
            m_ChildTrees[size_t(i)]->Insert(object);
        return;
    }
    m_RectObjects.push_back(object);
    // The eleventh rectangle triggers the split. At MaxLevel a leaf grows without limit, which
    // ends the recursion when many rectangles cover the same spot.
    if (int(m_RectObjects.size()) <= MaxObjCount || m_Level >= MaxLevel) return;
    Split();
    for (const TreeObjectPtr& held : m_RectObjects)
        for (int i : GetIndex(*held))
            m_ChildTrees[size_t(i)]->Insert(held);
    m_RectObjects.clear();
}

std::vector<TreeObjectPtr> QuadTree::Retrieve(const TreeObject& area) const
{
    std::vector<TreeObjectPtr> result = m_RectObjects;
    if (!m_ChildTrees.empty())
        for (int i : GetIndex(area))
            for (const TreeObjectPtr& r : m_ChildTrees[size_t(i)]->Retrieve(area))
                if (r->Overlaps(area)) result.push_back(r);
    // Each rectangle once, at its first place.
    std::vector<TreeObjectPtr> unique;
    // Repeats are found by pointer, so two separate objects with equal bounds both stay.
    unique.reserve(result.size());
    for (const TreeObjectPtr& r : result)
        if (std::find(unique.begin(), unique.end(), r) == unique.end()) unique.push_back(r);
    return unique;
}

std::vector<TreeObjectPtr> QuadTree::Traverse() const
{
    std::vector<TreeObjectPtr> all = m_RectObjects;
    for (const auto& child : m_ChildTrees)
    {
        auto sub = child->Traverse();
        all.insert(all.end(), sub.begin(), sub.end());
    }
    return all;
}

void QuadTree::Clear()
{
    for (auto& child : m_ChildTrees)
        child->Clear();
    m_ChildTrees.clear();
    m_RectObjects.clear();
}

} // namespace Orvik::Town
