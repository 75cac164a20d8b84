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

} // namespace
} // namespace Orvik::Hud
