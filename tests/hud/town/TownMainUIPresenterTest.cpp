#include "hud/HudEvents.h"
#include "hud/HudPanels.h"
#include "hud/town/TownHudHooks.h"
#include "hud/town/TownMainAnimPresenter.h"
#include "hud/town/TownMainUIPresenter.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "player/UserInfoModel.h"
#include "ui/UIFixture.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/util/UIGrayed.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace Orvik::Hud
{
namespace
{
class TownMainUITest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        Testing::UIFixture::SetUp();
        RegisterHudPanels();
        TownHudHooks hooks;
        hooks.openUI = [this](UIName name, UIConfig::UILayer, std::any, bool)
        {
            opened.push_back(name);
            // The fly-in panel opens for real; the others are recorded only.
            if (name == UIName::TownMainAnim) UI().OpenUI(name, UIConfig::UILayer::Panel, {}, {}, false);
        };
        hooks.openLevelStart = [this] { ++levelStarts; };
        hooks.nowMs = [this] { return now; };
        hooks.levelCount = [this] { return levels; };
        hooks.checkTableCondition = [this](int id) { return id == 22 && condition22; };
        TownHudHooks::Set(std::move(hooks));
        UserInfoModel& user = UserInfoModel::Instance();
        user.Coin = 500;
        user.TaskCoin = 7;
        user.TopLevel = 1;
        user.Energy = user.GetEnergyMax();
        user.ClearTemp();
    }
    void TearDown() override
    {
        TownHudHooks::Set({});
        Testing::UIFixture::TearDown();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Pump();
            Engine().RunFrames(1);
            now += 16;
        }
    }
    TownMainUIPresenter* OpenTown()
    {
        Open(UIName::TownMainUI, UIConfig::UILayer::UI, {}, std::any(true));
        return UI().GetUIPresenter<TownMainUIPresenter>(UIName::TownMainUI);
    }
    size_t Count(UIName name) const { return std::count(opened.begin(), opened.end(), name); }

    std::vector<UIName> opened;
    int levelStarts = 0;
    int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    int32_t levels = 10;
    bool condition22 = false;
};

TEST_F(TownMainUITest, ButtonsActOnlyOnceTheClickLockOpens)
{
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    ASSERT_NE(town->View(), nullptr);
    town->View()->PlayBtn->Press();
    town->View()->TaskGoldBtn->Press();
    EXPECT_EQ(levelStarts, 0) << "taps in the first second do nothing";
    EXPECT_EQ(Count(UIName::TaskGuideUI), 0u);
    Frames(65);
    town->View()->PlayBtn->Press();
    town->View()->TaskGoldBtn->Press();
    EXPECT_EQ(levelStarts, 1);
    EXPECT_EQ(Count(UIName::TaskGuideUI), 1u);
}

TEST_F(TownMainUITest, CountersShowTheModelAndEmptyColumnSlotsAreHidden)
{
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    auto* v = town->View();
    EXPECT_EQ(v->GoldBtn->goldNum->Text(), "500");
    EXPECT_EQ(v->taskGoldNum->Text(), "7");
    EXPECT_EQ(v->balanceNum->Text(), "") << "full lives show no number until the lives event";
    Frames(2);
    EXPECT_EQ(v->balanceNum->Text(), std::to_string(UserInfoModel::Instance().GetEnergyMax()));
    EXPECT_FALSE(town->LivesCountdownRunning()) << "no countdown while the lives are full";
    for (auto* slot : {static_cast<Platform::Component*>(v->PushOffBtn), static_cast<Platform::Component*>(v->MailBtn),
                       static_cast<Platform::Component*>(v->MatchPassBtn)})
    {
        ASSERT_NE(slot, nullptr);
        EXPECT_FALSE(slot->Object()->ActiveSelf());
    }
}

TEST_F(TownMainUITest, LivesBelowTheMaximumCountDownAndStopWhenFull)
{
    UserInfoModel& user = UserInfoModel::Instance();
    user.Energy = 2;
    user.UEnergyTime = now - (1800000 - 61000); // 61 s to the next life
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    Frames(2);
    EXPECT_TRUE(town->LivesCountdownRunning());
    EXPECT_EQ(town->View()->time->Text(), "01:00");
    EXPECT_EQ(town->View()->balanceNum->Text(), "2");
    user.Energy = user.GetEnergyMax();
    user.SendChangeEnergy(-1);
    Frames(2);
    EXPECT_FALSE(town->LivesCountdownRunning());
}

TEST_F(TownMainUITest, PastTheLastLevelPlayShowsTheGreyNumberAndStartsNothing)
{
    levels = 0; // every level done
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    auto* v = town->View();
    EXPECT_FALSE(v->levelNumGreen->Object()->ActiveSelf());
    EXPECT_TRUE(v->levelNumGray->Object()->ActiveSelf());
    EXPECT_TRUE(UIGrayed::IsGray(v->Green));
    Frames(65);
    v->PlayBtn->Press();
    EXPECT_EQ(levelStarts, 0);
    levels = 10;
    town->CheckBtnPlay();
    EXPECT_FALSE(UIGrayed::IsGray(v->Green)) << "the restyle takes the grey away again";
    v->PlayBtn->Press();
    EXPECT_EQ(levelStarts, 1);
}

TEST_F(TownMainUITest, TheTaskButtonNeverLeavesTheLockClosed)
{
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    Frames(65);
    town->HideTownMainUI();
    ASSERT_FALSE(town->IsShown());
    // Slid out already: the slide is skipped, and the lock must open again all the same.
    town->BtnTask();
    EXPECT_EQ(Count(UIName::TaskPanel), 1u);
    EXPECT_TRUE(TownMainUIPresenter::isCanClick);
    town->View()->PlayBtn->Press();
    EXPECT_EQ(levelStarts, 1);
}

TEST_F(TownMainUITest, SlidingTwiceRunsTheActionOnce)
{
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    int hidden = 0, shown = 0;
    town->HideTownMainUI([&] { ++hidden; });
    town->HideTownMainUI([&] { ++hidden; });
    Frames(20);
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(town->View()->MoveTop->AnchoredPosition().y, 164.5f);
    town->ShowTownMainUI([&] { ++shown; });
    town->ShowTownMainUI([&] { ++shown; });
    Frames(20);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(town->View()->MoveTop->AnchoredPosition().y, -35.5f);
}

TEST_F(TownMainUITest, SignInCoinsAloneReleaseThePopupQueue)
{
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    Frames(5);
    UserInfoModel& user = UserInfoModel::Instance();
    user.AddTemp(1001, 50);
    Framework::Event().FireNow(nullptr, PlaySignAnimEventArgs::Create({}, 0.01f));
    EXPECT_EQ(UI().GetCurrentState(), PanelState::Animator);
    EXPECT_EQ(town->View()->GoldBtn->goldNum->Text(), "450") << "the counter waits for the coins";
    Frames(200);
    EXPECT_EQ(town->View()->GoldBtn->goldNum->Text(), "500");
    EXPECT_NE(UI().GetCurrentState(), PanelState::Animator) << "a queue held for good opens no pop-up again";
    EXPECT_TRUE(user.GetTemp().empty());
}

TEST_F(TownMainUITest, TheFlyInPanelClosesWhenItsListWasFlownElsewhere)
{
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    Frames(5);
    UserInfoModel& user = UserInfoModel::Instance();
    user.AddTemp(2001, 7200);
    user.AddTemp(1002, 3);
    Framework::Event().FireNow(nullptr, PlayTownAnimEventArgs::Create());
    Settle();
    ASSERT_TRUE(UI().IsOpenView(UIName::TownMainAnim));
    user.ClearTemp(); // another copy flew and cleared the list before the dispatch
    Frames(60);
    EXPECT_FALSE(UI().IsOpenView(UIName::TownMainAnim));
}

TEST_F(TownMainUITest, TheFlyInPanelClosesAfterEveryPieceLanded)
{
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    Frames(5);
    UserInfoModel& user = UserInfoModel::Instance();
    user.AddTemp(1001, 120);
    user.AddTemp(3001, 1);
    Framework::Event().FireNow(nullptr, PlayTownAnimEventArgs::Create());
    Settle();
    ASSERT_TRUE(UI().IsOpenView(UIName::TownMainAnim));
    EXPECT_EQ(town->View()->GoldBtn->goldNum->Text(), "380");
    Frames(60);
    EXPECT_TRUE(user.GetTemp().empty()) << "the dispatch takes the list";
    Frames(300);
    EXPECT_EQ(town->View()->GoldBtn->goldNum->Text(), "500");
    EXPECT_FALSE(UI().IsOpenView(UIName::TownMainAnim));
}
} // namespace
} // namespace Orvik::Hud
