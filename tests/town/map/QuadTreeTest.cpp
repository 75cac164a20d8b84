/*
 * Fills small trees with shared rectangles and looks at where they are stored and which of them a
 * query gives back. A rectangle is given by its centre and size, so the usual root at (0, 0) of
 * size 100 spans -50 to 50 on both axes. The root keeps ten rectangles as a leaf and splits on the
 * eleventh. Traverse shows the stored entries with their repeats, while Retrieve answers a query.
 */
#include "town/map/quadtree/QuadTree.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
using namespace Orvik::Town;

TreeObjectPtr Rect(float x, float y, float w, float h)
{
    return std::make_shared<TreeObject>(x, y, w, h);
}

// Compares shared pointers, not coordinates, so two rectangles of equal size and place still count
// apart.
size_t CountOf(const std::vector<TreeObjectPtr>& list, const TreeObjectPtr& r)
{
    return size_t(std::count(list.begin(), list.end(), r));
}

TEST(QuadTreeTest, EleventhRectangleSplitsTheRootIntoQuarters)
{
    QuadTree tree(TreeObject(0, 0, 100, 100), 0);
    for (int i = 0; i < 10; ++i)
        tree.Insert(Rect(10.0f + float(i), 10, 1, 1));
    EXPECT_TRUE(tree.Children().empty());
    tree.Insert(Rect(-20, -20, 1, 1));
    ASSERT_EQ(tree.Children().size(), 4u);
    EXPECT_TRUE(tree.Objects().empty());
    // The children run counter-clockwise from the top right quarter; each centre lies 100 / 4 = 25
    // from the middle on both axes.
    const float expected[4][2] = {{25, 25}, {-25, 25}, {-25, -25}, {25, -25}};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(tree.Children()[i]->Rect().X, expected[i][0]);
        EXPECT_EQ(tree.Children()[i]->Rect().Y, expected[i][1]);
        EXPECT_EQ(tree.Children()[i]->Rect().Width, 50);
        EXPECT_EQ(tree.Children()[i]->Level(), 1);
    }
    EXPECT_EQ(tree.Children()[0]->Objects().size(), 10u);
    EXPECT_EQ(tree.Children()[2]->Objects().size(), 1u);
}

TEST(QuadTreeTest, RectangleAcrossTheCentreIsKeptInEveryChildAndRetrievedOnce)
{
    QuadTree tree(TreeObject(0, 0, 100, 100), 0);
    const TreeObjectPtr middle = Rect(0, 0, 4, 4);
    tree.Insert(middle);
    for (int i = 0; i < 10; ++i)
        tree.Insert(Rect(30, 30.0f + float(i), 1, 1));
    ASSERT_EQ(tree.Children().size(), 4u);
    // middle spans -2 to 2 on both axes and so lies in all four quarters. The query below has to
    // merge the four entries into one: 1 + 10 = 11.
    EXPECT_EQ(CountOf(tree.Traverse(), middle), 4u);
    const auto all = tree.Retrieve(TreeObject(0, 0, 100, 100));
    EXPECT_EQ(CountOf(all, middle), 1u);
    EXPECT_EQ(all.size(), 11u);
}

TEST(QuadTreeTest, RetrievalAfterTheSplitOnlyReturnsOverlappingRectangles)
{
    QuadTree tree(TreeObject(0, 0, 100, 100), 0);
    const TreeObjectPtr target = Rect(20, 20, 10, 10); // spans x 15..25, y 15..25
    tree.Insert(target);
    for (int i = 0; i < 10; ++i)
        tree.Insert(Rect(-30, -30.0f - float(i), 1, 1));
    struct Case
    {
        const char* name;
        TreeObject area;
        bool found;
    };
    // The target ends at x 25. The first area starts at 28 - 4 = 24 and reaches into it; the
    // second starts at 27 - 2 = 25, and a shared edge is no overlap.
    const Case cases[] = {
        {.name = "overlap", .area = TreeObject(28, 20, 8, 2), .found = true},
        {.name = "touches the right edge only", .area = TreeObject(27, 20, 4, 2), .found = false},
        {.name = "touches the top edge only", .area = TreeObject(20, 26, 2, 2), .found = false},
        {.name = "elsewhere in the same quarter", .area = TreeObject(40, 40, 2, 2), .found = false},
        {.name = "inside", .area = TreeObject(20, 20, 1, 1), .found = true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CountOf(tree.Retrieve(c.area), target), c.found ? 1u : 0u);
    }
}

TEST(QuadTreeTest, LeafRootReturnsEverythingAndEdgeCasesOfStorage)
{
    QuadTree leaf(TreeObject(0, 0, 100, 100), 0);
    leaf.Insert(Rect(40, 40, 1, 1));
    EXPECT_EQ(leaf.Retrieve(TreeObject(-40, -40, 1, 1)).size(), 1u); // unfiltered while a leaf

    QuadTree tree(TreeObject(0, 0, 100, 100), 0);
    for (int i = 0; i < 11; ++i)
        tree.Insert(Rect(10.0f + float(i), 10, 1, 1));
    const TreeObjectPtr point = Rect(0, 0, 0, 0); // on both centre lines: no child takes it
    tree.Insert(point);
    EXPECT_EQ(CountOf(tree.Traverse(), point), 0u);

    // A tree made at MaxLevel stays a leaf, so all 50 remain in its own list.
    QuadTree deep(TreeObject(0, 0, 100, 100), QuadTree::MaxLevel);
    for (int i = 0; i < 50; ++i)
        deep.Insert(Rect(float(i), float(i), 1, 1));
    EXPECT_TRUE(deep.Children().empty());
    EXPECT_EQ(deep.Objects().size(), 50u);

    tree.Clear();
    EXPECT_TRUE(tree.Traverse().empty());
    EXPECT_TRUE(tree.Children().empty());
}

} // namespace
