/*
 * Drives the common pop-up box and the short toast through the real UI manager and checks buttons,
 * layout, captions, callbacks and placement. A test describes a box with Info, opens it with Box,
 * which waits for the UI to settle and returns the view, then presses buttons and reads the calls
 * the callbacks logged. Pressing a button closes the box before its callback runs, and several
 * tests depend on that order. The last part compares world rectangles to check the layout without
 * drawing anything.
 */
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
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

// Every box here goes through the same window name, so a test that wants a fresh one closes the
// earlier box first or lets a button close it.
class CommonPopWindowTest : public Testing::UIFixture
{
protected:
    // Takes the info by value and moves it into the open call, so a caller can pass a temporary or
    // keep its own copy. Settle must come before the presenter is asked for its view. Returns null
    // when there is no presenter.
    CommonPopWindow* Box(PopWindowInfo info)
    {
        UI().OpenUI(UIName::CommonPopWindow, Layer::Panel, {}, std::move(info), true);
        Settle();
        auto* p = UI().GetUIPresenter<CommonPopWindowPresenter>(UIName::CommonPopWindow);
        return p != nullptr ? p->View() : nullptr;
    }
    // A null component counts as not shown, so a true result also proves that the view's field is
    // bound.
    static bool Shown(Platform::Component* c) { return c != nullptr && c->Object()->ActiveSelf(); }
    // Callback names in the order they ran; an empty list proves that no callback was reached.
    std::vector<std::string> calls;
    // The Yes callback also records whether the box is still open at the moment it runs, which is
    // how the close-then-call order becomes visible to a test.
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
    // Only a count of 1 gives the single Continue button; 0, 2 and 7 all give the Yes and No pair.
    // The icon decides the layout on its own, so the two choices are checked together.
    struct Case
    {
        int count;
        std::string icon;
        bool continueShown, textOnly;
    };
    const Case cases[] = {{.count = 1, .icon = "", .continueShown = true, .textOnly = true},
                          {.count = 0, .icon = "", .continueShown = false, .textOnly = true},
                          {.count = 2,
                           .icon = "Assets/GameMain/UI/UguiSprite/CommonIcons/Gift.png",
                           .continueShown = false,
                           .textOnly = false},
                          {.count = 7, .icon = "x.png", .continueShown = false, .textOnly = false}};
    for (const Case& c : cases)
    {
        CommonPopWindow* view = Box(Info(c.count, c.icon));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(view->ContinueBtn), c.continueShown) << c.count;
        EXPECT_EQ(Shown(view->TwoBtnContent), !c.continueShown) << c.count;
        EXPECT_EQ(Shown(view->ContentText), c.textOnly) << c.icon;
        EXPECT_EQ(Shown(view->IconAndDes), !c.textOnly) << c.icon;
        EXPECT_EQ(view->Title->Text(), "Title");
        // Holds for the icon layout too, where this text is hidden but still filled.
        EXPECT_EQ(view->ContentText->Text(), "Body");
        UI().Close(UIName::CommonPopWindow);
    }
}

// Info passes no captions, so these are the defaults. The Continue caption is checked as well,
// although a count of 2 leaves that button hidden.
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

// Nothing is pumped between the press and the checks, so both the close and the callback must
// happen inside Press. The exact list also shows that Yes ran once and No did not run.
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
    // The close button has already shut the first box, so the mask needs a new one. The log is not
    // cleared in between, which lets the final check cover both ways of closing.
    Box(Info(1));
    auto* mask = static_cast<UIMask*>(UI().GetUIPresenter(UIName::CommonPopWindow)->GetMask());
    // Calls the mask's action directly with its panel as the argument, in place of a pointer tap.
    mask->Action()(mask->MaskPanel());
    EXPECT_FALSE(UI().IsOpenView(UIName::CommonPopWindow));
    EXPECT_TRUE(calls.empty());
}

// Opening the same window from its own callback works because the box is closed before the
// callback runs. In the opposite order, the close would take down the new box.
TEST_F(CommonPopWindowTest, ACallbackMayOpenTheNextBox)
{
    PopWindowInfo first = Info(1);
    first.Continue = [this] { UI().OpenUI(UIName::CommonPopWindow, Layer::Panel, {}, Info(2), false); };
    CommonPopWindow* view = Box(first);
    view->ContinueBtn->ClickBtn->Press();
    Settle();
    ASSERT_TRUE(UI().IsOpenView(UIName::CommonPopWindow));
    // The view is fetched again from the presenter instead of reusing the pointer to the first
    // box.
    auto* second = UI().GetUIPresenter<CommonPopWindowPresenter>(UIName::CommonPopWindow)->View();
    EXPECT_TRUE(Shown(second->TwoBtnContent));
}

// The toast is opened twice with different payloads: a key with the number 5, which fills "{0}
// days" to give "5 days", and then a bare key. Registering both strings first fixes the expected
// texts.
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
    // Still open after 75 pumps and closed after 85, so the toast's time must run out between
    // those two points.
    Pump(75);
    EXPECT_TRUE(UI().IsOpenView(UIName::CommonTips));
    Pump(10);
    EXPECT_FALSE(UI().IsOpenView(UIName::CommonTips));

    UI().OpenUI(UIName::CommonTips, Layer::Tips, {}, std::string("General.Tip.Connection_Lost"), true);
    Settle();
    view = dynamic_cast<GameMain::UGUI::CommonTips*>(UI().GetUIPresenter(UIName::CommonTips)->GetView());
    EXPECT_EQ(view->Tips->Text(), "Connection lost");
    UI().Close(UIName::CommonTips); // an early close stops its timer
    // 100 pumps is longer than the 85 within which the first toast closed itself, so a timer left
    // running would have fired by now and logged a close of a window that is not open.
    Pump(100);
    EXPECT_FALSE(Logs().Contains("Closing CommonTips, which is not open"));
}
} // namespace
} // namespace Orvik

namespace Orvik
{
namespace
{
// Edges in world units with y growing upward, so top is greater than bottom.
struct Box2
{
    float left, bottom, right, top;
};
// Takes corner 0 as the lower left and corner 2 as the upper right, which describes the whole
// rectangle only while the object is not rotated. The object must carry a RectTransform.
Box2 BoundsOf(const Platform::SceneObject& o)
{
    const auto corners = o.GetComponent<Platform::RectTransform>()->WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}
// Touching edges count as inside, and each side has 0.01 of slack for float rounding. An inner
// left of 99.995 still fits an outer left of 100.
bool Inside(const Box2& inner, const Box2& outer)
{
    return inner.left >= outer.left - 0.01f && inner.right <= outer.right + 0.01f &&
           inner.bottom >= outer.bottom - 0.01f && inner.top <= outer.top + 0.01f;
}

TEST_F(CommonPopWindowTest, HeadlessPlacementOfTheBox)
{
    CommonPopWindow* view = Box(Info(2));
    ASSERT_NE(view, nullptr);
    const Box2 panel = BoundsOf(*view->UIObj->Find("Panel"));
    const Box2 main = BoundsOf(*view->MainFrame->Object());
    const Box2 top = BoundsOf(*view->TopFrame->Object());
    EXPECT_NEAR((panel.left + panel.right) / 2, view->UIObj->Position().x, 0.5f) << "centred on the screen";
    EXPECT_TRUE(Inside(BoundsOf(*view->YesBtn->Object()), main));
    EXPECT_TRUE(Inside(BoundsOf(*view->NoBtn->Object()), main));
    // Comparing Yes's right edge with No's left edge also rules out any overlap between the two
    // buttons.
    EXPECT_LT(BoundsOf(*view->YesBtn->Object()).right, BoundsOf(*view->NoBtn->Object()).left) << "Yes left of No";
    EXPECT_TRUE(Inside(BoundsOf(*view->Title->Object()), top));
    EXPECT_GT((top.bottom + top.top) / 2, (main.bottom + main.top) / 2) << "the title bar sits above the body";
    // The close button may stick out of the title bar's top right corner by up to 40 units each
    // way, but not past its left or bottom edge.
    EXPECT_TRUE(Inside(BoundsOf(*view->Close->Object()),
                       Box2{.left = top.left, .bottom = top.bottom, .right = top.right + 40, .top = top.top + 40}));
    const Box2 screen = BoundsOf(*view->UIObj->Find("Mask"));
    EXPECT_TRUE(Inside(panel, screen)) << "the mask covers the box";
}
} // namespace
} // namespace Orvik
