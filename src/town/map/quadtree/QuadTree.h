#pragma once
// A quad tree of axis-aligned rectangles in world units, used to hide the map's renderers
// outside the camera's view. Rectangles are centre and size; a rectangle crossing a node's
// centre lines is stored in every child it reaches. Main thread only.

#include "platform/engine/SceneObjectId.h"

#include <memory>
#include <vector>

namespace Platform
{
class Engine;
}

namespace Orvik::Town
{

class TreeObject
{
public:
    TreeObject(float x, float y, float width, float height);

    float X, Y, Width, Height;
    float Left() const { return X - Width / 2; }
    float Right() const { return X + Width / 2; }
    float Bottom() const { return Y - Height / 2; }
    float Top() const { return Y + Height / 2; }
    // Overlap with a positive area; touching edges do not count.
    bool Overlaps(const TreeObject& o) const;

    // The object Show and Hide act on; a destroyed object reads as absent.
    void SetObjectGo(Platform::Engine* engine, Platform::SceneObjectId go);
    void Show();
    void Hide();
    void Destroy() {}
    Platform::SceneObjectId Go() const { return m_Go; }

private:
    Platform::Engine* m_Engine = nullptr;
    Platform::SceneObjectId m_Go;
};

using TreeObjectPtr = std::shared_ptr<TreeObject>;

class QuadTree
{
public:
    static constexpr int MaxObjCount = 10;
    static constexpr int MaxLevel = 5;

    QuadTree(const TreeObject& rect, int level);

    void Insert(const TreeObjectPtr& object);
    // The rectangles of the leaves the area reaches that overlap it, each once. While the root
    // is still a leaf, everything it holds.
    std::vector<TreeObjectPtr> Retrieve(const TreeObject& area) const;
    // Every rectangle, once per leaf holding it.
    std::vector<TreeObjectPtr> Traverse() const;
    void Clear();

    int Level() const { return m_Level; }
    const TreeObject& Rect() const { return m_CurrentRect; }
    const std::vector<std::unique_ptr<QuadTree>>& Children() const { return m_ChildTrees; }
    const std::vector<TreeObjectPtr>& Objects() const { return m_RectObjects; }
    // The children a rectangle belongs to, in child order.
    std::vector<int> GetIndex(const TreeObject& r) const;

private:
    void Split();

    TreeObject m_CurrentRect;
    int m_Level = 0;
    std::vector<std::unique_ptr<QuadTree>> m_ChildTrees;
    std::vector<TreeObjectPtr> m_RectObjects;
};

} // namespace Orvik::Town
