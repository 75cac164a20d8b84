/*
 * Checks a scrolling list that lends a small set of cell objects to whichever items are in view.
 * The first tests pass numbers straight to the static LoopScrollGeometry functions and need no
 * engine; the rest build a headless engine with a 300 by 400 view, a content rect and a list
 * component. There, Init takes the fill callback, ShowList sets the item count, and moving the
 * content and then running a frame makes the list lend its cells anew. The callback appends to a
 * shared vector, which tests clear before a step whose fills they count.
 */
#include "ui/list/UILoopScrollView.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/ScrollRect.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Orvik;
using Platform::RectTransform;
using Platform::SceneObject;
using Platform::Vector2;
using Platform::Vector3;

namespace
{
TEST(LoopScrollGeometryTest, CellPositionsOfListsAndGrids)
{
    struct Case
    {
        const char* name;
        int index;
        e_Direction direction;
        int row;
        Vector3 expected;
    };
    // Cells 100 wide, 50 high, spacing 10.
    const Case cases[] = {
        {.name = "vertical first", .index = 0, .direction = e_Direction::Vertical, .row = 1, .expected = {0, 0, 0}},
        {.name = "vertical third", .index = 2, .direction = e_Direction::Vertical, .row = 1, .expected = {0, -120, 0}},
        {.name = "3-column grid item 4: column 1 of line 1",
         .index = 4,
         .direction = e_Direction::Vertical,
         .row = 3,
         .expected = {110, -60, 0}},
        {.name = "3-column grid item 6: line 2",
         .index = 6,
         .direction = e_Direction::Vertical,
         .row = 3,
         .expected = {0, -120, 0}},
        {.name = "horizontal third",
         .index = 2,
         .direction = e_Direction::Horizontal,
         .row = 1,
         .expected = {220, 0, 0}},
        {.name = "2-row horizontal grid item 3",
         .index = 3,
         .direction = e_Direction::Horizontal,
         .row = 2,
         .expected = {110, -60, 0}},
        {.name = "a row of 0 counts as 1",
         .index = 2,
         .direction = e_Direction::Vertical,
         .row = 0,
         .expected = {0, -120, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoopScrollGeometry::CellPosition(c.index, c.direction, c.row, 100, 50, 10), c.expected);
    }
    // Lines round up: 7 items in rows of 3 need 3 lines, the last holding a single item.
    EXPECT_EQ(LoopScrollGeometry::LineCount(7, 3), 3);
    EXPECT_EQ(LoopScrollGeometry::LineCount(0, 3), 0);
    // The spacing after the last line counts too: 3 * (50 + 10) = 180. The final argument, the
    // view's length, is a lower bound, so an empty list gives 100 instead of 0.
    EXPECT_FLOAT_EQ(LoopScrollGeometry::ContentLength(7, 3, 50, 10, 100), 180.0f);
    EXPECT_FLOAT_EQ(LoopScrollGeometry::ContentLength(0, 3, 50, 10, 100), 100.0f);
}

// What counts is the content offset plus the item position. Going down, a cell's top may lie
// anywhere from 100, one cell above the view, to -400, the view's bottom; sideways, its left edge
// from -100 to 300. The limits themselves are in range, so the cases pair each limit with a value
// one unit past it, such as 100 and 101.
TEST(LoopScrollGeometryTest, InRangeWhileTheItemOverlapsOrTouchesTheView)
{
    struct Case
    {
        const char* name;
        e_Direction direction;
        Vector2 content;
        Vector3 pos;
        bool expected;
    };
    // View 300x400, cells 100x100.
    const Case cases[] = {
        {.name = "top item", .direction = e_Direction::Vertical, .content = {0, 0}, .pos = {0, 0, 0}, .expected = true},
        {.name = "touching the bottom edge",
         .direction = e_Direction::Vertical,
         .content = {0, 0},
         .pos = {0, -400, 0},
         .expected = true},
        {.name = "below the view",
         .direction = e_Direction::Vertical,
         .content = {0, 0},
         .pos = {0, -401, 0},
         .expected = false},
        {.name = "scrolled past the top",
         .direction = e_Direction::Vertical,
         .content = {0, 101},
         .pos = {0, 0, 0},
         .expected = false},
        {.name = "touching the top edge",
         .direction = e_Direction::Vertical,
         .content = {0, 100},
         .pos = {0, 0, 0},
         .expected = true},
        {.name = "sideways left edge",
         .direction = e_Direction::Horizontal,
         .content = {-100, 0},
         .pos = {0, 0, 0},
         .expected = true},
        {.name = "sideways gone left",
         .direction = e_Direction::Horizontal,
         .content = {-101, 0},
         .pos = {0, 0, 0},
         .expected = false},
        {.name = "sideways right edge",
         .direction = e_Direction::Horizontal,
         .content = {0, 0},
         .pos = {300, 0, 0},
         .expected = true},
        {.name = "sideways gone right",
         .direction = e_Direction::Horizontal,
         .content = {0, 0},
         .pos = {301, 0, 0},
         .expected = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoopScrollGeometry::IsInRange(c.direction, c.content, c.pos, {300, 400}, 100, 100), c.expected);
    }
}

TEST(LoopScrollGeometryTest, ArrowsAndAlignedOffsets)
{
    struct Case
    {
        float position, excess; // the normalised scroll position, the length hidden beyond the view
        bool firstArrow, endArrow;
    };
    // An excess of 9 hides both arrows even in mid-scroll. With 100 hidden, a position of 0.9 or
    // 0.95 drops the first arrow and 0.1 or 0.0 drops the end one. The position reads 1 at the
    // start and 0 at the end, as a vertical ScrollRect reports it.
    const Case cases[] = {{.position = 0.5f, .excess = 9, .firstArrow = false, .endArrow = false},
                          {.position = 0.95f, .excess = 100, .firstArrow = false, .endArrow = true},
                          {.position = 0.9f, .excess = 100, .firstArrow = false, .endArrow = true},
                          {.position = 0.5f, .excess = 100, .firstArrow = true, .endArrow = true},
                          {.position = 0.1f, .excess = 100, .firstArrow = true, .endArrow = false},
                          {.position = 0.0f, .excess = 100, .firstArrow = true, .endArrow = false}};
    for (const Case& c : cases)
    {
        // Both flags start true, so a case that expects false fails if ArrowStates leaves its
        // output untouched.
        bool first = true, end = true;
        LoopScrollGeometry::ArrowStates(c.position, c.excess, first, end);
        EXPECT_EQ(first, c.firstArrow) << c.position << " " << c.excess;
        EXPECT_EQ(end, c.endArrow) << c.position << " " << c.excess;
    }
    // Top takes the item's offset as it is, Bottom subtracts the view less one cell, and Middle
    // subtracts half of that: 500 - 300 / 2 = 350 and 500 - 300 = 200. The result is held between
    // 0 and the last argument, the scroll range, so 50 - 300 gives 0 and 900 gives 600. A negative
    // range must still give 0.
    EXPECT_FLOAT_EQ(LoopScrollGeometry::AlignedOffset(500, AnimType::Middle, 400, 100, 1000), 350);
    EXPECT_FLOAT_EQ(LoopScrollGeometry::AlignedOffset(500, AnimType::Bottom, 400, 100, 1000), 200);
    EXPECT_FLOAT_EQ(LoopScrollGeometry::AlignedOffset(50, AnimType::Bottom, 400, 100, 1000), 0);
    EXPECT_FLOAT_EQ(LoopScrollGeometry::AlignedOffset(900, AnimType::Top, 400, 100, 600), 600);
    EXPECT_FLOAT_EQ(LoopScrollGeometry::AlignedOffset(900, AnimType::Top, 400, 100, -50), 0) << "nothing to scroll";
}

class UILoopScrollViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::EngineConfig config;
        config.headless = true;
        engine = std::make_unique<Platform::Engine>(config);
        ASSERT_TRUE(engine->Initialize());
        SceneObject* canvas = engine->CreateObject("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        view = engine->CreateObject("List", canvas);
        viewRect = view->AddComponent<RectTransform>();
        viewRect->SetSizeDelta({300, 400});
        scroll = view->AddComponent<Platform::ScrollRect>();
        content = engine->CreateObject("Content", view);
        contentRect = content->AddComponent<RectTransform>();
        // The content hangs from the view's top edge, stretches to its width and pivots on its top
        // left corner. Its anchored y is therefore 0 at the top and grows as the list scrolls
        // down, which lets tests write offsets such as {0, 250} directly.
        contentRect->SetAnchorMin({0, 1});
        contentRect->SetAnchorMax({1, 1});
        contentRect->SetPivot({0, 1});
        contentRect->SetSizeDelta({0, 400});
        scroll->SetContent(content->Id());
        list = view->AddComponent<UILoopScrollView>();
    }
    void TearDown() override
    {
        // The loader is static and outlives the engine. It may hold a lambda that captures a
        // finished test's locals, so it is dropped here before another test could call it.
        UILoopScrollView::SetTemplateLoader(nullptr);
        engine.reset();
    }
    // Top left anchors and pivot make a cell's anchored position the offset of its top left corner
    // from the parent's, the convention that CellPosition results follow.
    SceneObject* MakeTemplate(SceneObject* parent, Vector2 size = {100, 100})
    {
        SceneObject* cell = engine->CreateObject("Cell", parent);
        auto* r = cell->AddComponent<RectTransform>();
        r->SetAnchorMin({0, 1});
        r->SetAnchorMax({0, 1});
        r->SetPivot({0, 1});
        r->SetSizeDelta(size);
        return cell;
    }
    // Direction, row count and template are in place before Init, whereas m_Spacing may still
    // change up to ShowList, as some tests do. The callback records the lent object with the
    // number it was given.
    void InitWithTemplate(e_Direction direction = e_Direction::Vertical, int row = 1)
    {
        list->m_Direction = direction;
        list->m_Row = row;
        list->m_CellGameObject = MakeTemplate(content)->Id();
        list->Init([this](SceneObject* cell, int index) { filled.emplace_back(cell, index); });
    }
    // Goes by a child's own active flag, so a switched-off template or pooled cell under the
    // content does not count.
    int ActiveCells() const
    {
        int n = 0;
        for (SceneObject* c : content->Children())
            if (c->ActiveSelf()) ++n;
        return n;
    }

    std::unique_ptr<Platform::Engine> engine;
    SceneObject* view = nullptr;
    RectTransform* viewRect = nullptr;
    Platform::ScrollRect* scroll = nullptr;
    SceneObject* content = nullptr;
    RectTransform* contentRect = nullptr;
    UILoopScrollView* list = nullptr;
    std::vector<std::pair<SceneObject*, int>> filled;
};

// With no items the content falls back to the view's height, so nothing can scroll and both arrows
// end up off. The template was created under the content and has to be inactive as well, or
// ActiveCells would report 1.
TEST_F(UILoopScrollViewTest, EmptyListTakesTheViewSizeAndLendsNothing)
{
    SceneObject* first = engine->CreateObject("First", view);
    SceneObject* end = engine->CreateObject("End", view);
    list->m_PointingFirstArrow = first->Id();
    list->m_PointingEndArrow = end->Id();
    InitWithTemplate();
    list->ShowList(0);
    EXPECT_FLOAT_EQ(contentRect->Size().y, 400.0f);
    EXPECT_TRUE(filled.empty());
    EXPECT_EQ(ActiveCells(), 0);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(end->ActiveSelf());
}

// With no spacing set, 20 lines of 100 give 2000. Item 4's top is at -400, just touching the
// view's bottom, which makes five cells rather than four. The callback receives the index plus
// one, while GetObjByIndex, the object names, MinIndex and MaxIndex count from zero.
TEST_F(UILoopScrollViewTest, OnlyVisibleItemsGetObjectsNamedByIndexAndFilledFromOne)
{
    InitWithTemplate();
    list->ShowList(20);
    EXPECT_FLOAT_EQ(contentRect->Size().y, 2000.0f);
    ASSERT_EQ(filled.size(), 5u) << "lines 0..4 overlap or touch a 400 high view";
    EXPECT_EQ(filled.front().second, 1);
    EXPECT_EQ(filled.front().first, list->GetObjByIndex(0));
    EXPECT_EQ(list->GetObjByIndex(2)->Name(), "2");
    EXPECT_EQ(list->GetObjByIndex(5), nullptr);
    EXPECT_EQ(list->MinIndex(), 0);
    EXPECT_EQ(list->MaxIndex(), 4);
    auto* r = list->GetObjByIndex(3)->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(r->AnchoredPosition().y, -300.0f);

    // Scrolling by 250 units: items 0..1 leave (item 2's top at -200+250 = 50 stays in range).
    filled.clear();
    // A top now lies at 250 - 100 * index: item 1 at 150 is above the limit of 100, item 6 at -350
    // is inside, and item 7 would be at -450. Items 2 to 6 hold the cells once a frame has let the
    // list react.
    contentRect->SetAnchoredPosition({0, 250});
    engine->RunFrames(1);
    EXPECT_EQ(list->GetObjByIndex(0), nullptr);
    EXPECT_EQ(list->GetObjByIndex(1), nullptr);
    ASSERT_NE(list->GetObjByIndex(6), nullptr);
    EXPECT_EQ(ActiveCells(), 5);
    // A total of five also means that the template, created under this same content, is not left
    // there as a sixth child beside the lent cells.
    EXPECT_EQ(static_cast<int>(content->ChildCount()), 5) << "objects are reused, not made";
}

TEST_F(UILoopScrollViewTest, GridOfThreeColumnsPlacesItemsByLineAndColumn)
{
    InitWithTemplate(e_Direction::Vertical, 3);
    list->m_Spacing = 0;
    list->ShowList(7);
    EXPECT_FLOAT_EQ(contentRect->Size().y, 400.0f) << "3 lines are shorter than the view";
    ASSERT_NE(list->GetObjByIndex(4), nullptr);
    auto* r = list->GetObjByIndex(4)->GetComponent<RectTransform>();
    EXPECT_EQ(r->AnchoredPosition(), (Vector2{100, -100}));
}

// Going from 20 items to 2 sends the cells of items 2, 3 and 4 to the pool and leaves 0 and 1
// lent. Growing again needs three more cells and finds them there, so the child count stays at 5.
// No frame runs in between: ShowList does its work before it returns.
TEST_F(UILoopScrollViewTest, ShrinkingPoolsTheTailAndGrowingKeepsTheHead)
{
    InitWithTemplate();
    list->m_Spacing = 0;
    list->ShowList(20);
    SceneObject* head = list->GetObjByIndex(0);
    list->ShowList(2);
    EXPECT_EQ(list->GetObjByIndex(0), head);
    EXPECT_EQ(ActiveCells(), 2);
    EXPECT_EQ(list->PooledCount(), 3);
    filled.clear();
    list->ShowList(20);
    EXPECT_EQ(list->GetObjByIndex(0), head) << "kept cells keep their objects";
    EXPECT_EQ(filled.size(), 5u) << "kept and new visible items are all filled again";
    EXPECT_EQ(content->ChildCount(), 5);
}

TEST_F(UILoopScrollViewTest, ShowListBeforeTheTemplateArrivesRunsOnceWithTheLastCount)
{
    std::function<void(SceneObject*)> deliver;
    int loads = 0;
    // This loader stores the completion callback instead of calling it, which holds the list
    // between Init and the arrival of its template. The lambda captures locals by reference, so it
    // must not be called after this test.
    UILoopScrollView::SetTemplateLoader(
        [&](int32_t, std::function<void(SceneObject*)> done)
        {
            ++loads;
            deliver = std::move(done);
        });
    list->CellPrefabName = 42;
    list->Init([this](SceneObject* cell, int index) { filled.emplace_back(cell, index); });
    // A second Init while the load is pending must not start another one, hence the single load
    // below.
    list->Init([this](SceneObject* cell, int index) { filled.emplace_back(cell, index); });
    list->ShowList(3);
    list->ShowList(2);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(list->IsSetUp());
    // Delivery completes the setup and runs the postponed ShowList with the latest count.
    // Replaying both requests would give 3 + 2 = 5 fills instead of 2.
    deliver(MakeTemplate(nullptr, {100, 100}));
    EXPECT_TRUE(list->IsSetUp());
    EXPECT_EQ(list->MaxCount(), 2);
    EXPECT_EQ(filled.size(), 2u);
}

// A new item count sends a horizontal list back to its start, while an unchanged count leaves -150
// alone. A vertical list keeps its offset even when the count goes from 10 to 12.
TEST_F(UILoopScrollViewTest, HorizontalRefillJumpsBackAndVerticalKeepsItsOffset)
{
    InitWithTemplate(e_Direction::Horizontal);
    contentRect->SetAnchoredPosition({-150, 0});
    list->ShowList(10);
    EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(contentRect->Size().x, 1000.0f);
    contentRect->SetAnchoredPosition({-150, 0});
    list->ShowList(10);
    EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().x, -150.0f) << "same count: no jump";

    // ResetComp ends the setup so that Init can run again with the other direction. The template
    // survives it, so m_CellGameObject needs no new value.
    list->ResetComp();
    list->m_Direction = e_Direction::Vertical;
    list->Init([](SceneObject*, int) {});
    list->ShowList(10);
    contentRect->SetAnchoredPosition({0, 120});
    list->ShowList(12);
    EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().y, 120.0f);
}

// With zero times, a vertical move sets the offset at once and can be read without a frame: item 5
// sits at 500, and item 19 at 1900 is held to 2000 - 400 = 1600. Index 0 goes through a tween
// instead, which leaves the offset alone and TouchReception false until a frame has finished it.
TEST_F(UILoopScrollViewTest, MoveToIndexJumpsOrGlidesByDirectionIndexAndDuration)
{
    InitWithTemplate();
    list->ShowList(20);
    list->MoveToIndex(5, AnimType::Top, 0.0f, Platform::Ease::OutQuad, 0.0f);
    EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().y, 500.0f) << "a jump, no tween";
    EXPECT_TRUE(list->TouchReception());
    list->MoveToIndex(19, AnimType::Top, 0.0f, Platform::Ease::OutQuad, 0.0f);
    EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().y, 1600.0f) << "clamped to content - view";
    list->MoveToIndex(0, AnimType::Top, 0.0f, Platform::Ease::OutQuad, 0.0f);
    EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().y, 1600.0f) << "index 0 tweens even with duration 0";
    EXPECT_FALSE(list->TouchReception());
    engine->RunFrames(1);
    EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().y, 0.0f);
    EXPECT_TRUE(list->TouchReception());
    // Middle puts the cell's centre on the view's centre: the item's 1000, less half the view,
    // plus half a cell, gives 850.
    list->MoveToIndex(10, AnimType::Middle, 0.0f, Platform::Ease::OutQuad, 0.0f);
    EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().y, 1000.0f - 200.0f + 50.0f);
}

// A horizontal list tweens even for index 3 with zero times, so the offset stays 0 until a frame
// runs. The content moves left, which turns 3 * 100 into -300.
TEST_F(UILoopScrollViewTest, HorizontalMoveAlwaysGlides)
{
    InitWithTemplate(e_Direction::Horizontal);
    list->ShowList(20);
    list->MoveToIndex(3, AnimType::Top, 0.0f, Platform::Ease::OutQuad, 0.0f);
    EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().x, 0.0f);
    engine->RunFrames(1);
    EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().x, -300.0f);
}

TEST_F(UILoopScrollViewTest, IndexPositionsForThePinnedOwnRow)
{
    InitWithTemplate();
    list->ShowList(20); // content 2000, view 400, range 1600
    struct Case
    {
        int index;
        AnimType align;
        float expected;
    };
    // Middle for item 3 is 300 - 200 + 50 = 150, and Bottom for item 10 is 1000 - 400 + 100 = 700.
    // Bottom for item 1 comes to -200 and is raised to 0. Bottom for item 19 is exactly 1600, the
    // range itself, and passes unchanged.
    const Case cases[] = {
        {.index = 3, .align = AnimType::Top, .expected = 300},
        {.index = 19, .align = AnimType::Top, .expected = 1600},
        {.index = 3, .align = AnimType::Middle, .expected = 150},
        {.index = 1, .align = AnimType::Bottom, .expected = 0},
        {.index = 10, .align = AnimType::Bottom, .expected = 700},
        {.index = 19, .align = AnimType::Bottom, .expected = 1600},
        {.index = 18, .align = AnimType::Bottom, .expected = 1500},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(list->GetIndexPos(c.index, c.align), c.expected) << c.index;
    // One more than the range: the answer is range + H.
    contentRect->SetSizeDelta({0, 1950});
    // With 1950 of content the range is 1550, and the last item's 1900 - 400 + 100 = 1600 now
    // exceeds it. The expected answer is 1650, not the range itself.
    EXPECT_FLOAT_EQ(list->GetIndexPos(19, AnimType::Bottom), 1550 + 100);
    contentRect->SetAnchoredPosition({0, 300});
    // At an offset of 300, Bottom adds one cell to give 400, and Middle gives 300 - 200 + 50 =
    // 150.
    EXPECT_FLOAT_EQ(list->GetCurMovePos(AnimType::Bottom), 400);
    EXPECT_FLOAT_EQ(list->GetCurMovePos(AnimType::Middle), 150);
}

TEST_F(UILoopScrollViewTest, ContentOnlySlightlyLongerThanTheViewShowsNoArrows)
{
    SceneObject* first = engine->CreateObject("First", view);
    SceneObject* end = engine->CreateObject("End", view);
    list->m_PointingFirstArrow = first->Id();
    list->m_PointingEndArrow = end->Id();
    InitWithTemplate();
    list->m_Spacing = 2.25f;
    list->ShowList(4); // 4 x 102.25 = 409: 9 longer than the view
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(end->ActiveSelf());
    // Ten lines of 102.25 make 1022.5, so 622.5 now lies beyond the view and the arrows depend on
    // the position.
    list->ShowList(10);
    // At the top the position reads 1: the end arrow shows, the first one hides.
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(end->ActiveSelf());
    // 300 of 622.5 puts the position near 0.52, away from both ends, so both arrows show.
    contentRect->SetAnchoredPosition({0, 300});
    engine->RunFrames(1);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_TRUE(end->ActiveSelf());
}

TEST_F(UILoopScrollViewTest, ResetCompDestroysLentObjectsButKeepsTheTemplate)
{
    InitWithTemplate();
    // The id is saved first, so the later check does not depend on what ResetComp leaves in the
    // field.
    const Platform::SceneObjectId templ = list->m_CellGameObject;
    list->ShowList(20);
    list->ResetComp();
    // The children are counted after a frame, so the check holds whether objects go at once or at
    // the end of the frame.
    engine->RunFrames(1);
    EXPECT_EQ(content->ChildCount(), 1);
    EXPECT_NE(engine->Resolve(templ), nullptr);
    EXPECT_FALSE(list->IsSetUp());
    // A listener left on the ScrollRect would keep calling a list that is no longer set up.
    EXPECT_EQ(scroll->ListenerCount(), 0);
}

TEST_F(UILoopScrollViewTest, RowsLentPastTheViewportAreClippedToIt)
{
    // The view is its own viewport here; a set viewport takes the mask instead.
    InitWithTemplate();
    list->ShowList(20);
    ASSERT_NE(view->GetComponent<Platform::RectMask2D>(), nullptr);
    contentRect->SetAnchoredPosition({0, 50});
    engine->RunFrames(1);
    // Item 4 spans 350..450 below the view's top: its lower half lies past the 400 high view.
    SceneObject* row = list->GetObjByIndex(4);
    ASSERT_NE(row, nullptr);
    // The view's local origin is its centre, so its edges are at y = 200 and -200. The point at
    // -175 is 375 below the top and inside the view; -225 is 425 below it, still within the row's
    // height but past the view, so it must be clipped.
    EXPECT_TRUE(Platform::RectMask2D::Passes(*row, view->TransformPoint({0, -175, 0})));
    EXPECT_FALSE(Platform::RectMask2D::Passes(*row, view->TransformPoint({0, -225, 0})));

    // This ScrollRect has a separate viewport. Init adds the mask without waiting for a ShowList,
    // and puts it on the viewport rather than on the object that carries the list.
    SceneObject* other = engine->CreateObject("OtherList", view->Parent());
    other->AddComponent<RectTransform>()->SetSizeDelta({300, 400});
    auto* otherScroll = other->AddComponent<Platform::ScrollRect>();
    SceneObject* viewport = engine->CreateObject("Viewport", other);
    viewport->AddComponent<RectTransform>()->Stretch();
    SceneObject* otherContent = engine->CreateObject("Content", viewport);
    otherContent->AddComponent<RectTransform>();
    otherScroll->SetContent(otherContent->Id());
    otherScroll->SetViewport(viewport->Id());
    auto* otherList = other->AddComponent<UILoopScrollView>();
    otherList->m_CellGameObject = MakeTemplate(otherContent)->Id();
    otherList->Init([](SceneObject*, int) {});
    EXPECT_NE(viewport->GetComponent<Platform::RectMask2D>(), nullptr);
    EXPECT_EQ(other->GetComponent<Platform::RectMask2D>(), nullptr);
}
} // namespace
