// The season end from the town: the pop-up check queues the season-end panel only once the
// season is over; a paid claim stages its rewards for the town's flight, restarts the town
// countdown and closes; a refused one stages nothing and stays.

#include "../../ui/UIFixture.h"
#include "PassActivityRow.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "liveops/pass/MatchPassEvents.h"
#include "liveops/pass/MatchPassFinishUIPresenter.h"
#include "liveops/pass/MatchPassMainUIPresenter.h"
#include "liveops/pass/MatchPassModel.h"
#include "liveops/pass/MatchPassPopChecks.h"
#include "liveops/pass/MatchPassStartUIPresenter.h"
#include "localserver/ServerActivity.h"
#include "localserver/TableServerWorld.h"
#include "player/UserInfoModel.h"
#include "ui/core/PanelConfig.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace Orvik
{
namespace
{
const int64_t Start = *LocalServer::ParseUtcDateTimeMs("2024-01-01 00:00:00");
int g_TimeResets = 0;

void CountReset(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (static_cast<const ResetMatchPassTimeEventArgs&>(e).ActivityID == 6) ++g_TimeResets;
}

class MatchPassFinishFlowTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        Testing::InstallPassSeams([this] { return now; });
        MatchPassModel::Seams& s = MatchPassModel::CurrentSeams();
        s.publish = [](int) {};
        s.grant = [](const Communication::RewardRef&) {};
        s.afterGrants = [] {};
        s.sendEnd = [this](const Communication::BattlePassEndRequestBean&, std::function<void(int)> done)
        { done(answer); };
        ActivityMgr::SetDrActivities({Testing::PassActivityRow()});
        RegisterMatchPassPanels();
        InstallMatchPassModel();
        model = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
        std::vector<LocalServer::IslandpassRow> rows;
        for (int32_t level = 1; level <= 81; ++level)
            rows.push_back({0, level, {SingleArrayItemInfoRef(std::string_view("3001,2"))}, {}, 10});
        model->SetIslandpassRows(rows);
        ActivityMgr::Instance().Init();
        Communication::BattlePassRef record = LocalServer::ServerActivity::FreshPass();
        record.Num = 25; // level 3, nothing claimed
        UserInfoActivity::Instance().updateActivityInfo<Communication::BattlePassRef>(6, 1, record);
        model->UpdateBattlePassServerInfo(record);
        UserInfoModel::Instance().ClearTemp();
        g_TimeResets = 0;
        Root().Event().Subscribe(ResetMatchPassTimeEventArgs::EventId, &CountReset);
    }
    void TearDown() override
    {
        Root().Event().Unsubscribe(ResetMatchPassTimeEventArgs::EventId, &CountReset);
        UserInfoModel::Instance().ClearTemp();
        MatchPassModel::CurrentSeams() = {};
        ActivityMgr::DestroyInstance();
        UserInfoActivity::DestroyInstance();
        ActivityMgr::ResetDrActivities();
        ActivitySeams::Reset();
        UIFixture::TearDown();
    }
    int Staged(int itemId)
    {
        int n = 0;
        for (const auto& r : UserInfoModel::Instance().GetTemp())
            if (r.ItemId == itemId) n += r.Num;
        return n;
    }
    MatchPassFinishUIPresenter* Panel()
    {
        return UI().GetUIPresenter<MatchPassFinishUIPresenter>(UIName::MatchPassFinishUI);
    }

    int64_t now = Start + 10 * 1000;
    int answer = 0;
    MatchPassModel* model = nullptr;
};

TEST_F(MatchPassFinishFlowTest, TheSeasonEndPopsOnlyOnceTheSeasonIsOver)
{
    auto popped = [this]
    {
        CheckMatchPassFinishUI();
        UI().ChangeState(PanelState::Auto);
        UI().CheckPanelQueuePopup(PanelConfig::TownGroup);
        Settle();
        return UI().IsOpenView(UIName::MatchPassFinishUI);
    };
    EXPECT_FALSE(popped());
    now = Start + 150 * 1000; // cycle 2: the saved season 1 is over
    ASSERT_TRUE(model->GetMatchPassIsFinished());
    EXPECT_TRUE(popped());
}

TEST_F(MatchPassFinishFlowTest, APaidSeasonFliesItsRewardsAndARefusedOneStays)
{
    now = Start + 150 * 1000;
    Open(UIName::MatchPassFinishUI);
    ASSERT_NE(Panel(), nullptr);
    answer = 110;
    Panel()->Continue();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Staged(3001), 0);
    Pump(2);
    EXPECT_EQ(g_TimeResets, 0);

    answer = 0;
    Panel()->Continue();
    Pump(2);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Staged(3001), 6); // levels 1 to 3, 2 each
    EXPECT_EQ(g_TimeResets, 1);
    EXPECT_EQ(model->GetBattlePassCollect(), 0); // the new season
}

TEST_F(MatchPassFinishFlowTest, AnEndedSeasonIsNotEndedAgainAndTheNewSeasonIsAnnouncedOnce)
{
    now = Start + 150 * 1000;
    // Runs the check, then lets the queue pop until it is empty (closing what else it shows,
    // such as the reward flight the season end queued); true when the panel was shown.
    auto pop = [this](void (*check)(), UIName name)
    {
        check();
        bool shown = false;
        for (int i = 0; i < 4 && !shown; ++i)
        {
            for (UIName other : {UIName::TownMainAnim, UIName::MatchPassStartUI, UIName::MatchPassFinishUI})
                if (other != name && UI().IsOpenView(other)) UI().CloseUI(other);
            Settle();
            UI().ChangeState(PanelState::Auto);
            UI().CheckPanelQueuePopup(PanelConfig::TownGroup);
            Settle();
            shown = UI().IsOpenView(name);
        }
        return shown;
    };
    // The settings on disk, so a launch can be read back.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("orvik-pass-start-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    Root().Setting().SetFilePath(file);
    ASSERT_TRUE(pop(&CheckMatchPassFinishUI, UIName::MatchPassFinishUI));
    Panel()->Continue();
    Pump(2);
    ASSERT_EQ(Panel(), nullptr);
    EXPECT_FALSE(model->GetMatchPassIsFinished());
    EXPECT_FALSE(pop(&CheckMatchPassFinishUI, UIName::MatchPassFinishUI));
    EXPECT_TRUE(pop(&CheckMatchPassStartUI, UIName::MatchPassStartUI));
    UI().CloseUI(UIName::MatchPassStartUI);
    Settle();
    EXPECT_FALSE(pop(&CheckMatchPassStartUI, UIName::MatchPassStartUI)); // announced once
    ASSERT_TRUE(Root().Setting().Load());                                // the next launch reads what was saved
    EXPECT_FALSE(pop(&CheckMatchPassStartUI, UIName::MatchPassStartUI)) << "announced again after a launch";
    Root().Setting().SetFilePath({});
    std::filesystem::remove(file);

    // With less than a second left in the cycle the start panel closes at its first refresh.
    now = Start + 200 * 1000 - 500;
    Open(UIName::MatchPassStartUI);
    EXPECT_FALSE(UI().IsOpenView(UIName::MatchPassStartUI));
}
} // namespace
} // namespace Orvik
