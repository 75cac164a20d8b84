// The one-hour screens over the shipped layouts: the lives pop-up shows and grants what is
// left of the match, and the ranking panel in the Reward state offers only the claim bar.

#include "liveops/ranked/onehour/OneHourMatchPanels.h"

#include "../../../ui/UIFixture.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "liveops/ranked/onehour/OneHourMatchModel.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/generated/UIBinders.h"
#include "player/UserInfoModel.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using namespace Communication;
constexpr int64_t Me = 42;
const int64_t Begin = 1704067200000 + 4LL * 86400000 + 3600000; // one hour into cycle 5

class OneHourMatchPanelTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        PlayerSetting().SetPlayerId(501);
        UserInfoModel::Instance().Uid = Me;
        ActivitySeams seams;
        seams.nowMs = [this] { return now; };
        seams.condition = [](int) { return true; };
        ActivitySeams::Install(std::move(seams));
        ActivityRow row;
        row.Id = 7;
        row.Switch = 1;
        row.Type = static_cast<int32_t>(ActivityEnum::OneHourMatch);
        row.Start_time = "2024-01-01 00:00:00";
        row.Activity_time = 72000;
        row.Period = 86400;
        ActivityMgr::SetDrActivities({row});
        ActivityHelper::InitData();
        UserInfoActivity::Instance().Init();
        OneHourMatchModel::Seams& s = OneHourMatchModel::CurrentSeams();
        s = {};
        s.serverNowMs = [this] { return now; };
        s.matchSwitch = [] { return std::optional<bool>(true); };
        s.basicRows = [] { return std::vector<std::pair<std::string, std::string>>{{"onehourmatch_active", "3600"}}; };
        s.track = [](const std::string&, const std::vector<std::pair<std::string, int>>&) {};
        InstallOneHourMatch();
        match = ActivityMgr::Instance().GetActivityModelByType<OneHourMatchModel>(ActivityEnum::OneHourMatch);
        ASSERT_NE(match, nullptr);
        // A match begun at Begin, the player second of three; the ranking is final.
        ActivityOneHourMatchRef record;
        record.BeginTime = Begin;
        record.RankState = 1;
        record.Data.emplace();
        for (auto [uid, score] : {std::pair<int64_t, int>{7, 20}, {Me, 12}, {8, 3}})
        {
            OneHourDataRef r;
            r.Uid = uid;
            r.Score = score;
            record.Data->push_back(r);
        }
        match->SetOneHourMatchData(record);
        match->SetOneHourMatchServerTime(Begin / 1000);
        PlayerSetting().SetInt(OneHourMatchModel::CycleKey, 5);
        now = Begin;
        match->SynchronizeTime();
    }
    void TearDown() override
    {
        OneHourMatchModel::CurrentSeams() = {};
        UserInfoActivity::Instance().Clear();
        ActivitySeams::Reset();
        UIFixture::TearDown();
    }

    OneHourMatchModel* match = nullptr;
    int64_t now = 0;
};

TEST_F(OneHourMatchPanelTest, TheLivesPopUpShowsAndGrantsTheRestOfTheMatch)
{
    now = Begin + 30 * 60 * 1000;
    Open(UIName::OneHourMatchHeart, UIConfig::UILayer::Panel, {}, RewardRef{2001, 1, 3600});
    auto* heart = UI().GetUIPresenter<OneHourMatchHeartPresenter>(UIName::OneHourMatchHeart);
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->GrantSeconds(), 1800);
    auto* view = dynamic_cast<GameMain::UGUI::OneHourMatchHeart*>(heart->BaseView);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Time->Text(), "30m");
}

TEST_F(OneHourMatchPanelTest, TheRewardStateOffersOnlyTheClaimBar)
{
    now = Begin + 3700 * 1000;
    ASSERT_EQ(match->GetCurrentState(), OnHourMatchType::Reward);
    Open(UIName::OneHourMatchPanel);
    auto* panel = UI().GetUIPresenter<OneHourMatchPanelPresenter>(UIName::OneHourMatchPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Loaded());
    EXPECT_TRUE(panel->BottomShown());
    auto* view = dynamic_cast<GameMain::UGUI::OneHourMatchPanel*>(panel->BaseView);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->CloseBtn->Object()->ActiveSelf());
    EXPECT_FALSE(view->InfoBtn->Object()->ActiveSelf());
    ASSERT_EQ(panel->Rows().size(), 3u);
    EXPECT_EQ(panel->Rows()[1].Uid, Me);
    EXPECT_EQ(view->Continue->TextInfo->Text(), "Beach.Volly.Button_3");
}
} // namespace
} // namespace Orvik
