// The sailing race model: its states from the record and the clocks, streaks over wins and
// losses, the countdown, the line-up snapshot, lanes and leader, and the four requests
// against scripted server answers (failure, no network and a late answer included).

#include "liveops/ranked/sailing/SailingMatchModel.h"

#include "liveops/ranked/sailing/RankedEventRig.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/CommonMainGetAnim.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using namespace Communication;
using Testing::PlayerUid;
using S = SailingMatchState;

// Both clocks in these tests count milliseconds, while the activity row holds its lengths in
// seconds. That is why this constant carries the extra factor of 1000 and RaceRow does not.
constexpr int64_t Hour = 3600 * 1000;
const int64_t T0 = 1704067200000; // 2024-01-01 00:00:00 UTC
// Must stay equal to the Period of RaceRow, 72 * 3600 seconds, or CycleStart and the model would
// disagree on where a cycle begins.
constexpr int64_t Period = 72 * Hour;
// Cycles count from 1, so cycle 1 starts at T0 itself. Cycle 5 starts 4 * 72 = 288 hours later, at
// 1705104000000, which is 2024-01-13 00:00:00 UTC.
int64_t CycleStart(int cycle)
{
    return T0 + Period * (cycle - 1);
}

// The window is open for 60 of the 72 hours in a cycle, so hours 60 to 72 belong to the same cycle
// but are closed. The state cases at hours 61 and 65 depend on that gap. Start_time has to name
// the same moment as T0, and Id 9 is repeated as a literal throughout the tests.
ActivityRow RaceRow()
{
    ActivityRow row;
    row.Id = 9;
    row.Switch = 1;
    row.Type = static_cast<int32_t>(ActivityEnum::SailingMatch);
    row.Start_time = "2024-01-01 00:00:00";
    row.Activity_time = 60 * 3600;
    row.Period = 72 * 3600;
    return row;
}

// One row for each race level. The claim test expects the first reward text to come out as {1001,
// 100, 0} and the second as {2001, 0, 1800}, so a missing third number reads as zero.
std::vector<SailingLevelRow> Levels()
{
    std::vector<SailingLevelRow> rows;
    for (int period = 1; period <= 3; ++period)
    {
        SailingLevelRow r;
        r.Id = period;
        r.Period = period;
        r.People = 5;
        r.Level = 1 + 2 * period; // targets 3, 5, 7
        r.Rewards = {SingleArrayItemInfoRef(std::string_view("1001,100")),
                     SingleArrayItemInfoRef(std::string_view("2001,0,1800"))};
        rows.push_back(r);
    }
    return rows;
}

// The name comes from the last three digits of the id, so PlayerUid gives "racer993". It exists
// only to tell rows apart in comparisons.
RankUserDataRef Racer(int64_t id, int score, int64_t updateTime = 0)
{
    RankUserDataRef r;
    r.Name = "racer" + std::to_string(id % 1000);
    r.PlayerId = id;
    r.Score = score;
    r.UpdateTime = updateTime;
    return r;
}

// Puts the player in the first row, with the same score as the record itself, and the others
// behind with ids from 100 up. The default gives five racers, which matches People in the level
// rows. An over of 0 is a running race and 1 a finished one, and maxScore is the target to reach.
WinStreakDataRef Joined(int over, int score, int maxScore, std::vector<int> others = {0, 0, 0, 0})
{
    WinStreakDataRef r;
    r.Level = 1;
    r.Score = score;
    r.Reward = 0;
    r.Over = over;
    r.MaxScore = maxScore;
    RankDataRef data;
    data.Data.emplace();
    data.Data->push_back(Racer(PlayerUid, score));
    for (size_t i = 0; i < others.size(); ++i)
        data.Data->push_back(Racer(100 + static_cast<int64_t>(i), others[i]));
    r.Data = data;
    return r;
}

// The record of someone with no race: no line-up, with Reward and Over both set so that nothing is
// running and nothing is left to claim. Tests compare whole records with it, both after a first
// login and after Clear.
WinStreakDataRef NeverJoined()
{
    return WinStreakDataRef{.Level = 1, .Score = 0, .Reward = 1, .Over = 1, .Data = std::nullopt, .MaxScore = 0};
}

// Member order matters here: env is declared before model, so the framework components and the
// activity table exist before the model is built and outlive it. The model's seams are shared
// through CurrentSeams, which is why they are set for each test and emptied afterwards.
class SailingMatchModelTest : public ::testing::Test
{
protected:
    SailingMatchModelTest() : env(RowsWithCondition()) {}
    static std::vector<ActivityRow> RowsWithCondition() { return {RaceRow()}; }

    void SetUp() override
    {
        // Starts from the seams that env has just installed and changes only the condition. A
        // fresh ActivitySeams here would lose the test's clock and its network flag.
        ActivitySeams seams = ActivitySeams::Current();
        seams.condition = [](int) { return true; };
        ActivitySeams::Install(std::move(seams));
        SailingMatchModel::Seams& s = SailingMatchModel::CurrentSeams();
        s = {};
        s.serverNowMs = [this] { return serverMs; };
        s.raceSwitch = [this] { return std::optional<bool>(switchOn); };
        s.grant = [this](const RewardRef& r) { grants.push_back(r); };
        // Keeps the callback instead of running it, so a test decides when the panel opens by
        // calling openAnim.
        s.queueCollectAnim = [this](const CommonAnimData& d, std::function<void()> opened)
        {
            anims.push_back(d.TextSingleCount);
            openAnim = std::move(opened);
        };
        s.publish = [this](int id) { published.push_back(id); };
        s.track = [](const std::string&, const std::vector<std::pair<std::string, int>>&) {};
        model.SetLevelRows(Levels());
        At(CycleStart(5) + 10 * Hour);
    }
    // The seams capture this fixture, so they must be dropped before it is destroyed or a later
    // call would reach a dead object.
    void TearDown() override { SailingMatchModel::CurrentSeams() = {}; }

    // Moves the device clock and the server clock together. Tests that need them to differ set
    // env.nowMs or serverMs directly.
    void At(int64_t ms)
    {
        env.nowMs = ms;
        serverMs = ms;
    }
    // A login with this saved record, joined in cycle 5.
    void LoginWith(const std::optional<WinStreakDataRef>& saved, SailingMatchModel& m)
    {
        UserInfoActivity::Instance().SetDataById<WinStreakDataRef>(9, saved);
        // Initial works from what is already stored, so the record, its cycle and the level rows
        // are all put in place before it is called.
        UserInfoActivity::Instance().GetActivityInfoRefById(9)->Cycle = 5;
        m.SetLevelRows(Levels());
        m.Initial(nullptr);
    }
    void LoginWith(const std::optional<WinStreakDataRef>& saved) { LoginWith(saved, model); }
    // Reads the stored copy rather than the model's own, so a check on it shows that a change
    // would survive a restart. It dereferences without a test, so a record must already be stored.
    WinStreakDataRef Saved() { return *UserInfoActivity::Instance().GetDataById<WinStreakDataRef>(9); }

    Testing::RankedEventRig env;
    SailingMatchModel model;
    int64_t serverMs = 0;
    bool switchOn = true;
    std::vector<RewardRef> grants;
    std::vector<int> anims;
    std::function<void()> openAnim;
    std::vector<int> published;
};

// Each case changes one condition against the running race. Hours 61 and 65 are past the 60-hour
// window but still inside cycle 5, which separates Finish from End and Close from NoStart. The
// switch wins over the record: the same running race gives Start with it on and Close with it off.
TEST_F(SailingMatchModelTest, StatesFollowTheRecordTheSwitchAndTheClocks)
{
    WinStreakDataRef none = Joined(2, 0, 3);
    WinStreakDataRef noLineup = Joined(0, 0, 3);
    noLineup.Data.reset();
    struct Case
    {
        const char* name;
        std::optional<WinStreakDataRef> saved;
        int64_t hoursIn; // into cycle 5; its window is open for the first 60 hours
        bool switchOn;
        S expected;
    } cases[] = {
        {.name = "a new player while the window is open",
         .saved = std::nullopt,
         .hoursIn = 10,
         .switchOn = true,
         .expected = S::NoStart},
        {.name = "the switch off", .saved = Joined(0, 1, 3), .hoursIn = 10, .switchOn = false, .expected = S::Close},
        {.name = "no race and the window closed",
         .saved = NeverJoined(),
         .hoursIn = 65,
         .switchOn = true,
         .expected = S::Close},
        {.name = "a running race", .saved = Joined(0, 1, 3), .hoursIn = 10, .switchOn = true, .expected = S::Start},
        {.name = "over while the window runs",
         .saved = Joined(1, 1, 3),
         .hoursIn = 10,
         .switchOn = true,
         .expected = S::End},
        {.name = "over after the window",
         .saved = Joined(1, 1, 3),
         .hoursIn = 61,
         .switchOn = true,
         .expected = S::Finish},
        {.name = "an unknown over flag", .saved = none, .hoursIn = 10, .switchOn = true, .expected = S::None},
        {.name = "joined without a line-up",
         .saved = noLineup,
         .hoursIn = 10,
         .switchOn = true,
         .expected = S::NoStart},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new model for each case, so no state carries over from the one before. The switch and
        // the clocks are set before the login because Initial may already read them.
        SailingMatchModel m;
        switchOn = c.switchOn;
        At(CycleStart(5) + c.hoursIn * Hour);
        LoginWith(c.saved, m);
        EXPECT_EQ(m.GetCureenState(), c.expected);
    }
}

TEST_F(SailingMatchModelTest, ANewPlayerGetsTheNeverJoinedRecordInBothStores)
{
    LoginWith(std::nullopt);
    EXPECT_EQ(Saved(), NeverJoined());
    EXPECT_EQ(model.GetCureenState(), S::NoStart);
    // The countdown runs to the end of the window: 50 hours left.
    EXPECT_EQ(model.GetShowText().first, UIUtils::CountdownRule(50 * 3600));
}

// The steps run in order on one model, so each score builds on the last: 1, 2, 3, then 0, 1, 0.
// Only a gameState of 0 counts as a win. Reaching the target of 3 does not freeze the streak,
// because the next loss still takes it to zero while the record says the race is running.
TEST_F(SailingMatchModelTest, StreaksGrowOnWinsAndFallToZeroOtherwise)
{
    LoginWith(Joined(0, 0, 3));
    struct Step
    {
        int gameState;
        int score;
        int collect;
    } steps[] = {{.gameState = 0, .score = 1, .collect = 1}, {.gameState = 0, .score = 2, .collect = 1},
                 {.gameState = 0, .score = 3, .collect = 1}, {.gameState = 1, .score = 0, .collect = 0},
                 {.gameState = 0, .score = 1, .collect = 1}, {.gameState = 2, .score = 0, .collect = 0}};
    for (const Step& step : steps)
    {
        RecordArray<ActivityDataRef> list;
        // Time moves on a second for each step, so a stale UpdateTime from the step before would
        // fail the check below.
        At(env.nowMs + 1000);
        model.EndLevelAddData(list, step.gameState);
        EXPECT_EQ(model.GetWinStreakData().Score, step.score);
        EXPECT_EQ(model.LastCollect(), step.collect);
        ASSERT_TRUE(list && list->size() == 1);
        // The entry added to the level's report holds the activity id, the cycle and the new
        // streak, not the gain.
        EXPECT_EQ(*list->front(), (ActivityDataRef{9, 5, std::vector<int32_t>{step.score}}));
        const RankUserDataRef mine = *SailingLineup::FindById(model.GetCurData(), PlayerUid);
        EXPECT_EQ(mine.Score, step.score);
        EXPECT_EQ(mine.UpdateTime, env.nowMs);
        EXPECT_EQ(Saved().Score, step.score);
    }
}

// Covers a record with no race and one whose race is over. Even a win must leave the list unset
// rather than empty, so nothing about the race joins the level's report.
TEST_F(SailingMatchModelTest, LevelsOutsideARunningRaceChangeNothing)
{
    for (const WinStreakDataRef& saved : {NeverJoined(), Joined(1, 2, 3)})
    {
        SailingMatchModel m;
        LoginWith(saved, m);
        RecordArray<ActivityDataRef> list;
        m.EndLevelAddData(list, 0);
        EXPECT_FALSE(list.has_value());
        EXPECT_EQ(m.GetWinStreakData(), saved);
        EXPECT_EQ(m.LastCollect(), 0);
    }
}

TEST_F(SailingMatchModelTest, TheGainIsQueuedOnceUntilItsPanelOpens)
{
    LoginWith(Joined(0, 0, 3));
    RecordArray<ActivityDataRef> list;
    model.EndLevelAddData(list, 0);
    model.PlayCollectAnim();
    EXPECT_EQ(anims, std::vector<int>{1});
    // openAnim is filled only by the queueCollectAnim seam, so PlayCollectAnim has to come first;
    // calling an empty std::function throws. Once the panel has opened the gain is used up, and
    // the second call queues nothing.
    openAnim();
    model.PlayCollectAnim();
    EXPECT_EQ(anims.size(), 1u);
}

// Only the device clock moves; the server clock stays at hour 10, where the login happened.
// Exactly at the end the countdown is 0, and one second later it is -1, which stands for no time
// rather than for one second. The state stays Start past the end because the record is still
// running, but a device clock one second behind the login gives Close.
TEST_F(SailingMatchModelTest, CountdownEndsAtZeroAndAClockSetBackCloses)
{
    LoginWith(Joined(0, 1, 3));
    const int64_t end = CycleStart(5) + 60 * Hour;
    struct Case
    {
        int64_t deviceMs;
        int64_t left;
        S state;
    } cases[] = {{.deviceMs = end - 3600 * 1000, .left = 3600, .state = S::Start},
                 {.deviceMs = end, .left = 0, .state = S::Start},
                 {.deviceMs = end + 1000, .left = -1, .state = S::Start},
                 {.deviceMs = CycleStart(5) + 10 * Hour - 1000, .left = -1, .state = S::Close}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.deviceMs);
        env.nowMs = c.deviceMs;
        EXPECT_EQ(model.GetCurrentTime(), c.left);
        EXPECT_EQ(model.GetCureenState(), c.state);
    }
}

TEST_F(SailingMatchModelTest, ACountdownLongerThanTheActiveTimeReportsClose)
{
    // Both clocks are set before the login and lie 20 hours apart. The record alone still gives
    // Start, while GetShowText returns Close, so the two methods can differ and a caller must not
    // swap one for the other.
    serverMs = CycleStart(5) - 10 * Hour; // the server's stamp far behind the device
    env.nowMs = CycleStart(5) + 10 * Hour;
    LoginWith(Joined(0, 1, 3));
    EXPECT_EQ(model.GetCureenState(), S::Start);
    EXPECT_EQ(model.GetShowText().second, S::Close);
}

// PlayerUid is 2^53 + 1, which a double would round to 9007199254740992, so a reader that went
// through a double would fail here. The largest 64-bit id and a negative one cover the other ends.
// The snapshot is compared with itself after a round trip, not with the rows, because it leaves
// out the logo and sets the update time to 0.
TEST(SailingLineupTest, SnapshotRoundTripsSixtyFourBitIdsExactly)
{
    SailingLineup::Rows rows = {Racer(PlayerUid, 3, 17), Racer(INT64_MAX, 0), Racer(-5, 2)};
    rows[0].AvatarFrame = "5001";
    rows[0].AvatarLogo = "not copied";
    const SailingLineup::Rows snapshot = SailingLineup::Snapshot(rows);
    EXPECT_EQ(snapshot[0].UpdateTime, 0);
    EXPECT_FALSE(snapshot[0].AvatarLogo);
    const std::optional<SailingLineup::Rows> back = SailingLineup::Read(SailingLineup::Write(snapshot));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, snapshot);
    EXPECT_EQ((*back)[0].PlayerId, PlayerUid);
}

TEST(SailingLineupTest, TextsThatAreNotALineUpAreRefused)
{
    Testing::LogCapture log;
    // Besides broken JSON and wrong shapes, these check types and ranges: a fractional id, an id
    // given as text, a score above the 32-bit limit of 2147483647, an id of 2^64 - 1 that does not
    // fit a signed 64-bit integer, and a number as a name.
    const char* texts[] = {"",
                           "not json",
                           "{}",
                           "[1]",
                           R"([{"PlayerId":1.5}])",
                           R"([{"PlayerId":"12"}])",
                           R"([{"Score":99999999999}])",
                           R"([{"PlayerId":18446744073709551615}])",
                           R"([{"Name":3}])"};
    for (const char* text : texts)
    {
        SCOPED_TRACE(text);
        EXPECT_FALSE(SailingLineup::Read(text));
    }
    // Exactly one error for each refused text: neither silence nor a second message passes.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), static_cast<int>(std::size(texts)));
    // An empty array is a valid line-up of no racers, so it is read and not refused.
    EXPECT_EQ(SailingLineup::Read("[]")->size(), 0u);
}

TEST(SailingLineupTest, LanesLeaderRankAndBoats)
{
    // Below the target a boat moves in proportion: 2 of 5 on a lane of 100 gives 40. At or past
    // the target it jumps to 300, so 9 of 5 is no further than 5 of 5. A target of 0 must give 0
    // although a score of 3 is above it, which also keeps the division away from zero, and a
    // negative score stays at the start.
    struct BoatCase
    {
        int target;
        int score;
        float x;
    } boats[] = {{.target = 5, .score = 0, .x = 0.0f},   {.target = 5, .score = 2, .x = 40.0f},
                 {.target = 5, .score = 3, .x = 60.0f},  {.target = 5, .score = 5, .x = 300.0f},
                 {.target = 5, .score = 9, .x = 300.0f}, {.target = 0, .score = 3, .x = 0.0f},
                 {.target = 5, .score = -1, .x = 0.0f}};
    for (const BoatCase& b : boats)
        EXPECT_FLOAT_EQ(SailingLineup::BoatX(0.0f, 100.0f, b.target, b.score), b.x) << b.score;

    // LeaderIndex returns a position in the rows, not a player id. The higher score wins whatever
    // the times say, and among equal scores the latest update wins, so times 50, 90 and 70 give
    // index 1. With all scores and times at zero nobody leads and the result is -1, but one update
    // time is enough to pick a leader.
    struct LeaderCase
    {
        SailingLineup::Rows rows;
        int leader;
    } leaders[] = {
        {{Racer(1, 0), Racer(2, 0)}, -1},
        {{Racer(1, 2, 50), Racer(2, 3, 10)}, 1},
        {{Racer(1, 3, 50), Racer(2, 3, 90), Racer(3, 3, 70)}, 1},
        {{Racer(1, 0, 0), Racer(2, 0, 5)}, 1},
    };
    for (const LeaderCase& c : leaders)
        EXPECT_EQ(SailingLineup::LeaderIndex(c.rows), c.leader);

    const SailingLineup::Rows rows = {Racer(1, 1), Racer(PlayerUid, 4), Racer(3, 6)};
    // Rank counts from 1 by score, so one racer ahead with 6 against 4 gives 2. An id that is not
    // in the rows gives 0, which callers must not take for a place.
    EXPECT_EQ(SailingLineup::RankOf(rows, PlayerUid), 2);
    EXPECT_EQ(SailingLineup::RankOf(rows, 42), 0);

    // The pictures come in pairs for each period, the player's own first: period 3 gives 4 for the
    // player and 5 for the others. Periods outside 1 to 3 use the nearest end, so 7 acts as 3 and
    // 0 as 1.
    struct BoatPic
    {
        int period;
        bool mine;
        int index;
    } pictures[] = {{.period = 1, .mine = true, .index = 0},  {.period = 1, .mine = false, .index = 1},
                    {.period = 3, .mine = true, .index = 4},  {.period = 3, .mine = false, .index = 5},
                    {.period = 7, .mine = false, .index = 5}, {.period = 0, .mine = true, .index = 0}};
    for (const BoatPic& p : pictures)
        EXPECT_EQ(SailingLineup::BoatPicture(p.period, p.mine), p.index);
}

TEST_F(SailingMatchModelTest, ASnapshotOfAnotherLengthIsDroppedWithAnError)
{
    // Stored before the login because that is when the model reads it. Two saved racers cannot be
    // matched with the five in the line-up, so the whole snapshot is dropped.
    env.player.SetString(SailingMatchModel::BeforeRankDataKey, SailingLineup::Write({Racer(1, 1), Racer(2, 2)}));
    LoginWith(Joined(0, 1, 3));
    EXPECT_TRUE(model.GetBeforeData().empty());
    EXPECT_TRUE(env.log.Contains(Platform::LogLevel::Error, "SailingMatchBeforeRankData holds 2 racers"));

    model.SetBeforeStreakData();
    // A second model has nothing in memory, so its five racers can only come from the snapshot
    // that SetBeforeStreakData wrote to the player's settings.
    SailingMatchModel again;
    LoginWith(Saved(), again);
    EXPECT_EQ(again.GetBeforeData().size(), 5u);
}

TEST_F(SailingMatchModelTest, JoiningTakesTheServersRecordAndKeepsTheRaceStartAcrossARestart)
{
    LoginWith(std::nullopt);
    bool answered = false, ok = false;
    model.WinStreakBegin([&](bool r) { answered = true, ok = r; });
    ASSERT_EQ(env.Methods(), std::vector<std::string>{"winStreakBegin"});
    EXPECT_EQ(env.Sent<WinStreakBeginRequestBean>("winStreakBegin"), (WinStreakBeginRequestBean{{}, 9, 5, 1}));
    // The callback waits for the server. It runs inside Answer, which replies to the last post and
    // then steps one frame.
    EXPECT_FALSE(answered);
    env.Answer("winStreakBegin", WinStreakBeginResponseBean{{}, Joined(0, 0, 3)});
    EXPECT_TRUE(answered && ok);
    EXPECT_EQ(model.GetCureenState(), S::Start);
    // All five racers have 0 points, and equal scores do not push the player down, so the rank is
    // 1.
    EXPECT_EQ(model.GetRank(), 1);
    EXPECT_EQ(env.player.GetInt(SailingMatchModel::CycleKey), 5);
    // What is saved is the start of the cycle in seconds, 1705104000, not the moment of joining
    // ten hours later. A restart can then work out the same end of the window.
    EXPECT_EQ(env.player.GetString(SailingMatchModel::ServerTimeKey), std::to_string(CycleStart(5) / 1000));
    EXPECT_EQ(UserInfoActivity::Instance().GetActivityInfoRefById(9)->Cycle, 5);
    EXPECT_EQ(Saved(), Joined(0, 0, 3));

    // A later login in the same cycle reads the same start, cycle and countdown.
    At(CycleStart(5) + 20 * Hour);
    SailingMatchModel again;
    LoginWith(Saved(), again);
    EXPECT_EQ(again.GetCycle(), 5);
    EXPECT_EQ(again.SailingMatchServerTime(), CycleStart(5) / 1000);
    // The window ends at hour 60 and the clock is at hour 20, so 40 hours are left.
    EXPECT_EQ(again.GetCurrentTime(), 40 * 3600);
    EXPECT_EQ(again.GetCureenState(), S::Start);
}

TEST_F(SailingMatchModelTest, AFailedOrImpossibleRequestLeavesTheRecord)
{
    LoginWith(std::nullopt);
    std::vector<bool> results;
    // Without a network each of the four requests calls back with false at once and posts nothing.
    env.reachable = false;
    model.WinStreakBegin([&](bool r) { results.push_back(r); });
    model.WinStreakUsersGet([&](bool r) { results.push_back(r); });
    model.WinStreakEnd([&](bool r) { results.push_back(r); });
    model.WinStreakReward([&](bool r) { results.push_back(r); });
    EXPECT_EQ(env.Posts(), 0u);
    env.reachable = true;
    model.WinStreakBegin([&](bool r) { results.push_back(r); });
    // The fifth false comes from the server's refusal. The in-flight flag must be released on this
    // path too, or every later request would be turned away.
    env.Fail("winStreakBegin", 7);
    EXPECT_EQ(results, (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(model.GetWinStreakData(), NeverJoined());
    EXPECT_TRUE(env.log.Contains("WinStreakBegin Failed"));
    EXPECT_FALSE(model.RequestInFlight());
}

TEST_F(SailingMatchModelTest, ALateJoinAnswerIsStillTakenAndReachesTheButton)
{
    LoginWith(std::nullopt);
    bool ok = false;
    model.WinStreakBegin([&](bool r) { ok = r; });
    for (int frame = 0; frame < 600; ++frame) // ten seconds of frames without an answer
        env.rig.Frame();
    // Waiting has no limit in frames: the request stays open and the state does not change until
    // an answer comes.
    EXPECT_TRUE(model.RequestInFlight());
    EXPECT_EQ(model.GetCureenState(), S::NoStart);
    env.Answer("winStreakBegin", WinStreakBeginResponseBean{{}, Joined(0, 0, 3)});
    EXPECT_TRUE(ok);
    EXPECT_EQ(model.GetCureenState(), S::Start);
    EXPECT_EQ(published, std::vector<int>{RefreshSailingRaceBtnStateEventArgs::EventId});
}

TEST_F(SailingMatchModelTest, StandingsReplaceTheRecordAndTheRank)
{
    LoginWith(Joined(0, 2, 3));
    bool ok = false;
    model.WinStreakUsersGet([&](bool r) { ok = r; });
    // The last two values, 3 and 2, match the target and the streak of the record the player
    // logged in with.
    EXPECT_EQ(env.Sent<WinStreakUsersGetRequestBean>("winStreakUsersGet"),
              (WinStreakUsersGetRequestBean{{}, 9, 0, 3, 2}));
    env.Answer("winStreakUsersGet", WinStreakUsersGetResponseBean{{}, Joined(1, 2, 3, {3, 1, 0, 0})});
    EXPECT_TRUE(ok);
    // One racer has 3 against the player's 2, so the rank is 2. The answer also carries an Over of
    // 1, and that alone turns Start into End while the window is still open.
    EXPECT_EQ(model.GetRank(), 2);
    EXPECT_EQ(model.GetCureenState(), S::End);
    EXPECT_EQ(Saved().Over, 1);
}

TEST_F(SailingMatchModelTest, AClaimPaysOnceAcrossFailuresAndRestarts)
{
    LoginWith(Joined(1, 3, 3));
    std::vector<bool> results;
    model.WinStreakReward([&](bool r) { results.push_back(r); });
    const auto request = env.Sent<WinStreakRewardRequestBean>("winStreakReward");
    EXPECT_EQ(request.Cycle, 0);
    ASSERT_TRUE(request.Rewards && request.Rewards->size() == 2);
    EXPECT_EQ(*request.Rewards->at(0), (RewardRef{1001, 100, 0}));
    EXPECT_EQ(*request.Rewards->at(1), (RewardRef{2001, 0, 1800}));
    env.Fail("winStreakReward", 3);
    // Rewards are paid only on a successful answer, and Reward stays 0 after a failure, so the
    // claim can be tried again.
    EXPECT_TRUE(grants.empty());
    EXPECT_EQ(model.GetWinStreakData().Reward, 0);

    model.WinStreakReward([&](bool r) { results.push_back(r); });
    model.WinStreakReward([&](bool r) { results.push_back(r); }); // while the first is out
    // The failed claim and its retry make two posts. The call made while the retry is out is
    // turned down at once, so its false stands before the retry's true in results.
    EXPECT_EQ(env.Posts(), 2u);
    env.Answer("winStreakReward", WinStreakRewardResponseBean{{}, 2});
    EXPECT_EQ(results, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(grants, (std::vector<RewardRef>{{1001, 100, 0}, {2001, 0, 1800}}));
    // The 2 in the answer becomes the new level. The line-up goes, and Reward is set so the claim
    // cannot repeat, while the score of 3 stays.
    EXPECT_EQ(Saved(),
              (WinStreakDataRef{.Level = 2, .Score = 3, .Reward = 1, .Over = 1, .Data = std::nullopt, .MaxScore = 3}));
    EXPECT_EQ(model.GetCureenState(), S::NoStart);

    model.WinStreakReward([&](bool r) { results.push_back(r); });
    // The refusal has to come from the saved record and not from the model's memory, so a new
    // model logged in with that record is tried as well.
    SailingMatchModel again;
    LoginWith(Saved(), again);
    again.WinStreakReward([&](bool r) { results.push_back(r); });
    EXPECT_EQ(env.Posts(), 2u);
    EXPECT_EQ(grants.size(), 2u);
    EXPECT_EQ(results.back(), false);
}

TEST_F(SailingMatchModelTest, ClosingALostRaceKeepsItsLevel)
{
    WinStreakDataRef lost = Joined(1, 1, 5);
    lost.Level = 2;
    LoginWith(lost);
    bool ok = false;
    model.WinStreakEnd([&](bool r) { ok = r; });
    EXPECT_EQ(env.Sent<WinStreakEndRequestBean>("winStreakEnd").Id, 9);
    env.Answer("winStreakEnd", WinStreakEndResponseBean{});
    EXPECT_TRUE(ok);
    // Unlike a claim, closing a lost race sets the score to 0. Level 2 and its target of 5 stay,
    // so the player can try the same level again.
    EXPECT_EQ(Saved(),
              (WinStreakDataRef{.Level = 2, .Score = 0, .Reward = 1, .Over = 1, .Data = std::nullopt, .MaxScore = 5}));
    EXPECT_EQ(model.GetRank(), 1);
    EXPECT_EQ(published, std::vector<int>{RefreshSailingRaceBtnStateEventArgs::EventId});
}

TEST_F(SailingMatchModelTest, ALaterCycleStartsAgainAtLevelOne)
{
    WinStreakDataRef claimed = NeverJoined();
    claimed.Level = 3;
    LoginWith(claimed);
    EXPECT_EQ(model.GetCurLevelData()->Period, 3);
    // The clock stands in cycle 5, so a record from cycle 4 is out of date and its level 3 no
    // longer counts. The cycle is compared on each call, as no new login happens in between.
    UserInfoActivity::Instance().GetActivityInfoRefById(9)->Cycle = 4;
    EXPECT_EQ(model.GetCurLevelData()->Period, 1);
}

// Level 9 has no row among the three, so GetCurLevelData returns null and callers must check for
// it. The state is Close although the record itself says the race is running.
TEST_F(SailingMatchModelTest, ARaceLevelWithoutARowIsClosed)
{
    WinStreakDataRef record = Joined(0, 1, 3);
    record.Level = 9;
    LoginWith(record);
    EXPECT_EQ(model.GetCureenState(), S::Close);
    EXPECT_EQ(model.GetCurLevelData(), nullptr);
}

TEST_F(SailingMatchModelTest, ClientRefreshTakesRankAndOverOnlyOnline)
{
    LoginWith(Joined(0, 1, 3));
    EXPECT_TRUE(model.IsNeedClientRefresh());
    // A rank of -1 means there is no standing to take, so the over flag passed with it is ignored
    // too. With rank 3 both values are taken, and a finished race asks for no more refreshes.
    model.ClientRefresh(-1, 1);
    EXPECT_EQ(model.GetCureenState(), S::Start);
    model.ClientRefresh(3, 1);
    EXPECT_EQ(model.GetRank(), 3);
    EXPECT_EQ(model.GetCureenState(), S::End);
    EXPECT_FALSE(model.IsNeedClientRefresh());
}

// A win comes first so that the streak and the last gain are not zero before Clear. The rank goes
// back to -1, the value for no rank yet, not to 0.
TEST_F(SailingMatchModelTest, LogoutLeavesNothingForTheNextAccount)
{
    LoginWith(Joined(0, 2, 3));
    RecordArray<ActivityDataRef> list;
    model.EndLevelAddData(list, 0);
    model.Clear();
    EXPECT_EQ(model.GetWinStreakData(), NeverJoined());
    EXPECT_EQ(model.LastCollect(), 0);
    EXPECT_EQ(model.GetRank(), -1);
}
} // namespace
} // namespace Orvik
