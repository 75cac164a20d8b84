// The weekly leaderboard: the bots for a fixed seed, their hour-by-hour growth and the board
// order; the model's level counts, rank, claim (failure, time-out and logout included),
// season reset and end-of-cycle timer against scripted answers.

#include "liveops/ranked/leaderboard/MasterChefModel.h"

#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/UserInfoActivity.h"
#include "liveops/ranked/leaderboard/MasterChefEvents.h"
#include "liveops/ranked/leaderboard/MasterChefScreens.h"
#include "player/UserInfoModel.h"
#include "support/frame/EventRecorder.h"
#include "support/frame/FrameworkFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace Orvik
{
namespace
{
using Communication::LeaderboardActivityDataRef;
using Communication::LeaderboardUserRef;
using MasterChef::Board;
using MasterChef::BotRow;

// The player's id lies far outside the bot ids, which the score checks below treat as row indexes
// from 0 to 48, so comparing a row's Uid with this value tells the player's row from the bots'.
constexpr int64_t Own = 8000000000001;
constexpr int OpenId = 5;

// Row i carries the start range 10+i to 20+i and, as its last value, the peak 60+i. Row 0 gives
// 10, 20 and 60; row 48 gives 58, 68 and 108. The default of 49 rows plus the player makes a board
// of 50.
std::vector<BotRow> Bots(int n = 49)
{
    std::vector<BotRow> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back({10 + i, 20 + i, 2, 6, 60 + i});
    return rows;
}

// Sixty names for 49 bots leave spares, so a name equal to the player's can be passed over while
// all bots still get distinct ones.
std::vector<std::string> Names(int n = 60)
{
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i)
        names.push_back("name" + std::to_string(i));
    return names;
}

// The sum covers the player's row too. It is a quick test for change: where no row may go down, an
// equal sum means that no row went up either.
int ScoreSum(const Board& b)
{
    int s = 0;
    for (const LeaderboardUserRef& r : b)
        s += r.Score;
    return s;
}

// Checks neighbours only, which is enough for a descending order. On equal scores the player must
// come last: 12 for a bot followed by 12 for the player passes, the reverse fails. Ties between
// bots may stand in either order, and an empty or one-row board passes.
bool Ordered(const Board& b)
{
    for (size_t i = 1; i < b.size(); ++i)
    {
        if (b[i - 1].Score < b[i].Score) return false;
        if (b[i - 1].Score == b[i].Score && b[i - 1].Uid == Own) return false; // the player after bots
    }
    return true;
}

TEST(MasterChefBotsTest, AFixedSeedGivesTheSameFiftyRowsWithDistinctNamesOtherThanThePlayers)
{
    // The player is deliberately called "name3", a name that is also in the list, so the test can
    // show that no bot receives it.
    MasterChef::BotPlayer player{Own, "name3", 5001, 6001};
    // Each board needs its own generator with the same seed. Sharing one would let the first call
    // use up draws and the second board would differ.
    MasterChef::BotRandom a(42), b(42);
    const Board one = MasterChef::InitBots(Bots(), Names(), player, a);
    const Board two = MasterChef::InitBots(Bots(), Names(), player, b);
    ASSERT_EQ(one.size(), 50u);
    EXPECT_EQ(one, two);
    EXPECT_TRUE(Ordered(one));
    // A set drops repeats, so a size of 49 below proves that the bots' names are all different.
    std::set<std::string> names;
    for (const LeaderboardUserRef& r : one)
        if (r.Uid != Own) names.insert(*r.Name);
    EXPECT_EQ(names.size(), 49u);
    EXPECT_EQ(names.count("name3"), 0u);
    for (const LeaderboardUserRef& r : one)
    {
        if (r.Uid == Own) continue;
        // The start range includes its lower bound and excludes its upper one: bot 3 must start
        // between 13 and 22.
        EXPECT_GE(r.Score, 10 + r.Uid);
        EXPECT_LT(r.Score, 20 + r.Uid);
        if (r.AvatarFont) EXPECT_EQ(*r.AvatarFont, "5001");
    }
    EXPECT_EQ(one.back().Uid, Own); // 0 pieces: below every bot
}

// Each case gives the step already applied, the current day and hour, and what a single call must
// do. Growth happens only when the current step differs from the saved one, and the saved step
// then moves to the current one. Day 7 is the exception: it closes the week and puts the saved
// step back to day 0, hour 0.
TEST(MasterChefBotsTest, BotsGrowToTheTargetOfTheCurrentHourOnlyOnceAndNeverDown)
{
    struct Case
    {
        const char* name;
        MasterChef::GrowthStep saved;
        int nowDay, nowHour;
        // The expected return value of the growth call; when it is false the board must stay
        // exactly as it was.
        bool grows;
        MasterChef::GrowthStep savedAfter;
    };
    const Case cases[] = {
        {.name = "cycle start",
         .saved = {.day = 0, .hour = 0},
         .nowDay = 0,
         .nowHour = 0,
         .grows = false,
         .savedAfter = {.day = 0, .hour = 0}},
        {.name = "first hour",
         .saved = {.day = 0, .hour = 0},
         .nowDay = 0,
         .nowHour = 1,
         .grows = true,
         .savedAfter = {.day = 0, .hour = 1}},
        {.name = "same hour again",
         .saved = {.day = 0, .hour = 5},
         .nowDay = 0,
         .nowHour = 5,
         .grows = false,
         .savedAfter = {.day = 0, .hour = 5}},
        {.name = "next day",
         .saved = {.day = 0, .hour = 5},
         .nowDay = 1,
         .nowHour = 2,
         .grows = true,
         .savedAfter = {.day = 1, .hour = 2}},
        {.name = "days skipped",
         .saved = {.day = 1, .hour = 2},
         .nowDay = 4,
         .nowHour = 7,
         .grows = true,
         .savedAfter = {.day = 4, .hour = 7}},
        {.name = "the last day ends",
         .saved = {.day = 6, .hour = 23},
         .nowDay = 7,
         .nowHour = 0,
         .grows = true,
         .savedAfter = {.day = 0, .hour = 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new generator and board for each case keep the cases independent of their order in the
        // table.
        MasterChef::BotRandom random(7);
        Board board = MasterChef::InitBots(Bots(), Names(), {Own, "me"}, random);
        const Board before = board;
        MasterChef::GrowthStep saved = c.saved;
        EXPECT_EQ(MasterChef::GrowBots(board, Bots(), c.nowDay, c.nowHour, saved, Own, random), c.grows);
        EXPECT_EQ(saved.day, c.savedAfter.day);
        EXPECT_EQ(saved.hour, c.savedAfter.hour);
        EXPECT_TRUE(Ordered(board));
        for (const LeaderboardUserRef& r : board)
        {
            // Growth can reorder the board, so the old row is found by Uid and not by position.
            // The result is used without an end check, which relies on growth keeping the same set
            // of ids.
            const auto old = std::find_if(before.begin(), before.end(), [&](const auto& x) { return x.Uid == r.Uid; });
            EXPECT_GE(r.Score, old->Score);
            // On day 0 no bot may grow past the highest peak in the table, 60 + 48 = 108. The
            // player's row is left out because bot growth does not set it.
            if (c.nowDay == 0 && r.Uid != Own && r.Score > old->Score) EXPECT_LE(r.Score, 60 + 48);
        }
        if (!c.grows) EXPECT_EQ(board, before);
    }
}

TEST(MasterChefBotsTest, AWeekOfHoursForAFixedSeedEndsOnTheSameBoardEveryTime)
{
    // Generator, board and saved step are all created inside the lambda, so the two runs share
    // nothing and must agree through the seed alone.
    auto week = []
    {
        MasterChef::BotRandom random(2024);
        Board board = MasterChef::InitBots(Bots(), Names(), {Own, "me"}, random);
        MasterChef::GrowthStep saved;
        // Hours count from the start of the cycle: t = 1 is day 0 hour 1, t = 25 is day 1 hour 1,
        // and t = 168 is day 7 hour 0, the closing step.
        for (int t = 1; t <= 168; ++t)
            MasterChef::GrowBots(board, Bots(), t / 24, t % 24, saved, Own, random);
        return board;
    };
    const Board a = week(), b = week();
    EXPECT_EQ(a, b);
    EXPECT_TRUE(Ordered(a));
    // The leading bot used the last row: after six days it is at least 6 x (peak - 10).
    EXPECT_GE(a.front().Score, 6 * (60 + 48 - 10));
}

TEST(MasterChefBotsTest, TheDaySevenStepOfAPlayerWhoNeverCameKeepsTheScores)
{
    MasterChef::BotRandom random(3);
    Board board = MasterChef::InitBots(Bots(), Names(), {Own, "me"}, random);
    const int before = ScoreSum(board);
    MasterChef::GrowthStep saved; // never grew this cycle
    // The result is true although no score rises: it reports that the closing step was taken, not
    // that the bots gained anything.
    EXPECT_TRUE(MasterChef::GrowBots(board, Bots(), 7, 0, saved, Own, random));
    EXPECT_EQ(ScoreSum(board), before);
}

TEST(MasterChefBotsTest, RandomSequencesAreDistinctAndBadRowsAreRefused)
{
    MasterChef::BotRandom random(11);
    const std::vector<int> seq = MasterChef::GetRandomSequence(random, 60, 49);
    EXPECT_EQ(std::set<int>(seq.begin(), seq.end()).size(), 49u);
    // Asking for more numbers than exist gives what there is, 3 here, and not repeats or an
    // endless search.
    EXPECT_EQ(MasterChef::GetRandomSequence(random, 3, 49).size(), 3u);
    // A range with equal bounds is valid and yields that bound.
    EXPECT_EQ(random.Draw(5, 5), 5);
    std::string why;
    EXPECT_TRUE(MasterChef::ParseBotRow("10-40", "2-8", "80", why).has_value());
    // Each row spoils one column and keeps the others valid: a range without a dash, a range with
    // a letter, a range without its upper bound, and a peak that is not a whole number.
    const char* bad[][3] = {{"10", "2-8", "80"}, {"10-x", "2-8", "80"}, {"10-40", "2-", "80"}, {"10-40", "2-8", "8.5"}};
    for (const auto& row : bad)
    {
        SCOPED_TRACE(row[0]);
        EXPECT_FALSE(MasterChef::ParseBotRow(row[0], row[1], row[2], why).has_value());
    }
}

// Length is counted in characters, not bytes. The eight-character Chinese name takes 24 bytes in
// UTF-8 and still stays whole, and the nine-character one is cut between characters, so no broken
// byte sequence is shown.
TEST(MasterChefScreensTest, NamesOfNineCharactersOrMoreAreShortenedToEight)
{
    struct Case
    {
        const char* name;
        const char* shown;
    };
    const Case cases[] = {{"", ""},
                          {"Abcdefgh", "Abcdefgh"},
                          {"Abcdefghi", "Abcdefgh..."},
                          {"厨师厨师厨师厨师", "厨师厨师厨师厨师"},
                          {"厨师厨师厨师厨师厨", "厨师厨师厨师厨师..."}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetFirstTenCharacters(c.name), c.shown);
    }
}

// Runs a real model whose outside calls are replaced by lambdas that read and write the fixture's
// fields. A test scripts the clock, cycles and server answers by assigning fields, then checks
// what the model stored, sent or granted.
class MasterChefModelTest : public Testing::FrameworkFixture
{
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        PlayerSetting().SetPlayerId(77);
        UserInfoModel::Instance().Uid = Own;
        UserInfoModel::Instance().NickName = "me";
        // Registers the activity without a record, so the client record stays empty until the
        // model first counts a level.
        UserInfoActivity::Instance().updateActivityInfo<LeaderboardActivityDataRef>(OpenId, 1, std::nullopt);
        // The seams are shared by all models, hence the reset to defaults before filling them. The
        // lambdas capture the fixture, so they must not outlive it; TearDown clears them.
        MasterChefModel::Seams& s = MasterChefModel::CurrentSeams();
        s = {};
        s.openId = [this] { return open ? OpenId : 0; };
        s.clientCycle = [this](int) { return clientCycle; };
        s.serverCycle = [this](int) { return serverCycle; };
        s.elapsedHours = [this](int) { return elapsed; };
        s.periodHours = [](int) { return 168; };
        s.nowMs = [this] { return now; };
        s.endTimeMs = [](int) { return int64_t{1000000}; };
        s.serverRecord = [this](int) { return serverRecord; };
        s.setServerRecord = [this](int, const LeaderboardActivityDataRef& r) { serverRecord = r; };
        s.storedBoard = [this] { return stored; };
        s.storeBoard = [this](const Board& b) { stored = b; };
        s.sendUpdate = [this](const auto& request, auto ok, auto)
        {
            ++updates;
            ok(); // the on-device server answers updates at once here
        };
        // The request is recorded before it is answered, so failed and unanswered claims count as
        // sent too. The answer is chosen by rewardAnswer, and an unanswered claim leaves its
        // success callback in pendingOk for the test to call later.
        s.sendReward = [this](const auto& request, auto ok, auto failed)
        {
            rewardRequests.push_back(request);
            if (rewardAnswer == 0)
                ok();
            else if (rewardAnswer > 0)
                failed(rewardAnswer);
            else
                pendingOk = std::move(ok);
        };
        s.grant = [this](const Communication::RewardRef& r) { granted.push_back(r); };
        // Only ranks 1 and 2 have prizes. Rank 1 has two entries, which is why one paid claim adds
        // two items to the granted list.
        s.tables = []
        {
            MasterChefModel::Tables t;
            t.bots = Bots();
            t.names = Names();
            t.rewards = {{1, {{1001, 100, 0}, {2001, 0, 3600}}}, {2, {{1001, 50, 0}}}};
            return t;
        };
        s.nickName = [] { return std::string("me"); };
        s.track = [this](const std::string& e, const std::string&, const std::string& v) { tracked.push_back(e + v); };
        // The action is kept instead of being run, so a test fires it by hand. Handles start at 1,
        // and liveTimers goes up here and down on stop, which exposes a timer started without
        // stopping the previous one.
        s.startTimer = [this](float, std::function<void()> action)
        {
            timers.push_back(std::move(action));
            ++liveTimers;
            return static_cast<uint64_t>(timers.size());
        };
        s.stopTimer = [this](uint64_t) { --liveTimers; };
        s.seed = [] { return uint64_t{99}; };
        // The model comes after the seams because Initial already uses them, for one to start the
        // end-of-cycle timer.
        model = std::make_unique<MasterChefModel>();
        model->Initial(nullptr);
    }
    void TearDown() override
    {
        // The model goes first, while the seams and singletons it may use still exist. The seams
        // are then emptied before the fixture they point to is gone.
        model.reset();
        MasterChefModel::CurrentSeams() = {};
        UserInfoActivity::DestroyInstance();
        UserInfoModel::DestroyInstance();
        FrameworkFixture::TearDown();
    }
    // The client's own copy of the record, kept apart from serverRecord, which stands for the
    // server's.
    std::optional<LeaderboardActivityDataRef> ClientRecord()
    {
        return UserInfoActivity::Instance().GetDataById<LeaderboardActivityDataRef>(OpenId);
    }

    bool open = true;
    int clientCycle = 1;
    int serverCycle = 1;
    float elapsed = 0.5f;
    int64_t now = 0;
    std::optional<LeaderboardActivityDataRef> serverRecord;
    // No value means that no board has been saved yet.
    std::optional<Board> stored;
    int updates = 0;
    int rewardAnswer = 0; // 0 ok, >0 failure code, <0 never answered
    std::function<void()> pendingOk;
    std::vector<Communication::LeaderboardRewardRequestBean> rewardRequests;
    std::vector<Communication::RewardRef> granted;
    std::vector<std::string> tracked;
    std::vector<std::function<void()>> timers;
    int liveTimers = 0;
    std::unique_ptr<MasterChefModel> model;
};

TEST_F(MasterChefModelTest, NothingOpenCountsNothing)
{
    open = false;
    EXPECT_EQ(model->GetCollectTargetType(), -1);
    model->SetCurData(5);
    EXPECT_EQ(model->GetPlayerCollectPlane(), 0);
    EXPECT_FALSE(ClientRecord().has_value());
}

TEST_F(MasterChefModelTest, TheRulesPopUpOnlyForAnOpenLeaderboardNotMetAndWithoutAResult)
{
    struct Case
    {
        const char* name;
        bool open, met, result;
        bool due; // the rules pop up
    };
    const Case cases[] = {
        {.name = "first meeting", .open = true, .met = false, .result = false, .due = true},
        {.name = "already met", .open = true, .met = true, .result = false, .due = false},
        {.name = "result waiting", .open = true, .met = false, .result = true, .due = false},
        {.name = "nothing open", .open = false, .met = false, .result = false, .due = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Settings and the result flag outlive a case, so both are set anew each time round the
        // loop.
        PlayerSetting().RemoveSetting(MasterChefModel::RuleKey(OpenId));
        model->SetMainFlag(OpenId, c.result);
        // The stored value is 0, so it is the presence of the key that marks the rules as met, not
        // its value.
        if (c.met) PlayerSetting().SetInt(MasterChefModel::RuleKey(OpenId), 0);
        open = c.open;
        EXPECT_EQ(model->CheckMasterChefRule(), c.due);
    }
}

// Two things are tracked apart: the stored marker, which MarkRuleMet sets and which drives the red
// point, and the pop-up still owed, which ends only with RuleShown. Marking first must therefore
// not swallow the pop-up, and checking first must not swallow the red point.
TEST_F(MasterChefModelTest, TheRulesPopUpShowsOnceWhicheverComesFirstTheButtonOrTheCheck)
{
    for (const bool buttonFirst : {false, true})
    {
        SCOPED_TRACE(buttonFirst ? "the town screen laid out before the pop-up checks" : "the checks first");
        PlayerSetting().RemoveSetting(MasterChefModel::RuleKey(OpenId));
        // A new model drops what the previous round held in memory, so each order starts as a true
        // first meeting.
        model = std::make_unique<MasterChefModel>();
        model->Initial(nullptr);
        if (buttonFirst) EXPECT_TRUE(model->MarkRuleMet(OpenId)) << "the red point of a first meeting";
        EXPECT_TRUE(model->CheckMasterChefRule());
        if (!buttonFirst) EXPECT_TRUE(model->MarkRuleMet(OpenId));
        EXPECT_TRUE(PlayerSetting().HasSetting(MasterChefModel::RuleKey(OpenId)));
        EXPECT_FALSE(model->MarkRuleMet(OpenId)) << "a later layout shows no red point";
        EXPECT_TRUE(model->CheckMasterChefRule()) << "not shown yet: the next town entry offers it";
        model->RuleShown(OpenId);
        EXPECT_FALSE(model->CheckMasterChefRule());
        // After a restart the stored marker alone decides.
        model = std::make_unique<MasterChefModel>();
        model->Initial(nullptr);
        EXPECT_FALSE(model->CheckMasterChefRule());
    }
}

TEST_F(MasterChefModelTest, WonLevelsAddUpAndTheRankIsPublishedFromTheUpdatedBoard)
{
    Testing::EventRecorder recorder(Framework::Event());
    recorder.Watch<RefreshMasterChefRankEventArgs>();
    model->SetCurData(30);
    // Bots start at 67 at most and peak at 108 on day 0, so a total of 1030 is certain to lead.
    // With 30 alone the player would stand below bots 21 to 48, which start at 31 or more.
    model->SetCurData(1000);
    EXPECT_EQ(ClientRecord()->Score, 1030);
    EXPECT_EQ(model->GetPlayerCollectPlane(), 1030);
    EXPECT_EQ(model->GetPlayerRank(), 1);
    const auto ranks = recorder.All<RefreshMasterChefRankEventArgs>();
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks.back()->Rank, 1);
}

TEST_F(MasterChefModelTest, AClaimedRecordStartsAfreshAndAFinishedCycleCountsNothing)
{
    // The second value, 1, marks the record as claimed. Its 40 points must not carry over: the
    // next levels give 3, then 3 + 4 = 7, with the mark back at 0.
    UserInfoActivity::Instance().SetDataById<LeaderboardActivityDataRef>(OpenId, LeaderboardActivityDataRef{40, 1});
    model->SetCurData(3);
    model->SetCurData(4);
    EXPECT_EQ(ClientRecord(), (LeaderboardActivityDataRef{7, 0}));

    // With the result flag set, the 5 points are not counted and the score stays 7, yet the
    // temporary count of 9 is still cleared, so it cannot leak into a later cycle.
    ActivityHelper::AddTemp(static_cast<Constant::LevelTargetType>(6), 9);
    model->SetMainFlag(OpenId, true);
    model->SetCurData(5);
    EXPECT_EQ(ClientRecord()->Score, 7);
    EXPECT_EQ(ActivityHelper::HaveTempNumByType(static_cast<Constant::LevelTargetType>(6)), 0);
}

TEST_F(MasterChefModelTest, AClaimPaysOnlyAfterSuccessAndOncePerRequest)
{
    const auto rewards = *model->GetLeaderBoardInfoByID(1);
    rewardAnswer = 500;
    // Starts as true so that the false below proves the callback ran with a failure.
    bool result = true;
    model->LeaderboardRewardRequest(OpenId, 1, rewards, 12, [&](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_TRUE(granted.empty());

    rewardAnswer = -1; // on its way
    model->LeaderboardRewardRequest(OpenId, 1, rewards, 12, [&](bool ok) { result = ok; });
    // Repeats the claim while the first is unanswered. It must not be sent: the two recorded
    // requests are the failed one and the pending one.
    model->LeaderboardRewardRequest(OpenId, 1, rewards, 12, [&](bool ok) { result = ok; });
    EXPECT_EQ(rewardRequests.size(), 2u);
    EXPECT_FALSE(result);
    pendingOk();
    EXPECT_TRUE(result);
    // Two items are the rank 1 prize paid once; a second payment would make four.
    EXPECT_EQ(granted.size(), 2u);
    EXPECT_EQ(rewardRequests.back().PegTop, 12);
    EXPECT_EQ(ClientRecord(), (LeaderboardActivityDataRef{0, 0}));

    model->LeaderboardRewardRequest(OpenId, 1, rewards, 12, {});
    // Clearing the model must cut off the outstanding claim, so its late success leaves the
    // granted list at two.
    model->Clear(); // logout before the answer
    pendingOk();
    EXPECT_EQ(granted.size(), 2u);
}

TEST_F(MasterChefModelTest, TheSeasonResetMarksTheServerRecordAndFinishesTheCycle)
{
    model->SetCurData(8);
    model->ResetSeasonData();
    // The reset leaves no points but sets the claimed mark, which is what makes the cycle count as
    // finished.
    EXPECT_EQ(serverRecord, (LeaderboardActivityDataRef{0, 1}));
    EXPECT_TRUE(model->MasterChefHasFinished());
    // The fallback of -1 shows that the 0 was really written and is not just a missing key.
    EXPECT_EQ(PlayerSetting().GetInt("strMasterChefDay", -1), 0);
    clientCycle = 2; // the next cycle opens
    EXPECT_FALSE(model->MasterChefHasFinished());
}

TEST_F(MasterChefModelTest, TheEndOfCycleTimerIsOneHandleAndSetsTheResultFlag)
{
    EXPECT_EQ(liveTimers, 1); // from Initial
    // Each call must stop the running timer before starting its own; otherwise the count would
    // reach 3.
    model->SetMasterChefTimer();
    model->SetMasterChefTimer();
    EXPECT_EQ(liveTimers, 1);
    // The clock is set exactly to the end time, so the end instant itself already counts as over.
    now = 1000000;
    timers.back()();
    EXPECT_TRUE(model->IsMainFlagSet(OpenId));
}

TEST_F(MasterChefModelTest, ADisagreeingStoredRowIsReportedAndTheRecordWins)
{
    model->SetCurData(5);
    // The board exists because counting the level stored it. Only the player's row is changed, so
    // the record says 5 and the board says 2.
    for (LeaderboardUserRef& r : *stored)
        if (r.Uid == Own) r.Score = 2;
    EXPECT_EQ(model->GetPlayerCollectPlane(), 5);
    EXPECT_EQ(tracked, (std::vector<std::string>{"g_leaderboard_catch陀螺数量紊乱s:5/c:2"}));
}

// The server is still on cycle 1 with an unclaimed record while the client is on cycle 2. That
// mismatch alone must bring the closing scores, since the elapsed time is still half an hour.
TEST_F(MasterChefModelTest, AnOpenEarlierCycleTakesTheFinalDayScores)
{
    serverCycle = 1;
    clientCycle = 2;
    serverRecord = LeaderboardActivityDataRef{3, 0};
    stored.reset();
    const int before = ScoreSum(model->InitMasterChefRobots());
    const Board board = model->UpdateMasterChefBoard({});
    // The bound asks for an average gain above 250 for each of the 49 bots. Bot 0 starts at 19 at
    // most and ends at 6 x 60 = 360 or more, a gain of at least 341, and higher rows gain more.
    EXPECT_GT(ScoreSum(board), before + 49 * 5 * 50); // day 7: at least 6 x peak each
    EXPECT_EQ(PlayerSetting().GetInt("strMasterChefDay", -1), 0);
}
} // namespace
} // namespace Orvik
