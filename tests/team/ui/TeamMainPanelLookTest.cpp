// The team window's look: the chosen tab of each bar, the shine of a locked tab, the pop-in of
// the no-network panel and the layout of tall screens.

#include "config/ErrorCodeDesc.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "player/UserInfoModel.h"
#include "team/TeamEvents.h"
#include "team/TeamModel.h"
#include "team/ui/TeamChat.h"
#include "team/ui/TeamMainPanelPresenter.h"
#include "ui/UIFixture.h"
#include "ui/ViewHelp.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIViews.h"
#include "ui/list/UILoopScrollView.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Orvik::GameMain::UGUI
{
namespace
{
using Platform::SceneObject;

// Opens the real window through the UI fixture and replaces what it asks of the outside: network
// state, tips and, where a test needs it, the screen size. Tests drive it by firing team events
// and calling the tab handlers, then run frames and read the scene objects.
class TeamMainPanelLookTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        RegisterTeamPanels();
        // List templates come through the same prefab helper as the tests' other views; the loader
        // is static, so TearDown has to take it back.
        UILoopScrollView::SetTemplateLoader([this](int32_t name, std::function<void(SceneObject*)> done)
                                            { help.LoadPrefab(static_cast<UguiIPrefabName>(name), std::move(done)); });
        ErrorCodeDescPanels panels;
        // Tips are recorded by key instead of being opened, so a test can compare the whole list.
        panels.openCommonTips = [this](const std::string& key, const std::optional<TipInfo>&) { tips.push_back(key); };
        ErrorCodeDesc::Instance().SetPanels(std::move(panels));
        // The hook reads the member at each call, so a test can set network to false before it
        // opens the window.
        TeamMainPanelPresenter::HasNetwork = [this] { return network; };
    }
    void TearDown() override
    {
        // The window closes while the hooks and models it may use are still in place. A test may
        // have closed it already, hence the check.
        if (UI().IsOpenView(UIName::TeamMainPanel)) UI().CloseUI(UIName::TeamMainPanel);
        Frames(2);
        // These hooks are static and some capture this fixture. Left set, they would point at a
        // destroyed object in the next test.
        TeamMainPanelPresenter::HasNetwork = nullptr;
        TeamMainPanelPresenter::ScreenPixels = nullptr;
        ErrorCodeDesc::Instance().SetPanels({});
        UILoopScrollView::SetTemplateLoader(nullptr);
        TeamChatPool::Instance().Release();
        // The models are single instances shared by the whole process; destroying them keeps one
        // test's team and Uid from reaching the next.
        TeamModel::DestroyInstance();
        UserInfoModel::DestroyInstance();
        UIFixture::TearDown();
    }
    void Frames(int n)
    {
        // Pump runs before every single frame, not once for all n, so work that becomes ready
        // between frames is taken up along the way.
        for (int i = 0; i < n; ++i)
        {
            Pump();
            Engine().RunFrames(1);
        }
    }
    TeamMainPanelPresenter* OpenWindow()
    {
        Open(UIName::TeamMainPanel, UIConfig::UILayer::Panel);
        return UI().GetUIPresenter<TeamMainPanelPresenter>(UIName::TeamMainPanel);
    }
    void Fire(Platform::EventArgsPtr e) { Root().Event().Fire(nullptr, std::move(e)); }

    // One tab's look as the player sees it.
    struct TabLook
    {
        Platform::Vector3 icon;
        // Scale along x: 0 hides the title, 1 shows it in full.
        float title = 0.0f;
        // Scale along x: 1 at rest, 1.2 when chosen.
        float bg = 0.0f;
        std::string button;
        bool animating = false;
        std::string iconState;
    };
    // Copies the values out, so a look taken before some frames can be compared after them. A
    // missing sprite or animator leaves the defaults: an empty button name and not animating.
    static TabLook Look(Platform::SpriteRenderer* icon, Platform::TextLabel* title, Platform::SpriteRenderer* bg,
                        Platform::Button* button)
    {
        TabLook look;
        look.icon = icon->Object()->LocalPosition();
        look.title = title->Object()->LocalScale().x;
        look.bg = bg->Object()->LocalScale().x;
        if (auto* image = button->Object()->GetComponent<Platform::SpriteRenderer>()) look.button = image->Sprite();
        if (auto* animator = icon->Object()->GetComponent<Platform::Animator>())
        {
            look.animating = animator->Enabled();
            look.iconState = animator->CurrentState().name;
        }
        return look;
    }
    // Checks where the look ends, not whether it is moving, so it fits both a tab drawn still and
    // one whose state has played out. Callers check animating themselves.
    static void ExpectChosen(const TabLook& look, const char* what)
    {
        EXPECT_NEAR(look.icon.x, 2.0f, 1e-3f) << what;
        EXPECT_NEAR(look.icon.y, 25.0f, 1e-3f) << what;
        EXPECT_FLOAT_EQ(look.title, 1.0f) << what;
        EXPECT_FLOAT_EQ(look.bg, 1.2f) << what;
        EXPECT_EQ(look.button, TeamMainPanelPresenter::SelectTab) << what;
    }
    // Unlike ExpectChosen this also wants the animator off: a tab that was left must not go on
    // playing.
    static void ExpectResting(const TabLook& look, const char* what)
    {
        EXPECT_FLOAT_EQ(look.icon.y, 0.0f) << what;
        EXPECT_FLOAT_EQ(look.title, 0.0f) << what;
        EXPECT_FLOAT_EQ(look.bg, 1.0f) << what;
        EXPECT_EQ(look.button, TeamMainPanelPresenter::NoSelectTab) << what;
        EXPECT_FALSE(look.animating) << what;
    }
    static float AnchoredY(SceneObject* node)
    {
        return node->GetComponent<Platform::RectTransform>()->AnchoredPosition().y;
    }

    // The slide state of a tab panel's moving background, and where it is.
    static std::string Slide(SceneObject* panel)
    {
        // Returns "none" when the background has no animator, so a tab that never got a slide
        // fails with a readable name instead of a crash.
        SceneObject* moveBg = panel->FindDeep("_MoveBg");
        auto* animator = moveBg->GetComponent<Platform::Animator>();
        return animator != nullptr ? animator->CurrentState().name : std::string("none");
    }
    // 0 is in place, below 0 is off to the left and above 0 off to the right.
    static float SlideX(SceneObject* panel)
    {
        return panel->FindDeep("_MoveBg")->GetComponent<Platform::RectTransform>()->AnchoredPosition().x;
    }

    ViewHelp help;
    bool network = true;
    std::vector<std::string> tips;
};

TEST_F(TeamMainPanelLookTest, TheFirstTabOpensStillAndAChosenTabPlaysItsLook)
{
    TeamMainPanelPresenter* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // This event brings up the bar for players without a team; index 0 is Join and index 1 is
    // Create, whose widgets are named Role.
    Fire(NoTeamEventArgs::Create());
    Frames(5);
    TeamMainPanel& v = *window->View();
    const TabLook join = Look(v.JoinIcon, v.JoinTitle, v.JoinBg, v.JoinBtn);
    ExpectChosen(join, "the first tab, drawn still");
    EXPECT_FALSE(join.animating) << "the first drawing plays nothing";
    EXPECT_FLOAT_EQ(v.RoleTitle->Object()->LocalScale().x, 0.0f) << "other tabs show no title";

    window->ToggleChangeBack(1);
    Frames(1); // the tab group makes the tab's page first, then the tab's look starts
    const TabLook started = Look(v.RoleIcon, v.RoleTitle, v.RoleBg, v.RoleBtn);
    EXPECT_TRUE(started.animating);
    EXPECT_EQ(started.iconState, "Ani_TaskIcon");
    EXPECT_EQ(v.RoleTitle->Object()->GetComponent<Platform::Animator>()->CurrentState().name, "Ani_TaskTitle");
    // Read one frame in, the title is still short of full size; a tab drawn still would already be
    // at 1.
    EXPECT_LT(started.title, 1.0f) << "the title grows in over its state";
    // Long enough for the icon and title states to end, so the resting values can be compared.
    Frames(40);
    ExpectChosen(Look(v.RoleIcon, v.RoleTitle, v.RoleBg, v.RoleBtn), "the chosen tab after its state");
    ExpectResting(Look(v.JoinIcon, v.JoinTitle, v.JoinBg, v.JoinBtn), "the tab left");

    window->ToggleChangeBack(0);
    Frames(40);
    ExpectChosen(Look(v.JoinIcon, v.JoinTitle, v.JoinBg, v.JoinBtn), "back on Join");
    ExpectResting(Look(v.RoleIcon, v.RoleTitle, v.RoleBg, v.RoleBtn), "Create left");
}

TEST_F(TeamMainPanelLookTest, ALockedTabShinesItsLockAndChangesNoLook)
{
    TeamMainPanelPresenter* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Fire(NoTeamEventArgs::Create());
    Frames(5);
    TeamMainPanel& v = *window->View();
    // Index 3 is a locked tab on this bar and belongs to Lock2. No frame runs before the checks,
    // so the shine and the tip must start within the call.
    window->ToggleChangeBack(3);
    SceneObject* spine = v.Lock2->Object()->FindDeep("LockSpine");
    ASSERT_NE(spine, nullptr);
    auto* skeleton = spine->GetComponent<Platform::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->CurrentAnimationName(0), "saoguang");
    // Without looping the animation has an end, which lets the shine be switched off again below.
    EXPECT_FALSE(skeleton->GetCurrent(0)->Loop());
    EXPECT_FLOAT_EQ(skeleton->TimeScale(), 1.0f);
    EXPECT_EQ(tips, (std::vector<std::string>{"Team.Pop_1"}));
    ExpectChosen(Look(v.JoinIcon, v.JoinTitle, v.JoinBg, v.JoinBtn), "the tab shown before stays chosen");
    // Lock1 has no skeleton component at all, so an unpressed lock must not be given one ahead of
    // time.
    EXPECT_EQ(v.Lock1->Object()->FindDeep("LockSpine")->GetComponent<Platform::SkeletonAnimation>(), nullptr)
        << "only the pressed lock shines";

    EXPECT_TRUE(skeleton->Enabled());
    // Pressed again while shining: the shine starts over.
    Frames(20);
    window->ToggleChangeBack(3);
    // After 20 frames the track would be well past 0; reading 0 shows that the press restarted it.
    EXPECT_FLOAT_EQ(skeleton->GetCurrent(0)->TrackTime(), 0.0f);
    Frames(60);
    EXPECT_FALSE(skeleton->Enabled()) << "the shine shows only while it plays";
    // The same component is pressed a third time: after being switched off it must come back on.
    window->ToggleChangeBack(3);
    EXPECT_TRUE(skeleton->Enabled());
}

TEST_F(TeamMainPanelLookTest, ACreatedTeamOpensItsChatTabStill)
{
    TeamMainPanelPresenter* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // Chat data brings up the bar for players in a team, which has its own handler,
    // ToggleChangeBack1: 0 is Chat, 1 is Info and 3 is locked behind Lock4.
    Fire(TeamChatDataRefreshEventArgs::Create());
    Frames(5);
    TeamMainPanel& v = *window->View();
    ExpectChosen(Look(v.ChatIcon, v.ChatTitle, v.ChatBg, v.ChatBtn), "the team bar's first drawing");
    window->ToggleChangeBack1(1);
    Frames(40);
    ExpectChosen(Look(v.InfoIcon, v.InfoTitle, v.InfoBg, v.InfoBtn), "Info chosen");
    ExpectResting(Look(v.ChatIcon, v.ChatTitle, v.ChatBg, v.ChatBtn), "Chat left");
    window->ToggleChangeBack1(3);
    EXPECT_EQ(
        v.Lock4->Object()->FindDeep("LockSpine")->GetComponent<Platform::SkeletonAnimation>()->CurrentAnimationName(0),
        "saoguang");

    // Info is the chosen tab at this point. Creating a team has to reset the bar to Chat and draw
    // it still, as on a first opening, rather than play the change.
    Fire(CreateTeamEventArgs::Create(::Team()));
    Frames(5);
    const TabLook chat = Look(v.ChatIcon, v.ChatTitle, v.ChatBg, v.ChatBtn);
    ExpectChosen(chat, "a new team starts on a still chat tab");
    EXPECT_FALSE(chat.animating);
}

TEST_F(TeamMainPanelLookTest, TabsSlideInAndTheTabLeftSlidesAwayThenHides)
{
    TeamMainPanelPresenter* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Fire(NoTeamEventArgs::Create());
    Frames(30);
    ASSERT_NE(window->JoinTab(), nullptr);
    SceneObject* join = window->JoinTab()->Object();
    EXPECT_EQ(Slide(join), "An_RToL") << "the first tab slides in from the right";
    EXPECT_FLOAT_EQ(SlideX(join), 0.0f);

    window->ToggleChangeBack(1);
    // Five frames catch both slides midway, where the two positions still differ from 0.
    Frames(5);
    ASSERT_NE(window->CreateTab(), nullptr);
    SceneObject* create = window->CreateTab()->Object();
    EXPECT_EQ(Slide(join), "An_RToL0");
    EXPECT_EQ(Slide(create), "An_RToL");
    EXPECT_TRUE(join->ActiveSelf()) << "Join is shown while it slides away";
    EXPECT_LT(SlideX(join), 0.0f);
    EXPECT_GT(SlideX(create), 0.0f);
    Frames(30);
    EXPECT_FALSE(join->ActiveSelf()) << "out of sight, Join hides";
    EXPECT_FLOAT_EQ(SlideX(join), 0.0f) << "and waits in place for its next showing";
    EXPECT_FLOAT_EQ(SlideX(create), 0.0f);

    window->ToggleChangeBack(0);
    // Going back, the names swap roles: the tab leaving plays An_LToR and the one arriving
    // An_LToR0, while going forward the 0 marks the one leaving.
    EXPECT_EQ(Slide(create), "An_LToR");
    EXPECT_EQ(Slide(join), "An_LToR0");
    // Create was on its way out and due to hide when its slide ended. That pending hide must be
    // dropped, or Create would vanish after it had slid back in.
    window->ToggleChangeBack(1); // back again before the slide ended: the new slides win
    Frames(30);
    EXPECT_TRUE(create->ActiveSelf());
    EXPECT_FALSE(join->ActiveSelf());
    EXPECT_FLOAT_EQ(SlideX(create), 0.0f);
    window->ToggleChangeBack(1);
    EXPECT_EQ(Slide(create), "An_RToL") << "the tab shown again does not slide";
    EXPECT_FALSE(join->ActiveSelf());
}

TEST_F(TeamMainPanelLookTest, TheTeamBarSlidesItsTabsAndARemovedPlayersTabSlidesAway)
{
    // The player is 7 and the member list sent below holds only 8, so the refresh describes a team
    // this player is no longer in.
    UserInfoModel::Instance().Uid = 7;
    TeamMainPanelPresenter* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    TeamModel::Instance().SetJoinClub(true);
    Fire(TeamChatDataRefreshEventArgs::Create());
    Frames(30);
    ASSERT_NE(window->ChatTab(), nullptr);
    SceneObject* chat = window->ChatTab()->Object();
    EXPECT_EQ(Slide(chat), "An_RToL");
    window->ToggleChangeBack1(1);
    Frames(30);
    ASSERT_NE(window->InfoTab(), nullptr);
    SceneObject* info = window->InfoTab()->Object();
    EXPECT_EQ(Slide(chat), "An_RToL0");
    EXPECT_EQ(Slide(info), "An_RToL");
    EXPECT_FALSE(chat->ActiveSelf());

    ::Player other;
    other.set_uid(8);
    // The model changes before the event fires, so whatever handles the event already finds the
    // player outside a team.
    TeamModel::Instance().SetJoinClub(false);
    Fire(RefreshTeamEventArgs::Create(::Team(), {other}, true));
    // Few enough frames that Info is still sliding; it hides only later, while Join comes in on
    // the other bar.
    Frames(3);
    EXPECT_EQ(Slide(info), "An_RToL0") << "the removed player's tab slides away";
    EXPECT_TRUE(window->NoTeamBarShown());
    Frames(30);
    EXPECT_FALSE(info->ActiveSelf());
    ASSERT_NE(window->JoinTab(), nullptr);
    EXPECT_TRUE(window->JoinTab()->Object()->ActiveSelf());
    EXPECT_EQ(Slide(window->JoinTab()->Object()), "An_RToL");
}

TEST_F(TeamMainPanelLookTest, TheNoNetworkPanelPopsInAtTheInterfaceHeight)
{
    // Has to be set before the window opens, as the panel is expected from the opening itself.
    network = false;
    TeamMainPanelPresenter* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    SceneObject* point = window->View()->NoNetWorkPoint->Object();
    // Both start beyond the expected range, so the first sample replaces them.
    float low = 2.0f, high = 0.0f;
    SceneObject* art = nullptr;
    for (int i = 0; i < 40; ++i)
    {
        // Frames run one at a time because the panel arrives after an unknown number of them and
        // the swell lasts only a few.
        Frames(1);
        if (art == nullptr && point->ChildCount() > 0 && point->Child(0)->ChildCount() > 0)
            art = point->Child(0)->Child(0);
        if (art == nullptr) continue;
        low = std::min(low, art->LocalScale().x);
        high = std::max(high, art->LocalScale().x);
    }
    ASSERT_NE(art, nullptr) << "the panel was made";
    EXPECT_GT(high, 1.01f) << "it swells first";
    EXPECT_LT(low, 0.995f) << "then dips";
    EXPECT_FLOAT_EQ(art->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(art->LocalScale().z, 1.0f);
    // The size is set on the panel itself, while the pop-in scales its first child, so the two are
    // read from different nodes.
    const auto* rect = point->Child(0)->GetComponent<Platform::RectTransform>();
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 640.0f);
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, 1136.0f) << "the interface height of the headless screen";
}

TEST_F(TeamMainPanelLookTest, TheBadgeChooserPopsInEachTimeItShows)
{
    TeamMainPanelPresenter* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Fire(NoTeamEventArgs::Create());
    Frames(5);
    window->ToggleChangeBack(1);
    Frames(5);
    // The scale the chooser's body goes through while it shows.
    const auto popIn = [&](float& low, float& high)
    {
        low = 2.0f;
        high = 0.0f;
        window->LoadChooseBadgeUI();
        SceneObject* point = window->View()->ChooseBadgeUIPoint->Object();
        for (int i = 0; i < 30; ++i)
        {
            // Samples before running a frame, so a second showing is measured from its very start.
            if (point->ChildCount() > 0 && point->Child(0)->ChildCount() > 0)
            {
                const float x = point->Child(0)->Child(0)->LocalScale().x;
                low = std::min(low, x);
                high = std::max(high, x);
            }
            Frames(1);
        }
        ASSERT_TRUE(window->ChooserShown());
        EXPECT_EQ(point->Child(0)->Child(0)->Name(), "Pop") << "the mask and the body pop in together";
        EXPECT_FLOAT_EQ(point->Child(0)->Child(0)->LocalScale().x, 1.0f);
    };
    // The second round shows that the pop-in belongs to every showing and not just to the first
    // load.
    for (int showing = 0; showing < 2; ++showing)
    {
        SCOPED_TRACE(showing);
        float low = 0.0f, high = 0.0f;
        popIn(low, high);
        EXPECT_GT(high, 1.01f);
        EXPECT_LT(low, 0.995f);
        window->PickBadge("ClubBadge_02"); // a pick hides it
        ASSERT_FALSE(window->ChooserShown());
    }
}

TEST_F(TeamMainPanelLookTest, OnlyTallScreensMoveTheTabAreaBelowTheNotch)
{
    struct Case
    {
        Platform::Vector2Int screen;
        float shift; // interface units, down
    };
    // 1080 pixels over 640 interface units is 1.6875 pixels a unit, so a 120-pixel inset moves
    // things 120 / 1.6875 = 71.11 units down. The 640 by 1136 screen gets no shift.
    for (const Case& c :
         {Case{.screen = {640, 1136}, .shift = 0.0f}, Case{.screen = {1080, 2400}, .shift = 120.0f / 1.6875f}})
    {
        SCOPED_TRACE(c.screen.y);
        // Set before opening, so the layout sees this screen. The case is captured by value
        // because the hook stays set after the loop's variable is gone.
        TeamMainPanelPresenter::ScreenPixels = [c] { return c.screen; };
        TeamMainPanelPresenter* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        TeamMainPanel& v = *window->View();
        SceneObject* content = v.GetObject()->FindDeep("PanelContent");
        ASSERT_NE(content, nullptr);
        EXPECT_NEAR(AnchoredY(content), 55.0f - c.shift, 1e-3f);
        EXPECT_NEAR(AnchoredY(v.NoNetWorkPoint->Object()), -c.shift, 1e-3f);
        EXPECT_NEAR(AnchoredY(v.ClubInfoUIPoint->Object()), -c.shift, 1e-3f);
        EXPECT_NEAR(AnchoredY(v.ChooseBadgeUIPoint->Object()), 0.0f, 1e-3f) << "the overlays' own points stay";
        Fire(NoTeamEventArgs::Create());
        Frames(5);
        ASSERT_NE(window->JoinTab(), nullptr);
        const auto* tab = window->JoinTab()->Object()->GetComponent<Platform::RectTransform>();
        // The tab loses the inset at its top: its bottom edge stays on the bar.
        EXPECT_NEAR(tab->SizeDelta().y, -c.shift, 0.2f) << "the top inset in whole pixels";
        // This is the tab's bottom edge. On the tall screen the content sits at 55 - 71.11 =
        // -16.11 and the size change adds 35.56, so the tab itself must stand 35.56 higher to keep
        // the edge at 55, as on the short screen.
        EXPECT_NEAR(AnchoredY(content) + tab->AnchoredPosition().y - tab->SizeDelta().y / 2.0f, 55.0f, 1e-3f);
        // Closed within the loop so that the next case opens a window laid out for its own screen;
        // the frames after it let the closing finish.
        UI().CloseUI(UIName::TeamMainPanel);
        Frames(3);
    }
}
} // namespace
} // namespace Orvik::GameMain::UGUI
