/*
 * Opens the real SettingHeadPanel through the UI fixture and checks what its view shows and how it
 * reacts to presses and screen taps. The fixture swaps the town screen hooks for counters, so
 * opening and closing the window can be seen as one hide and one show of the town. User type,
 * hooks, stored settings and the SettingModel are shared state: a test sets what it needs before
 * Open, and TearDown puts the hooks, the sender, the model and the user type back.
 */
#include "../../ui/UIFixture.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "hud/mail/MailSettingPanels.h"
#include "hud/mail/TownScreenHooks.h"
#include "hud/setting/SettingHeadPanelPresenter.h"
#include "hud/setting/SettingModel.h"
#include "platform/engine/Button.h"
#include "platform/engine/EventTrigger.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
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
        // This sender drops the request and never calls the callback, so no unlock is sent or
        // answered while the window is under test.
        Orvik::SettingModel::SetUnlockSender([](const std::string&, std::function<void(bool)>) {});
        Orvik::GetTownScreenHooks() = Orvik::TownScreenHooks{};
        Orvik::GetTownScreenHooks().hideTownMainUI = [this] { ++hidden; };
        Orvik::GetTownScreenHooks().showTownMainUI = [this] { ++shown; };
        // The id needs more than 32 bits, so the text check on Uid would catch a narrowing on the
        // way to the label.
        Orvik::UserInfoModel::Instance().PlayerId = 1234567890123;
    }
    void TearDown() override
    {
        // The hooks capture this fixture and are reached through a global, so they are replaced
        // before the fixture goes away.
        Orvik::GetTownScreenHooks() = Orvik::TownScreenHooks{};
        Orvik::SettingModel::SetUnlockSender({});
        Orvik::SettingModel::DestroyInstance();
        Orvik::SDKLoginManager::Instance().CurrentUserType = Orvik::UserType::Auto;
        UIFixture::TearDown();
    }
    Orvik::GameMain::UGUI::SettingHeadPanel* View()
    {
        // The result is null both when the window has no presenter and when its view is of another
        // type, hence the ASSERT_NE after most calls.
        auto* presenter = UI().GetUIPresenter(UIName::SettingHeadPanel);
        return presenter ? dynamic_cast<Orvik::GameMain::UGUI::SettingHeadPanel*>(presenter->GetView()) : nullptr;
    }
    // A null component counts as inactive, so a false result alone does not prove that the control
    // exists.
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
    // No frame is pumped in between: the town must be back by the time CloseUI returns.
    EXPECT_EQ(shown, 1);
}

TEST_F(SettingHeadPanelTest, TheReviewLayoutHidesFourControlsAndMovesTheContentDown)
{
    Orvik::GetTownScreenHooks().isInReview = [] { return true; };
    Open(UIName::SettingHeadPanel);
    auto* view = View();
    ASSERT_NE(view, nullptr);
    // The element type is spelled out so that each view pointer converts to the base pointer that
    // Active takes.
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
    EXPECT_FLOAT_EQ(View()->NotificationBtn->ClickBtn->Colors().normalColor.r, 1.0f);
    presenter->NotificationBtnClick();
    // The stored value means muted: true is off. Passing false as the default makes the check fail
    // if the tap stored nothing.
    EXPECT_TRUE(PlayerSetting().GetBool("Setting.NotificationVolume", false));
    EXPECT_TRUE(Active(View()->NotificationBtn->noIcon));
    EXPECT_LT(View()->NotificationBtn->ClickBtn->Colors().normalColor.r, 1.0f); // off: its face greyed
}

// Each of the three switches shows a green tick while on and the struck mark while off, from the
// stored state on opening and after a tap; the about button beside them is no switch and shows
// neither.
TEST_F(SettingHeadPanelTest, EachSwitchShowsATickWhileOnAndTheStruckMarkWhileOff)
{
    // Stored before opening, so the notification switch starts off while music and sound, which
    // have nothing stored here, start on. The table then covers a press in both directions.
    PlayerSetting().SetBool("Setting.NotificationVolume", true);
    Open(UIName::SettingHeadPanel);
    auto* view = View();
    ASSERT_NE(view, nullptr);
    // The tick is looked up by name under the button's object, and a missing one counts as not
    // shown.
    const auto on = [](Orvik::GameMain::UGUI::BlueBtnHasIconNoFH_109Prefab* b)
    {
        Platform::SceneObject* mark = b->ClickBtn->Object()->Find("onMark");
        return mark != nullptr && mark->ActiveSelf();
    };
    struct Case
    {
        const char* name;
        Orvik::GameMain::UGUI::BlueBtnHasIconNoFH_109Prefab* button;
        bool offAtOpening;
    };
    const Case cases[] = {
        {.name = "music", .button = view->MusicBtn, .offAtOpening = false},
        {.name = "sound", .button = view->SoundBtn, .offAtOpening = false},
        {.name = "notification", .button = view->NotificationBtn, .offAtOpening = true},
    };
    for (const Case& c : cases)
    {
        ASSERT_NE(c.button, nullptr) << c.name;
        EXPECT_EQ(Active(c.button->noIcon), c.offAtOpening) << c.name;
        EXPECT_EQ(on(c.button), !c.offAtOpening) << c.name;
        // The press goes through the button itself, so this also covers the wiring from button to
        // presenter, which a direct call to NotificationBtnClick leaves out.
        c.button->ClickBtn->Press();
        EXPECT_EQ(Active(c.button->noIcon), !c.offAtOpening) << c.name;
        EXPECT_EQ(on(c.button), c.offAtOpening) << c.name;
    }
    ASSERT_NE(view->ProtocolBtn, nullptr);
    EXPECT_FALSE(Active(view->ProtocolBtn->noIcon));
    EXPECT_FALSE(on(view->ProtocolBtn));
}
// Taps on the real screen: one on an empty part of the window keeps it open, one beside the
// window (on the mask) closes it.
TEST_F(SettingHeadPanelTest, AnEmptyTapInsideTheWindowKeepsItOpenAndATapBesideItCloses)
{
    // Feeds one tap as a press and a release in two successive polls, since a tap needs the button
    // to be seen down before it goes up. The test sets point and then step to start it.
    class Taps final : public Platform::IInputSource
    {
    public:
        void Poll(int64_t, int, Platform::Input& input) override
        {
            if (step == 1) input.FeedMouseButton(0, true, point);
            if (step == 2) input.FeedMouseButton(0, false, point);
            // Step runs 1, 2, 0: a press, a release, then idle until the test sets it to 1 again.
            if (step > 0) step = (step + 1) % 3;
        }
        int step = 0; // 1: press next frame, 2: release next frame
        Platform::Vector2 point;
    };
    Open(UIName::SettingHeadPanel);
    auto* view = View();
    ASSERT_NE(view, nullptr);
    auto* taps = new Taps;
    // The engine takes ownership here; the raw pointer is kept only to steer the source and is
    // valid as long as the engine holds it.
    Engine().SetInputSource(std::unique_ptr<Platform::IInputSource>(taps));
    Engine().RunFrames(40);
    // A point just inside the lower left corner of the window's frame, on no control.
    Platform::SceneObject* frame = view->UIObj->FindDeep("_MainFrame");
    ASSERT_NE(frame, nullptr);
    const auto corners = frame->GetComponent<Platform::RectTransform>()->WorldCorners();
    const auto* canvas = view->UIObj->GetComponentInParent<Platform::Canvas>();
    const Platform::Vector3 local =
        canvas->Object()->InverseTransformPoint({corners[0].x + 12.0f, corners[0].y + 12.0f, 0.0f});
    const Platform::Vector2Int size = Engine().ScreenSize();
    // Canvas coordinates start at the screen's centre, input points at its corner. With a screen
    // 1000 wide and a scale of 2, a local x of -100 becomes 500 - 200 = 300.
    const Platform::Vector2 inside{size.x * 0.5f + local.x * canvas->ScaleFactor(),
                                   size.y * 0.5f + local.y * canvas->ScaleFactor()};
    // Makes sure the chosen point hits no control other than the one named Black; otherwise the
    // tap would test that control and not the empty part of the window.
    std::vector<Platform::EventTrigger*> controls;
    view->UIObj->GetComponentsInChildren(controls);
    for (Platform::EventTrigger* control : controls)
        if (control->Object()->Name() != "Black") ASSERT_FALSE(control->HitTest(inside)) << control->Object()->Name();
    taps->point = inside;
    taps->step = 1;
    // Five frames leave room for the press, the release and the reaction to them.
    Engine().RunFrames(5);
    EXPECT_TRUE(UI().IsOpenView(UIName::SettingHeadPanel)) << "an empty part of the window is the window's";
    // Close to the screen's corner, outside the window's frame.
    taps->point = {4.0f, 4.0f};
    taps->step = 1;
    Engine().RunFrames(5);
    Pump(2);
    EXPECT_FALSE(UI().IsOpenView(UIName::SettingHeadPanel)) << "the mask beside the window closes it";
}
} // namespace
