#include "hud/mail/MailSettingPanels.h"
#include "hud/mail/TownScreenHooks.h"
#include "hud/setting/SettingHeadPanelPresenter.h"
#include "hud/setting/SettingModel.h"

#include "../../ui/UIFixture.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "platform/engine/RectTransform.h"
#include "player/UserInfoModel.h"
#include "player/login/SDKLoginManager.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>

using Orvik::UIName;

namespace
{
class SettingHeadPanelTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        Orvik::RegisterMailSettingPanels();
        Orvik::SettingModel::DestroyInstance();
        Orvik::SettingModel::SetUnlockSender([](const std::string&, std::function<void(bool)>) {});
        Orvik::GetTownScreenHooks() = Orvik::TownScreenHooks{};
        Orvik::GetTownScreenHooks().hideTownMainUI = [this] { ++hidden; };
        Orvik::GetTownScreenHooks().showTownMainUI = [this] { ++shown; };
        Orvik::UserInfoModel::Instance().PlayerId = 1234567890123;
    }
    void TearDown() override
    {
        Orvik::GetTownScreenHooks() = Orvik::TownScreenHooks{};
        Orvik::SettingModel::SetUnlockSender({});
        Orvik::SettingModel::DestroyInstance();
        Orvik::SDKLoginManager::Instance().CurrentUserType = Orvik::UserType::Auto;
        UIFixture::TearDown();
    }
    Orvik::GameMain::UGUI::SettingHeadPanel* View()
    {
        auto* presenter = UI().GetUIPresenter(UIName::SettingHeadPanel);
        return presenter ? dynamic_cast<Orvik::GameMain::UGUI::SettingHeadPanel*>(presenter->GetView()) : nullptr;
    }
    static bool Active(Platform::Component* c) { return c != nullptr && c->Object()->ActiveSelf(); }
    int hidden = 0;
    int shown = 0;
};

TEST_F(SettingHeadPanelTest, AGuestSeesTheGreyLogoutAndTheWindowSlidesTheTownOutAndIn)
{
    Orvik::SDKLoginManager::Instance().CurrentUserType = Orvik::UserType::Guest;
    Open(UIName::SettingHeadPanel);
    auto* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(Active(view->NoLogoutBtn));
    EXPECT_FALSE(Active(view->LogoutBtn));
    EXPECT_EQ(view->Uid->Text(), "1234567890123");
    EXPECT_TRUE(Active(view->SupportBtn));
    UI().CloseUI(UIName::SettingHeadPanel);
    EXPECT_EQ(shown, 1);
}

TEST_F(SettingHeadPanelTest, TheReviewLayoutHidesFourControlsAndMovesTheContentDown)
{
    Orvik::GetTownScreenHooks().isInReview = [] { return true; };
    Open(UIName::SettingHeadPanel);
    auto* view = View();
    ASSERT_NE(view, nullptr);
    for (Platform::Component* c : std::initializer_list<Platform::Component*>{view->ProtocolBtn, view->SupportBtn,
                                                                              view->FaceBook, view->LanguageBtn})
        EXPECT_FALSE(Active(c));
    EXPECT_FLOAT_EQ(view->issue->Object()->LocalPosition().y, -130.0f);
}

TEST_F(SettingHeadPanelTest, TheNotificationSwitchIsStoredAndShownFromTheStore)
{
    Open(UIName::SettingHeadPanel);
    auto* presenter = UI().GetUIPresenter<Orvik::SettingHeadPanelPresenter>(UIName::SettingHeadPanel);
    ASSERT_NE(presenter, nullptr);
    EXPECT_FALSE(Active(View()->NotificationBtn->noIcon)); // never stored: on
    presenter->NotificationBtnClick();
    EXPECT_TRUE(PlayerSetting().GetBool("Setting.NotificationVolume", false));
    EXPECT_TRUE(Active(View()->NotificationBtn->noIcon));
}
} // namespace
