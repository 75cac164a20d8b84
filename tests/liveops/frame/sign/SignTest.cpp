/*
 * Checks the daily sign-in from its bare rules up to the open panel. The first two tests call
 * SignRules with plain values; the rest go through SignManager and SignPanelPresenter over shipped
 * tables and a clock fixed in UTC+8. Whatever would leave the sign-in code passes through seams
 * that the fixture records, so a test reads the recorded lists and decides itself when a server
 * answer arrives or a queued panel counts as shown. The player, the daily record and the seams are
 * global state, so SetUp fills them and TearDown clears them for the next test.
 */
#include "../../../ui/UIFixture.h"
#include "config/datatable/DataRowRegistry.h"
#include "frame/time/WallClock.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/sign/SignManager.h"
#include "liveops/frame/sign/SignPanelPresenter.h"
#include "liveops/frame/sign/SignRules.h"
#include "localserver/ServerTime.h"
#include "localserver/TableServerWorld.h"
#include "platform/engine/Button.h"
#include "platform/engine/Folders.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/framework/DataTableComponent.h"
#include "player/DailyModel.h"
#include "player/PlayerDataManager.h"
#include "player/UserInfoModel.h"
#include "support/LogCapture.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/widgets/CommonBoxReward.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{
using namespace Orvik;

// signDay is the last day claimed, and claimedToday tells whether that claim was made today. A
// claim made today keeps its day on offer; otherwise the next day is offered, and after day 7 the
// round starts again: 3 gives 4, 7 gives 1. Day 0 stands for a player who never claimed and gives
// 1.
TEST(SignRulesTest, OfferedDayAndClaimedDays)
{
    struct Case
    {
        const char* name;
        int signDay;
        bool claimedToday;
        int offered;
        int lastShownClaimed; // days 1..this show as claimed
    };
    const Case cases[] = {
        {.name = "NeverClaimed", .signDay = 0, .claimedToday = false, .offered = 1, .lastShownClaimed = 0},
        {.name = "DaySevenOnAnEarlierDateStartsARound",
         .signDay = 7,
         .claimedToday = false,
         .offered = 1,
         .lastShownClaimed = 0},
        {.name = "ClaimedTodayKeepsItsDay", .signDay = 3, .claimedToday = true, .offered = 3, .lastShownClaimed = 3},
        {.name = "DayThreeYesterdayOffersFour",
         .signDay = 3,
         .claimedToday = false,
         .offered = 4,
         .lastShownClaimed = 3},
        {.name = "DaySevenToday", .signDay = 7, .claimedToday = true, .offered = 7, .lastShownClaimed = 7},
    };
    for (const Case& c : cases)
    {
        const int day = SignRules::OfferedDay(c.signDay, c.claimedToday);
        EXPECT_EQ(day, c.offered) << c.name;
        // All seven cells are asked, so a cell marked too early fails as well as one marked too
        // late. With day 4 on offer and unclaimed, 1 to 3 read claimed and 4 to 7 do not; with day
        // 3 claimed today, day 3 itself counts too.
        for (int r = 1; r <= 7; ++r)
            EXPECT_EQ(SignRules::DayClaimed(r, day, c.claimedToday), r <= c.lastShownClaimed) << c.name << " " << r;
    }
}

// The steps are one day's play in order, not separate cases: each decision depends on what the
// earlier ones left in the input. The claim dates from the day before, so it never blocks the
// steps in the table.
TEST(SignRulesTest, PopsOnceADayFromTheOpenLevelAndAgainEveryFiveLevels)
{
    SignRules::ShowInput in;
    in.today = "2024/03/04";
    in.signTime = "2024/03/03";
    struct Step
    {
        int topLevel;
        SignRules::Show expect;
    };
    // Level 14 is below the opening level 15. After the show at 15, level 19 is only four levels
    // on and gives No, while 20 is five on and gives Again; 24 and 25 repeat this, counted from
    // 20.
    const Step steps[] = {{14, SignRules::Show::No},    {15, SignRules::Show::First}, {19, SignRules::Show::No},
                          {20, SignRules::Show::Again}, {24, SignRules::Show::No},    {25, SignRules::Show::Again}};
    for (const Step& s : steps)
    {
        in.topLevel = s.topLevel;
        const SignRules::Show show = SignRules::Decide(in);
        EXPECT_EQ(show, s.expect) << s.topLevel;
        // Only a decision to show moves the remembered level and date. If a No moved them too,
        // level 20 would be measured from 19 and the repeat after five levels would never come.
        if (show != SignRules::Show::No)
        {
            in.showSignLevel = s.topLevel;
            in.showSignTime = in.today;
        }
    }
    in.signTime = "2024/03/04"; // claimed today
    // Level 40 is fifteen above the last show at 25, so without the claim this input would be due
    // for another show. That leaves the claim date as the reason for the No.
    in.topLevel = 40;
    EXPECT_EQ(SignRules::Decide(in), SignRules::Show::No);
    // A claim date later than today blocks the pop-up just as today's does, so the dates may not
    // be compared for equality alone.
    in.signTime = "2024/03/09"; // a claim dated ahead (clock set back)
    EXPECT_EQ(SignRules::Decide(in), SignRules::Show::No);
}

// The shipped Sign and Basic rows, a fixed clock in UTC+8, and every outside call recorded.
class SignFixture : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        // The daily record is saved: into the test's own folder, not the working directory.
        PlayerDataManager::SetPersistentDataPath(DataFolder());
        // The tables below are created by a type name put together as text, such as Orvik.DRSign,
        // so the row classes are registered before the loop.
        RegisterDataRowClasses();
        for (const char* name : {"Sign", "Basic", "Item"})
        {
            std::string text;
            ASSERT_TRUE(Platform::ReadWholeFile(
                std::filesystem::path(ORVIK_CONTENT_DIR) / "tables" / (std::string(name) + ".txt"), text));
            auto* table = Root().DataTable().CreateDataTable(std::string("Orvik.DR") + name);
            ASSERT_NE(table, nullptr);
            std::string error;
            ASSERT_TRUE(Root().DataTable().ParseData(table, std::string(name) + ".txt", text, error)) << error;
        }
        RegisterSignPanel();
        SetClock("2024-03-04 10:00:00");
        SignSeams seams;
        // The shown callback is what tells the manager that the panel really opened. It runs at
        // once in the normal case; with queueShows off it is kept in dropped, and a test can run
        // it later.
        seams.queuePanel = [this](std::any, std::function<void()> shown)
        {
            ++queued;
            if (queueShows)
                shown();
            else
                dropped.push_back(std::move(shown));
        };
        seams.track = [this](const std::string& event, const AnalyticsProperties& p) { tracks.push_back(p); };
        seams.trackPerDay = [](const std::string&, const std::string&, const std::string&) {};
        // The request is only stored and neither callback is run, so a test can look at the panel
        // between the press and the answer. A later request replaces both callbacks.
        seams.sendSign =
            [this](const Communication::SignRequestBean& r, std::function<void()> ok, std::function<void(int)> fail)
        {
            requests.push_back(r);
            success = ok;
            failed = fail;
        };
        seams.playSignAnim = [this](Platform::Vector3, float wait) { flights.push_back(wait); };
        // Only the number of rewards in the window is kept, not which rewards they are.
        seams.openCommonReward = [this](const CommonAwardData& d) { rewardWindows.push_back(d.RewardList.size()); };
        seams.showTip = [this](const std::string& key) { tips.push_back(key); };
        SignSeams::Install(std::move(seams));
        UserInfoModel& user = UserInfoModel::Instance();
        user.ClearSign();
        // Level 30 is past the opening level 15, so a quiet pop-up check in the tests below comes
        // from a claim or an earlier show and not from the player's level.
        user.TopLevel = 30;
        DailyModel::Instance().Clear();
    }
    // The installed seams hold lambdas that point at this fixture, so they are reset here, before
    // the object goes away; a call from a later test would otherwise reach a dead fixture.
    void TearDown() override
    {
        SignSeams::Reset();
        ActivitySeams::Reset();
        WallClock::ResetSource();
        UserInfoModel::Instance().ClearSign();
        DailyModel::Instance().Clear();
        PlayerDataManager::ResetForTests();
        UIFixture::TearDown();
    }
    // A local clock reading of UTC+8.
    void SetClock(const char* local)
    {
        // The text is parsed as if it were UTC and eight hours are taken off: 10:00:00 local
        // becomes 02:00:00 UTC, which is 28,800,000 ms less.
        now = *LocalServer::ParseUtcDateTimeMs(local) - 8 * 3600 * 1000LL;
        WallClock::SetFixed(
            DateTime::FromTicks(DateTime::UnixEpochTicks + now * DateTime::TicksPerMillisecond, DateTimeKind::Utc),
            8 * 3600);
        // The activity code gets the same instant as the wall clock. The two must move together,
        // so tests change the time through SetClock and not by writing now.
        ActivitySeams seams;
        seams.nowMs = [this] { return now; };
        ActivitySeams::Install(std::move(seams));
    }
    // Gives null when the panel did not open or has another presenter type, so callers assert on
    // it first. The pointer belongs to the UI and is fetched again after each close.
    SignPanelPresenter* OpenPanel()
    {
        Open(UIName::SignPanel);
        return dynamic_cast<SignPanelPresenter*>(UI().GetUIPresenter(UIName::SignPanel));
    }
    GameMain::UGUI::SignPanel* View(SignPanelPresenter* p)
    {
        return dynamic_cast<GameMain::UGUI::SignPanel*>(p->GetView());
    }

    // UTC milliseconds since the Unix epoch, not local time.
    int64_t now = 0;
    int queued = 0;
    bool queueShows = true; // false: the town's queue keeps the panel back
    std::vector<std::function<void()>> dropped;
    std::vector<AnalyticsProperties> tracks;
    std::vector<Communication::SignRequestBean> requests;
    // Empty until a claim has been sent, so a test asserts on the number of requests before
    // calling success or failed.
    std::function<void()> success;
    std::function<void(int)> failed;
    std::vector<float> flights;
    std::vector<size_t> rewardWindows;
    std::vector<std::string> tips;
};

TEST_F(SignFixture, DayAndCountAcrossMidnightAndAMissedDay)
{
    UserInfoModel& user = UserInfoModel::Instance();
    user.SetSignDay(3);
    user.SetSignTime("2024/03/04");
    SetClock("2024-03-04 23:59:59");
    EXPECT_EQ(SignManager::Today(), "2024/03/04");
    SignManager::Instance().Sign();
    EXPECT_EQ(queued, 0); // claimed today
    SignManager::Instance().DayRefresh();
    EXPECT_TRUE(SignManager::Instance().TimerPending());
    EXPECT_DOUBLE_EQ(SignManager::SecondsToRefresh(now), 2.0); // one second past midnight

    // This is the very second the refresh was due. In UTC it is still 16:00:01 on 4 March, so the
    // sign-in opens again only if the day is taken from local time.
    SetClock("2024-03-05 00:00:01");
    SignManager::Instance().Sign();
    EXPECT_EQ(queued, 1);
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0], (AnalyticsProperties{{"action", "OpenSign1"}, {"SignLevel", 30}}));
    SignPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->day, 4);
    EXPECT_FALSE(panel->isReward);

    // Two days missed: the round goes on with the next day, not with the calendar.
    SetClock("2024-03-08 09:00:00");
    // The panel is closed and opened again so that its day is worked out under the new clock.
    UI().CloseUI(UIName::SignPanel);
    Settle();
    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->day, 4);
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(panel->DayShownClaimed(r), r <= 3) << r;
}

TEST_F(SignFixture, APanelTheQueueNeverShowedIsOfferedAgainAndOnlyAShownOneCounts)
{
    SetClock("2024-03-05 09:00:00");
    queueShows = false;
    SignManager::Instance().Sign();
    EXPECT_EQ(queued, 1);
    EXPECT_TRUE(tracks.empty());
    // Queueing alone leaves no trace: the show date and the tracking event are written by the
    // shown callback. If Sign wrote them itself, a panel the queue dropped would be lost for the
    // whole day.
    EXPECT_FALSE(DailyModel::Instance().getData().showSignTime.has_value());
    SignManager::Instance().Sign(); // the next town visit
    EXPECT_EQ(queued, 2);
    ASSERT_EQ(dropped.size(), 2u);
    dropped.back()(); // this time it opened
    EXPECT_EQ(DailyModel::Instance().getData().showSignTime, std::optional<std::string>("2024/03/05"));
    ASSERT_EQ(tracks.size(), 1u);
    SignManager::Instance().Sign();
    EXPECT_EQ(queued, 2) << "shown today: not queued again";
}

// The button does not go through the queue: the panel opens although the pop-up check has just
// refused, and the queue count stays at 0.
TEST_F(SignFixture, TheSignInButtonOpensThePanelWhateverThePopUpRules)
{
    UserInfoModel::Instance().SetSignTime("2024/03/04"); // claimed today: no pop-up
    SignManager::Instance().Sign();
    EXPECT_EQ(queued, 0);
    SignManager::Instance().OpenSignPanel();
    Settle();
    EXPECT_TRUE(UI().IsOpenView(UIName::SignPanel));
}

TEST_F(SignFixture, AClaimPaysOnlyAfterSuccessAndOncePerPress)
{
    UserInfoModel& user = UserInfoModel::Instance();
    user.SetSignDay(4);
    user.SetSignTime("2024/03/03");
    const int coinsBefore = user.Coin;
    SignPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->day, 5); // day 5: a single reward of 100 coins
    panel->ClaimClick();
    // The first request has no answer yet, so this second press must not send another one.
    panel->ClaimClick();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Day, 5);

    failed(110); // nothing paid, the button comes back, the player hears of it
    EXPECT_FALSE(panel->Claiming());
    EXPECT_TRUE(View(panel)->SignBtn->ClickBtn->Interactable());
    EXPECT_EQ(user.Coin, coinsBefore);
    EXPECT_EQ(user.SignDay(), 4);
    EXPECT_EQ(tips.size(), 1u);

    // The failure has ended the wait, so a press sends a new request for the same day. Coins, day
    // and date change only when success runs.
    panel->ClaimClick();
    ASSERT_EQ(requests.size(), 2u);
    success();
    EXPECT_EQ(user.Coin, coinsBefore + 100);
    EXPECT_EQ(user.SignDay(), 5);
    EXPECT_EQ(user.SignTime(), "2024/03/04");
    // A single reward flies from the panel and opens no reward window; day 2 in the next test is
    // the opposite case.
    EXPECT_EQ(flights, (std::vector<float>{0.01f}));
    EXPECT_TRUE(rewardWindows.empty());
    EXPECT_EQ(tracks.back(), (AnalyticsProperties{{"action", "ClaimSign"}, {"day", 5}}));
}

TEST_F(SignFixture, SeveralRewardsOpenTheRewardWindowAndFlyNothing)
{
    UserInfoModel::Instance().SetSignDay(1);
    UserInfoModel::Instance().SetSignTime("2024/03/03");
    SignPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->day, 2);
    panel->ClaimClick();
    ASSERT_EQ(requests.size(), 1u);
    success();
    // Day 2 carries two rewards, so one window opens with both and nothing flies.
    EXPECT_EQ(rewardWindows, (std::vector<size_t>{2}));
    EXPECT_TRUE(flights.empty());
}

TEST_F(SignFixture, LogoutThenAnotherPlayersLogin)
{
    UserInfoModel& user = UserInfoModel::Instance();
    user.SetSignDay(3);
    user.SetSignTime("2024/03/04"); // the first player claimed today
    SignManager::Instance().Sign();
    EXPECT_EQ(queued, 0);
    // Logout drops the player's sign state and daily record; the next player never claimed.
    user.ClearSign();
    // Both records have to go: the sign state holds the claimed day and date, the daily record
    // holds when the pop-up was last shown. With both empty the next player is offered day 1 and
    // no cell reads claimed.
    DailyModel::Instance().Clear();
    SignManager::Instance().Sign();
    EXPECT_EQ(queued, 1);
    SignPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->day, 1);
    EXPECT_FALSE(panel->DayShownClaimed(1));
}

TEST_F(SignFixture, ARewardTipShowsItsCloserAndATipClosedBeforeItLoadsStaysClosed)
{
    SignPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Platform::SceneObject* closer = View(panel)->TipClose->Object();
    EXPECT_FALSE(closer->ActiveSelf());
    // The closer is active at once, while the tip itself is still loading. Closing in that gap
    // must also hold for the load that ends during Settle, or the tip would appear with nothing
    // left to close it.
    panel->ShowTip(2, View(panel)->Day2->TipPos);
    EXPECT_TRUE(closer->ActiveSelf());
    panel->TipClose();
    EXPECT_FALSE(closer->ActiveSelf());
    Settle();
    EXPECT_FALSE(panel->TipOpen());
}

TEST_F(SignFixture, CloseTracksOnlyItsAction)
{
    SignPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    panel->CloseClick();
    ASSERT_FALSE(tracks.empty());
    // The whole property set is compared, so an added day or level would fail here.
    EXPECT_EQ(tracks.back(), (AnalyticsProperties{{"action", "CloseSign"}}));
    EngineFrames(90);
    Settle();
}

// Today's glow stays round today's cell, the seventh day's round its row.
TEST_F(SignFixture, TodaysGlowIsDrawnRoundItsDay)
{
    // 4 and 6 claimed days put day 5 and day 7 on offer, one ordinary cell and the wide row of the
    // last day.
    for (const int signedDays : {4, 6})
    {
        SCOPED_TRACE(signedDays);
        UserInfoModel::Instance().SetSignDay(signedDays);
        UserInfoModel::Instance().SetSignTime("2024/03/03");
        SignPanelPresenter* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->day, signedDays + 1);
        Pump(3); // the glow's asset loads
        int glows = 0;
        // Walks the whole object tree of the panel with a stack of its own, so a glow left under a
        // wrong node is counted as well.
        std::vector<Platform::SceneObject*> open{View(panel)->UIObj};
        while (!open.empty())
        {
            Platform::SceneObject* o = open.back();
            open.pop_back();
            for (Platform::SceneObject* child : o->Children())
                open.push_back(child);
            auto* glow = o->GetComponent<Platform::ParticleSystem>();
            if (glow == nullptr || o->Name().find("Effect_qiriqiandao") == std::string::npos) continue;
            ++glows;
            // Under the glow's node, which covers the day's cell (or the seventh day's row).
            ExpectEffectFits(*glow, DrawnSize(*o->Parent()->Parent()));
        }
        EXPECT_EQ(glows, 1);
        UI().CloseUI(UIName::SignPanel);
        Settle();
    }
}

TEST_F(SignFixture, ThePanelPlaysItsStatesAndItsLeaf)
{
    SignPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->PanelState(), "Panel");
    Platform::SceneObject* leaf = View(panel)->leaf->Object()->Find("SpineLeaf");
    ASSERT_NE(leaf, nullptr);
    auto* skeleton = leaf->GetComponent<Platform::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->DataAsset(), SignPanelPresenter::LeafAsset);
    EXPECT_EQ(skeleton->CurrentAnimationName(0), "idle");
    // The state changes as soon as Exit is called; the frames after it only let the closing run on
    // before the fixture is taken down.
    panel->Exit();
    EXPECT_EQ(panel->PanelState(), "Panel_Out");
    EngineFrames(90);
    Settle();
}
} // namespace
