#include "../../ui/UIFixture.h"
#include "hud/mail/MailSettingPanels.h"
#include "hud/setting/SettingPanelPresenter.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/UiDump.h"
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
    // The green tick a switch shows while on: the off mark's sibling.
    static bool On(Platform::Component* mark)
    {
        Platform::SceneObject* on = mark->Object()->Parent()->Find("onMark");
        return on != nullptr && on->ActiveSelf();
    }
};

// The window is set up as its view is attached: the pill shows the player's id, the switches
// show their marks (a tick on, a struck-through mark and a greyed face off) and flip them, the icons
// sit on their buttons, and the close button closes it.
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
        EXPECT_NE(On(mark), before); // one of the two marks, never both
        const float face = button->ClickBtn->Colors().normalColor.r;
        button->ClickBtn->Press();
        EXPECT_NE(Active(mark), before);
        EXPECT_EQ(On(mark), before);
        // off, the face is greyed; on, it has its full colour
        const float flipped = button->ClickBtn->Colors().normalColor.r;
        EXPECT_NE(flipped, face);
        EXPECT_EQ(flipped < 1.0f, Active(mark));
        button->ClickBtn->Press();
        EXPECT_EQ(Active(mark), before);
        EXPECT_EQ(button->ClickBtn->Colors().normalColor.r, face);
    }
    // Each green button's icon sits on its button's face, at its left end.
    for (Orvik::GameMain::UGUI::GreenBtnFH_111Prefab* button : {view->SupportBtn, view->UserBtn, view->PrivacyBtn})
    {
        ASSERT_NE(button, nullptr);
        Platform::SceneObject* icon = button->Object()->Parent()->Find("icon");
        ASSERT_NE(icon, nullptr);
        const auto face = button->Object()->GetComponent<Platform::RectTransform>()->WorldCorners();
        const auto mark = icon->GetComponent<Platform::RectTransform>()->WorldCorners();
        EXPECT_GE(mark[0].x, face[0].x) << button->Object()->Path();
        EXPECT_LE(mark[2].x, face[0].x + (face[2].x - face[0].x) / 3) << button->Object()->Path();
    }
    view->CloseBtn->Press();
    Settle();
    EXPECT_FALSE(UI().IsOpenView(UIName::SettingPanel));
}

// The pictures laid over a button (its icon, its tick, its off mark) let a tap through to it, on
// and off alike: a tap at the button's middle, as a player's or a journey's, reaches it.
TEST_F(SettingPanelTest, ATapOnAButtonsPicturesReachesTheButton)
{
    Open(UIName::SettingPanel);
    auto* view = View();
    ASSERT_NE(view, nullptr);
    Settle();
    const auto reached = [this](const char* name)
    {
        const std::optional<Platform::UiNode> node = Platform::UiInspect::FindTappable(Engine(), name);
        return node.has_value() && node->Reachable();
    };
    for (const char* name :
         {"SupportBtn/_SupportBtn/_ClickBtn", "UserBtn/_UserBtn/_ClickBtn", "PrivacyBtn/_PrivacyBtn/_ClickBtn"})
        EXPECT_TRUE(reached(name)) << name;
    const std::pair<Orvik::GameMain::UGUI::BlueBtnH_96Prefab*, const char*> switches[] = {
        {view->MusicBtn, "MusicBtn/_MusicBtn/_ClickBtn"}, {view->SoundBtn, "SoundBtn/_SoundBtn/_ClickBtn"}};
    for (const auto& [button, name] : switches)
        for (int flip = 0; flip < 2; ++flip)
        {
            EXPECT_TRUE(reached(name)) << name << (flip ? " flipped" : "");
            button->ClickBtn->Press();
            Settle();
        }
}
} // namespace
