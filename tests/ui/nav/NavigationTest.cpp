/*
 * Checks the widgets that move between pages, tabs and list items, using small scenes built with
 * the shared UI fixture. Pagers are driven in two ways: some tests set the scroll position and
 * call the drag handlers directly, others send a whole drag through the engine so that nested
 * scroll views must settle who takes it. A release picks the target page at once, while the glide
 * needs frames, so page indices are read straight away and positions after RunFrames. Callbacks
 * write to vectors in the fixtures, and these record the order of reports.
 */
#include "../UiTestEngine.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Toggle.h"
#include "ui/list/UILoopScrollView.h"
#include "ui/nav/CustomScrollRect.h"
#include "ui/nav/PageView.h"
#include "ui/nav/ScrollViewNevigation.h"
#include "ui/nav/ToggleGroupEx.h"
#include "ui/nav/UIDragEventPass.h"

#include <cmath>
#include <string>

using namespace Orvik;
using Platform::RectTransform;
using Platform::SceneObject;
using Platform::Vector2;

namespace
{
class PageViewTest : public Testing::UiWidgetTest
{
protected:
    // A 200 wide view with `pages` page children, and as many page dots.
    PageView* Make(int pages)
    {
        RectTransform* view = Element("Pager", nullptr, {200, 100});
        scroll = view->Object()->AddComponent<Platform::ScrollRect>();
        scroll->SetVertical(false);
        RectTransform* content = Element("Content", view->Object(), {200, 100}, {0, 0.5f}, {0, 0.5f});
        scroll->SetContent(content->Object()->Id());
        SceneObject* dots = engine->CreateObject("Dots");
        auto* group = dots->AddComponent<Platform::ToggleGroup>();
        for (int i = 0; i < pages; ++i)
        {
            Element("Page", content->Object(), {200, 100});
            auto* dot = engine->CreateObject("Dot", dots)->AddComponent<Platform::Toggle>();
            dot->SetGroup(group);
        }
        auto* pager = view->Object()->AddComponent<PageView>();
        pager->toggleList = dots->Id();
        pager->OnPageChanged = [this](int i) { changes.push_back(i); };
        pager->Layout();
        return pager;
    }
    Platform::ScrollRect* scroll = nullptr;
    std::vector<int> changes;
};

TEST_F(PageViewTest, ReleaseGlidesToTheNearestPageWithSensitivity)
{
    struct Case
    {
        const char* name;
        float start, release, sensitivity;
        int page;
    };
    // Four pages rest at 0, 1/3, 2/3 and 1. The target is the release position plus the dragged
    // distance times the sensitivity, and the nearest page wins: 0.30 + 0.30 * 1 = 0.60 is closest
    // to 2/3, so page 2. The last case aims at 1.0 + 0.1 * 5 = 1.5, beyond the end, and must stop
    // at page 3.
    const Case cases[] = {
        {.name = "0.45 without sensitivity", .start = 0.0f, .release = 0.45f, .sensitivity = 0.0f, .page = 1},
        {.name = "0.30 from 0.00 with sensitivity 1 aims at 0.60",
         .start = 0.0f,
         .release = 0.30f,
         .sensitivity = 1.0f,
         .page = 2},
        {.name = "0.5 lies between pages 1 and 2: the lower wins",
         .start = 0.5f,
         .release = 0.5f,
         .sensitivity = 0.0f,
         .page = 1},
        {.name = "past the end", .start = 0.9f, .release = 1.0f, .sensitivity = 5.0f, .page = 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PageView* pager = Make(4);
        ASSERT_EQ(pager->posList.size(), 4u);
        EXPECT_NEAR(pager->posList[1], 1.0f / 3, 1e-6);
        EXPECT_NEAR(pager->posList[3], 1.0f, 1e-6);
        pager->sensitivity = c.sensitivity;
        scroll->SetHorizontalNormalizedPosition(c.start);
        // OnBeginDrag has to run while the position is still c.start, since the dragged distance
        // is measured from there.
        pager->OnBeginDrag();
        scroll->SetHorizontalNormalizedPosition(c.release);
        pager->OnEndDrag();
        EXPECT_EQ(pager->currentPageIndex, c.page);
        engine->RunFrames(16); // 0.25 s
        EXPECT_TRUE(pager->stopMove);
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), pager->posList[c.page], 1e-4);
        // The dots are looked up before the pager is destroyed, because their id is read from it.
        // They are not its children, so they need a destroy of their own before the next case
        // builds a new set.
        SceneObject* dots = engine->Resolve(pager->toggleList);
        EXPECT_TRUE(dots->Child(c.page)->GetComponent<Platform::Toggle>()->IsOn());
        engine->DestroyImmediate(pager->Object());
        engine->DestroyImmediate(dots);
    }
}

// Spacing pages evenly divides by the page count less one, which is 0 for a single page; the
// position must still come out as 0. With three pages, pageTo(2) reaches 1.0 without a frame, and
// an index outside the pages leaves the current page alone.
TEST_F(PageViewTest, OnePageSitsAtZeroAndPageToJumps)
{
    PageView* single = Make(1);
    ASSERT_EQ(single->posList.size(), 1u);
    EXPECT_EQ(single->posList[0], 0.0f);
    engine->DestroyImmediate(single->Object());
    PageView* pager = Make(3);
    pager->pageTo(2);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1.0f, 1e-5);
    EXPECT_EQ(changes.back(), 2);
    pager->pageTo(7); // out of range: nothing
    EXPECT_EQ(pager->currentPageIndex, 2);
}

class CustomScrollRectTest : public Testing::UiWidgetTest
{
protected:
    // A horizontal pager of 5 pages, 400 wide, snapping page by page, with a vertical list on
    // page 0.
    void Build()
    {
        RectTransform* view = Element("Pager", nullptr, {400, 400});
        pager = view->Object()->AddComponent<CustomScrollRect>();
        pager->SetVertical(false);
        pager->ItemCount = 5;
        pager->ParentSingleCheck = true;
        pagerContent = Element("Pages", view->Object(), {2000, 400}, {0, 0.5f}, {0, 0.5f});
        pager->SetContent(pagerContent->Object()->Id());
        RectTransform* listView = Element("List", pagerContent->Object(), {400, 400}, {0, 0.5f}, {0, 0.5f});
        list = listView->Object()->AddComponent<CustomScrollRect>();
        list->SetHorizontal(false);
        listContent = Element("Rows", listView->Object(), {400, 1200}, {0.5f, 1}, {0.5f, 1});
        list->SetContent(listContent->Object()->Id());
        pager->RegisterCallBack([this](int index, SceneObject*) { reported.push_back(index); });
    }
    CustomScrollRect* pager = nullptr;
    CustomScrollRect* list = nullptr;
    RectTransform* pagerContent = nullptr;
    RectTransform* listContent = nullptr;
    std::vector<int> reported;
};

// The first frame completes the setup. Five pages give five rest positions, 0 to 1 in steps of
// 0.25, and ItemCount turns from the number of pages into the number of steps between them, 4.
TEST_F(CustomScrollRectTest, NestedListHandsAcrossDragsToThePagerAndKeepsItsOwn)
{
    Build();
    engine->RunFrames(1);
    EXPECT_EQ(pager->ListPageValue().size(), 5u);
    EXPECT_EQ(pager->ItemCount, 4);
    EXPECT_EQ(list->ParentView(), pager);
    // Mostly vertical on the list: the list scrolls.
    Drag({320, 568}, {330, 668});
    EXPECT_NEAR(listContent->AnchoredPosition().y, 100.0f, 1e-3);
    EXPECT_NEAR(pagerContent->AnchoredPosition().x, 0.0f, 1e-3);
    // Mostly horizontal on the list: the pager takes it, one page at most.
    Drag({500, 568}, {120, 578});
    EXPECT_EQ(pager->NowIndex(), 1);
    EXPECT_EQ(reported, (std::vector<int>{1}));
    engine->RunFrames(180);
    EXPECT_NEAR(pager->HorizontalNormalizedPosition(), 0.25f, 0.011f);
}

// 0.95 lies nearest to the last page, yet a release moves one page from the current one: 0 to 1,
// then 2, then 3. No frames run in the loop, so the index must change in OnEndDrag itself and not
// when a glide ends.
TEST_F(CustomScrollRectTest, LongDragsMoveOnePageEach)
{
    Build();
    engine->RunFrames(1);
    for (int i = 0; i < 3; ++i)
    {
        pager->SetHorizontalNormalizedPosition(0.95f); // a drag to nearly the end
        pager->OnEndDrag({});
    }
    EXPECT_EQ(pager->NowIndex(), 3);
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 3}));
    pager->SetHorizontalNormalizedPosition(0.75f); // exactly on page 3: no move, no report
    pager->OnEndDrag({});
    EXPECT_EQ(pager->NowIndex(), 3);
    EXPECT_EQ(reported.size(), 3u);
}

class UIDragEventPassTest : public Testing::UiWidgetTest
{
};

// The task panel's stories: a 400-wide strip "_DramaScroll" pages sideways, each page a list
// that scrolls upright and relays sideways drags to the strip.
TEST_F(UIDragEventPassTest, SidewaysDragsOnAPageTurnTheStripAndUprightOnesScrollThePage)
{
    // The strip has 1200 of pages in a 400 wide view, so its range is 800 and its pages rest at 0,
    // 0.5 and 1. Neither dots nor a page callback are set on this PageView.
    RectTransform* view = Element("_DramaScroll", nullptr, {400, 400});
    auto* strip = view->Object()->AddComponent<Platform::ScrollRect>();
    strip->SetVertical(false);
    RectTransform* pages = Element("Pages", view->Object(), {1200, 400}, {0, 0.5f}, {0, 0.5f});
    strip->SetContent(pages->Object()->Id());
    auto* pager = view->Object()->AddComponent<PageView>();
    RectTransform* firstRows = nullptr;
    for (int i = 0; i < 3; ++i)
    {
        RectTransform* page = Element("Page", pages->Object(), {400, 400}, {0, 0.5f}, {0, 0.5f});
        page->SetAnchoredPosition({400.0f * static_cast<float>(i), 0});
        auto* list = page->Object()->AddComponent<Platform::ScrollRect>();
        list->SetHorizontal(false);
        RectTransform* rows = Element("Rows", page->Object(), {400, 1200}, {0.5f, 1}, {0.5f, 1});
        list->SetContent(rows->Object()->Id());
        // The direction given is the page's own scrolling axis; drags along the other axis go up
        // to the strip.
        page->Object()->AddComponent<UIDragEventPass>()->m_direction = UIDragEventPass::Direction::Vertical;
        if (i == 0) firstRows = rows;
    }
    pager->pageTo(0);
    engine->RunFrames(1);
    // Mostly sideways: the strip moves and snaps to the next page; the page's rows stay.
    Drag({420, 568}, {180, 578});
    EXPECT_EQ(pager->currentPageIndex, 1);
    engine->RunFrames(30);
    EXPECT_NEAR(strip->HorizontalNormalizedPosition(), 0.5f, 1e-3);
    EXPECT_NEAR(firstRows->AnchoredPosition().x, 0.0f, 1e-3);
    // Mostly upright on the page now shown: its list scrolls, the strip keeps its page.
    Drag({320, 568}, {330, 668});
    engine->RunFrames(30);
    EXPECT_EQ(pager->currentPageIndex, 1);
    EXPECT_NEAR(strip->HorizontalNormalizedPosition(), 0.5f, 1e-3);
}

class ScrollViewNevigationTest : public Testing::UiWidgetTest
{
};

TEST_F(ScrollViewNevigationTest, BringsTheItemToTheStartAndGuardsAnEmptyRange)
{
    RectTransform* view = Element("View", nullptr, {300, 400});
    auto* scroll = view->Object()->AddComponent<Platform::ScrollRect>();
    scroll->SetHorizontal(false);
    RectTransform* content = Element("Content", view->Object(), {300, 1000}, {0.5f, 1}, {0.5f, 1});
    scroll->SetContent(content->Object()->Id());
    auto* group = content->Object()->AddComponent<Platform::VerticalLayoutGroup>();
    group->spacing = 10;
    for (int i = 0; i < 9; ++i)
        Element("Row", content->Object(), {300, 100});
    auto* nav = view->Object()->AddComponent<ScrollViewNevigation>();
    // Item 3 starts at 3 * (100 + 10) = 330, and the range is 1000 - 400 = 600, so the answer is
    // 0.55 measured from the top. A ScrollRect counts vertical positions from the bottom, so
    // Nevigate has to set 1 - 0.55 = 0.45.
    EXPECT_NEAR(nav->GetScrollViewNormalizedPosition(3, false, 0), 330.0f / 600.0f, 1e-5);
    nav->Nevigate(3, false, 0);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.45f, 1e-4);
    EXPECT_NEAR(content->AnchoredPosition().y, 330.0f, 1e-3);
    EXPECT_EQ(nav->GetScrollViewNormalizedPosition(99, false, 0), 1.0f) << "clamped";
    // Content of 300 in a 400 high view leaves a negative range. Dividing by it would give a
    // meaningless position, so the answer is 0.
    content->SetSizeDelta({300, 300});
    const float p = nav->GetScrollViewNormalizedPosition(3, false, 0);
    EXPECT_EQ(p, 0.0f) << "nothing to scroll";
    // The content is still too small to scroll, yet the answer changes from 0 to 1: the missing
    // layout group decides the result ahead of the empty range.
    content->Object()->RemoveComponent(group);
    EXPECT_EQ(nav->GetScrollViewNormalizedPosition(3, true, 0), 1.0f) << "no layout group: the logged fallback";
}

class ToggleGroupExTest : public Testing::UiWidgetTest
{
protected:
    void SetUp() override
    {
        UiWidgetTest::SetUp();
        // Tab pages come through the same static loader as list templates, which is why it is set
        // on UILoopScrollView. This one delivers at once, so a page exists as soon as its tab is
        // selected. It captures the fixture, so TearDown clears it before the engine goes.
        UILoopScrollView::SetTemplateLoader(
            [this](int32_t name, std::function<void(SceneObject*)> done)
            {
                ++loads;
                SceneObject* page = engine->CreateObject("Page" + std::to_string(name));
                page->AddComponent<RectTransform>();
                done(page);
            });
        SceneObject* panel = engine->CreateObject("Panel", canvas);
        panel->AddComponent<RectTransform>();
        Element("PanelContent", panel, {640, 1136});
        SceneObject* bar = engine->CreateObject("Bar", panel);
        bar->AddComponent<RectTransform>();
        SceneObject* tabs = engine->CreateObject("Tabs", bar);
        tabs->AddComponent<Platform::ToggleGroup>();
        for (int i = 0; i < 3; ++i)
            Element("Tab", tabs, {100, 50})->Object()->AddComponent<Platform::Toggle>();
        ex = bar->AddComponent<ToggleGroupEx>();
        // A call is stored as the index, then "p" or "-" for a page or none, then "new" when the
        // page was just made: "0pnew", later "0p".
        ex->Init([this](int index, SceneObject* page, Platform::Toggle*, bool made)
                 { calls.push_back(std::to_string(index) + (page ? "p" : "-") + (made ? "new" : "")); });
    }
    void TearDown() override
    {
        UILoopScrollView::SetTemplateLoader(nullptr);
        UiWidgetTest::TearDown();
    }
    ToggleGroupEx* ex = nullptr;
    int loads = 0;
    std::vector<std::string> calls;
};

TEST_F(ToggleGroupExTest, PagesAreMadeOnceAndALockedTabKeepsThePageShownBefore)
{
    TogglePosMove layout;
    layout.contents = {{0, 0, 0}, {120, 0, 0}, {240, 5, 0}};
    // InitData selects tab 0 by itself, which accounts for the first call. The last list marks tab
    // 2 as locked.
    ex->InitData({layout, layout, layout}, {101, 102, 103}, {false, false, true});
    EXPECT_EQ(ex->GetTogglesCount(), 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"0pnew"}));
    SceneObject* first = ex->Page(0);
    ASSERT_NE(first, nullptr);
    // The loader creates the page without a parent; it ends up under PanelContent, the bar's
    // sibling, and takes that element's width of 640.
    EXPECT_EQ(first->Parent()->Name(), "PanelContent");
    EXPECT_FLOAT_EQ(first->GetComponent<RectTransform>()->SizeDelta().x, 640.0f);
    ex->SetSelect(1);
    ex->SetSelect(0);
    // Three selections so far, counting the first, but two loads: returning to tab 0 shows the
    // page it already has.
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(ex->Page(1)->ActiveSelf());
    // The callback still hears about the locked tab, with no page. Nothing is loaded, and page 0
    // stays visible instead of leaving the panel empty.
    ex->SetSelect(2); // locked and never made
    EXPECT_EQ(calls.back(), "2-");
    EXPECT_TRUE(first->ActiveSelf()) << "the page shown before stays";
    EXPECT_EQ(ex->Page(2), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"0pnew", "1pnew", "0p", "2-"}));
}
} // namespace
