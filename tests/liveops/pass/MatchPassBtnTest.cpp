// The pass's town button over its shipped layout: hidden without an open pass or with a
// clock before the stored season; otherwise the count, the red point, the countdown and
// the slider follow the model and its events.

#include "liveops/pass/MatchPassBtn.h"

#include "../../ui/UIFixture.h"
#include "PassActivityRow.h"
#include "hud/mail/HudPanelHelp.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "liveops/pass/MatchPassEvents.h"
#include "liveops/pass/MatchPassMainUIPresenter.h"
#include "liveops/pass/MatchPassModel.h"
#include "localserver/ServerActivity.h"
#include "localserver/ServerModel.h"
#include "localserver/TableServerWorld.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/generated/UIBinders.h"
#include "ui/layout/UILayoutLibrary.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Communication::BattlePassRef;

// Start of the first cycle in UTC milliseconds; the times below are offsets from it.
const int64_t Start = *LocalServer::ParseUtcDateTimeMs("2024-01-01 00:00:00");

class MatchPassBtnTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        // The lambda reads now at each call, so a test moves the clock by writing the field and
        // installs nothing again.
        Testing::InstallPassSeams([this] { return now; });
        MatchPassModel::CurrentSeams().publish = [](int) {};
        LocalServer::ServerModel::Instance().ServerUserInfoValue.emplace();
        InstallMatchPassModel();
        model = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
        ASSERT_NE(model, nullptr);
        // Every level needs 10 keys more than the one below.
        std::vector<LocalServer::IslandpassRow> rows;
        // With 10 keys a level, the level is keys / 10 + 1 and the bar shows the remainder: 25
        // keys are level 3 with the bar at 0.5. The numbers in the tests rest on this.
        for (int32_t level = 1; level <= 81; ++level)
            rows.push_back({0, level, {SingleArrayItemInfoRef(std::string_view("3001,1"))}, {}, 10});
        model->SetIslandpassRows(rows);
        const Orvik::UILayout* layout =
            UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/Town/MatchPassBtn.prefab");
        ASSERT_NE(layout, nullptr);
        Platform::SceneObject* root = UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
        binder = dynamic_cast<GameMain::UGUI::MatchPassBtnPrefab*>(
            TemplateRegistry::Instance().Attach(*root, "MatchPassBtn"));
        ASSERT_NE(binder, nullptr);
    }
    void TearDown() override
    {
        // The button goes first: it is subscribed to events and reads the model, and both are
        // taken down below.
        button.Release();
        MatchPassModel::CurrentSeams() = {};
        ActivityMgr::DestroyInstance();
        UserInfoActivity::DestroyInstance();
        ActivityMgr::ResetDrActivities();
        ActivitySeams::Reset();
        LocalServer::ServerModel::Instance().ServerUserInfoValue.reset();
        UIFixture::TearDown();
    }
    // The activity row has to be set before Init reads it, and the record goes in last, so the
    // button finds an open pass with its keys. With switchOn 0 the pass stays closed.
    void Login(int switchOn, BattlePassRef record)
    {
        ActivityMgr::SetDrActivities({Testing::PassActivityRow(switchOn)});
        ActivityMgr::Instance().Init();
        model->UpdateBattlePassServerInfo(record);
    }
    static BattlePassRef Record(int32_t num, int claimedFirst = 0)
    {
        BattlePassRef r = LocalServer::ServerActivity::FreshPass();
        r.Num = num;
        // Marks the lowest claimedFirst levels as claimed, starting at index 0 for level 1.
        for (int i = 0; i < claimedFirst; ++i)
            (*r.RewardState)[static_cast<size_t>(i)] = 1;
        return r;
    }

    int64_t now = Start + 10 * 1000; // cycle 1, 70 s before its show end
    MatchPassModel* model = nullptr;
    GameMain::UGUI::MatchPassBtnPrefab* binder = nullptr;
    MatchPassBtn button;
    void Tweens(int frames)
    {
        for (int i = 0; i < frames; ++i)
            Engine().Tweens().Update(1.0f / 60.0f, 1.0f / 60.0f);
    }
};

TEST_F(MatchPassBtnTest, HiddenWithoutAnOpenPassOrWithAClockBeforeTheStoredSeason)
{
    Login(0, Record(0));
    button.Init(binder->Object());
    EXPECT_FALSE(button.IsShown());
    EXPECT_FALSE(button.IsSubscribed());

    button.Release();
    ActivityMgr::Instance().Clear();
    Login(1, Record(0));
    // The stored season is cycle 5 while the clock stands in cycle 1. The pass is switched on this
    // time, so only the clock can hide the button.
    LocalServer::ServerActivity::setActById(LocalServer::ServerModel::Instance(), 6, 5, std::nullopt);
    button.Init(binder->Object());
    EXPECT_FALSE(button.IsShown());
    EXPECT_FALSE(button.IsSubscribed());
}

TEST_F(MatchPassBtnTest, ShowsTheCountTheCountdownAndFollowsThePassEvents)
{
    Login(1, Record(25, 1)); // level 3; level 1 claimed, levels 2 and 3 waiting
    model->SaveLastCollect(15);
    button.Init(binder->Object());
    ASSERT_TRUE(button.IsShown());
    EXPECT_TRUE(button.IsSubscribed());
    EXPECT_TRUE(button.GreenPointShown());
    EXPECT_EQ(button.CountText(), "2");
    EXPECT_FALSE(button.RedPointShown());
    EXPECT_NE(button.TimeText(), HudPanels::Localized("General.Event.Ended"));
    EXPECT_FLOAT_EQ(button.SliderValue(), 0.5f); // the last shown: 15 keys, 5 into level 2

    BattlePassRef claimed = Record(25, 3);
    // Updating the model does not reach the button by itself; the event after it does. FireNow
    // runs the handlers before it returns, so the result can be checked on the next line.
    model->UpdateBattlePassServerInfo(claimed);
    Root().Event().FireNow(nullptr, RefreshMatchPassUnClaimedNumEventArgs::Create());
    EXPECT_FALSE(button.GreenPointShown());
    model->UpdateBattlePassServerInfo(Record(28, 3));
    Root().Event().FireNow(nullptr, MatchPassLvUpEventArgs::Create());
    // 28 keys are 8 of 10 into level 3.
    EXPECT_FLOAT_EQ(button.SliderValue(), 0.8f);

    // The show ends 80 seconds after Start, so 85 is just past it. The button stays shown with the
    // ended text until the reset event below hides it.
    now = Start + 85 * 1000; // past the show end, inside the cycle
    button.SetMatchPassTime();
    EXPECT_EQ(button.TimeText(), HudPanels::Localized("General.Event.Ended"));

    Root().Event().FireNow(nullptr, ResetMatchPassStateEventArgs::Create(false));
    EXPECT_FALSE(button.IsShown());
    button.Release();
    EXPECT_FALSE(button.IsSubscribed());
}

TEST_F(MatchPassBtnTest, NewKeysTweenTheSliderAndAGainedLevelEndsOnTheFinalValue)
{
    Login(1, Record(12));
    model->SaveLastCollect(12);
    button.Init(binder->Object());
    ASSERT_TRUE(button.IsShown());
    // 12 keys are 2 of 10 into level 2. The last shown count equals the record here, so there is
    // nothing to tween yet.
    EXPECT_FLOAT_EQ(button.SliderValue(), 0.2f);

    model->UpdateBattlePassServerInfo(Record(17)); // same level: one plain tween
    button.PlayMatchPassSliderAnim();
    // 60 steps are one second, by which the single tween from 0.2 to 0.7 has ended.
    Tweens(60);
    EXPECT_FLOAT_EQ(button.SliderValue(), 0.7f);

    // From 17 to 35 keys the pass goes from level 2 to level 4, so more than one tween runs and
    // the longer 90 steps are needed.
    model->UpdateBattlePassServerInfo(Record(35)); // two levels up
    button.PlayMatchPassSliderAnim();
    Tweens(90);
    EXPECT_FLOAT_EQ(button.SliderValue(), 1.0f); // the later tween fills the bar
}
} // namespace
} // namespace Orvik
