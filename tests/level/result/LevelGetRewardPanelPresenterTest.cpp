/*
 * Opens LevelGetRewardPanel on the test engine and checks when it closes and where its parts
 * stand. Rewards() builds the data passed to Open, the presenter gives access to the view, and the
 * tests advance the engine clock frame by frame. The layout tests must measure while the cells
 * rest, after the last has popped out and before any rises, so they wait for a computed time
 * first. Positions are compared through world corners, mostly as shares of the screen or of the
 * rays.
 */
#include "level/result/LevelGetRewardPanelPresenter.h"

#include "level/result/FailPanelSeams.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIFixture.h"
#include "ui/generated/UIViews.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>

namespace Orvik::Level
{
namespace
{

class LevelGetRewardPanelPresenterTest : public Testing::UIFixture
{
protected:
    // The panels are registered here, before any test opens one.
    void SetUp() override
    {
        UIFixture::SetUp();
        RegisterFailPanels();
    }
    // Builds n entries: the first is "1001,500", the rest are "3001,1". Rewards(3) gives one of
    // the first kind and two of the second; Rewards(0) gives an empty list.
    std::vector<SingleArrayItemInfoRef> Rewards(int n)
    {
        std::vector<SingleArrayItemInfoRef> list;
        for (int i = 0; i < n; ++i)
            list.emplace_back(i == 0 ? "1001,500" : "3001,1");
        return list;
    }
    // Seconds of game time from the opening until the panel has closed itself; -1 if never.
    double SecondsUntilClosed(std::any data)
    {
        Open(UIName::LevelGetRewardPanel, UIConfig::UILayer::Panel, {}, std::move(data));
        // The clock is read after Open, so the time spent opening is not counted.
        const double start = Engine().Clock().Time();
        // The frame limit turns a panel that never closes into -1, which fails every lower bound
        // in the table instead of hanging the run.
        for (int frame = 0; frame < 600; ++frame)
        {
            // Checked before a frame is run, so a panel that is already closed after Open reports
            // 0.
            if (!UI().IsOpenView(UIName::LevelGetRewardPanel)) return Engine().Clock().Time() - start;
            Engine().RunFrames(1);
        }
        return -1;
    }
};

TEST_F(LevelGetRewardPanelPresenterTest, ClosesWhenTheFirstCellIsDoneOrAtOnceWithoutRewards)
{
    // Going from one reward to four moves the expected window by 0.6 s, that is 0.2 s for each
    // further reward. The last three cases carry nothing to show (an empty list, an empty std::any
    // and a value of another type), and the panel must then close at once.
    struct Case
    {
        const char* name;
        std::any data;
        double low, high;
    } cases[] = {
        {.name = "one reward", .data = Rewards(1), .low = 1.2, .high = 1.3},
        {.name = "four rewards", .data = Rewards(4), .low = 1.8, .high = 1.9},
        {.name = "empty list", .data = std::vector<SingleArrayItemInfoRef>{}, .low = 0, .high = 0.05},
        {.name = "no data", .data = std::any{}, .low = 0, .high = 0.05},
        {.name = "data of another kind", .data = std::string("x"), .low = 0, .high = 0.05},
    };
    for (auto& c : cases)
    {
        const double closedAfter = SecondsUntilClosed(c.data);
        EXPECT_GE(closedAfter, c.low) << c.name;
        EXPECT_LE(closedAfter, c.high) << c.name;
    }
}

TEST_F(LevelGetRewardPanelPresenterTest, CellsStandInRowsWithTheLaterOnesBehind)
{
    Open(UIName::LevelGetRewardPanel, UIConfig::UILayer::Panel, {}, Rewards(4));
    auto* presenter = UI().GetUIPresenter<LevelGetRewardPanelPresenter>(UIName::LevelGetRewardPanel);
    ASSERT_NE(presenter, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::LevelGetRewardPanel*>(presenter->GetView());
    Platform::SceneObject* fly = view->FlyRoot->Object();
    ASSERT_EQ(fly->ChildCount(), 4);
    // In child order, which is the reverse of the reward order: child 0 is cell "3" and the last
    // child is cell "0". Rows hold three cells, filled centre, left, right: cells 0, 1 and 2 stand
    // at y 90 with x 0, -90 and 90. Cell 3 starts the next row, 120 higher and back at x 0.
    const struct
    {
        const char* name;
        float x, y;
    } expected[] = {{.name = "3", .x = 0, .y = 210},
                    {.name = "2", .x = 90, .y = 90},
                    {.name = "1", .x = -90, .y = 90},
                    {.name = "0", .x = 0, .y = 90}};
    for (int i = 0; i < 4; ++i)
    {
        Platform::SceneObject* cell = fly->Child(i);
        EXPECT_EQ(cell->Name(), expected[i].name);
        EXPECT_FLOAT_EQ(cell->LocalPosition().x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(cell->LocalPosition().y, expected[i].y) << i;
    }
}

// Popped out and at rest, the three cells of a bundle stand as one stack over the centre of the
// won frame's rays, large enough to read, and their counts at the size of the panel's other labels.
TEST_F(LevelGetRewardPanelPresenterTest, TheRestingCellsStandOverTheRaysCentreWithReadableCounts)
{
    Open(UIName::LevelGetRewardPanel, UIConfig::UILayer::Panel, {}, Rewards(3));
    auto* presenter = UI().GetUIPresenter<LevelGetRewardPanelPresenter>(UIName::LevelGetRewardPanel);
    ASSERT_NE(presenter, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::LevelGetRewardPanel*>(presenter->GetView());
    const double start = Engine().Clock().Time();
    // With three cells the last has popped out after 0.1 * 2 + 0.5833 = 0.7833 s, the formula the
    // later tests use, so 0.9 s falls in the rest phase.
    while (Engine().Clock().Time() - start < 0.9)
        Engine().RunFrames(1);
    Platform::SceneObject* rays = view->UIObj->Find("_Panel/WonFrame/Rays");
    ASSERT_NE(rays, nullptr);
    // Corner 0 is the lower left, 1 the upper left and 2 the upper right. The mean of corners 0
    // and 2 is thus the centre, and their y difference the height.
    const auto raysCorners = rays->GetComponent<Platform::RectTransform>()->WorldCorners();
    const float raysX = (raysCorners[0].x + raysCorners[2].x) / 2;
    const float raysY = (raysCorners[0].y + raysCorners[2].y) / 2;
    // The rays' height is the yardstick, so the limits scale with the screen. At 500 units a count
    // must be at least 20 high and an icon 125, and the stack may be 5 off centre.
    const float raysSize = raysCorners[2].y - raysCorners[0].y;
    Platform::SceneObject* fly = view->FlyRoot->Object();
    ASSERT_EQ(fly->ChildCount(), 3);
    // Starting values far outside any real position, so the first cell replaces all four.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (int i = 0; i < 3; ++i)
    {
        Platform::SceneObject* cell = fly->Child(i);
        const auto corners = cell->GetComponent<Platform::RectTransform>()->WorldCorners();
        left = std::min(left, corners[0].x);
        bottom = std::min(bottom, corners[0].y);
        right = std::max(right, corners[2].x);
        top = std::max(top, corners[2].y);
        Platform::SceneObject* count = cell->Find("_UI/_Num");
        ASSERT_NE(count, nullptr);
        const auto line = count->GetComponent<Platform::RectTransform>()->WorldCorners();
        EXPECT_GE(line[1].y - line[0].y, raysSize * 0.04f) << cell->Name();
        // The reward itself reads at a glance, a quarter of the rays across at least.
        Platform::SceneObject* icon = cell->Find("_UI/_Icon");
        ASSERT_NE(icon, nullptr);
        const auto picture = icon->GetComponent<Platform::RectTransform>()->WorldCorners();
        EXPECT_GE(picture[2].y - picture[0].y, raysSize * 0.25f) << cell->Name();
    }
    // The box round all three cells is centred, not each cell: the cells on the left and right are
    // off centre by design.
    EXPECT_NEAR((left + right) / 2, raysX, raysSize * 0.01f);
    EXPECT_NEAR((bottom + top) / 2, raysY, raysSize * 0.01f);
}

// Measures the visible block from the ribbon's top edge to the bottom edge of the lowest count,
// and wants its middle close to the middle of the screen.
TEST_F(LevelGetRewardPanelPresenterTest, TheRibbonAndTheRestingRewardsStandInTheMiddleOfTheScreen)
{
    Open(UIName::LevelGetRewardPanel, UIConfig::UILayer::Panel, {}, Rewards(3));
    auto* presenter = UI().GetUIPresenter<LevelGetRewardPanelPresenter>(UIName::LevelGetRewardPanel);
    ASSERT_NE(presenter, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::LevelGetRewardPanel*>(presenter->GetView());
    const double start = Engine().Clock().Time();
    while (Engine().Clock().Time() - start < 0.9)
        Engine().RunFrames(1);
    // the panel stretches over the whole screen
    Platform::SceneObject* panel = view->UIObj->Find("_Panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetComponent<Platform::RectTransform>(), nullptr);
    const auto screen = panel->GetComponent<Platform::RectTransform>()->WorldCorners();
    Platform::SceneObject* ribbon = view->UIObj->Find("_Panel/WonFrame/Ribbon");
    ASSERT_NE(ribbon, nullptr);
    const float top = ribbon->GetComponent<Platform::RectTransform>()->WorldCorners()[2].y;
    float bottom = 1e9f;
    Platform::SceneObject* fly = view->FlyRoot->Object();
    ASSERT_EQ(fly->ChildCount(), 3);
    for (int i = 0; i < 3; ++i)
    {
        Platform::SceneObject* count = fly->Child(i)->Find("_UI/_Num");
        ASSERT_NE(count, nullptr);
        bottom = std::min(bottom, count->GetComponent<Platform::RectTransform>()->WorldCorners()[0].y);
    }
    // neither an empty band under the rewards nor one over the ribbon
    const float height = screen[2].y - screen[0].y;
    // On a screen from 0 to 2000 the block's middle may be 100 off. A ribbon top at 1500 and a
    // lowest count at 560 give 1030, which passes.
    EXPECT_NEAR((top + bottom) / 2, (screen[0].y + screen[2].y) / 2, height * 0.05f);
}

// However many rows the rewards fill, at rest they stand under the ribbon, which stays on the
// screen, the counts above its bottom, and the stack's middle on the rays' centre.
TEST_F(LevelGetRewardPanelPresenterTest, EveryRowOfRewardsRestsUnderTheRibbonOnTheScreen)
{
    // With three cells to a row these fill one, two and three rows.
    for (const int n : {3, 6, 9})
    {
        SCOPED_TRACE(std::to_string(n) + " rewards");
        Open(UIName::LevelGetRewardPanel, UIConfig::UILayer::Panel, {}, Rewards(n));
        auto* presenter = UI().GetUIPresenter<LevelGetRewardPanelPresenter>(UIName::LevelGetRewardPanel);
        ASSERT_NE(presenter, nullptr);
        auto* view = dynamic_cast<GameMain::UGUI::LevelGetRewardPanel*>(presenter->GetView());
        // the last cell has popped out and none has begun to rise
        const double start = Engine().Clock().Time();
        // Cells start 0.1 s apart and each takes 0.5833 s to pop out, so the wait is 0.7833 s for
        // three rewards, 1.0833 s for six and 1.3833 s for nine. A fixed wait would catch the
        // larger sets while cells are still moving.
        while (Engine().Clock().Time() - start < 0.1 * (n - 1) + 0.5833)
            Engine().RunFrames(1);
        // EXPECT is used because ASSERT needs a function that returns void, and this lambda
        // returns corners. A missing object is reported with its path and gives zeroed corners, so
        // the remaining checks still run without a null access.
        const auto corners = [&](const char* path, Platform::SceneObject* in)
        {
            Platform::SceneObject* o = in->Find(path);
            EXPECT_NE(o, nullptr) << path;
            return o != nullptr ? o->GetComponent<Platform::RectTransform>()->WorldCorners()
                                : std::array<Platform::Vector3, 4>{};
        };
        const auto screen = corners("_Panel", view->UIObj);
        const auto ribbon = corners("_Panel/WonFrame/Ribbon", view->UIObj);
        const auto rays = corners("_Panel/WonFrame/Rays", view->UIObj);
        EXPECT_LE(ribbon[2].y, screen[2].y) << "the ribbon leaves the screen's top";
        Platform::SceneObject* fly = view->FlyRoot->Object();
        ASSERT_EQ(fly->ChildCount(), n);
        float bottom = 1e9f, top = -1e9f;
        for (int i = 0; i < n; ++i)
        {
            Platform::SceneObject* cell = fly->Child(i);
            // Both parts of every cell must fit between the ribbon's lower edge and the screen's
            // lower edge, so the top row guards one limit and the bottom row the other.
            for (const char* part : {"_UI/_Icon", "_UI/_Num"})
            {
                const auto c = corners(part, cell);
                EXPECT_LE(c[2].y, ribbon[0].y) << "cell " << cell->Name() << " " << part << " reaches the ribbon";
                EXPECT_GE(c[0].y, screen[0].y) << "cell " << cell->Name() << " " << part << " leaves the screen";
            }
            const auto c = cell->GetComponent<Platform::RectTransform>()->WorldCorners();
            bottom = std::min(bottom, c[0].y);
            top = std::max(top, c[2].y);
        }
        EXPECT_NEAR((bottom + top) / 2, (rays[0].y + rays[2].y) / 2, (rays[2].y - rays[0].y) * 0.02f);
        // Closed by hand, as the panel would still be showing its rewards at this point; Settle()
        // runs before the next size is opened.
        UI().CloseUI(UIName::LevelGetRewardPanel);
        Settle();
    }
}

// The panel says how to go on, as the other reward panels without buttons do: one "Tap to
// continue" under every reward, and a tap, once the panel has stood a moment, closes it.
TEST_F(LevelGetRewardPanelPresenterTest, TapToContinueStandsUnderTheRewardsAndATapClosesThePanel)
{
    // A single cell, one full row and three rows.
    for (const int n : {1, 3, 9})
    {
        SCOPED_TRACE(std::to_string(n) + " rewards");
        Open(UIName::LevelGetRewardPanel, UIConfig::UILayer::Panel, {}, Rewards(n));
        auto* presenter = UI().GetUIPresenter<LevelGetRewardPanelPresenter>(UIName::LevelGetRewardPanel);
        ASSERT_NE(presenter, nullptr);
        auto* view = dynamic_cast<GameMain::UGUI::LevelGetRewardPanel*>(presenter->GetView());
        ASSERT_TRUE(view->ExitText != nullptr && view->Mask != nullptr);
        EXPECT_TRUE(view->ExitText->Object()->ActiveInHierarchy());
        // The label is expected to carry the text key itself, not a finished sentence.
        EXPECT_EQ(view->ExitText->Text(), "General.Tip.Tap_to_Continue");
        view->Mask->Press(); // the tap that may have closed what came before
        // A frame is run before the check, so a close that the early tap had wrongly started would
        // have time to show.
        Engine().RunFrames(1);
        EXPECT_TRUE(UI().IsOpenView(UIName::LevelGetRewardPanel)) << "a tap at once";
        // every cell popped out, none risen yet
        const double start = Engine().Clock().Time();
        while (Engine().Clock().Time() - start < 0.1 * (n - 1) + 0.5833)
            Engine().RunFrames(1);
        // Corner 2 gives the cue's top edge; the bottom edge of every cell has to stay above it.
        const float cue = view->ExitText->Object()->GetComponent<Platform::RectTransform>()->WorldCorners()[2].y;
        Platform::SceneObject* fly = view->FlyRoot->Object();
        for (int i = 0; i < fly->ChildCount(); ++i)
            EXPECT_GT(fly->Child(i)->GetComponent<Platform::RectTransform>()->WorldCorners()[0].y, cue)
                << "cell " << fly->Child(i)->Name() << " over the cue";
        // The shortest wait is 0.5833 s, with one reward, so the panel must accept taps by then.
        // It is also well before the 1.2 s at which such a panel closes by itself, so the close
        // can only come from this tap.
        view->Mask->Press();
        Engine().RunFrames(2);
        EXPECT_FALSE(UI().IsOpenView(UIName::LevelGetRewardPanel)) << "a tap after a moment";
        Settle();
    }
}

} // namespace
} // namespace Orvik::Level
