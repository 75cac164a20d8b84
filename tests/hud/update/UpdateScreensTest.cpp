/*
 * These tests check what the download screens show: progress texts, the panel's states, the bars
 * and the town button. Two tests call plain functions. The others write TotalLength, CurrentLength
 * and SetProgress on the UpdateManager singleton, open a screen by its UIName, run frames, and
 * read the view. The manager is shared, so each screen test first sets the numbers it relies on.
 * Later changes reach an open screen only as frames run, so every change is followed by Frames
 * before the next check.
 */
#include "hud/update/UpdateScreens.h"

#include "frame/hotupdate/UpdateManager.h"
#include "hud/HudPanels.h"
#include "hud/HudViewHelpers.h"
#include "hud/town/TownMainUIPresenter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/UiDump.h"
#include "support/SliderShown.h"
#include "ui/UIFixture.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>
#include <set>

namespace Orvik::Hud
{
namespace
{
TEST(UpdateScreenTexts, ProgressTexts)
{
    // The fraction is cut off, not rounded: 45.9 gives 45, where rounding would give 46.
    EXPECT_EQ(PanelProgressText("Downloading", 45.9f), "Downloading 45%");
    EXPECT_EQ(PanelProgressText("Downloading", 100.0f), "Downloading 100%");
    // A share below zero is shown as 0%, never with a minus sign.
    EXPECT_EQ(PanelProgressText("Downloading", -3.0f), "Downloading 0%");
    // A megabyte is 1024 * 1024 = 1048576 bytes here: 1572864 / 1048576 = 1.50 and 12582912 /
    // 1048576 = 12.00, with two decimals kept even for whole numbers.
    const std::string text = UpdateProgressText("Updating", 1572864, 12582912);
    EXPECT_EQ(text, "Updating (1.50 MB/12.00 MB)");
}

TEST(UpdateScreenTexts, TheDownloadPanelShowsOneStateAtATime)
{
    struct Case
    {
        // On a scale of 0 to 100, unlike the share of 0 to 1 that SetProgress takes.
        float percent;
        bool stopped;
        DownloadPanelState state;
    };
    // Only a full 100 counts as done, so 99.9 is still Downloading. Reaching 100 outranks the stop
    // flag: 40 with stopped is Stopped, but 100 with stopped is Done.
    const Case cases[] = {
        {.percent = 0.0f, .stopped = false, .state = DownloadPanelState::Downloading},
        {.percent = 99.9f, .stopped = false, .state = DownloadPanelState::Downloading},
        {.percent = 40.0f, .stopped = true, .state = DownloadPanelState::Stopped},
        {.percent = 100.0f, .stopped = false, .state = DownloadPanelState::Done},
        {.percent = 100.0f, .stopped = true, .state = DownloadPanelState::Done},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DownloadPanelStateOf(c.percent, c.stopped), c.state) << c.percent << (c.stopped ? " stopped" : "");
    // The bar and Continue never show together, and each state has its own text.
    std::set<std::string> texts;
    // The states are listed by hand, so a new one is checked only once it is added here.
    for (DownloadPanelState state :
         {DownloadPanelState::Downloading, DownloadPanelState::Done, DownloadPanelState::Stopped})
    {
        const DownloadPanelLook& look = LookOf(state);
        // Unequal flags mean exactly one of the two is on, which also rules out a state that shows
        // neither.
        EXPECT_NE(look.progress, look.button) << static_cast<int>(state);
        // insert returns false in second when an equal key is already held, so two states sharing
        // a text key fail here.
        EXPECT_TRUE(texts.insert(look.textKey).second) << look.textKey;
    }
}

class UpdateScreensTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        Testing::UIFixture::SetUp();
        RegisterHudPanels();
    }
    // A download of 1000 bytes at the share, the panel opened over it.
    GameMain::UGUI::ResourceUpdatePanel* OpenDownloading(float share)
    {
        // The numbers are set before the panel opens, so its first look already has the share to
        // show.
        UpdateManager& update = UpdateManager::Instance();
        update.TotalLength = 1000;
        update.CurrentLength = static_cast<int64_t>(share * 1000.0f);
        update.SetProgress(share);
        Open(UIName::ResourceUpdatePanel);
        PresenterBase* panel = UI().GetUIPresenter(UIName::ResourceUpdatePanel);
        // Null means that no presenter was found or that its view has another type; callers assert
        // on it before use.
        return panel != nullptr ? dynamic_cast<GameMain::UGUI::ResourceUpdatePanel*>(panel->GetView()) : nullptr;
    }
    void Frames(int n)
    {
        // Each turn pumps the UI once and then runs one engine frame, so the two advance in step
        // instead of all pumps coming first.
        for (int i = 0; i < n; ++i)
        {
            Pump();
            Engine().RunFrames(1);
        }
    }
};

TEST_F(UpdateScreensTest, TheDownloadPanelClosesItselfOnceTheDownloadEnds)
{
    auto* view = OpenDownloading(0.4f);
    ASSERT_TRUE(UI().IsOpenView(UIName::ResourceUpdatePanel));
    ASSERT_NE(view, nullptr);
    UpdateManager& update = UpdateManager::Instance();
    // Only the number is searched for, because the text also holds localized words.
    EXPECT_NE(view->Percent->Text().find("40%"), std::string::npos) << view->Percent->Text();
    // The green button carries its caption from the layout: the panel sets none.
    Platform::SceneObject* caption = view->UIObj->FindDeep("Caption");
    ASSERT_NE(caption, nullptr);
    auto* label = caption->GetComponent<Platform::TextLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->Text().empty());
    // Thirty frames without progress must leave the panel open. This shows that the closing below
    // comes from the download's end and not from time passing.
    Frames(30);
    EXPECT_TRUE(UI().IsOpenView(UIName::ResourceUpdatePanel));
    update.CurrentLength = 1000;
    update.SetProgress(1.0f);
    // Nothing presses Continue here, so the panel has to close by its own doing within these
    // thirty frames.
    Frames(30);
    EXPECT_FALSE(UI().IsOpenView(UIName::ResourceUpdatePanel));
}

// Downloading shows the bar and its text without Continue; at the end the bar gives way to the
// end's text and Continue, which closes the panel before it closes itself.
TEST_F(UpdateScreensTest, TheDownloadPanelTradesItsBarForContinueWhenTheDownloadEnds)
{
    auto* view = OpenDownloading(0.4f);
    ASSERT_NE(view, nullptr);
    auto* panel = UI().GetUIPresenter<ResourceUpdatePanelPresenter>(UIName::ResourceUpdatePanel);
    ASSERT_NE(panel, nullptr);
    UpdateManager& update = UpdateManager::Instance();
    Platform::SceneObject* caption = view->UIObj->FindDeep("Caption");
    ASSERT_NE(caption, nullptr);
    // ActiveInHierarchy is false when a parent is switched off too, so the caption counts as
    // hidden along with the button that holds it. A null object counts as hidden as well.
    auto shown = [](Platform::SceneObject* o) { return o != nullptr && o->ActiveInHierarchy(); };
    EXPECT_EQ(panel->State(), DownloadPanelState::Downloading);
    EXPECT_TRUE(shown(view->DownSlider->Object()));
    EXPECT_FALSE(shown(view->Btn->Object()));
    EXPECT_FALSE(shown(caption));
    EXPECT_EQ(view->Des->Text(), Localized("update_notice_009"));
    update.CurrentLength = 1000;
    update.SetProgress(1.0f);
    // One frame is enough to switch the look, and running many would let the panel close itself
    // before Done could be read.
    Frames(1);
    ASSERT_TRUE(UI().IsOpenView(UIName::ResourceUpdatePanel));
    EXPECT_EQ(panel->State(), DownloadPanelState::Done);
    EXPECT_FALSE(shown(view->DownSlider->Object()));
    EXPECT_TRUE(shown(view->Btn->Object()));
    EXPECT_TRUE(shown(caption));
    EXPECT_EQ(view->Des->Text(), Localized("Update.Done"));
    // The test relies on the panel's own closing taking longer than these few frames; otherwise
    // the press would prove nothing.
    view->Btn->ClickBtn->Press();
    Frames(2);
    EXPECT_FALSE(UI().IsOpenView(UIName::ResourceUpdatePanel));
}

// The update window draws its bar: a track, and a fill from the track's left edge as long as
// the share downloaded.
TEST_F(UpdateScreensTest, TheUpdateWindowsBarFillsFromTheLeftByTheShareDownloaded)
{
    UpdateManager& update = UpdateManager::Instance();
    update.TotalLength = 1000;
    update.CurrentLength = 250;
    update.SetProgress(0.25f);
    Open(UIName::UpdateUI);
    Frames(2);
    // A fatal failure inside a helper function returns only from that helper. The macro makes it
    // end this test too.
    ASSERT_NO_FATAL_FAILURE(Testing::ExpectSliderFilled(Engine(), 0.25f));
    UI().Close(UIName::UpdateUI);
    Frames(2);
}

// The update window shows one state at a time: "checking" until the download knows its size,
// then the bytes downloaded alone.
TEST_F(UpdateScreensTest, TheUpdateWindowShowsTheCheckThenTheDownloadNeverBoth)
{
    UpdateManager& update = UpdateManager::Instance();
    // The zeros are written out because the singleton can still hold an earlier test's numbers,
    // and a known total would skip the check state.
    update.TotalLength = 0;
    update.CurrentLength = 0;
    update.SetProgress(0.0f);
    Open(UIName::UpdateUI);
    Frames(2);
    auto* presenter = UI().GetUIPresenter(UIName::UpdateUI);
    ASSERT_NE(presenter, nullptr);
    auto* view = dynamic_cast<Orvik::GameMain::UGUI::UpdateUI*>(presenter->GetView());
    ASSERT_NE(view, nullptr);
    const auto shown = [](Platform::Component* c) { return c != nullptr && c->Object()->ActiveInHierarchy(); };
    EXPECT_TRUE(shown(view->Tips));
    EXPECT_FALSE(shown(view->SliderValue));
    // The window stays open while the total becomes known, so the switch has to come from its own
    // refresh and not from reopening.
    update.TotalLength = 1000;
    update.CurrentLength = 400;
    update.SetProgress(0.4f);
    Frames(2);
    EXPECT_FALSE(shown(view->Tips));
    EXPECT_TRUE(shown(view->SliderValue));
    UI().Close(UIName::UpdateUI);
    Frames(2);
}

// So does the download panel's bar (its fill grew from the middle).
TEST_F(UpdateScreensTest, TheDownloadPanelsBarFillsFromTheLeftByTheShareDownloaded)
{
    ASSERT_NE(OpenDownloading(0.4f), nullptr);
    Frames(2);
    std::optional<Platform::UiPicture> track, fill;
    for (const Platform::UiPicture& p : Platform::UiInspect::ShownPictures(Engine()))
    {
        // Matching the end of the path leaves out the parents' names. The leading slash demands a
        // node named exactly _DownSlider.
        if (p.path.ends_with("/_DownSlider")) track = p;
        if (p.path.ends_with("_DownSlider/Fill Area/Fill")) fill = p;
    }
    ASSERT_TRUE(track.has_value() && fill.has_value());
    // A fill growing from the middle would fail here: at 0.4 of a track 300 wide it would start 90
    // from the left edge.
    EXPECT_NEAR(fill->screen.x, track->screen.x, 1.0f) << "the fill starts at the track's left edge";
    EXPECT_NEAR(fill->screen.width, track->screen.width * 0.4f, 2.0f);
}

TEST_F(UpdateScreensTest, TheTownDownloadButtonShowsWhileTheDownloadRuns)
{
    UpdateManager& update = UpdateManager::Instance();
    update.TotalLength = 1000;
    update.CurrentLength = 250;
    update.SetProgress(0.25f);
    Open(UIName::TownMainUI, UIConfig::UILayer::UI, {}, std::any(false));
    auto* town = UI().GetUIPresenter<TownMainUIPresenter>(UIName::TownMainUI);
    ASSERT_NE(town, nullptr);
    GameMain::UGUI::ResourceUpdateBtnPrefab* button = town->View()->ResourceUpdateBtn;
    ASSERT_NE(button, nullptr);
    // ActiveSelf reads the button's own flag, so a hidden parent does not affect the result.
    EXPECT_TRUE(button->Object()->ActiveSelf());
    EXPECT_EQ(button->Percent->Text(), "25%");
    update.CurrentLength = 1000;
    update.SetProgress(1.0f);
    // The fade must still be running after these ten frames and be over after the sixty that
    // follow, so its length has to lie between 10 and 70 frames.
    Frames(10);
    EXPECT_EQ(button->Percent->Text(), "100%");
    EXPECT_TRUE(button->Object()->ActiveSelf()) << "it fades out before it hides";
    Frames(60);
    EXPECT_FALSE(button->Object()->ActiveSelf());
}
} // namespace
} // namespace Orvik::Hud
