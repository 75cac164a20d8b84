/*
 * Checks where layout groups put their children and how fitters size an object to its content.
 * Tests build small trees with Element, set the group's public fields, then either force a rebuild
 * at once or run one frame so that the engine's own layout pass does the work. BoxOf turns the
 * resulting transforms into boxes measured from the group's top-left corner, so the expected
 * numbers read like a drawing with y going down. Fixed sizes make each expected value a plain sum
 * of padding, spacing and child sizes.
 */
#include "platform/engine/ui/LayoutGroup.h"

#include "UiFixture.h"

#include <cmath>
#include <vector>

using namespace Platform;

namespace
{
struct Box
{
    float x, y, w, h; // top-left corner below the group's top-left (y down) and size
};

// Each child's box relative to the group's top-left corner.
Box BoxOf(const RectTransform& group, const RectTransform& child)
{
    // Rects are relative to each object's own pivot, with y going up, so the child's rect is first
    // moved by its local position. With centred pivots, a 300 by 100 group spans -150 to 150 and
    // -50 to 50. A 40 by 20 child at (-120, 35) then has its left edge at -140 and its top at 45,
    // which gives the box corner (10, 5).
    const Rect g = group.GetRect();
    const Rect c = child.GetRect();
    const Vector3 p = child.Object()->LocalPosition();
    return {p.x + c.x - g.x, (g.y + g.height) - (p.y + c.y + c.height), c.width, c.height};
}

class LayoutGroupTest : public Testing::UiTest
{
};

TEST_F(LayoutGroupTest, GroupsPlaceTheirChildrenByPaddingSpacingAndAlignment)
{
    struct Case
    {
        const char* name;
        int kind; // 0 horizontal, 1 vertical, 2 grid
        TextAnchor alignment;
        std::vector<Box> expected;
    };
    // Padding of 10 at the sides and 5 above and below leaves 280 by 90. In a row the children
    // take 40 + 60 + 20 + 2 * 5 = 130, so centring starts at 10 + (280 - 130) / 2 = 85, and the 20
    // high child sits at 5 + (90 - 20) / 2 = 40. In a column they take 70, so the lower alignment
    // starts at 95 - 70 = 25, and the 40 wide child ends at 290. The grid replaces the children's
    // own sizes with its cell and steps by 50 + 5.
    const Case cases[] = {
        {.name = "horizontal upper left",
         .kind = 0,
         .alignment = TextAnchor::UpperLeft,
         .expected = {{10, 5, 40, 20}, {55, 5, 60, 30}, {120, 5, 20, 10}}},
        {.name = "horizontal middle centre",
         .kind = 0,
         .alignment = TextAnchor::MiddleCenter,
         .expected = {{85, 40, 40, 20}, {130, 35, 60, 30}, {195, 45, 20, 10}}},
        {.name = "vertical upper left",
         .kind = 1,
         .alignment = TextAnchor::UpperLeft,
         .expected = {{10, 5, 40, 20}, {10, 30, 60, 30}, {10, 65, 20, 10}}},
        {.name = "vertical lower right",
         .kind = 1,
         .alignment = TextAnchor::LowerRight,
         .expected = {{250, 25, 40, 20}, {230, 50, 60, 30}, {270, 85, 20, 10}}},
        {.name = "grid of 50x25 cells",
         .kind = 2,
         .alignment = TextAnchor::UpperLeft,
         .expected = {{10, 5, 50, 25}, {65, 5, 50, 25}, {120, 5, 50, 25}}},
    };
    const Vector2 sizes[] = {{40, 20}, {60, 30}, {20, 10}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RectTransform* group = Element("Group", nullptr, {300, 100});
        LayoutGroup* layout = nullptr;
        if (c.kind == 0 || c.kind == 1)
        {
            // The cast gives both arms of the conditional one type; two unrelated derived pointers
            // would not compile.
            HorizontalOrVerticalLayoutGroup* g = c.kind == 0
                                                     ? static_cast<HorizontalOrVerticalLayoutGroup*>(
                                                           group->Object()->AddComponent<HorizontalLayoutGroup>())
                                                     : group->Object()->AddComponent<VerticalLayoutGroup>();
            g->spacing = 5;
            layout = g;
        }
        else
        {
            // The grid's spacing has a value for each axis, unlike the single number of the other
            // two, so each branch sets its own and the shared pointer serves for padding and
            // alignment.
            auto* g = group->Object()->AddComponent<GridLayoutGroup>();
            g->cellSize = {50, 25};
            g->spacing = {5, 5};
            layout = g;
        }
        layout->padding = {10, 10, 5, 5};
        layout->childAlignment = c.alignment;
        std::vector<RectTransform*> children;
        for (const Vector2& s : sizes)
            children.push_back(Element("Child", group->Object(), s));
        LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
        for (size_t i = 0; i < children.size(); ++i)
        {
            const Box b = BoxOf(*group, *children[i]);
            EXPECT_NEAR(b.x, c.expected[i].x, 1e-3) << "child " << i;
            EXPECT_NEAR(b.y, c.expected[i].y, 1e-3) << "child " << i;
            EXPECT_NEAR(b.w, c.expected[i].w, 1e-3) << "child " << i;
            EXPECT_NEAR(b.h, c.expected[i].h, 1e-3) << "child " << i;
        }
        engine->DestroyImmediate(group->Object());
    }
}

TEST_F(LayoutGroupTest, InactiveAndIgnoredChildrenTakeNoPlace)
{
    RectTransform* group = Element("Group", nullptr, {300, 100});
    auto* layout = group->Object()->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 4;
    RectTransform* a = Element("A", group->Object(), {10, 10});
    Element("Hidden", group->Object(), {50, 10})->Object()->SetActive(false);
    Element("Ignored", group->Object(), {50, 10})->Object()->AddComponent<LayoutElement>()->ignoreLayout = true;
    RectTransform* b = Element("B", group->Object(), {10, 10});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    EXPECT_NEAR(BoxOf(*group, *a).x, 0, 1e-3);
    // A's 10 plus one spacing of 4. If the hidden or the ignored child took a place, B would stand
    // at least 54 further right.
    EXPECT_NEAR(BoxOf(*group, *b).x, 14, 1e-3);
    EXPECT_NEAR(layout->PreferredSize(0), 24, 1e-3);
}

// A column whose own layout is switched off keeps its children where they stand, but a group
// inside it still stacks its own active children (a hidden one leaves no gap).
TEST_F(LayoutGroupTest, AGroupInsideASwitchedOffGroupStillPlacesItsChildren)
{
    RectTransform* column = Element("Column", nullptr, {100, 400});
    auto* outer = column->Object()->AddComponent<VerticalLayoutGroup>();
    RectTransform* inner = Element("Inner", column->Object(), {100, 300});
    auto* layout = inner->Object()->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 8;
    RectTransform* a = Element("A", inner->Object(), {100, 80});
    Element("Hidden", inner->Object(), {100, 80})->Object()->SetActive(false);
    RectTransform* b = Element("B", inner->Object(), {100, 80});
    // Switched off before the frame runs, so the layout pass finds the outer group disabled and
    // must still reach the inner one.
    outer->SetEnabled(false);
    const Vector3 innerAt = inner->Object()->LocalPosition();
    engine->RunFrames(1);
    EXPECT_NEAR(BoxOf(*inner, *a).y, 0, 1e-3);
    // A's 80 plus one spacing of 8; a gap kept for the hidden child would make it 176.
    EXPECT_NEAR(BoxOf(*inner, *b).y, 88, 1e-3);
    EXPECT_NEAR(inner->Object()->LocalPosition().y, innerAt.y, 1e-3); // the frozen column moved nothing
}

TEST_F(LayoutGroupTest, FitterSizesAVerticalListToItsChildrenAndATextToItsMetrics)
{
    RectTransform* list = Element("List", nullptr, {200, 10}, {0.5f, 1.0f}, {0.5f, 1.0f});
    auto* layout = list->Object()->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->padding = {0, 0, 4, 6};
    // Fits the height alone; the width is left as it was given.
    list->Object()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i)
        Element("Row", list->Object(), {200, 50});
    RectTransform* label = Element("Label", nullptr, {10, 10});
    auto* text = label->Object()->AddComponent<TextLabel>();
    text->SetFontSize(20);
    text->SetText("abcd");
    auto* fitter = label->Object()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    // No rebuild is forced here: the starting sizes of 10 must be replaced by the frame's own
    // layout pass.
    engine->RunFrames(1); // late in the frame, from the outermost layout component
    // Top padding, three rows, two gaps between them and bottom padding: 180.
    EXPECT_NEAR(list->Size().y, 4 + 3 * 50 + 2 * 10 + 6, 1e-3);
    // The estimated width is 0.55 of the font size for each character, so four characters at size
    // 20 make 44; one line is 1.2 times the size, 24.
    EXPECT_NEAR(label->Size().x, 4 * 0.55f * 20, 1e-3);
    EXPECT_NEAR(label->Size().y, 1.2f * 20, 1e-3);
}

TEST_F(LayoutGroupTest, GridWithZeroCellsOrSpacingKeepsOneColumnAndNoNaN)
{
    RectTransform* group = Element("Grid", nullptr, {300, 100});
    auto* grid = group->Object()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {0, 0};
    RectTransform* child = Element("Cell", group->Object(), {5, 5});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    EXPECT_EQ(grid->ColumnCount(), 1);
    // A NaN passes through later arithmetic without an error, so the position is tested for it
    // directly.
    EXPECT_FALSE(std::isnan(child->AnchoredPosition().x));
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 0;
    EXPECT_EQ(grid->ColumnCount(), 1) << "a count below 1 counts as 1";
}
} // namespace
