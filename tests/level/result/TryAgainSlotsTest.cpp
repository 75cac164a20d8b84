/*
 * Checks the two widgets that the try-again panel shares with the start panel: the booster slots
 * and the streak strip. The fixture prepares the level limits and the crab model before a panel is
 * opened, since both widgets show their state. The tests then change the top level, the strip's
 * flag or the review flag and look at the widgets through the presenter.
 */
#include "level/LevelEvents.h"
#include "level/panels/LevelScreenFixture.h"
#include "level/panels/start/Booster.h"
#include "level/panels/start/CrabBottomUI.h"
#include "level/panels/start/CrabModel.h"
#include "level/result/FailPanelSeams.h"
#include "level/result/TryAgainPanelPresenter.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "ui/generated/UIViews.h"

namespace Orvik::Level
{
namespace
{

// The try-again panel's booster slots and win-streak strip, over the start panel's widgets.
class TryAgainSlotsTest : public Testing::LevelScreenFixture
{
protected:
    void SetUp() override
    {
        LevelScreenFixture::SetUp();
        RegisterFailPanels();
        seams.limits = PanelTest::NineLimits();
        CrabModel::Instance().Clear();
        // The singleton outlives a test, so it is emptied and given its hooks before Init; the
        // teardown empties it again so that nothing carries over to the next test.
        CrabModel::Instance().SetHooks(
            {{}, [] { return std::optional<bool>(true); }, [](int) { return true; }, [] { return 2; }, {}});
        CrabModel::Instance().Init();
        // Captures the fixture and not the value, so a test can change the flag between two
        // openings.
        Screens().inReview = [this] { return review; };
    }
    void TearDown() override
    {
        // Panels close before the seams and hooks they may still call are taken away.
        UI().CloseAllUI(UIConfig::UILayer::Panel);
        Pump();
        FailPanelSeams::Set({});
        CrabModel::Instance().Clear();
        CrabModel::Instance().SetHooks({});
        LevelScreenFixture::TearDown();
    }
    TryAgainPanelPresenter* OpenPanel(bool crabShown)
    {
        // Only these two seams are filled; the others keep their defaults.
        FailPanelSeams s;
        s.InGame = [] { return true; };
        s.CrabBarShown = [crabShown] { return crabShown; };
        FailPanelSeams::Set(std::move(s));
        Open(UIName::TryAgainPanel);
        return UI().GetUIPresenter<TryAgainPanelPresenter>(UIName::TryAgainPanel);
    }
    bool review = false;
};

TEST_F(TryAgainSlotsTest, FourSlotsFollowTheLevelLimitsAndABoughtBoosterRefreshesThem)
{
    seams.topLevel = 1;
    TryAgainPanelPresenter* panel = OpenPanel(false);
    ASSERT_NE(panel, nullptr);
    const std::vector<Booster*>& slots = panel->BoosterList();
    ASSERT_EQ(slots.size(), 4u);
    for (size_t i = 0; i < slots.size(); ++i)
    {
        EXPECT_EQ(slots[i]->Object()->Name(), "Booster" + std::to_string(i));
        ASSERT_NE(slots[i]->Model(), nullptr);
    }
    EXPECT_EQ(slots[3]->Model()->m_Id, 3009) << "the last slot is the plane";
    // Read before the level changes, because the event below updates the same slot objects.
    const bool lockedBefore = !slots[0]->m_Unlock;
    seams.topLevel = 999;
    // The slots are checked straight after the event with no pump between, so the refresh has to
    // happen within this call.
    Root().Event().FireNow(nullptr, BuyPropItemEventArgs::Create(true));
    EXPECT_TRUE(slots[0]->m_Unlock);
    EXPECT_TRUE(slots[3]->m_Unlock);
    EXPECT_TRUE(lockedBefore) << "level 1 has no booster unlocked";
}

TEST_F(TryAgainSlotsTest, TheStreakStripShowsOnlyWhenOpenAndHidesItsInfoInReview)
{
    // There is no row for review with the strip hidden; the info button is only checked while the
    // strip is shown.
    struct Case
    {
        bool shown;
        bool review;
    } cases[] = {{false, false}, {true, false}, {true, true}};
    for (const Case& c : cases)
    {
        review = c.review;
        TryAgainPanelPresenter* panel = OpenPanel(c.shown);
        ASSERT_NE(panel, nullptr);
        Pump();
        auto* view = dynamic_cast<GameMain::UGUI::TryAgainPanel*>(panel->GetView());
        Platform::SceneObject* stand = view->UIObj->FindDeep("CrabBottomUI");
        ASSERT_NE(stand, nullptr);
        EXPECT_FALSE(stand->ActiveSelf()) << "the layout's stand-in gives way to the loaded strip";
        CrabBottomUI* crab = panel->CrabStrip();
        // The strip exists even when it is not to be shown; only its active state follows the
        // flag.
        ASSERT_NE(crab, nullptr);
        EXPECT_EQ(crab->Object()->ActiveSelf(), c.shown);
        if (c.shown)
        {
            ASSERT_NE(crab->n4, nullptr);
            // At 60 frames a second this is 0.5 s, enough for the slide to end before the exact
            // position is compared.
            Engine().RunFrames(30); // the frame slides up in 0.3 s
            EXPECT_FLOAT_EQ(crab->n4->Object()->LocalPosition().y, -460.0f);
            ASSERT_NE(crab->athBtn, nullptr);
            EXPECT_EQ(crab->athBtn->Object()->ActiveSelf(), !c.review);
        }
        // Each pass opens the panel anew, so that it reads the changed flags.
        UI().CloseUI(UIName::TryAgainPanel);
        Pump();
    }
}

} // namespace
} // namespace Orvik::Level
