// The one-hour match model: its two clocks and the countdown across a restart and clock
// changes, states, balls and their factors, the ranking, and the requests against scripted
// server answers; the rank-1 reward follows the server's rank and pays once.

#include "liveops/ranked/onehour/OneHourMatchModel.h"

#include "liveops/ranked/sailing/RankedEventRig.h"
#include "ui/widgets/CommonMainGetAnim.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using namespace Communication;
using Testing::PlayerUid;
using T = OnHourMatchType;

// The same instant as Start_time in MatchRow, in milliseconds. The two have to move together,
// because the cycle numbers the tests expect, such as 5, are counted from this start.
const int64_t T0 = 1704067200000; // 2024-01-01 00:00:00 UTC
constexpr int64_t Day = 86400 * 1000;
// Cycles count from 1, so cycle 1 begins at T0 itself and cycle 5 begins four days later. The step
// of one day equals the row's Period.
int64_t CycleStart(int cycle)
{
    return T0 + Day * (cycle - 1);
}

// The row opens for 20 hours of each 24-hour period. That leaves a gap of four hours, so a time 21
// hours into a cycle lies in the period but outside the window.
ActivityRow MatchRow()
{
    ActivityRow row;
    row.Id = 7;
    row.Switch = 1;
    row.Type = static_cast<int32_t>(ActivityEnum::OneHourMatch);
    row.Start_time = "2024-01-01 00:00:00";
    row.Activity_time = 20 * 3600;
    row.Period = 24 * 3600;
    return row;
}

// updateTime matters where scores are equal, as the ranking then puts the smaller value first. The
// tests that leave it at 0 do not depend on the order of equal scores by time.
OneHourDataRef Member(int64_t uid, int score, int64_t updateTime = 0)
{
    OneHourDataRef r;
    r.Name = "member" + std::to_string(uid % 1000);
    r.Uid = uid;
    r.Score = score;
    r.UpdateTime = updateTime;
    return r;
}

// Data starts out unset and has to be emplaced before rows can be pushed. beginMs becomes the
// match's start, from which the countdown runs.
ActivityOneHourMatchRef Group(int64_t beginMs, std::vector<OneHourDataRef> rows)
{
    ActivityOneHourMatchRef r;
    r.BeginTime = beginMs;
    r.Data.emplace();
    for (OneHourDataRef& row : rows)
        r.Data->push_back(std::move(row));
    return r;
}

// Two clocks drive these tests: env.nowMs is the device's and serverMs the server's. At moves
// both; a test that wants them to disagree sets one of them directly. The model's outward effects
// land in the recording fields below through its seams.
class OneHourMatchModelTest : public ::testing::Test
{
protected:
    OneHourMatchModelTest() : env({MatchRow()}) {}

    void SetUp() override
    {
        // Takes the seams in force and replaces the condition alone, so what the rig's
        // construction put there stays in place.
        ActivitySeams seams = ActivitySeams::Current();
        seams.condition = [](int) { return true; };
        ActivitySeams::Install(std::move(seams));
        OneHourMatchModel::Seams& s = OneHourMatchModel::CurrentSeams();
        // The seams are shared beyond one test, so they are emptied first and then filled with
        // lambdas that read the fixture's fields at call time. A test can therefore change
        // serverMs, switchOn, difficulty or basic after this and the model sees the new value.
        s = {};
        s.serverNowMs = [this] { return serverMs; };
        s.matchSwitch = [this] { return std::optional<bool>(switchOn); };
        s.basicRows = [this] { return basic; };
        s.levelDifficulty = [this] { return std::optional<int>(difficulty); };
        // Records how many cells a grant had, not what they were. The reward text in basic has
        // three cells, so one payment shows as a single 3.
        s.grant = [this](const std::vector<SingleArrayItemInfoRef>& cells) { grants.push_back(cells.size()); };
        // Runs the opened callback at once, as though the queue were empty and the panel had come
        // up straight away.
        s.queuePanel = [this](int ui, std::function<void()> opened)
        {
            queued.push_back(ui);
            if (opened) opened();
        };
        s.queueCollectAnim = [this](const CommonAnimData& d) { anims.push_back({d.TextSingleCount, d.IsDouble}); };
        s.showTip = [this](const std::string& key) { tips.push_back(key); };
        s.closeRankingPanel = [this] { ++closes; };
        s.track = [](const std::string&, const std::vector<std::pair<std::string, int>>&) {};
        env.rig.InstallLocalServer();
        // Two hours into a window of twenty, which leaves room for a full match and for the claim
        // after it within cycle 5.
        At(CycleStart(5) + 2 * 3600 * 1000);
    }
    // The installed lambdas capture this fixture, so they must be gone before it is destroyed.
    void TearDown() override { OneHourMatchModel::CurrentSeams() = {}; }

    void At(int64_t ms)
    {
        env.nowMs = ms;
        serverMs = ms;
    }
    // Starts a match now through the server: the player and two others.
    void Start(OneHourMatchModel& m)
    {
        // The begin answer carries env.nowMs as the start, so the match begins at whatever the
        // device clock shows when Start is called. The callback runs inside env.Answer, which is
        // why ok can be checked on the next line.
        m.Initial(nullptr);
        bool ok = false;
        m.MatchBeginRequest([&](bool r) { ok = r; });
        env.Answer("oneHourMatchBegin", OneHourMatchBeginResponseBean{
                                            {}, Group(env.nowMs, {Member(PlayerUid, 0), Member(2, 0), Member(3, 0)})});
        ASSERT_TRUE(ok);
    }

    Testing::RankedEventRig env;
    OneHourMatchModel model;
    // Zero stands for a server time that is not known yet, which sends the model to the device
    // clock.
    int64_t serverMs = 0;
    bool switchOn = true;
    int difficulty = 0;
    // Texts as the table delivers them. The first entry is the length of a match in seconds, and
    // the easy, normal and hard factors belong to difficulties 0, 1 and 2. One test changes the
    // length through basic[0], so that entry has to stay first.
    std::vector<std::pair<std::string, std::string>> basic = {
        {"onehourmatch_active", "3600"},
        {"onehourmatch_easy", "1"},
        {"onehourmatch_normal", "3"},
        {"onehourmatch_hard", "5"},
        {"onehourmatch_reward_one", "1001,500|2001,0,3600|3004,2"}};
    std::vector<size_t> grants;
    std::vector<int> queued;
    std::vector<std::pair<int, bool>> anims;
    std::vector<std::string> tips;
    int closes = 0;
};

TEST_F(OneHourMatchModelTest, ACycleOpensAndAStartRunsTheMatchClock)
{
    model.Initial(nullptr);
    EXPECT_EQ(model.GetCurrentState(), T::Open);
    EXPECT_EQ(model.GetCurrentRank(), -1);
    const size_t before = env.Posts();
    int rank = 0;
    // With no match begun the answer is -1 on the spot. The unchanged post count shows that
    // nothing was sent to get it.
    model.MatchRankRequest([&](int r) { rank = r; });
    EXPECT_EQ(rank, -1);
    EXPECT_EQ(env.Posts(), before);

    Start(model);
    EXPECT_EQ(env.Sent<OneHourMatchBeginRequestBean>("oneHourMatchBegin"), (OneHourMatchBeginRequestBean{{}, 7, 5}));
    EXPECT_EQ(env.player.GetInt(OneHourMatchModel::CycleKey), 5);
    EXPECT_EQ(model.GetCurrentState(), T::Gaming);
    const int64_t begin = env.nowMs;
    // The offsets move the device clock while serverMs stays put. At 600 s, 3600 - 600 leaves
    // 3000. At exactly 3600 s the time left is 0 and the state is already Reward; one second later
    // it is -1. A clock set back before the start gives -1 with Close, and the last case shows
    // that the model recovers once the clock is right again.
    struct Case
    {
        int64_t localOffsetSeconds;
        int64_t secondsLeft;
        T state;
    } cases[] = {{.localOffsetSeconds = 0, .secondsLeft = 3600, .state = T::Gaming},
                 {.localOffsetSeconds = 600, .secondsLeft = 3000, .state = T::Gaming},
                 {.localOffsetSeconds = 3600, .secondsLeft = 0, .state = T::Reward},
                 {.localOffsetSeconds = 3601, .secondsLeft = -1, .state = T::Reward},
                 {.localOffsetSeconds = -60, .secondsLeft = -1, .state = T::Close},
                 {.localOffsetSeconds = 700, .secondsLeft = 2900, .state = T::Gaming}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.localOffsetSeconds);
        env.nowMs = begin + c.localOffsetSeconds * 1000;
        EXPECT_EQ(model.GetCurrentTime(), c.secondsLeft);
        EXPECT_EQ(model.GetCurrentState(), c.state);
        // Finished means -1, not 0: at exactly 3600 s the state is Reward while IsFinish still
        // says false.
        EXPECT_EQ(model.IsFinish(), c.secondsLeft == -1);
    }
    env.player.SetInt(OneHourMatchModel::CycleKey, 6); // a stored cycle ahead of the match's
    EXPECT_EQ(model.GetCurrentState(), T::None);
}

// Start leaves its record in the player's settings, and a new model per case has to rebuild the
// countdown from there. Both routes must agree: 1200 s into the match leaves 2400 whether the
// server's time or the device's is used. After 4000 s the result is -1 and not -400.
TEST_F(OneHourMatchModelTest, TheCountdownCarriesAcrossARestartOnEitherClock)
{
    Start(model);
    const int64_t begin = env.nowMs;
    struct Case
    {
        const char* name;
        int64_t serverMs; // 0: no online answer yet in the new process
        int64_t deviceOffsetSeconds;
        int64_t secondsLeft;
        T state;
    } cases[] = {
        {.name = "online, 20 minutes in",
         .serverMs = begin + 1200 * 1000,
         .deviceOffsetSeconds = 1200,
         .secondsLeft = 2400,
         .state = T::Gaming},
        {.name = "offline, 20 minutes in",
         .serverMs = 0,
         .deviceOffsetSeconds = 1200,
         .secondsLeft = 2400,
         .state = T::Gaming},
        {.name = "offline, after the hour",
         .serverMs = 0,
         .deviceOffsetSeconds = 4000,
         .secondsLeft = -1,
         .state = T::Reward},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set from begin in each case, so the step back of 30 s at the end of one case does not
        // carry into the next.
        env.nowMs = begin + c.deviceOffsetSeconds * 1000;
        serverMs = c.serverMs;
        OneHourMatchModel restarted;
        restarted.Initial(nullptr);
        EXPECT_EQ(restarted.GetCurrentTime(), c.secondsLeft);
        EXPECT_EQ(restarted.GetCurrentState(), c.state);
        env.nowMs -= 30 * 1000; // set back behind the synchronisation
        EXPECT_EQ(restarted.GetCurrentState(), T::Close);
    }
}

// Guards against counting time twice or starting afresh at a level end. With the server's stamp
// unchanged, ends at 600, 1200 and 1800 s must leave 3000, 2400 and 1800.
TEST_F(OneHourMatchModelTest, LevelEndsWithoutAnOnlineAnswerOnlyRunTheCountdownDown)
{
    Start(model);
    const int64_t begin = env.nowMs;
    // The server's stamp stays that of the begin answer; levels end every ten minutes.
    for (int level = 1; level <= 3; ++level)
    {
        SCOPED_TRACE(level);
        env.nowMs = begin + level * 600 * 1000;
        model.AfterLevelEnd();
        EXPECT_EQ(model.GetCurrentTime(), 3600 - level * 600);
    }
    // The server is now 1860 s past the start while the device says 1800. The server's figure
    // wins, so 3600 - 1860 leaves 1740.
    serverMs = env.nowMs + 60 * 1000; // a fresh answer a minute ahead of the device
    model.AfterLevelEnd();
    EXPECT_EQ(model.GetCurrentTime(), 3600 - 1800 - 60);
}

TEST_F(OneHourMatchModelTest, AClockBeforeTheRowsStartOpensNothingAndOffersNoClaim)
{
    // Times less than a period early are tried beside whole days, because integer division rounds
    // towards zero: one hour before the start, -3600 / 86400 gives 0, the same quotient as just
    // after it.
    for (const int64_t before : {int64_t{3600} * 1000, Day / 2, 3 * Day, 40 * Day})
    {
        SCOPED_TRACE(before);
        At(T0 - before);
        OneHourMatchModel early;
        early.Initial(nullptr);
        EXPECT_EQ(early.GetCurrentState(), T::Close);
        EXPECT_FALSE(early.IsCanOpenStart());
        EXPECT_FALSE(early.IsShowIconRed());
        early.Clear();
    }
    // Looked at after the loop, so one panel or grant from any of the four early clocks would
    // show.
    EXPECT_TRUE(queued.empty());
    EXPECT_TRUE(grants.empty());
}

// A stored cycle of 0 stands for no match yet. The second case is 21 hours into a window of 20,
// and the third has cycle 4 stored while the clock is in cycle 5, so the old match must not block
// a new one.
TEST_F(OneHourMatchModelTest, StatesFromSwitchRowAndStoredCycle)
{
    struct Case
    {
        const char* name;
        bool switchOn;
        int64_t atMs;
        int storedCycle;
        T state;
    } cases[] = {
        {.name = "switch off",
         .switchOn = false,
         .atMs = CycleStart(5) + 3600 * 1000,
         .storedCycle = 0,
         .state = T::Close},
        {.name = "window closed, no row open",
         .switchOn = true,
         .atMs = CycleStart(5) + 21 * 3600 * 1000,
         .storedCycle = 0,
         .state = T::Close},
        {.name = "a new cycle",
         .switchOn = true,
         .atMs = CycleStart(5) + 3600 * 1000,
         .storedCycle = 4,
         .state = T::Open},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        switchOn = c.switchOn;
        At(c.atMs);
        // Clock, switch and stored cycle are all in place before the model is made, since the
        // state is checked straight after Initial.
        env.player.SetInt(OneHourMatchModel::CycleKey, c.storedCycle);
        OneHourMatchModel m;
        m.Initial(nullptr);
        EXPECT_EQ(m.GetCurrentState(), c.state);
    }
}

// LastCollect is balls times the factor of the difficulty, before doubling: 4 balls at difficulty
// 1 with factor 3 give 12, and 2 balls at difficulty 2 with factor 5 give 10. The doubling travels
// beside it as a flag. With the factor's row gone the factor counts as 1, so 4 balls stay 4.
TEST_F(OneHourMatchModelTest, BallsFollowDifficultyFactorAndDouble)
{
    struct Case
    {
        int difficulty;
        int balls;
        bool isDouble;
        bool withFactors;
        int collect;
        int sent;
    } cases[] = {{.difficulty = 1, .balls = 4, .isDouble = true, .withFactors = true, .collect = 12, .sent = 24},
                 {.difficulty = 0, .balls = 4, .isDouble = false, .withFactors = true, .collect = 4, .sent = 4},
                 {.difficulty = 2, .balls = 2, .isDouble = false, .withFactors = true, .collect = 10, .sent = 10},
                 {.difficulty = 1, .balls = 4, .isDouble = false, .withFactors = false, .collect = 4, .sent = 4}};
    // Keeps the full table so that each case can start from it; rows erased for one case would
    // otherwise be missing in the next.
    const auto all = basic;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.collect);
        basic = all;
        if (!c.withFactors)
            std::erase_if(basic, [](const auto& kv) { return kv.first.find("onehourmatch_normal") == 0; });
        OneHourMatchModel m;
        Start(m);
        difficulty = c.difficulty;
        m.SetTargetCount(c.balls, c.isDouble);
        EXPECT_EQ(m.LastCollect(), c.collect);
        // The cases share one rig and its list of offline calls grows, so the check is for exactly
        // one more entry than before this level end.
        const size_t before = env.rig.offlineMethods.size();
        m.AfterLevelEnd();
        env.rig.Frame();
        ASSERT_EQ(env.rig.offlineMethods.size(), before + 1);
        EXPECT_EQ(env.rig.offlineMethods.back(), "syncActivityData");
        m.PlayCollectAnim();
        ASSERT_FALSE(anims.empty());
        EXPECT_EQ(anims.back(), std::make_pair(c.collect, c.isDouble));
        // Playing the animation uses the balls up, so a second call has nothing left from the same
        // level.
        EXPECT_EQ(m.LastCollect(), 0);
        m.Clear();
    }
}

// The cycle is open but no match was begun. The balls and the double flag are dropped rather than
// kept for a later match, and no sync goes out.
TEST_F(OneHourMatchModelTest, ALevelEndOutsideTheMatchClearsTheBalls)
{
    model.Initial(nullptr);
    model.SetTargetCount(4, true);
    model.AfterLevelEnd();
    EXPECT_EQ(model.LastCollect(), 0);
    EXPECT_FALSE(model.LastIsDouble());
    EXPECT_TRUE(env.rig.offlineMethods.empty());
}

// Members 2 and PlayerUid both have 5 points; the player reached them at 200, before 300, and so
// stands second behind the 7 points of member 3. Ranks count from 1 while the list's indexes count
// from 0.
TEST_F(OneHourMatchModelTest, TheRankingBreaksTiesByTheEarlierScorer)
{
    Start(model);
    model.SetOneHourMatchData(
        Group(env.nowMs, {Member(2, 5, 300), Member(PlayerUid, 5, 200), Member(3, 7, 900), Member(4, 1, 100)}));
    const std::vector<OneHourDataRef> list = model.GetDataList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].Uid, 3);
    EXPECT_EQ(list[1].Uid, PlayerUid);
    EXPECT_EQ(list[2].Uid, 2);
    EXPECT_EQ(model.GetCurrentRank(), 2);
    EXPECT_EQ(model.GetCurrentCollect(), 5);
    // The argument is added to the score and does not replace it: 5 + 3 makes 8, which passes the
    // 7 of member 3.
    model.UpdateSelfCount(3);
    EXPECT_EQ(model.GetCurrentRank(), 1);
}

// Begins where a match has run out: 3700 s after the start of a 3600 s match, with both clocks
// moved alike, so that a claim is due.
class OneHourClaimTest : public OneHourMatchModelTest
{
protected:
    void SetUp() override
    {
        OneHourMatchModelTest::SetUp();
        Start(model);
        env.nowMs += 3700 * 1000; // the hour is over
        serverMs = env.nowMs;
        ASSERT_EQ(model.GetCurrentState(), T::Reward);
    }
    // Sends the claim and answers it; then answers the rank question with rank (0: not).
    void Claim(std::function<void(bool)> action, int rank)
    {
        model.OneHourMatchEndRequest(std::move(action));
        EXPECT_EQ(env.Sent<OneHourMatchEndRequestBean>("oneHourMatchEnd"), (OneHourMatchEndRequestBean{{}, 7, 5, 0}));
        // A claim takes two requests. The model posts the rank question by itself once the end
        // request is answered, so the answers have to be given in this order.
        env.Answer("oneHourMatchEnd", OneHourMatchEndResponseBean{});
        ASSERT_EQ(env.Methods().back(), "oneHourMatchRank");
        EXPECT_EQ(env.Sent<OneHourMatchRankRequestBean>("oneHourMatchRank").Cycle, 5);
        if (rank > 0)
            env.Answer("oneHourMatchRank", OneHourMatchRankResponseBean{{}, rank});
        else
            env.Fail("oneHourMatchRank", 9);
    }
};

TEST_F(OneHourClaimTest, TheServersRankDecidesThePayment)
{
    struct Case
    {
        int localRank; // what the device's stored list says
        int serverRank;
        bool paid;
    } cases[] = {{.localRank = 1, .serverRank = 1, .paid = true},
                 {.localRank = 1, .serverRank = 3, .paid = false},
                 {.localRank = 3, .serverRank = 1, .paid = true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.serverRank);
        grants.clear();
        // The cases share one player, so the paid mark and the reward state left by the case
        // before are put back. Otherwise the outcome would not depend on the two ranks alone.
        env.player.RemoveSetting(OneHourMatchModel::PaidKey);
        ActivityOneHourMatchRef record = model.OneHourMatchData();
        record.RewardState = 0;
        (*record.Data)[0]->Score = c.localRank == 1 ? 50 : 0;
        model.SetOneHourMatchData(record);
        // An optional, so that a callback that never ran can be told from one that reported false.
        std::optional<bool> paid;
        Claim([&](bool p) { paid = p; }, c.serverRank);
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(grants, c.paid ? std::vector<size_t>{3} : std::vector<size_t>{});
        // The claim is closed whether or not it paid: a player the server puts third gets nothing
        // and still ends in Finish.
        EXPECT_EQ(model.OneHourMatchData().RewardState, 1);
        EXPECT_EQ(model.GetCurrentState(), T::Finish);
    }
}

// On failure the action is not called. The player gets a tip, the ranking panel closes and the
// state stays Reward, which is what lets the claim be made again. An unreachable server closes the
// panel the same way.
TEST_F(OneHourClaimTest, AFailedClaimKeepsTheMatchToClaimAgain)
{
    bool called = false;
    model.OneHourMatchEndRequest([&](bool) { called = true; });
    env.Fail("oneHourMatchEnd", 4);
    EXPECT_FALSE(called);
    EXPECT_EQ(tips, std::vector<std::string>{"Beach.Volly.Title_2"});
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(model.GetCurrentState(), T::Reward);
    env.reachable = false;
    model.OneHourMatchEndRequest([&](bool) { called = true; });
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(called);
}

// The claim itself succeeded, so the action hears false for now and nothing is granted. The open
// question is kept in the settings: the next model's Initial asks for the rank again and pays on
// the answer 1.
TEST_F(OneHourClaimTest, AnUnconfirmedRankIsAskedAgainAtTheNextLoginAndPaysOnce)
{
    std::optional<bool> paid;
    Claim([&](bool p) { paid = p; }, 0);
    EXPECT_EQ(paid, false);
    EXPECT_TRUE(grants.empty());

    OneHourMatchModel next;
    next.Initial(nullptr);
    ASSERT_EQ(env.Methods().back(), "oneHourMatchRank");
    env.Answer("oneHourMatchRank", OneHourMatchRankResponseBean{{}, 1});
    EXPECT_EQ(grants, std::vector<size_t>{3});

    const size_t posts = env.Posts();
    // A third login sends nothing and grants nothing, which shows that the payment is remembered
    // outside the model that made it.
    OneHourMatchModel third;
    third.Initial(nullptr);
    EXPECT_EQ(env.Posts(), posts);
    EXPECT_EQ(grants.size(), 1u);
}

// Paying is the model's work and does not hang on the panel, so answers that come after the panel
// has gone still lead to one grant of three cells.
TEST_F(OneHourClaimTest, ALateClaimAnswerStillPays)
{
    bool panelOpen = true;
    model.OneHourMatchEndRequest([&](bool) { EXPECT_FALSE(panelOpen); });
    for (int frame = 0; frame < 400; ++frame) // the panel's 5.5 seconds run out
        env.rig.Frame();
    panelOpen = false;
    env.Answer("oneHourMatchEnd", OneHourMatchEndResponseBean{});
    env.Answer("oneHourMatchRank", OneHourMatchRankResponseBean{{}, 1});
    EXPECT_EQ(grants, std::vector<size_t>{3});
}

TEST_F(OneHourMatchModelTest, EveryPlayerKeepsTheirOwnMatch)
{
    Start(model);
    model.Clear();
    // Both identities change: the setting id selects whose stored match is read, and Uid decides
    // which member counts as the player. They are set before the new model's Initial reads them.
    env.player.SetPlayerId(502);
    UserInfoModel::Instance().Uid = 12;
    OneHourMatchModel other;
    other.Initial(nullptr);
    EXPECT_EQ(other.GetCurrentState(), T::Open);
    EXPECT_EQ(other.OneHourMatchData().BeginTime, 0);
    EXPECT_EQ(other.GetSelfData()->Uid, 12);

    env.player.SetPlayerId(Testing::PlayerSettingId);
    UserInfoModel::Instance().Uid = PlayerUid;
    OneHourMatchModel back;
    back.Initial(nullptr);
    EXPECT_EQ(back.GetCurrentState(), T::Gaming);
}

TEST_F(OneHourMatchModelTest, TheShowTextDropsDaysAndClosesPastAnHour)
{
    Start(model);
    EXPECT_EQ(model.GetShowText(), std::make_pair(std::string("01:00:00"), T::Gaming));
    env.nowMs += 3599 * 1000;
    EXPECT_EQ(model.GetShowText(), std::make_pair(std::string("00:00:01"), T::Gaming));
    // 90000 s are 25 hours. Without its day part that reads 01:00:00, the same text as a full
    // hour, so the state Close is what tells the two apart.
    basic[0].second = "90000";
    OneHourMatchModel longer;
    longer.Initial(nullptr);
    // The stored stamp is text in seconds, hence the division. Set to the present moment and with
    // no server time, it makes the elapsed time 0, so the whole 25 hours remain.
    env.player.SetString(OneHourMatchModel::LocalTimeKey, std::to_string(env.nowMs / 1000));
    serverMs = 0;
    longer.SynchronizeTimeFail();
    EXPECT_EQ(longer.GetShowText(), std::make_pair(std::string("01:00:00"), T::Close));
}

// Three of the seven pieces read. Skipped are the one with a letter, the empty one between two
// bars, the one with a single number and the one with four. The rest keep their order, and one bad
// piece does not spoil those after it.
TEST_F(OneHourMatchModelTest, RewardTextsThatDoNotReadAreSkipped)
{
    const auto cells = OneHourMatchModel::ParseRewards("1001,500|x,1|2001,0,3600||3004|5,1,2,3|3004,2");
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[1], (SingleArrayItemInfoRef(std::string_view("2001,0,3600"))));
    EXPECT_EQ(cells[2].itemId, 3004);
    EXPECT_TRUE(env.log.Contains(Platform::LogLevel::Error, "\"x,1\""));
}
} // namespace
} // namespace Orvik
