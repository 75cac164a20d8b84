/*
 * Drives the menu panel from its loading display to the Play button and checks what is shown,
 * pressed and reported on the way. The panel gets its outside world through MenuHooks, which the
 * fixture points at its own fields, so a test steers the preload by setting progress and then
 * running frames. Once progress reaches 1, the slider finishes, the background pans and only then
 * does Play appear; the frame counts follow these stages. Other tests check the loading bar, the
 * debug buttons, the analytics events and the cloud.
 */
#include "hud/menu/MenuPresenter.h"

#include "frame/analytics/Analytics.h"
#include "hud/HudPanels.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/UiDump.h"
#include "support/SliderShown.h"
#include "ui/UIFixture.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>
#include <optional>

namespace Orvik::Hud
{
namespace
{
class MenuPresenterTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        Testing::UIFixture::SetUp();
        // The panels have to be registered before a test opens the menu by its name.
        RegisterHudPanels();
        MenuHooks hooks;
        // The hooks read the fixture's fields on each call, so a later change of progress or
        // developer reaches a menu that is already open.
        hooks.pressPlay = [this] { ++presses; };
        hooks.developerMode = [this] { return developer; };
        hooks.preloadProgress = [this] { return progress; };
        MenuHooks::Set(std::move(hooks));
    }
    void TearDown() override
    {
        // The hooks are static and point at this fixture, so they are emptied before it is gone.
        MenuHooks::Set({});
        Testing::UIFixture::TearDown();
    }
    // Pumps before every single frame, so that work waiting in the pump and the frame's own
    // updates take turns as they would in a running game.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Pump();
            Engine().RunFrames(1);
        }
    }
    MenuPresenter* OpenMenu()
    {
        Open(UIName::Menu, UIConfig::UILayer::UI);
        return UI().GetUIPresenter<MenuPresenter>(UIName::Menu);
    }
    int presses = 0;
    bool developer = false;
    float progress = 0.0f;
};

TEST_F(MenuPresenterTest, PlayShowsOnlyOnceThePreloadHasEnded)
{
    MenuPresenter* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::Menu*>(menu->GetView());
    ASSERT_NE(view, nullptr);
    // Time alone must not bring up Play: after 60 frames the preload still stands at 0.
    Frames(60);
    EXPECT_FALSE(menu->PlayShown());
    EXPECT_EQ(view->SliderValue->Text(), "0%");
    progress = 0.5f;
    Frames(2);
    EXPECT_EQ(view->SliderValue->Text(), "50%");
    progress = 1.0f;
    Frames(40); // the slider's last half second, then the pan
    EXPECT_FALSE(menu->TipsRunning()) << "the tips stop with the loading display";
    EXPECT_FALSE(menu->PlayShown()) << "Play waits for the background's pan";
    // With the 40 frames before, this makes 110, the count the other tests run in one go to reach
    // the end of the pan.
    Frames(70);
    EXPECT_TRUE(menu->IsAssetEnd());
    EXPECT_TRUE(menu->PlayShown());
    // The logo is still growing when Play appears, so its size is checked some frames later.
    Frames(20);
    const Platform::Vector3 logo = view->Logo->Object()->LocalScale();
    EXPECT_FLOAT_EQ(logo.x, 1.0f) << "the logo grows back to its laid-out size with Play";
    EXPECT_FLOAT_EQ(logo.y, 1.0f);
    EXPECT_FLOAT_EQ(logo.z, 1.0f);
    // The first press hides Play until the login reports back, which is why SetLoginState(false)
    // has to show it again.
    view->Play->Press();
    view->Play->Press(); // a second press while the login runs is ignored
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(menu->PlayShown());
    menu->SetLoginState(false); // the login failed: Play is back
    EXPECT_TRUE(menu->PlayShown());
}

// The loading screen draws its bar: a track, and a fill from the track's left edge as long as
// the share loaded, the percentage beside it and not on it.
TEST_F(MenuPresenterTest, TheLoadingBarFillsFromTheLeftByTheShareLoaded)
{
    ASSERT_NE(OpenMenu(), nullptr);
    progress = 0.25f;
    Frames(2);
    Platform::UiPicture track;
    // The helper fills track, which the checks below measure against, so the test stops here if
    // the bar is wrong.
    ASSERT_NO_FATAL_FAILURE(Testing::ExpectSliderFilled(Engine(), 0.25f, &track));
    bool percent = false;
    for (const Platform::UiNode& t : Platform::UiInspect::ShownTexts(Engine()))
        if (t.path.ends_with("_SliderValue") && t.ink)
        {
            percent = true;
            // Screen y grows downwards, so the text's lower edge must not lie below the track's
            // top edge.
            EXPECT_LE(t.ink->y + t.ink->height, track.screen.y) << "the percentage stands above the bar";
            EXPECT_LE(t.ink->x + t.ink->width, track.screen.x + track.screen.width + 1.0f) << "within its end";
        }
    EXPECT_TRUE(percent) << "no percentage is shown";
}

TEST_F(MenuPresenterTest, DebugButtonsOnlyInADeveloperRunAndNoThirdPartyLogin)
{
    for (bool dev : {false, true})
    {
        // Set before the menu opens, so each pass starts with its own mode.
        developer = dev;
        progress = 1.0f;
        MenuPresenter* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        auto* view = dynamic_cast<GameMain::UGUI::Menu*>(menu->GetView());
        Frames(110);
        for (Platform::Button* debug : {view->Game, view->Match, view->All, view->DramaPreview, view->Replay})
            EXPECT_EQ(debug->Object()->ActiveSelf(), dev);
        EXPECT_FALSE(view->FaceBookBtn->Object()->ActiveSelf());
        // Closes the panel so that the next pass opens a new one and does not look at buttons set
        // up for the other mode.
        UI().CloseUI(UIName::Menu);
        Frames(2);
    }
}

TEST_F(MenuPresenterTest, ThePreloadAndTheThirdPartyPressAreReported)
{
    auto sdk = std::make_unique<LocalAnalyticsSdk>();
    // Analytics takes ownership of the sdk, so this plain pointer is kept to read the events, and
    // it is used only before the reset at the end.
    LocalAnalyticsSdk* sent = sdk.get();
    Analytics::Configure({}, std::move(sdk));
    // Starts from the fixture's hooks and adds two, so progress still steers the preload.
    MenuHooks hooks = MenuHooks::Current();
    hooks.thirdPartyLogin = [] { return true; };
    int thirdParty = 0;
    hooks.thirdPartyPress = [&] { ++thirdParty; };
    MenuHooks::Set(std::move(hooks));
    MenuPresenter* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::Menu*>(menu->GetView());
    progress = 1.0f;
    Frames(110);
    ASSERT_TRUE(view->FaceBookBtn->Object()->ActiveSelf());
    view->FaceBookBtn->Press();
    EXPECT_EQ(thirdParty, 1);
    std::vector<std::string> seen;
    for (const LocalAnalyticsSdk::Sent& e : sent->events)
    {
        // A missing property reads as an empty text or 0, so it shows up as a difference in the
        // list below.
        const AnalyticsProperties& p = e.properties;
        if (e.eventName == "g_resource_load")
            seen.push_back(p.value("g_resource_load_state", std::string()));
        else if (e.eventName == "g_click_play")
            seen.push_back("click " + std::to_string(p.value("g_click_start", 0)));
        else if (e.eventName == "g_fb_sign_in")
            seen.push_back("sign in " + std::to_string(p.value("g_sign_from", 0)));
    }
    // The order counts too: the preload starts and ends, then the one press on the third-party
    // button sends a click with 2 and a sign-in with 1.
    EXPECT_EQ(seen, (std::vector<std::string>{"resources_start", "resources_end", "click 2", "sign in 1"}));
    Analytics::ResetForTests();
}

TEST_F(MenuPresenterTest, TheBackgroundPansAndTheCloudDriftsBeforePlayShows)
{
    // Nothing here hands this object to the menu, yet the menu moves it, so the name has to match
    // the one it looks for.
    Platform::SceneObject* bg = Engine().CreateObject("OrvikMenu");
    bg->SetPosition({0.0f, 9.6f, 0.0f});
    MenuPresenter* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Frames(2);
    Platform::SceneObject* cloud = Engine().Resolve(menu->Cloud());
    ASSERT_NE(cloud, nullptr) << "the cloud comes with the first progress step";
    auto* skeleton = cloud->GetComponent<Platform::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->CurrentAnimationName(), "1");
    progress = 1.0f;
    // These frames end in the middle of the pan: the cloud has changed its animation, and the
    // background lies between its start and its end height.
    Frames(40);
    EXPECT_EQ(skeleton->CurrentAnimationName(), "2");
    const float endY = MenuPresenter::MenuBgEndY(Engine().ScreenSize().x, Engine().ScreenSize().y);
    EXPECT_GT(bg->Position().y, 9.6f);
    EXPECT_LT(bg->Position().y, endY);
    EXPECT_FALSE(menu->PlayShown());
    Frames(70);
    EXPECT_FLOAT_EQ(bg->Position().y, endY);
    EXPECT_TRUE(menu->PlayShown());
    // The id is taken while the panel is open, because the check needs it after the panel has
    // closed.
    const Platform::SceneObjectId cloudId = menu->Cloud();
    UI().CloseUI(UIName::Menu);
    Frames(2);
    EXPECT_EQ(Engine().Resolve(cloudId), nullptr) << "the cloud goes with the panel";
}

TEST_F(MenuPresenterTest, BackgroundEndHeightFollowsTheScreenShape)
{
    struct Case
    {
        int width, height;
        float y;
    };
    // The height falls with half the screen's height at a width of 1080: 1920 gives (-960 +
    // 4623.75) / 100 = 36.6375, and 2400 gives (-1200 + 4623.75) / 100 = 34.2375. At 1200 by 1600
    // the ratio is 0.75, above 0.5625, so the result of 9:16 is used.
    const Case cases[] = {
        // 9:16
        {.width = 1080, .height = 1920, .y = (-960.0f + 4623.75f) / 100.0f},
        // wider than 9:16 counts as 9:16
        {.width = 1200, .height = 1600, .y = (-960.0f + 4623.75f) / 100.0f},
        {.width = 1080, .height = 2400, .y = (-1200.0f + 4623.75f) / 100.0f},
        // no screen yet
        {.width = 0, .height = 0, .y = (-960.0f + 4623.75f) / 100.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MenuPresenter::MenuBgEndY(c.width, c.height), c.y, 1e-4f) << c.width << "x" << c.height;
}

} // namespace
} // namespace Orvik::Hud
