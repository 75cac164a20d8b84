#include "../../ui/UIFixture.h"
#include "hud/mail/MailSettingPanels.h"
#include "hud/setting/SettingPanelPresenter.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "player/UserInfoModel.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>

using Orvik::UIName;

namespace
{
class SettingPanelTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        Orvik::RegisterMailSettingPanels();
        Orvik::UserInfoModel::Instance().PlayerId = 200042;
    }
    Orvik::GameMain::UGUI::SettingPanel* View()
    {
        auto* presenter = UI().GetUIPresenter(UIName::SettingPanel);
        return presenter ? dynamic_cast<Orvik::GameMain::UGUI::SettingPanel*>(presenter->GetView()) : nullptr;
    }
    static bool Active(Platform::Component* c) { return c != nullptr && c->Object()->ActiveSelf(); }
};

// The window is set up as its view is attached: the pill shows the player's id, the switches
// show their marks and greyed faces and flip them, and the close button closes it.
TEST_F(SettingPanelTest, ThePillShowsThePlayersIdAndTheSwitchesFlipTheirMarks)
{
    Open(UIName::SettingPanel);
    auto* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(dynamic_cast<Orvik::SettingPanelPresenter*>(UI().GetUIPresenter(UIName::SettingPanel)), nullptr);
    EXPECT_EQ(view->Uid->Text(), "200042");
    const std::pair<Orvik::GameMain::UGUI::BlueBtnH_96Prefab*, Platform::SpriteRenderer*> switches[] = {
        {view->MusicBtn, view->nomusic}, {view->SoundBtn, view->nosound}};
    for (const auto& [button, mark] : switches)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->ClickBtn, nullptr);
        const bool before = Active(mark);
        const float face = button->ClickBtn->Colors().normalColor.r;
        button->ClickBtn->Press();
        EXPECT_NE(Active(mark), before);
        // off, the face is greyed; on, it has its full colour
        const float flipped = button->ClickBtn->Colors().normalColor.r;
        EXPECT_NE(flipped, face);
        EXPECT_EQ(flipped < 1.0f, Active(mark));
        button->ClickBtn->Press();
        EXPECT_EQ(Active(mark), before);
        EXPECT_EQ(button->ClickBtn->Colors().normalColor.r, face);
    }
    view->CloseBtn->Press();
    Settle();
    EXPECT_FALSE(UI().IsOpenView(UIName::SettingPanel));
}
} // namespace
