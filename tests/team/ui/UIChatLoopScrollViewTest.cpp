// The chat list of rows with their own heights: which rows are in view, rows recycled while
// scrolling, fewer items returning rows to the pool, and jumps to the newest row.

#include "team/ui/UIChatLoopScrollView.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ScrollRect.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace Orvik;
using Platform::RectTransform;
using Platform::SceneObject;

namespace
{
// Builds a headless engine with a scroll view 120 high and one template row, then works the chat
// list directly. A test gives the row heights through Show, moves the content with ScrollTo or
// MoveToIndex, and reads back which items have an active row, where the rows lie and what the fill
// callback recorded. No frames are run, so the list has to bring itself up to date within the
// calls.
class UIChatLoopScrollViewTest : public ::testing::Test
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
        view->AddComponent<RectTransform>()->SetSizeDelta({640, viewHeight});
        auto* scroll = view->AddComponent<Platform::ScrollRect>();
        content = engine->CreateObject("Content", view);
        contentRect = content->AddComponent<RectTransform>();
        // Content and rows hang from the top left corner of their parent. Scrolling down therefore
        // raises the content's y, and a row's y is minus the sum of the heights above it.
        contentRect->SetAnchorMin({0, 1});
        contentRect->SetAnchorMax({1, 1});
        contentRect->SetPivot({0, 1});
        contentRect->SetSizeDelta({0, viewHeight});
        scroll->SetContent(content->Id());
        list = view->AddComponent<UIChatLoopScrollView>();
        SceneObject* cell = engine->CreateObject("Row", content);
        auto* r = cell->AddComponent<RectTransform>();
        r->SetAnchorMin({0, 1});
        r->SetAnchorMax({0, 1});
        r->SetPivot({0, 1});
        r->SetSizeDelta({640, 100});
        // The template is named before Init, and the callback only records which row was filled
        // with which item number.
        list->m_CellGameObject = cell->Id();
        list->Init([this](SceneObject* row, int n) { fills.push_back({row->Id(), n}); });
    }
    void Show(const std::vector<float>& heights)
    {
        // Without the clear, heights from an earlier call would stay in front of the new ones.
        // They are all added before ShowList, which places the rows by them.
        list->ClearHeight();
        for (float h : heights)
            list->AddHeight(h);
        list->ShowList(static_cast<int>(heights.size()));
    }
    void ScrollTo(float offset)
    {
        // Moves the content directly and then asks for the check by hand, as no frame comes along
        // to do it.
        contentRect->SetAnchoredPosition({0, offset});
        list->UpdateCheck();
    }
    std::set<int> Shown() const
    {
        std::set<int> out;
        // Items out of view may have no row at all, so the pointer is tested before the active
        // flag.
        for (int i = 0; i < list->MaxCount(); ++i)
            if (SceneObject* o = list->GetObjByIndex(i); o && o->ActiveSelf()) out.insert(i);
        return out;
    }

    float viewHeight = 120.0f;
    std::unique_ptr<Platform::Engine> engine;
    SceneObject* view = nullptr;
    SceneObject* content = nullptr;
    RectTransform* contentRect = nullptr;
    UIChatLoopScrollView* list = nullptr;
    struct Fill
    {
        Platform::SceneObjectId row;
        int n;
    };
    std::vector<Fill> fills;
};

TEST_F(UIChatLoopScrollViewTest, RowsOfTheirOwnHeightsAreInViewUntilWhollyOutside)
{
    Show({100, 50, 200});
    // GetIndexHeight gives where an item starts, not how tall it is: 100 + 50 = 150 for the third
    // row, which itself is 200 high.
    EXPECT_FLOAT_EQ(list->GetIndexHeight(2), 150.0f);
    EXPECT_FLOAT_EQ(list->ContentHeight(), 350.0f);
    struct Case
    {
        float offset;
        std::set<int> shown;
    };
    // The rows cover 0 to 100, 100 to 150 and 150 to 350. A row that only touches an edge still
    // counts as in view, so at 101 the first has gone and at 151 the second.
    const Case cases[] = {
        {.offset = 0, .shown = {0, 1}},      // the third row's top is at -150, below a 120 high view
        {.offset = 30, .shown = {0, 1, 2}},  // from 30 on it touches the bottom edge
        {.offset = 100, .shown = {0, 1, 2}}, // the first row's bottom is exactly at the top
        {.offset = 101, .shown = {1, 2}},    {.offset = 151, .shown = {2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.offset);
        ScrollTo(c.offset);
        EXPECT_EQ(Shown(), c.shown);
    }
    auto* third = list->GetObjByIndex(2)->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(third->AnchoredPosition().y, -150.0f) << "placed by the sum of the heights above";
    // The row object is renamed to the number of the item it shows.
    EXPECT_EQ(list->GetObjByIndex(2)->Name(), "2");
}

TEST_F(UIChatLoopScrollViewTest, ScrollingRecyclesRowsAndFillsEachWithItsNumber)
{
    std::vector<float> heights;
    for (int i = 0; i < 40; ++i)
        heights.push_back(i % 2 == 0 ? 60.0f : 125.0f);
    Show(heights);
    // Counted after the first view is filled, as the base for the check that scrolling adds at
    // most three more objects.
    const size_t madeAtFirst = content->Children().size();
    std::map<int, int> lastFill;
    // The step of 37 is smaller than the lowest row of 60, so no row can be jumped over. The
    // heights add up to 3700; the last stop at 3552 shows down to 3672, and the last row starts at
    // 3575.
    for (float offset = 0; offset <= list->ContentHeight() - viewHeight; offset += 37)
        ScrollTo(offset);
    for (const Fill& f : fills)
    {
        // Resolving the recorded ids shows that rows used early on still exist after the whole
        // scroll. The map serves as a set of item numbers; its value has no meaning.
        SceneObject* row = engine->Resolve(f.row);
        ASSERT_NE(row, nullptr);
        lastFill[f.n] = 1;
    }
    EXPECT_EQ(lastFill.size(), 40u) << "every item was filled once it came into view";
    EXPECT_LE(content->Children().size(), madeAtFirst + 3) << "rows are reused, not made per item";
    for (int i = 0; i < list->MaxCount(); ++i)
        if (SceneObject* o = list->GetObjByIndex(i))
            EXPECT_FLOAT_EQ(o->GetComponent<RectTransform>()->AnchoredPosition().y, -list->GetIndexHeight(i));
}

TEST_F(UIChatLoopScrollViewTest, AShorterListReturnsRowsAndARemovedHeightMovesTheRest)
{
    // The fourth row starts at 120, exactly on the bottom edge, and so is in view.
    Show({40, 40, 40, 40});
    EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3}));
    const int pooled = list->PooledCount();
    // Removing a height leaves the rows alone until ShowList runs with the new count. It then
    // returns one row to the pool and the third item moves up from -80 - 40 + 40 to -80, the sum
    // of two heights of 40.
    list->RemoveItemHeight(1);
    list->RemoveItemHeight(9); // past the end: ignored
    list->ShowList(3);
    EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(list->PooledCount(), pooled + 1);
    // Past the end the getters answer with a height of 0 and an empty object id.
    EXPECT_FLOAT_EQ(list->GetItemHeight(9), 0.0f);
    EXPECT_EQ(list->GetCellInfoByIdx(9).obj, Platform::SceneObjectId{});
    EXPECT_FLOAT_EQ(list->GetObjByIndex(2)->GetComponent<RectTransform>()->AnchoredPosition().y, -80.0f);
    EXPECT_FLOAT_EQ(contentRect->Size().y, viewHeight) << "a short content keeps the view's height";
}

TEST_F(UIChatLoopScrollViewTest, JumpsToTheNewestRow)
{
    Show({100, 50, 200, 80});
    struct Case
    {
        AnimType align;
        float offset;
    };
    // Content 430, view 120: the scroll range is 310.
    const Case cases[] = {
        {.align = AnimType::Bottom, .offset = 310.0f}, // 350 - 120 + 80
        {.align = AnimType::Middle, .offset = 310.0f}, // 350 - 60 + 40 = 330, clamped
        {.align = AnimType::Top, .offset = 310.0f},
    };
    for (const Case& c : cases)
    {
        // With a time of 0 the content is at its target when the call returns. For Top the last
        // row's start at 350 is beyond the range and is held at 310.
        list->MoveToIndex(3, c.align, 0.0f, Platform::Ease::Linear, 0.0f);
        EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().y, c.offset);
    }
    list->MoveToIndex(1, AnimType::Bottom, 0.0f, Platform::Ease::Linear, 0.0f);
    EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().y, 30.0f); // 100 - 120 + 50
    int updates = 0;
    // Set only now, so the earlier jumps are not counted and the one jump that follows has to
    // report exactly once.
    list->UpdateFinishAction([&] { ++updates; });
    list->MoveToIndex(2, AnimType::Middle, 0.0f, Platform::Ease::Linear, 0.0f);
    EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().y, 190.0f); // 150 - 60 + 100
    EXPECT_EQ(updates, 1);
}
} // namespace
