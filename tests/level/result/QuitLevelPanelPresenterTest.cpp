/*
 * Tests the panel that warns the player, page by page, what quitting the level will cost. The
 * losses handed in through the seams decide which pages come after the life page; each press of
 * the quit button moves one page on, and the press on the last page fires the failure and its
 * track. The log stays empty up to that press, so the tests can tell a turned page from a real
 * quit. The streak page gets a test of its own for its text, bars and pulsing fills.
 */
#include "level/result/QuitLevelPanelPresenter.h"

#include "level/result/FailPanelFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Slider.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

class QuitLevelPanelPresenterTest : public Testing::FailPanelFixture
{
protected:
    // losses picks the pages and crab is the streak's length. Both are copied into the lambdas, so
    // a case may pass temporaries.
    void Seams(LevelLosses losses, int crab)
    {
        FailPanelSeams s;
        s.GetLosses = [losses] { return losses; };
        s.GetLossFigures = [crab]
        {
            LossFigures f;
            f.CrabNum = crab;
            f.ChefCount = 7;
            return f;
        };
        // The quit has to reach this seam before the track one, as the expected log has
        // "FailLevel" first.
        s.FireFailLevel = [this] { log.push_back("FailLevel"); };
        s.PublishEndLevelTrack = [this](int r) { log.push_back("track " + std::to_string(r)); };
        FailPanelSeams::Set(std::move(s));
    }
    GameMain::UGUI::QuitLevelPanel* OpenPanel()
    {
        Open(UIName::QuitLevelPanel);
        auto* p = UI().GetUIPresenter<QuitLevelPanelPresenter>(UIName::QuitLevelPanel);
        return p != nullptr ? dynamic_cast<GameMain::UGUI::QuitLevelPanel*>(p->GetView()) : nullptr;
    }
    // Looks at the object's own switch and not at its parents', and counts a missing component as
    // hidden.
    static bool Shown(Platform::Component* c) { return c != nullptr && c->Object()->ActiveSelf(); }
    std::vector<std::string> log;
};

TEST_F(QuitLevelPanelPresenterTest, PressesUntilTheQuitAndWhatEachPageShows)
{
    struct Page
    {
        // Everything starts as hidden, so a case names just the part its page shows, and the
        // checks also prove that the other parts are off.
        bool life = false, gold = false, crab = false, goldTwo = false;
    };
    struct Case
    {
        const char* name;
        LevelLosses losses;
        int crab;
        std::vector<Page> pages; // after the opening, then after each press that does not quit
    } cases[] = {
        {.name = "a life only", .losses = {}, .crab = 0, .pages = {{.life = true}}},
        {.name = "streak 2", .losses = {.Streak = true}, .crab = 2, .pages = {{.life = true}, {.crab = true}}},
        {.name = "streak 3 and chef",
         .losses = {.Streak = true, .Chef = true},
         .crab = 3,
         .pages = {{.life = true}, {.crab = true}, {.goldTwo = true}}},
        {.name = "chef only", .losses = {.Chef = true}, .crab = 0, .pages = {{.life = true}, {.goldTwo = true}}},
    };
    for (const auto& c : cases)
    {
        log.clear();
        Seams(c.losses, c.crab);
        auto* view = OpenPanel();
        ASSERT_NE(view, nullptr) << c.name;
        // Looks at the page first and presses after, so there are as many presses as pages. With
        // streak 3 and chef the first two presses lead to the crab and goldTwo pages and the third
        // one quits. The log is checked before each press, so a quit that came too early would
        // fail on the page where it happened.
        for (size_t i = 0; i < c.pages.size(); ++i)
        {
            const Page& p = c.pages[i];
            EXPECT_EQ(Shown(view->NoStrength), p.life) << c.name << " page " << i;
            EXPECT_EQ(Shown(view->LossGold), p.gold) << c.name << " page " << i;
            EXPECT_EQ(Shown(view->Crab), p.crab) << c.name << " page " << i;
            EXPECT_EQ(Shown(view->LossGoldTwo), p.goldTwo) << c.name << " page " << i;
            EXPECT_TRUE(log.empty()) << c.name << " page " << i;
            view->QuiteBtn->ClickBtn->Press();
        }
        EXPECT_EQ(log, (std::vector<std::string>{"FailLevel", "track -1"})) << c.name;
        view->QuiteBtn->ClickBtn->Press(); // the quit fires once
        EXPECT_EQ(log.size(), 2u) << c.name;
        EXPECT_TRUE(UI().IsOpenView(UIName::QuitLevelPanel)) << c.name; // stays under the failed panel
        // The quit leaves the panel open, so it is closed here to let the next case start at the
        // life page.
        UI().Close(UIName::QuitLevelPanel);
        Settle();
    }
}

TEST_F(QuitLevelPanelPresenterTest, StreakPageTextAndClosingForgetsTheStage)
{
    Seams({.Streak = true}, 2);
    auto* view = OpenPanel();
    ASSERT_NE(view, nullptr);
    // Leaves the life page for the streak page, so the close below happens in the middle of the
    // sequence.
    view->QuiteBtn->ClickBtn->Press();
    EXPECT_EQ(view->Percent->Text(), "2/3");
    EXPECT_FALSE(Shown(view->CrabSlider1));
    EXPECT_TRUE(Shown(view->CrabSlider2));
    view->CloseBtn->Press(); // back to the level, nothing lost
    Settle();
    EXPECT_FALSE(UI().IsOpenView(UIName::QuitLevelPanel));
    EXPECT_TRUE(log.empty());
    // Opened again after closing on the second page: a stage kept from last time would show the
    // streak page here.
    view = OpenPanel();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(view->NoStrength)); // starts again at the life page
}

TEST_F(QuitLevelPanelPresenterTest, StreakBarsFillTheirValuesShareAndPulse)
{
    struct Case
    {
        // Below 3 the second bar is shown, from 3 on the first. Each value stops at its bar's
        // maximum: a streak of 5 gives 3 of 3 and 2 of 2, and the text stays at "3/3".
        int crab;
        bool shown1, shown2;
        float value1, value2; // CrabSlider1 of 3, CrabSlider2 of 2
        const char* percent;
    } cases[] = {
        {.crab = 1, .shown1 = false, .shown2 = true, .value1 = 1, .value2 = 1, .percent = "1/3"},
        {.crab = 2, .shown1 = false, .shown2 = true, .value1 = 2, .value2 = 2, .percent = "2/3"},
        {.crab = 3, .shown1 = true, .shown2 = false, .value1 = 3, .value2 = 2, .percent = "3/3"},
        {.crab = 4, .shown1 = true, .shown2 = false, .value1 = 3, .value2 = 2, .percent = "3/3"},
        {.crab = 5, .shown1 = true, .shown2 = false, .value1 = 3, .value2 = 2, .percent = "3/3"},
    };
    for (const Case& c : cases)
    {
        Seams({.Streak = true}, c.crab);
        auto* view = OpenPanel();
        ASSERT_NE(view, nullptr);
        view->QuiteBtn->ClickBtn->Press(); // the streak page
        EXPECT_EQ(view->Percent->Text(), c.percent) << c.crab;
        EXPECT_EQ(Shown(view->CrabSlider1), c.shown1) << c.crab;
        EXPECT_EQ(Shown(view->CrabSlider2), c.shown2) << c.crab;
        // Both bars are checked in each case, the hidden one too, since both get their value
        // whichever is shown.
        auto* slider1 = view->CrabSlider1->Object()->GetComponent<Platform::Slider>();
        auto* slider2 = view->CrabSlider2->Object()->GetComponent<Platform::Slider>();
        ASSERT_NE(slider1, nullptr);
        ASSERT_NE(slider2, nullptr);
        EXPECT_FLOAT_EQ(slider1->Value(), c.value1) << c.crab;
        EXPECT_FLOAT_EQ(slider2->Value(), c.value2) << c.crab;
        // The right end of a fill as a share of its bar, read from the anchor. With a streak of 1
        // the first bar ends at 1/3 and the second at 1/2.
        auto end = [](Platform::Component* fill)
        { return fill->Object()->GetComponent<Platform::RectTransform>()->AnchorMax().x; };
        EXPECT_FLOAT_EQ(end(view->Fill1), c.value1 / 3.0f) << c.crab;
        EXPECT_FLOAT_EQ(end(view->Fill2), c.value2 / 2.0f) << c.crab;
        // The fills fade out and back, endlessly.
        auto* pulse = view->Fill1->Object()->GetComponent<Platform::CanvasGroup>();
        ASSERT_NE(pulse, nullptr);
        // After 30 frames the alpha has to be on its way down, and 60 frames later it must not
        // have stayed at zero. The tween still running after these 90 frames shows that the pulse
        // does not stop after one round.
        Engine().RunFrames(30);
        EXPECT_LT(pulse->Alpha(), 0.9f) << c.crab;
        Engine().RunFrames(60);
        EXPECT_GT(pulse->Alpha(), 0.1f) << c.crab;
        EXPECT_GT(Engine().Tweens().ActiveCount(), 0);
        UI().Close(UIName::QuitLevelPanel);
        Settle();
    }
}

} // namespace
} // namespace Orvik::Level
