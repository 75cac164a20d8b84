// The flying keys: one key per key earned (two waves with the double flag), the panel
// closes itself after the last has landed and tells the town button, and the pop-up check
// asks for it only while keys are unshown.

#include "liveops/pass/MatchPassAnimPresenter.h"

#include "../../ui/UIFixture.h"
#include "frame/timer/TimerMgr.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "liveops/pass/MatchPassEvents.h"
#include "liveops/pass/MatchPassMainUIPresenter.h"
#include "liveops/pass/MatchPassModel.h"
#include "localserver/ServerActivity.h"
#include "ui/core/PanelConfig.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
// Counts the slider events sent to the town button. It is global because the subscribed handler is
// a plain function without access to the fixture, so SetUp and each case set it back to 0.
int g_SliderAnims = 0;
void CountSliderAnim(Platform::EventSender, const Platform::EventArgsBase&)
{
    ++g_SliderAnims;
}

class MatchPassAnimTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        MatchPassModel::CurrentSeams().publish = [](int) {};
        RegisterMatchPassPanels();
        InstallMatchPassModel();
        // The model belongs to ActivityMgr, and the pointer is dead once TearDown destroys the
        // manager.
        model = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
        Communication::BattlePassRef record = LocalServer::ServerActivity::FreshPass();
        record.Num = 6;
        model->UpdateBattlePassServerInfo(record);
        // The last shown count starts at 0 against 6 keys in the record, so every key is still
        // unshown.
        model->SaveLastCollect(0);
        g_SliderAnims = 0;
        Root().Event().Subscribe(MatchPassSliderAnimEventArgs::EventId, &CountSliderAnim);
    }
    void TearDown() override
    {
        Root().Event().Unsubscribe(MatchPassSliderAnimEventArgs::EventId, &CountSliderAnim);
        ActivityHelper::IsDouble = false;
        MatchPassModel::CurrentSeams() = {};
        ActivityMgr::DestroyInstance();
        UserInfoActivity::DestroyInstance();
        UIFixture::TearDown();
    }
    MatchPassAnimPresenter* Panel() { return UI().GetUIPresenter<MatchPassAnimPresenter>(UIName::MatchPassAnim); }
    // Tweens and timers of n frames.
    void Run(int frames)
    {
        // Tweens and timers are moved by hand in steps of a sixtieth of a second, both in every
        // step, because the flight and the closing may depend on either.
        for (int i = 0; i < frames; ++i)
        {
            Engine().Tweens().Update(1.0f / 60.0f, 1.0f / 60.0f);
            TimerMgr::Tick(1.0 / 60.0);
        }
    }
    MatchPassModel* model = nullptr;
};

TEST_F(MatchPassAnimTest, EveryKeyFliesAndThePanelClosesAndTellsTheButton)
{
    struct Case
    {
        const char* name;
        bool doubled;
        size_t firstWave;
    };
    // Six keys are earned in both cases. Plain makes all six at once; doubled makes three in the
    // first wave and three later, yet KeysFlying gives the full six from the start.
    for (const Case& c : {Case{.name = "plain", .doubled = false, .firstWave = 6},
                          Case{.name = "double", .doubled = true, .firstWave = 3}})
    {
        SCOPED_TRACE(c.name);
        g_SliderAnims = 0;
        ActivityHelper::IsDouble = c.doubled;
        model->SaveLastCollect(0);
        model->SetAnimationData(6);
        Open(UIName::MatchPassAnim);
        ASSERT_NE(Panel(), nullptr);
        EXPECT_EQ(model->GetLastNum(), 6); // shown now: the queue does not ask again
        EXPECT_EQ(Panel()->KeysMade(), c.firstWave);
        EXPECT_EQ(Panel()->KeysFlying(), 6);
        // 240 steps are four seconds, enough for the second wave to land too. The event must then
        // have come exactly once, not once per wave or key.
        Run(240);
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_EQ(g_SliderAnims, 1);
    }
}

TEST_F(MatchPassAnimTest, TheQueueAsksOnlyWhileKeysAreUnshown)
{
    // Runs one whole round of the town queue and closes the panel if it opened, so the next call
    // starts with nothing open.
    auto popped = [this]
    {
        CheckMatchPassAniUI();
        UI().ChangeState(PanelState::Auto);
        UI().CheckPanelQueuePopup(PanelConfig::TownGroup);
        Settle();
        const bool open = UI().IsOpenView(UIName::MatchPassAnim);
        if (open) UI().CloseUI(UIName::MatchPassAnim);
        Settle();
        return open;
    };
    model->SetAnimationData(0);
    EXPECT_FALSE(popped()); // no keys earned by the last level
    model->SetAnimationData(6);
    model->SaveLastCollect(6);
    EXPECT_FALSE(popped()); // already shown
    // Two of six keys were shown, so four are left and the panel is asked for.
    model->SaveLastCollect(2);
    EXPECT_TRUE(popped());
}
} // namespace
} // namespace Orvik
