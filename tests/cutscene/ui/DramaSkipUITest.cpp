// The skip panel: hidden for its first second, a press within a second of the first accepted
// one is ignored, and closing it early leaves no per-frame call behind.

#include "cutscene/runner/CinemaRunRoot.h"
#include "cutscene/ui/DramaPanels.h"
#include "cutscene/ui/DramaSkipRules.h"
#include "cutscene/ui/PanelFixture.h"
#include "frame/guide/GuideRunTime.h"
#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{
TEST(DramaSkipRulesTest, PressesAfterTheFirstSecondWithADebounce)
{
    struct Case
    {
        const char* name;
        std::vector<double> presses; // seconds after opening
        int accepted;
    };
    const Case cases[] = {
        {.name = "hidden during the first second", .presses = {0.5, 0.99}, .accepted = 0},
        {.name = "two presses half a second apart", .presses = {1.5, 2.0}, .accepted = 1},
        {.name = "a press 1.5 s after the first", .presses = {1.5, 3.0}, .accepted = 2},
        {.name = "later presses count from the first accepted one", .presses = {1.5, 2.0, 2.6, 2.7}, .accepted = 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Orvik::DramaSkipRules rules;
        rules.Open(100.0);
        int accepted = 0;
        for (double p : c.presses)
        {
            rules.Update(100.0 + p);
            accepted += rules.Press(100.0 + p) ? 1 : 0;
        }
        EXPECT_EQ(accepted, c.accepted);
    }
}

class DramaSkipUITest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        Open(Orvik::UIName::DramaSkipUI);
        panel = m_UI->GetUIPresenter<Orvik::DramaSkipUIPresenter>(Orvik::UIName::DramaSkipUI);
        ASSERT_NE(panel, nullptr);
        view = dynamic_cast<Orvik::GameMain::UGUI::DramaSkipUI*>(panel->GetView());
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->SkipBtn, nullptr);
    }
    void Seconds(double s)
    {
        m_Engine->RunFrames(static_cast<int>(s * 60.0 + 0.5));
        panel->Update();
    }
    bool ButtonShown() const { return view->SkipBtn->Object()->ActiveSelf(); }

    Orvik::DramaSkipUIPresenter* panel = nullptr;
    Orvik::GameMain::UGUI::DramaSkipUI* view = nullptr;
    static bool Skipped() { return Orvik::CinemaRunRoot::Instance().CinemaRunState() == Orvik::eCinemaRunState::Skip; }
};

TEST_F(DramaSkipUITest, TheButtonShowsAfterASecondAndSendsTheRunnerToSkip)
{
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(panel->IsUpdateRegistered());
    EXPECT_TRUE(Orvik::GuideRunTime::Hub().IsRegistered(panel, 0));
    Seconds(0.5);
    EXPECT_FALSE(ButtonShown());
    panel->SkipBtnClick(); // cannot be pressed yet
    EXPECT_FALSE(Skipped());
    Seconds(0.6);
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(Orvik::GuideRunTime::Hub().IsRegistered(panel, 0));
    view->SkipBtn->Press();
    EXPECT_TRUE(Skipped());
}

TEST_F(DramaSkipUITest, ClosingInTheFirstSecondLeavesNoPerFrameCall)
{
    Seconds(0.2);
    const void* owner = panel;
    m_UI->CloseUI(Orvik::UIName::DramaSkipUI);
    for (int i = 0; i < 5; ++i)
        Pump();
    EXPECT_FALSE(Orvik::GuideRunTime::Hub().IsRegistered(owner, 0));
    EXPECT_FALSE(Skipped());
}
} // namespace
} // namespace Testing
