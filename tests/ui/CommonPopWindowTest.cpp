#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIFixture.h"
#include "ui/core/UIMask.h"
#include "ui/generated/UIViews.h"
#include "ui/widgets/CommonPopWindowPresenter.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Layer = UIConfig::UILayer;
using GameMain::UGUI::CommonPopWindow;

class CommonPopWindowTest : public Testing::UIFixture
{
protected:
    CommonPopWindow* Box(PopWindowInfo info)
    {
        UI().OpenUI(UIName::CommonPopWindow, Layer::Panel, {}, std::move(info), true);
        Settle();
        auto* p = UI().GetUIPresenter<CommonPopWindowPresenter>(UIName::CommonPopWindow);
        return p != nullptr ? p->View() : nullptr;
    }
    static bool Shown(Platform::Component* c) { return c != nullptr && c->Object()->ActiveSelf(); }
    std::vector<std::string> calls;
    PopWindowInfo Info(int count, std::string icon = {})
    {
        return PopWindowInfo(
            "Title", "Body", std::move(icon), count, [this] { calls.push_back("continue"); },
            [this]
            { calls.push_back(std::string("yes ") + (UI().IsOpenView(UIName::CommonPopWindow) ? "open" : "closed")); },
            [this] { calls.push_back("no"); }, false);
    }
};

TEST_F(CommonPopWindowTest, ButtonsByCountAndLayoutByIcon)
{
    struct Case
    {
        int count;
        std::string icon;
        bool continueShown, textOnly;
    };
    const Case cases[] = {{1, "", true, true},
                          {0, "", false, true},
                          {2, "Assets/GameMain/UI/UguiSprite/CommonIcons/Gift.png", false, false},
                          {7, "x.png", false, false}};
    for (const Case& c : cases)
    {
        CommonPopWindow* view = Box(Info(c.count, c.icon));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(view->ContinueBtn), c.continueShown) << c.count;
        EXPECT_EQ(Shown(view->TwoBtnContent), !c.continueShown) << c.count;
        EXPECT_EQ(Shown(view->ContentText), c.textOnly) << c.icon;
        EXPECT_EQ(Shown(view->IconAndDes), !c.textOnly) << c.icon;
        EXPECT_EQ(view->Title->Text(), "Title");
        EXPECT_EQ(view->ContentText->Text(), "Body");
        UI().Close(UIName::CommonPopWindow);
    }
}

TEST_F(CommonPopWindowTest, CaptionsAreTheLocalisedDefaults)
{
    CommonPopWindow* view = Box(Info(2));
    EXPECT_EQ(view->YesBtn->TextInfo->Text(), Root().Localization().GetString("fb_bottom_01"));
    EXPECT_EQ(view->NoBtn->TextInfo->Text(), Root().Localization().GetString("fb_bottom_02"));
    EXPECT_EQ(view->ContinueBtn->TextInfo->Text(), Root().Localization().GetString("General.Button.Continue"));
    EXPECT_EQ(view->YesBtn->ClickBtn->Object()->GetComponent<Platform::SpriteRenderer>()->Sprite(),
              "Assets/GameMain/UI/UguiSprite/CommonBtns/noframe100%green_btn.png");
    EXPECT_EQ(view->NoBtn->ClickBtn->Object()->GetComponent<Platform::SpriteRenderer>()->Sprite(),
              "Assets/GameMain/UI/UguiSprite/CommonBtns/noframe100%red_btn.png");
}

TEST_F(CommonPopWindowTest, AButtonClosesFirstThenCallsBack)
{
    CommonPopWindow* view = Box(Info(2));
    view->YesBtn->ClickBtn->Press();
    EXPECT_EQ(calls, std::vector<std::string>{"yes closed"});
    EXPECT_FALSE(UI().IsOpenView(UIName::CommonPopWindow));
}

TEST_F(CommonPopWindowTest, TheCloseButtonAndTheMaskCallNothing)
{
    CommonPopWindow* view = Box(Info(1));
    view->Close->Press();
    EXPECT_FALSE(UI().IsOpenView(UIName::CommonPopWindow));
    Box(Info(1));
    auto* mask = static_cast<UIMask*>(UI().GetUIPresenter(UIName::CommonPopWindow)->GetMask());
    mask->Action()(mask->MaskPanel());
    EXPECT_FALSE(UI().IsOpenView(UIName::CommonPopWindow));
    EXPECT_TRUE(calls.empty());
}

TEST_F(CommonPopWindowTest, ACallbackMayOpenTheNextBox)
{
    PopWindowInfo first = Info(1);
    first.Continue = [this] { UI().OpenUI(UIName::CommonPopWindow, Layer::Panel, {}, Info(2), false); };
    CommonPopWindow* view = Box(first);
    view->ContinueBtn->ClickBtn->Press();
    Settle();
    ASSERT_TRUE(UI().IsOpenView(UIName::CommonPopWindow));
    auto* second = UI().GetUIPresenter<CommonPopWindowPresenter>(UIName::CommonPopWindow)->View();
    EXPECT_TRUE(Shown(second->TwoBtnContent));
}

TEST_F(CommonPopWindowTest, AToastShowsItsLineAndClosesItselfAfterItsTime)
{
    Root().Localization().AddRawString("System.Time.Days", "{0} days");
    Root().Localization().AddRawString("General.Tip.Connection_Lost", "Connection lost");
    UI().OpenUI(UIName::CommonTips, Layer::Tips, {}, TipInfo{"System.Time.Days", 5}, true);
    Settle();
    auto* view = dynamic_cast<GameMain::UGUI::CommonTips*>(UI().GetUIPresenter(UIName::CommonTips)->GetView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Tips->Text(), "5 days");
    EXPECT_EQ(UI().GetUIPresenter(UIName::CommonTips)->GetMaskType(), Defines::UIMaskType::TransparentThrough);
    Pump(75);
    EXPECT_TRUE(UI().IsOpenView(UIName::CommonTips));
    Pump(10);
    EXPECT_FALSE(UI().IsOpenView(UIName::CommonTips));

    UI().OpenUI(UIName::CommonTips, Layer::Tips, {}, std::string("General.Tip.Connection_Lost"), true);
    Settle();
    view = dynamic_cast<GameMain::UGUI::CommonTips*>(UI().GetUIPresenter(UIName::CommonTips)->GetView());
    EXPECT_EQ(view->Tips->Text(), "Connection lost");
    UI().Close(UIName::CommonTips); // an early close stops its timer
    Pump(100);
    EXPECT_FALSE(Logs().Contains("关闭未打开的界面CommonTips"));
}
} // namespace
} // namespace Orvik
