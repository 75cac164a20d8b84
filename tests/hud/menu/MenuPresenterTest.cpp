#include "frame/analytics/Analytics.h"
#include "hud/HudPanels.h"
#include "hud/menu/MenuPresenter.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIFixture.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>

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
        RegisterHudPanels();
        MenuHooks hooks;
        hooks.pressPlay = [this] { ++presses; };
        hooks.developerMode = [this] { return developer; };
        hooks.preloadProgress = [this] { return progress; };
        MenuHooks::Set(std::move(hooks));
    }
    void TearDown() override
    {
        MenuHooks::Set({});
        Testing::UIFixture::TearDown();
    }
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
    Frames(60);
    EXPECT_FALSE(menu->PlayShown());
    EXPECT_EQ(view->SliderValue->Text(), "0%");
    progress = 0.5f;
    Frames(2);
    EXPECT_EQ(view->SliderValue->Text(), "50%");
    progress = 1.0f;
    Frames(40);
    EXPECT_TRUE(menu->IsAssetEnd());
    EXPECT_TRUE(menu->PlayShown());
    EXPECT_FALSE(menu->TipsRunning()) << "the tips stop with the loading display";
    Frames(20);
    const Platform::Vector3 logo = view->Logo->Object()->LocalScale();
    EXPECT_FLOAT_EQ(logo.x, 0.5f) << "the logo grows back with Play";
    EXPECT_FLOAT_EQ(logo.y, 0.45f);
    EXPECT_FLOAT_EQ(logo.z, 1.0f);
    view->Play->Press();
    view->Play->Press(); // a second press while the login runs is ignored
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(menu->PlayShown());
    menu->SetLoginState(false); // the login failed: Play is back
    EXPECT_TRUE(menu->PlayShown());
}

TEST_F(MenuPresenterTest, DebugButtonsOnlyInADeveloperRunAndNoThirdPartyLogin)
{
    for (bool dev : {false, true})
    {
        developer = dev;
        progress = 1.0f;
        MenuPresenter* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        auto* view = dynamic_cast<GameMain::UGUI::Menu*>(menu->GetView());
        Frames(40);
        for (Platform::Button* debug : {view->Game, view->Match, view->All, view->DramaPreview, view->Replay})
            EXPECT_EQ(debug->Object()->ActiveSelf(), dev);
        EXPECT_FALSE(view->FaceBookBtn->Object()->ActiveSelf());
        UI().CloseUI(UIName::Menu);
        Frames(2);
    }
}

TEST_F(MenuPresenterTest, ThePreloadAndTheThirdPartyPressAreReported)
{
    auto sdk = std::make_unique<LocalAnalyticsSdk>();
    LocalAnalyticsSdk* sent = sdk.get();
    Analytics::Configure({}, std::move(sdk));
    MenuHooks hooks = MenuHooks::Current();
    hooks.thirdPartyLogin = [] { return true; };
    int thirdParty = 0;
    hooks.thirdPartyPress = [&] { ++thirdParty; };
    MenuHooks::Set(std::move(hooks));
    MenuPresenter* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::Menu*>(menu->GetView());
    progress = 1.0f;
    Frames(40);
    ASSERT_TRUE(view->FaceBookBtn->Object()->ActiveSelf());
    view->FaceBookBtn->Press();
    EXPECT_EQ(thirdParty, 1);
    std::vector<std::string> seen;
    for (const LocalAnalyticsSdk::Sent& e : sent->events)
    {
        const AnalyticsProperties& p = e.properties;
        if (e.eventName == "g_resource_load")
            seen.push_back(p.value("g_resource_load_state", std::string()));
        else if (e.eventName == "g_click_play")
            seen.push_back("click " + std::to_string(p.value("g_click_start", 0)));
        else if (e.eventName == "g_fb_sign_in")
            seen.push_back("sign in " + std::to_string(p.value("g_sign_from", 0)));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"resources_start", "resources_end", "click 2", "sign in 1"}));
    Analytics::ResetForTests();
}

} // namespace
} // namespace Orvik::Hud
