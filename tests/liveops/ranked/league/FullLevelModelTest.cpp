// The island league model: states from the round table, the clocks and the record; league
// level ids; cups; joining, refreshing and claiming against scripted answers (failure,
// time-out, logout and restart included); the stored record's JSON form.

#include "liveops/ranked/league/FullLevelModel.h"

#include "liveops/ranked/league/LeagueRecordJson.h"
#include "player/UserInfoModel.h"
#include "support/frame/FrameworkFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace Orvik::FullLevel
{
namespace
{
using Communication::IslandLeagueDataRef;
using Communication::RankUserDataRef;
using LevelType = FullLevelModel::LevelType;

// Both UserInfoModel's Uid and the row named "me" carry this id, which ties that row to the
// player.
constexpr int64_t Own = 7000000000123;     // past 32 bits on purpose
constexpr int64_t RoundStart = 1704067200; // 2024-01-01 00:00:00 UTC
// Round 2 starts in the very second round 1 ends, so there is no gap between them.
constexpr int64_t RoundEnd = RoundStart + 28 * 86400;
constexpr int64_t Day = 86400;

// Builds one ranking row; the name matters little to the tests, while id and score decide the
// order.
RankUserDataRef Row(int64_t id, int score, const char* name = "x")
{
    RankUserDataRef r;
    r.PlayerId = id;
    r.Score = score;
    r.Name = std::string(name);
    return r;
}

// Takes the end in seconds and stores milliseconds. The player's row has 20 cups between 30 and
// 10, so sorting on the device gives rank 2. A state of 1 marks the reward as claimed, and an id
// of -1 a league not joined.
IslandLeagueDataRef Record(int id, int64_t endSeconds, int state, int level = 0)
{
    IslandLeagueDataRef d;
    d.Id = id;
    d.EndTime = endSeconds * 1000;
    d.State = state;
    d.Level = level;
    d.Ranks = std::vector<std::optional<RankUserDataRef>>{Row(11, 30), Row(Own, 20, "me"), Row(12, 10)};
    return d;
}

// What the seams read and write during a test. They look at it when called, so a test can move a
// clock, cut the network or swap the answer halfway through.
struct Script
{
    int64_t device = RoundStart + Day;
    int64_t server = RoundStart + Day;
    bool network = true;
    int playerTop = 101;
    std::function<void(std::function<void(const Communication::IslandLeagueEndResponseBean&)>,
                       std::function<void(int)>)>
        end; // none: never answered (a time-out)
    std::vector<std::pair<int, int>> granted;
    std::vector<std::string> tips;
    int queued = 0;
};

// Runs the model without a server or a user interface: the seams answer from script, and sent
// claims, granted items, tips and queued panels are recorded for the checks. The settings store is
// kept when the model is rebuilt, which is what makes Restart meaningful.
class FullLevelModelTest : public Testing::FrameworkFixture
{
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        // The stored league record belongs to this player id; a later test switches to 56 to show
        // the separation.
        PlayerSetting().SetPlayerId(55);
        UserInfoModel::Instance().Uid = Own;
        UserInfoModel::Instance().NickName = "me";
        FullLevelModel::Seams& s = FullLevelModel::CurrentSeams();
        s = {};
        s.deviceUtcSeconds = [this] { return script.device; };
        s.serverSeconds = [this] { return script.server; };
        s.networkReachable = [this] { return script.network; };
        s.playerTopLevel = [this] { return script.playerTop; };
        s.configsCount = [] { return 100; };
        s.nickName = [] { return std::string("me"); };
        s.tables = []
        {
            LeagueTables t;
            // A day after RoundEnd round 2 is open; 60 days after it both rounds are over. The
            // state cases use both moments.
            t.rounds = {{1, RoundStart, RoundEnd}, {2, RoundEnd, RoundEnd + 28 * Day}};
            // The ranks pay differently on purpose: rank 1 gives two items, rank 2 one, and other
            // ranks such as 9 have no row and pay nothing.
            t.rankRewards = {{1, {{1001, 500}, {3004, 1}}}, {2, {{1001, 300}}}};
            // The best level pays 3 cups, which sets the limit for one win at 2 x 3 = 6.
            t.cupsByDifficulty = {{0, 1}, {1, 2}, {2, 3}};
            return t;
        };
        s.sendEnd = [this](const Communication::IslandLeagueEndRequestBean& request, auto ok, auto failed)
        {
            // Recorded before it is answered, so sentEnd also counts the claims that stay
            // unanswered or fail.
            sentEnd.push_back(request);
            // The check matters because calling an empty std::function throws. Without a script
            // the callbacks are dropped and the claim stays pending.
            if (script.end) script.end(std::move(ok), std::move(failed));
        };
        s.grant = [this](int id, int n) { script.granted.push_back({id, n}); };
        s.showTip = [this](const std::string& key) { script.tips.push_back(key); };
        s.queueRankingPanel = [this] { ++script.queued; };
        // The model is rebuilt after the seams and the Uid are set, then Initial reads the store.
        FullLevelModel::DestroyInstance();
        Model().Initial();
    }
    void TearDown() override
    {
        // Destroyed while the seams still point into this fixture; they are emptied right after,
        // before script goes away.
        FullLevelModel::DestroyInstance();
        FullLevelModel::CurrentSeams() = {};
        UserInfoModel::DestroyInstance();
        FrameworkFixture::TearDown();
    }
    static FullLevelModel& Model() { return FullLevelModel::Instance(); }
    // Passing nullopt stands for a login in which the server sent no league record, so the model
    // has to rely on what it stored.
    void Login(std::optional<IslandLeagueDataRef> record) { Model().OnLoginGetRankInfo(record); }
    // A process restart: the model is built again and reads the store.
    void Restart()
    {
        FullLevelModel::DestroyInstance();
        Model().Initial();
    }

    Script script;
    std::vector<Communication::IslandLeagueEndRequestBean> sentEnd;
};

// Each row starts from an emptied store, sets the clocks, the top level and the intro flag, then
// runs Initial and Login in that order, as a real start would.
TEST_F(FullLevelModelTest, StateFollowsTheRoundsTheClocksAndTheRecord)
{
    struct Case
    {
        const char* name;
        std::optional<IslandLeagueDataRef> record; // none: nothing from the server
        int64_t now;
        int playerTop;
        bool introSeen;
        LevelType state;
    };
    // The claimed rows show what keeps Finish alive: at RoundEnd + Day round 2 is open and the
    // state is still Finish, while at RoundEnd + 60 days no round is open and it falls back to
    // None. An unclaimed record stays at Reward even then, so a late player can still claim.
    const Case cases[] = {
        {.name = "authored levels not done, never joined",
         .record = std::nullopt,
         .now = RoundStart + Day,
         .playerTop = 50,
         .introSeen = false,
         .state = LevelType::None},
        {.name = "round open, not joined",
         .record = Record(-1, 0, 0),
         .now = RoundStart + Day,
         .playerTop = 101,
         .introSeen = false,
         .state = LevelType::Open},
        {.name = "round open, not joined, intro seen",
         .record = Record(-1, 0, 0),
         .now = RoundStart + Day,
         .playerTop = 101,
         .introSeen = true,
         .state = LevelType::Open},
        {.name = "no round open, not joined",
         .record = Record(-1, 0, 0),
         .now = RoundStart - Day,
         .playerTop = 101,
         .introSeen = false,
         .state = LevelType::None},
        {.name = "joined, time left",
         .record = Record(1, RoundEnd, 0),
         .now = RoundStart + Day,
         .playerTop = 101,
         .introSeen = true,
         .state = LevelType::Gaming},
        {.name = "joined, time up",
         .record = Record(1, RoundEnd, 0),
         .now = RoundEnd + 5,
         .playerTop = 101,
         .introSeen = true,
         .state = LevelType::Reward},
        {.name = "joined, no round open any more, time up",
         .record = Record(1, RoundEnd, 0),
         .now = RoundEnd + 60 * Day,
         .playerTop = 101,
         .introSeen = true,
         .state = LevelType::Reward},
        {.name = "claimed, its round still open",
         .record = Record(1, RoundEnd, 1),
         .now = RoundStart + Day,
         .playerTop = 101,
         .introSeen = true,
         .state = LevelType::Finish},
        {.name = "claimed an older round, a new one open",
         .record = Record(1, RoundEnd, 1),
         .now = RoundEnd + Day,
         .playerTop = 101,
         .introSeen = true,
         .state = LevelType::Finish},
        {.name = "claimed, no round open",
         .record = Record(1, RoundEnd, 1),
         .now = RoundEnd + 60 * Day,
         .playerTop = 101,
         .introSeen = true,
         .state = LevelType::None},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FullLevelModel::DestroyInstance();
        // Removed while no model exists and before Initial reads the store; otherwise a row would
        // start from the record left by the row before.
        PlayerSetting().RemoveSetting(FullLevelModel::_IslandLeagueDataKey);
        PlayerSetting().RemoveSetting(FullLevelModel::_IslandLeagueServerTime);
        Framework::Setting().RemoveSetting(FullLevelModel::_IslandLeagueStart);
        if (c.introSeen) Framework::Setting().SetBool(FullLevelModel::_IslandLeagueStart, true);
        // Both clocks get the same value, so the state does not depend on which of them the model
        // uses.
        script.device = script.server = c.now;
        script.playerTop = c.playerTop;
        Model().Initial();
        Login(c.record);
        EXPECT_EQ(Model().CurrentState(), c.state);
    }
}

// The model learns the server time at login, one day into the round. The rows then move just the
// device clock and share one model, so they run in sequence.
TEST_F(FullLevelModelTest, CountdownReachesZeroAtTheEndThenFinishesAndHoldsWhenTheClockGoesBack)
{
    Login(Record(1, RoundEnd, 0));
    script.server = 0; // no newer server time: the device clock runs the countdown
    struct Case
    {
        const char* name;
        int64_t device;
        int64_t left;
    };
    // The result is not cut at zero: one second past the end gives -1. Setting the device back to
    // RoundStart does not give 28 days again; it holds at the time left at login, 27 days or
    // 2332800 s, although an earlier row had already passed the end.
    const Case cases[] = {
        {.name = "a day in", .device = RoundStart + Day, .left = RoundEnd - RoundStart - Day},
        {.name = "exact end", .device = RoundEnd, .left = 0},
        {.name = "a second later", .device = RoundEnd + 1, .left = -1},
        {.name = "clock set back before the sync", .device = RoundStart, .left = RoundEnd - RoundStart - Day}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        script.device = c.device;
        EXPECT_EQ(Model().GetCurrentTime(), c.left);
    }
}

// A record's Level can be a count of won levels or a full level id. Both lead to the next level to
// play.
TEST_F(FullLevelModelTest, LeagueLevelIdsComeFromTheRecordOrTheStoredTopLevel)
{
    struct Case
    {
        const char* name;
        std::optional<int> recordLevel;
        int top;
        int level;
    };
    // A count of 3 gives top id 10000004 and level number 4. A stored id of 10000005 is not added
    // to the base again; it just moves on by one to 10000006, level 6.
    const Case cases[] = {{.name = "no levels won", .recordLevel = 0, .top = 10000001, .level = 1},
                          {.name = "three won", .recordLevel = 3, .top = 10000004, .level = 4},
                          {.name = "level kept as an id", .recordLevel = 10000005, .top = 10000006, .level = 6}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The optional is read without a check, so a new row must give a recordLevel.
        Login(Record(1, RoundEnd, 0, *c.recordLevel));
        EXPECT_EQ(Model().TopLevel(), c.top);
        EXPECT_EQ(Model().Level(), c.level);
    }
}

TEST_F(FullLevelModelTest, CupsByDifficultyWithOneForAMissingRowAndDoubling)
{
    Login(Record(1, RoundEnd, 0));
    // Takes out the 3-cup row of difficulty 2 after login, so that difficulty falls back to one
    // cup.
    Model().CupDifferentTimes.erase(2);
    struct Case
    {
        int difficulty;
        bool isDouble;
        int cups;
        int lastCollect;
    };
    // Doubling does not change the returned value, just LastCollectNum: difficulty 1 with doubling
    // returns 2 and leaves 4 to collect.
    const Case cases[] = {{.difficulty = 0, .isDouble = false, .cups = 1, .lastCollect = 1},
                          {.difficulty = 1, .isDouble = false, .cups = 2, .lastCollect = 2},
                          {.difficulty = 1, .isDouble = true, .cups = 2, .lastCollect = 4},
                          {.difficulty = 2, .isDouble = false, .cups = 1, .lastCollect = 1},
                          {.difficulty = 2, .isDouble = true, .cups = 1, .lastCollect = 2}};
    for (const Case& c : cases)
    {
        // Labels a row with both inputs in one number: difficulty 2 with doubling shows as 21.
        SCOPED_TRACE(c.difficulty * 10 + c.isDouble);
        EXPECT_EQ(Model().GetCurrentLevelTimes(c.difficulty, c.isDouble), c.cups);
        EXPECT_EQ(Model().LastCollectNum, c.lastCollect);
        EXPECT_EQ(Model().IsDouble, c.isDouble);
    }
}

TEST_F(FullLevelModelTest, RankSortsByScoreAndKeepsThePreviousRankWithoutAnOwnRow)
{
    EXPECT_EQ(Model().GetRank(), -1); // no rows yet
    IslandLeagueDataRef d = Record(1, RoundEnd, 0);
    // Given out of order on purpose. Sorted, the scores are 41, 40, 40, 5; the player shares 40
    // with player 12 and is placed behind, at rank 3.
    d.Ranks = std::vector<std::optional<RankUserDataRef>>{Row(11, 5), Row(12, 40), Row(Own, 40), Row(13, 41)};
    Login(d);
    EXPECT_EQ(Model().GetRank(), 3); // a tie puts the player after the other player
    EXPECT_EQ(Model().GetCupNum(), 40);
    // An update without the player's row: the rank stays at the last known 3, but the cups, which
    // are read from that row, become 0.
    d.Ranks = std::vector<std::optional<RankUserDataRef>>{Row(11, 5)};
    Model().SetIslandLeagueData(d);
    EXPECT_EQ(Model().GetRank(), 3);
    EXPECT_EQ(Model().GetCupNum(), 0);
}

TEST_F(FullLevelModelTest, AWonLevelWhileGamingAddsCappedCupsToTheOwnRowAndQueuesTheRanking)
{
    Login(Record(1, RoundEnd, 0));
    // Wins count for the league just when the level was started in the Gaming state; the end of
    // this test shows the opposite case.
    Model().OpenStartLevelState = LevelType::Gaming;
    // No level is won yet, so the server is told the first league id.
    EXPECT_EQ(Model().LeagueLevelForServer(), 10000001);
    // 4 is below the limit of 6 and is added in full.
    Model().OnLocalServerWin(4);    // 2 x the best level's 3 cups is the most one level pays
    Model().OnLocalServerWin(1000); // capped at 6
    Model().EndLevel(0);
    // The 20 cups of the record plus 4 and the capped 6 make 30.
    EXPECT_EQ(Model().GetCupNum(), 20 + 4 + 6);
    EXPECT_EQ(Model().IslandLeagueData()->Level, 2);
    // Two wins followed by one EndLevel queue the ranking panel once.
    EXPECT_EQ(script.queued, 1);
    // No login follows, so the level read next can come just from the store.
    Restart();
    EXPECT_EQ(Model().IslandLeagueData()->Level, 2); // stored after every win
    // With this state the next win must leave the record alone.
    Model().OpenStartLevelState = LevelType::None;
    Model().OnLocalServerWin(3);
    EXPECT_EQ(Model().IslandLeagueData()->Level, 2); // not a league level
}

// Walks one claim through a server error, a late answer, a repeated answer and a restart. The
// count of sent requests shows when the model refuses to ask, and the granted list shows that the
// reward is paid a single time.
TEST_F(FullLevelModelTest, AClaimPaysTheConfirmedRankOnceAcrossErrorsTimeOutsAndRestarts)
{
    Login(Record(1, RoundEnd, 0));
    // Ten seconds past the end on both clocks, so the joined and unclaimed record becomes Reward.
    script.device = script.server = RoundEnd + 10;
    ASSERT_EQ(Model().CurrentState(), LevelType::Reward);
    // Lets the device sort the rows first, giving rank 2, so that the server's different rank has
    // something to override.
    Model().GetRank();

    // A server error: nothing paid, still claimable.
    script.end = [](auto, auto failed) { failed(500); };
    int doneRank = 0;
    Model().FullLevelEndRequest([&](int r) { doneRank = r; });
    EXPECT_TRUE(script.granted.empty());
    EXPECT_EQ(Model().CurrentState(), LevelType::Reward);

    // A time-out: while it is on its way a second press sends nothing.
    std::function<void(const Communication::IslandLeagueEndResponseBean&)> late;
    // Keeps the success callback instead of calling it, which leaves the claim pending until the
    // test calls late.
    script.end = [&](auto ok, auto) { late = std::move(ok); };
    Model().FullLevelEndRequest([&](int r) { doneRank = r; });
    Model().FullLevelEndRequest([&](int r) { doneRank = r; });
    // One request from the failed try and one from the two presses that follow. The failed try
    // must have ended its pending state, or no second request would have gone out.
    EXPECT_EQ(sentEnd.size(), 2u);
    Communication::IslandLeagueEndResponseBean answer;
    answer.Rank = 1; // the server's rank, not the one the device sorted (2)
    late(answer);
    EXPECT_EQ(doneRank, 1);
    // The two items of rank 1. Paying the rank sorted on the device would have given 300 of item
    // 1001.
    EXPECT_EQ(script.granted, (std::vector<std::pair<int, int>>{{1001, 500}, {3004, 1}}));
    EXPECT_EQ(Model().OpenStartLevelState, LevelType::Finish);
    late(answer); // the same answer again pays nothing
    EXPECT_EQ(script.granted.size(), 2u);

    // A restart reads the claimed record: nothing more to claim.
    Restart();
    // The server sends nothing, so the claimed state has to come from the stored record.
    Login(std::nullopt);
    EXPECT_TRUE(Model().IsFinish());
    // This answer would succeed at once, so the unchanged counts below prove that no request went
    // out.
    script.end = [](auto ok, auto) { ok(Communication::IslandLeagueEndResponseBean{}); };
    Model().FullLevelEndRequest({});
    EXPECT_EQ(sentEnd.size(), 2u);
    EXPECT_EQ(script.granted.size(), 2u);
}

TEST_F(FullLevelModelTest, AClaimWithoutARewardRowOrAfterALogoutOrOfflinePaysNothing)
{
    Login(Record(1, RoundEnd, 0));
    script.device = script.server = RoundEnd + 10;
    Communication::IslandLeagueEndResponseBean answer;
    answer.Rank = 9; // no reward row
    script.end = [&](auto ok, auto) { ok(answer); };
    int doneRank = 0;
    Model().FullLevelEndRequest([&](int r) { doneRank = r; });
    // The callback still gets the rank although there is nothing to pay, so the caller learns that
    // the claim went through.
    EXPECT_EQ(doneRank, 9);
    EXPECT_TRUE(script.granted.empty());

    Restart();
    // The first claim left a claimed record in the store; it is removed so that the login below
    // starts an unclaimed league again.
    PlayerSetting().RemoveSetting(FullLevelModel::_IslandLeagueDataKey);
    Login(Record(1, RoundEnd, 0));
    std::function<void(const Communication::IslandLeagueEndResponseBean&)> late;
    script.end = [&](auto ok, auto) { late = std::move(ok); };
    Model().FullLevelEndRequest({});
    // Clear drops the player's league while the claim is pending. The kept callback still runs
    // afterwards, and must then find nothing to pay.
    Model().Clear(); // logout before the answer
    // Rank 1 has a reward row, so an empty granted list cannot be explained by a missing row this
    // time.
    answer.Rank = 1;
    late(answer);
    EXPECT_TRUE(script.granted.empty());

    // After Clear the model has to be set up again before the next login.
    Model().Initial();
    Login(Record(1, RoundEnd, 0));
    script.network = false;
    Model().FullLevelEndRequest({});
    // The list holds exactly this tip, so the claims before it showed none.
    EXPECT_EQ(script.tips, (std::vector<std::string>{"General.Tip.Connection_Lost"}));
}

TEST_F(FullLevelModelTest, JoiningNeedsTheNetworkAndARecordInTheAnswer)
{
    Login(Record(-1, 0, 0));
    std::optional<Communication::IslandLeagueBeginResponseBean> answer;
    // Set in the live seams after the fixture's setup. It captures answer by reference, so each
    // row changes the reply by assigning the local variable.
    FullLevelModel::CurrentSeams().sendBegin = [&](auto ok, auto failed)
    {
        if (answer)
            ok(*answer);
        else
            failed(-1);
    };
    struct Case
    {
        const char* name;
        bool network;
        std::optional<Communication::IslandLeagueBeginResponseBean> answer;
        bool joined;
    };
    // empty carries no Data: the request succeeds, but there is no record to join with.
    Communication::IslandLeagueBeginResponseBean empty, full;
    full.Data = Record(1, RoundEnd, 0);
    // The rows share one model, so the joining row stands last; placed earlier, it would leave the
    // others in a league already joined.
    const Case cases[] = {{.name = "offline", .network = false, .answer = full, .joined = false},
                          {.name = "failed", .network = true, .answer = std::nullopt, .joined = false},
                          {.name = "no record", .network = true, .answer = empty, .joined = false},
                          {.name = "joined", .network = true, .answer = full, .joined = true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        script.network = c.network;
        answer = c.answer;
        // Starts empty, so a callback that is not called at all fails the comparison too, even in
        // the rows that expect false.
        std::optional<bool> result;
        Model().IslandLeagueBeginRequest([&](bool ok) { result = ok; });
        EXPECT_EQ(result, c.joined);
    }
    EXPECT_EQ(Model().Id, 1);
    EXPECT_EQ(Model().CurrentState(), LevelType::Gaming);
}

TEST_F(FullLevelModelTest, TheRecordIsPerPlayerAndAnUnreadableOneIsNoRecord)
{
    Login(Record(1, RoundEnd, 0));
    // Player 55's record stays in the store; the restart now reads under player 56.
    PlayerSetting().SetPlayerId(56); // another account on the device
    Restart();
    EXPECT_EQ(Model().IslandLeagueData()->Id, -1); // the default record, not player 55's league
    // Id is text where a number is needed, so the whole record is rejected.
    PlayerSetting().SetObject(FullLevelModel::_IslandLeagueDataKey, nlohmann::json{{"Id", "one"}});
    Restart();
    // An unreadable record gives a null pointer, unlike a store without one, which gives the
    // default record with Id -1. Callers have to expect both.
    EXPECT_EQ(Model().IslandLeagueData(), nullptr);
    // None, although a round is open and the top level is high enough.
    EXPECT_EQ(Model().CurrentState(), LevelType::None);
}

TEST(LeagueRecordJsonTest, RoundTripsExactlyAndRejectsBadValues)
{
    IslandLeagueDataRef d = Record(3, RoundEnd, 1, 10000007);
    (*d.Ranks)[0]->PlayerId = 9007199254740993; // 2^53 + 1: a double would lose it
    (*d.Ranks)[0]->AvatarLogo = "5001";
    // Rows are optional, so an empty one must come back as empty and keep its place in the list.
    d.Ranks->push_back(std::nullopt);
    std::string why;
    const nlohmann::json j = LeagueRecordToJson(d);
    // Goes through text by dump and parse, so a loss of precision in the written numbers would
    // show as well.
    EXPECT_EQ(LeagueRecordFromJson(nlohmann::json::parse(j.dump()), why), d);

    // One kind of fault per text: a list at the top level, text for a number, 2^32 for a 32-bit
    // id, an object for the list of ranks, a number for a row, a number for a name, and a fraction
    // for a time.
    const char* bad[] = {R"([1,2])",          R"({"Id":"1"})",    R"({"Id":4294967296})",
                         R"({"Ranks":{}})",   R"({"Ranks":[1]})", R"({"Ranks":[{"Name":3}]})",
                         R"({"EndTime":1.5})"};
    for (const char* text : bad)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(LeagueRecordFromJson(nlohmann::json::parse(text), why), std::nullopt);
    }
    EXPECT_TRUE(LeagueRecordFromJson(nlohmann::json::object(), why).has_value()); // every key defaults
}
} // namespace
} // namespace Orvik::FullLevel
