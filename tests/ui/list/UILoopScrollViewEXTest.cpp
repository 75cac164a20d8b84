/*
 * Tests a vertical list that loads one template per kind of row, lays out all rows from the
 * template heights, and fills only the rows in view. The fixture builds a 300 x 100 view with its
 * content and stores the template requests; Deliver answers them with cells of known height. Rows
 * are added first, then Init asks for the templates, and the layout needs both their arrival and
 * ShowList, in either order.
 */
#include "ui/list/UILoopScrollViewEX.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ScrollRect.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

using namespace Orvik;
using Platform::RectTransform;
using Platform::SceneObject;
using Platform::Vector2;

namespace
{
constexpr int32_t A = 11, B = 12, C = 13;

class UILoopScrollViewEXTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::EngineConfig config;
        // No window is opened, so the tests can run on a machine without a display.
        config.headless = true;
        engine = std::make_unique<Platform::Engine>(config);
        ASSERT_TRUE(engine->Initialize());
        SceneObject* canvas = engine->CreateObject("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        view = engine->CreateObject("List", canvas);
        view->AddComponent<RectTransform>()->SetSizeDelta({300, 100});
        auto* scroll = view->AddComponent<Platform::ScrollRect>();
        content = engine->CreateObject("Content", view);
        contentRect = content->AddComponent<RectTransform>();
        // The content stretches over the view's width and hangs from its top edge. Rows therefore
        // have negative y, and scrolling down moves the content to a positive y.
        contentRect->SetAnchorMin({0, 1});
        contentRect->SetAnchorMax({1, 1});
        contentRect->SetPivot({0, 1});
        contentRect->SetSizeDelta({0, 100});
        scroll->SetContent(content->Id());
        list = view->AddComponent<UILoopScrollViewEX>();
        UILoopScrollView::SetTemplateLoader([this](int32_t kind, std::function<void(SceneObject*)> done)
                                            { pending.emplace_back(kind, std::move(done)); });
    }
    void TearDown() override
    {
        // The loader is static and captures this fixture, so it is taken out before the engine
        // goes and before a later test could call it.
        UILoopScrollView::SetTemplateLoader(nullptr);
        engine.reset();
    }
    void Deliver()
    {
        const std::map<int32_t, float> heights = {{A, 100}, {B, 60}, {C, 80}};
        // The list is moved out and emptied first, so a callback that asks for another template
        // adds to a fresh list instead of changing the one being walked.
        auto waiting = std::move(pending);
        pending.clear();
        for (auto& [kind, done] : waiting)
        {
            SceneObject* cell = engine->CreateObject("Template");
            cell->AddComponent<RectTransform>()->SetSizeDelta({300, heights.at(kind)});
            done(cell);
        }
    }

    std::unique_ptr<Platform::Engine> engine;
    SceneObject* view = nullptr;
    SceneObject* content = nullptr;
    RectTransform* contentRect = nullptr;
    UILoopScrollViewEX* list = nullptr;
    std::vector<std::pair<int32_t, std::function<void(SceneObject*)>>> pending;
};

TEST_F(UILoopScrollViewEXTest, LoadsEachKindOnceAndLaysOutAfterAllArrive)
{
    for (int32_t kind : {A, B, B, B, C})
        list->AddLoopItem(kind);
    std::vector<std::pair<int32_t, int>> filled;
    int finished = 0;
    // Set before Init, so it is in place whenever the templates arrive.
    list->InitListFinish([&] { ++finished; });
    list->Init([&](SceneObject*, int32_t kind, int index) { filled.emplace_back(kind, index); });
    list->ShowList();
    // A second ShowList before the templates are there must not cause a second layout; the finish
    // count and the filled list below would show it.
    list->ShowList();
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_EQ(pending[0].first, A);
    EXPECT_EQ(pending[1].first, B);
    EXPECT_EQ(pending[2].first, C);
    EXPECT_FALSE(list->IsSetUp());
    Deliver();
    EXPECT_EQ(finished, 1);
    // Each row starts where the one above ends: 100 for A, then three times 60 for B. The last row
    // adds 80, which gives the content height of 360.
    const float expected[] = {0, -100, -160, -220, -280};
    ASSERT_EQ(list->CellInfos().size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(list->CellInfos()[i].pos.y, expected[i]) << i;
    EXPECT_FLOAT_EQ(contentRect->Size().y, 360.0f);
    // A 100 high view shows item 0 and touches item 1 at its bottom edge.
    ASSERT_EQ(filled.size(), 2u) << "the layout ran once";
    // The fill callback counts rows from 1, while GetItemByIndex and the cell names count from 0.
    EXPECT_EQ(filled[0], (std::pair<int32_t, int>{A, 1}));
    EXPECT_EQ(filled[1], (std::pair<int32_t, int>{B, 2}));
    EXPECT_EQ(list->GetItemByIndex(1)->Name(), "1");
}

TEST_F(UILoopScrollViewEXTest, MoveToIndexWithoutDurationJumpsAndCallsTheActionAtOnce)
{
    for (int32_t kind : {A, B, B, B, C})
        list->AddLoopItem(kind);
    list->Init([](SceneObject*, int32_t, int) {});
    Deliver();
    list->ShowList();
    bool called = false;
    // Row 3 starts at 100 + 60 + 60 = 220. The content can scroll by 360 - 100 = 260, so the row
    // does reach the top of the view.
    list->MoveToIndex(3, AnimType::Top, 0.0f, Platform::Ease::OutQuad, 0.0f, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().y, 220.0f);
    // The start of row 4 is returned as it is, although it lies beyond the 260 the view can
    // scroll.
    EXPECT_FLOAT_EQ(list->GetIndexPos(4), 280.0f);
    // Cells are recycled when the scroll view reports its new position, which happens in a frame
    // and not inside MoveToIndex.
    engine->RunFrames(1); // the scroll view reports the move
    EXPECT_EQ(list->GetItemByIndex(0), nullptr) << "scrolled out of view";
    EXPECT_NE(list->GetItemByIndex(3), nullptr);
}

TEST_F(UILoopScrollViewEXTest, InitAfterResetLoadsTheTemplatesAgain)
{
    list->AddLoopItem(A);
    list->Init([](SceneObject*, int32_t, int) {});
    Deliver();
    list->ShowList();
    // Destroys the cells, and with them the template that served as the first one, so the list has
    // to forget that it had loaded this kind.
    list->ResetComp();
    EXPECT_EQ(content->ChildCount(), 0);
    list->Init([](SceneObject*, int32_t, int) {});
    ASSERT_EQ(pending.size(), 1u) << "no copy of a destroyed template";
    Deliver();
    list->ShowList();
    EXPECT_NE(list->GetItemByIndex(0), nullptr);
}

TEST_F(UILoopScrollViewEXTest, TheTemplateCellDrawsItsPartsWhereEveryCopyDoes)
{
    // A template laid out around its centre, as loaded layouts often are; the list turns it
    // to its top left and keeps it as the first cell.
    for (int i = 0; i < 3; ++i)
        list->AddLoopItem(A);
    list->Init([](SceneObject*, int32_t, int) {});
    ASSERT_EQ(pending.size(), 1u);
    SceneObject* cell = engine->CreateObject("Template");
    cell->AddComponent<RectTransform>()->SetSizeDelta({300, 40});
    SceneObject* icon = engine->CreateObject("Icon", cell);
    auto* iconRect = icon->AddComponent<RectTransform>();
    // Anchor and pivot both sit at the top left, so the anchored position is also the expected
    // local position once the row has the same origin.
    iconRect->SetAnchorMin({0, 1});
    iconRect->SetAnchorMax({0, 1});
    iconRect->SetPivot({0, 1});
    iconRect->SetAnchoredPosition({10, -5});
    iconRect->SetSizeDelta({20, 20});
    SceneObject* badge = engine->CreateObject("Badge", icon);
    // The badge keeps the default centred anchors, so its place depends on the icon's size and
    // pivot.
    badge->AddComponent<RectTransform>()->SetSizeDelta({4, 4});
    SceneObject* hidden = engine->CreateObject("Hidden", cell);
    hidden->AddComponent<RectTransform>()->SetSizeDelta({8, 8});
    // Inactive parts must be moved along too, or they would appear in the wrong place when
    // switched on later.
    hidden->SetActive(false);
    auto done = std::move(pending.front().second);
    pending.clear();
    done(cell);
    list->ShowList();
    SceneObject* first = list->GetItemByIndex(0);
    SceneObject* second = list->GetItemByIndex(1);
    // Both rows are needed below: the template, whose pivot was changed after its children were
    // placed, and a copy made from it.
    ASSERT_EQ(first, cell) << "the template serves as the first cell";
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, cell);
    struct Part
    {
        const char* name;
        Platform::Vector3 expected;
    };
    // Icon: 10 in and 5 down from the top left; its badge at the icon's centre; the hidden part
    // at the centre of the 300 x 40 row.
    const Part parts[] = {{.name = "Icon", .expected = {10, -5, 0}}, {.name = "Hidden", .expected = {150, -20, 0}}};
    for (SceneObject* row : {first, second})
        for (const Part& part : parts)
        {
            SCOPED_TRACE(std::string(row == cell ? "template " : "copy ") + part.name);
            SceneObject* found = nullptr;
            for (SceneObject* child : row->Children())
                if (child->Name() == part.name) found = child;
            ASSERT_NE(found, nullptr);
            // Both rows must give the same numbers. A child left where it was when the pivot moved
            // would fail on the template only.
            EXPECT_EQ(found->LocalPosition(), part.expected);
        }
    // Half of the 20 x 20 icon, measured from its top left corner. This checks a grandchild, which
    // a correction of the direct children alone must not shift.
    EXPECT_EQ(badge->LocalPosition(), (Platform::Vector3{10, -10, 0}));
}
} // namespace
