/*
 * Drives the activity manager through login, refresh, level end and logout, with a probe model
 * installed for each kind in the registry. SetUp prepares the seams, rows and probes; a test then
 * calls Init and reads the results from the probes, the captured requests and the shared journal.
 * The refresh seam keeps its callbacks instead of answering, so a test decides whether success,
 * failure or a logout comes next. The manager owns the probes and the models map merely points at
 * them, so those pointers are good until DestroyInstance.
 */
#include "liveops/frame/ActivityMgr.h"

#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "localserver/TableServerWorld.h"
#include "player/UserInfoModel.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Communication::ActivityInfoRef;
using Communication::ClientRefreshRequestBean;
using Communication::ClientRefreshResponseBean;

const int64_t Start = *LocalServer::ParseUtcDateTimeMs("2024-01-01 00:00:00");

// A model that records what the registry hands it.
class ProbeModel final : public ActivityBase
{
public:
    ProbeModel(ActivityEnum kind, int activityId, std::vector<std::string>* journal)
        : kind(kind), activityId(activityId), journal(journal)
    {
    }
    bool IsNeedClientRefresh() override { return refresh; }
    void ClientRefresh(int rank, int data) override
    {
        pairs.emplace_back(rank, data);
        journal->push_back(std::string("refresh ") + ActivityEnumName(kind));
    }
    ActivityEnum GetActivityType() const override { return kind; }
    int GetActivityId() const override { return activityId; }
    int MainUIEnum() const override { return 0; }
    void Initial(const std::vector<ActivityInfoRef>*) override { ++initials; }
    // The first model to add something creates the list, so a list still without a value would
    // mean that no model was reached.
    void EndLevelAddData(Communication::RecordArray<Communication::ActivityDataRef>& list, int state) override
    {
        if (!list) list.emplace();
        list->push_back(Communication::ActivityDataRef{activityId, state, std::nullopt});
    }
    void EndLevelSuccess(int state) override { journal->push_back(std::string("end ") + ActivityEnumName(kind)); }
    void Handler(Platform::EventSender, const Platform::EventArgsBase&) {}

    ActivityEnum kind;
    int activityId;
    // Shared by the probes, so the order of its entries is the order in which the manager called
    // them.
    std::vector<std::string>* journal;
    bool refresh = false;
    int initials = 0;
    std::vector<std::pair<int, int>> pairs;
};

ActivityRow Row(int id, ActivityEnum type)
{
    ActivityRow row;
    row.Id = id;
    row.Switch = 1;
    row.Type = static_cast<int32_t>(type);
    row.Start_time = "2024-01-01 00:00:00";
    row.Activity_time = 80;
    row.Period = 100;
    return row;
}

class ActivityMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ActivitySeams seams;
        seams.nowMs = [this] { return now; };
        seams.condition = [](int) { return true; };
        seams.abGate = [](const std::string&) { return std::nullopt; };
        seams.networkReachable = [this] { return online; };
        // Calls neither callback. A later refresh replaces both, so pendingSuccess and
        // pendingFailed belong to the latest request.
        seams.clientRefresh = [this](const ClientRefreshRequestBean& r, auto success, auto failed)
        {
            requests.push_back(r);
            pendingSuccess = success;
            pendingFailed = failed;
        };
        seams.lifeBag = [this](int n) { lifeNum = n; };
        ActivitySeams::Install(std::move(seams));
        // PushOff (6) and MatchPass (4) are open; the sailing race's row 9 is not.
        ActivityMgr::SetDrActivities({Row(1, ActivityEnum::PushOff), Row(6, ActivityEnum::MatchPass)});
        for (ActivityEnum kind : ActivityMgr::RegistryOrder())
        {
            // A probe's id is its enum value, not a row id: the pass reports 4 while its row is 6.
            // SailingMatch gets 9 and has no row in these tests, so it is never open.
            auto model = std::make_unique<ProbeModel>(
                kind, kind == ActivityEnum::SailingMatch ? 9 : static_cast<int>(kind), &journal);
            models[kind] = model.get();
            ASSERT_TRUE(ActivityMgr::Instance().InstallModel(std::move(model)));
        }
    }
    void TearDown() override
    {
        // Frees the probes, so the pointers in models must not be used after this. The seams'
        // lambdas capture the fixture and have to be reset before it is destroyed.
        ActivityMgr::DestroyInstance();
        UserInfoActivity::DestroyInstance();
        ActivityMgr::ResetDrActivities();
        ActivitySeams::Reset();
        UserInfoModel::Instance().ActivityInfo.clear();
    }
    // 10 s into the first 100 s period, where both rows are open and in cycle 1.
    int64_t now = Start + 10 * 1000;
    bool online = true;
    std::vector<ClientRefreshRequestBean> requests;
    std::function<void(const ClientRefreshResponseBean&)> pendingSuccess;
    std::function<void(int)> pendingFailed;
    // Stays -1 until the life seam is called, which lets a test show that it was not.
    int lifeNum = -1;
    std::vector<std::string> journal;
    std::map<ActivityEnum, ProbeModel*> models;
};

TEST_F(ActivityMgrTest, AnswersPairWithTheModelsThatAskedAndShortAnswersAreSafe)
{
    ActivityMgr& mgr = ActivityMgr::Instance();
    mgr.Init();
    models[ActivityEnum::MatchPass]->refresh = true;
    // No row opens this kind, yet it joins the request: taking part rests on IsNeedClientRefresh,
    // not on an open window.
    models[ActivityEnum::SailingMatch]->refresh = true;
    mgr.ClientRefresh();
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].Activitys->size(), 2u);
    EXPECT_EQ(requests[0].Activitys->at(0)->ActivityId, 4);
    EXPECT_EQ(requests[0].Activitys->at(1)->ActivityId, 9);
    // A model that joins before the answer does not take a pair.
    models[ActivityEnum::PushOff]->refresh = true;
    Testing::LogCapture log;
    ClientRefreshResponseBean answer;
    // Answers are matched by position in the request, so index 0 gives MatchPass (3, 30). Index 1
    // has data 40 but no rank; SailingMatch then receives (-1, -1) instead of half a pair, and the
    // life number is still passed on.
    answer.Ranks = std::vector<int32_t>{3};
    answer.Data = std::vector<int32_t>{30, 40};
    answer.LifeNum = 2;
    pendingSuccess(answer);
    EXPECT_TRUE(models[ActivityEnum::PushOff]->pairs.empty());
    EXPECT_EQ(models[ActivityEnum::MatchPass]->pairs, (std::vector<std::pair<int, int>>{{3, 30}}));
    EXPECT_EQ(models[ActivityEnum::SailingMatch]->pairs, (std::vector<std::pair<int, int>>{{-1, -1}}));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "has no pair 1"));
    EXPECT_EQ(lifeNum, 2);
}

TEST_F(ActivityMgrTest, OfflineFailedAndLateRefreshes)
{
    ActivityMgr& mgr = ActivityMgr::Instance();
    mgr.Init();
    models[ActivityEnum::SailingMatch]->refresh = true;
    online = false;
    mgr.ClientRefresh();
    EXPECT_TRUE(requests.empty());
    // Without a network the model still hears back, at once and with the pair that stands for no
    // answer.
    EXPECT_EQ(models[ActivityEnum::SailingMatch]->pairs, (std::vector<std::pair<int, int>>{{-1, -1}}));

    online = true;
    Testing::LogCapture log;
    mgr.ClientRefresh();
    pendingFailed(7);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "ClientRefreshFailed 7"));
    // A failure is not passed to the model: the one pair is still the offline one.
    EXPECT_EQ(models[ActivityEnum::SailingMatch]->pairs.size(), 1u);

    // An answer that arrives after a logout belongs to nobody.
    mgr.ClientRefresh();
    // Clear falls between the request and its answer. The probe survives it, so an unchanged pair
    // count shows that the answer was dropped, not that the model was gone.
    mgr.Clear();
    ClientRefreshResponseBean answer;
    answer.Ranks = std::vector<int32_t>{1};
    answer.Data = std::vector<int32_t>{1};
    answer.LifeNum = 4;
    pendingSuccess(answer);
    EXPECT_EQ(models[ActivityEnum::SailingMatch]->pairs.size(), 1u);
    EXPECT_EQ(lifeNum, -1);

    // Online with nobody taking part: an empty list is still sent.
    mgr.Init();
    models[ActivityEnum::SailingMatch]->refresh = false;
    mgr.ClientRefresh();
    ASSERT_TRUE(requests.back().Activitys.has_value());
    EXPECT_TRUE(requests.back().Activitys->empty());
}

TEST_F(ActivityMgrTest, InitOncePerLoginAndLogoutDropsThePlayersRecords)
{
    ActivityMgr& mgr = ActivityMgr::Instance();
    UserInfoModel::Instance().ActivityInfo = {ActivityInfoRef{6, std::string("AQ=="), 1}};
    mgr.Init();
    // Has no effect without a Clear in between, so the probe counts one Initial.
    mgr.Init();
    EXPECT_EQ(models[ActivityEnum::PushOff]->initials, 1);
    ASSERT_NE(UserInfoActivity::Instance().GetActivityInfoRefById(6), nullptr);
    EXPECT_EQ(UserInfoActivity::Instance().GetActivityInfoRefById(6)->Data, std::string("AQ=="));
    EXPECT_EQ(UserInfoActivity::Instance().GetActivityInfoRefById(1)->Cycle, 1); // seeded from the row

    // Logout, then another player logs in whose answer holds nothing for row 6.
    ActivityHelper::IsDouble = true;
    mgr.Clear();
    EXPECT_FALSE(ActivityHelper::IsDouble);
    UserInfoModel::Instance().ActivityInfo.clear();
    mgr.Init();
    EXPECT_EQ(models[ActivityEnum::PushOff]->initials, 2);
    ASSERT_NE(UserInfoActivity::Instance().GetActivityInfoRefById(6), nullptr);
    // Row 6 has a record again, but a fresh one; data left over from the first player would show
    // up here.
    EXPECT_EQ(UserInfoActivity::Instance().GetActivityInfoRefById(6)->Data, std::nullopt);
    EXPECT_FALSE(mgr.InstallModel(std::make_unique<ProbeModel>(ActivityEnum::PushOff, 1, &journal)));
}

TEST_F(ActivityMgrTest, EndLevelReachesOnlyOpenModelsInRegistryOrder)
{
    ActivityMgr& mgr = ActivityMgr::Instance();
    mgr.Init();
    Communication::RecordArray<Communication::ActivityDataRef> list;
    mgr.EndLevelAddActivityData(list, 0);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(list->at(0)->ActivityId, 1); // PushOff before MatchPass
    // No row has id 4, so the manager cannot be judging openness by the model's own id.
    EXPECT_EQ(list->at(1)->ActivityId, 4);
    mgr.EndLevelSuccess(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"end PushOff", "end MatchPass"}));
    EXPECT_EQ(mgr.GetActivityModelByType(ActivityEnum::None), nullptr);
}

TEST_F(ActivityMgrTest, TheKeptRowFollowsTheOpenRowOfTheKind)
{
    // Two rows of one kind, 50 s apart, each active 40 s of every 100 s.
    ActivityRow first = Row(1, ActivityEnum::PushOff);
    first.Activity_time = 40;
    ActivityRow second = Row(2, ActivityEnum::PushOff);
    second.Activity_time = 40;
    // Row 1 is open from 0 to 40 s and row 2 from 50 to 90 s, which leaves a gap between 40 and 50
    // s where neither applies.
    second.Start_time = "2024-01-01 00:00:50";
    ActivityMgr::SetDrActivities({first, second});
    ActivityMgr::Instance().Init();
    ActivityBase* model = ActivityMgr::Instance().GetActivityModelByType(ActivityEnum::PushOff);
    now = Start + 10 * 1000;
    ASSERT_NE(model->GetTableData(), nullptr);
    EXPECT_EQ(model->GetTableData()->Id, 1);
    EXPECT_EQ(model->GetEndTime(), Start + 40 * 1000);
    // Seconds left until the end: 40 - 10 = 30.
    EXPECT_EQ(model->GetTableUtcToNextDay(), 30);
    now = Start + 60 * 1000;
    // The row is looked up again when asked for, so moving the clock is enough; no Init or reload
    // runs in between.
    ASSERT_NE(model->GetTableData(), nullptr);
    EXPECT_EQ(model->GetTableData()->Id, 2);
    EXPECT_EQ(model->GetEndTime(), Start + 90 * 1000);
    now = Start + 45 * 1000; // neither is open: no row, the end is now
    EXPECT_EQ(model->GetTableData(), nullptr);
    EXPECT_EQ(model->GetTableUtcToNextDay(), 0);
    EXPECT_EQ(model->GetComeDownText(), "General.Event.Finish");
}

TEST_F(ActivityMgrTest, StoreAccessorsAndDoubleSubscriptions)
{
    ActivityMgr::Instance().Init();
    UserInfoActivity& store = UserInfoActivity::Instance();
    Communication::BattlePassRef pass;
    pass.Num = 5;
    store.SetDataById<Communication::BattlePassRef>(6, pass);
    EXPECT_EQ(store.GetDataById<Communication::BattlePassRef>(6), pass);
    store.SetDataById<Communication::BattlePassRef>(6, std::nullopt);
    EXPECT_EQ(store.GetDataById<Communication::BattlePassRef>(6), std::nullopt);
    store.SetDataById<Communication::BattlePassRef>(77, pass); // unknown id: nothing stored
    EXPECT_EQ(store.GetActivityInfoRefById(77), nullptr);
    // Unlike SetDataById, this creates the record when the id is unknown, here with cycle 3.
    store.updateActivityInfo<Communication::BattlePassRef>(77, 3, pass);
    EXPECT_EQ(store.GetActivityInfoRefById(77)->Cycle, 3);
    EXPECT_EQ(store.GetActivityInfoRefByType(ActivityEnum::MatchPass)->Id, 6);

    Testing::LogCapture log;
    ProbeModel* model = models[ActivityEnum::PushOff];
    model->SubscribeEvent(42, model, &ProbeModel::Handler);
    // Same event, receiver and method as the line before, so it is refused with an error and not
    // counted. A single unsubscribe is therefore enough to reach 0.
    model->SubscribeEvent(42, model, &ProbeModel::Handler);
    EXPECT_EQ(model->SubscriptionCount(42), 1u);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Event registered twice: event id 42"));
    model->UnsubscribeEvent(42, model, &ProbeModel::Handler);
    EXPECT_EQ(model->SubscriptionCount(42), 0u);
}
} // namespace
} // namespace Orvik
