// "finishTask", "chapterReward", "sign", "miniGame", "clearBot".

#include "LocalServerTestWorld.h"
#include "localserver/ServerTime.h"

#include <gtest/gtest.h>

namespace
{
using namespace Testing;

// One finishTask call: the balances held before it, the status stored for the task, and the answer
// and balances expected after it. The balances are spelled out for refusals too, so a refused case
// also proves that nothing was taken.
struct TaskCase
{
    const char* name;
    int32_t taskId;
    int32_t coin, taskCoin, diamond;
    int32_t statusBefore; // -1: no entry
    // -1 stands for success and the other values are the refusal codes. The test turns this into a
    // flag with expectCode < 0 and compares the code itself only for a refusal.
    int expectCode;
    int32_t expectCoin, expectTaskCoin, expectDiamond;
};

class FinishTaskTest : public testing::TestWithParam<TaskCase>
{
};

// Each case starts with at most one task in the list, so the final state can be checked exactly.
// Refusals are held to unchanged balances, successes to the price of the task.
TEST_P(FinishTaskTest, PaysOnceAndMarksDone)
{
    const TaskCase& c = GetParam();
    LocalServerRig rig;
    rig.User().Coin = c.coin;
    rig.User().TaskCoin = c.taskCoin;
    rig.User().Diamond = c.diamond;
    // This refers to the list inside the stored task info, so the checks after the run see what
    // the handler did only while it edits that object in place.
    auto& list = rig.model.ServerTaskInfoValue->TaskStatus;
    list.clear();
    // With a statusBefore of -1 the list stays empty, which makes the handler meet a task it has
    // no entry for.
    if (c.statusBefore >= 0) list.push_back({c.taskId, c.statusBefore});
    const MessageAnswer answer = rig.Run("finishTask", Comm::FinishTaskRequestBean{.TaskId = c.taskId});
    EXPECT_EQ(answer.success, c.expectCode < 0);
    if (!answer.success) EXPECT_EQ(answer.code, c.expectCode);
    EXPECT_EQ(rig.User().Coin, c.expectCoin);
    EXPECT_EQ(rig.User().TaskCoin, c.expectTaskCoin);
    EXPECT_EQ(rig.User().Diamond, c.expectDiamond);
    if (answer.success)
    {
        // One entry is expected whether the task was listed before or not: an existing entry is
        // updated and a missing one is appended. A second entry for the same task would fail here,
        // and the size has to be asserted before list[0] is read.
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].Status, 1);
    }
}

// The cases fix the prices: task 101 takes 5 task coins, and task 102 takes 100 coins and 5 task
// coins, so 150 and 10 become 50 and 5. With 50 coins and 10 task coins, task 102 is refused with
// 113 and the task coins stay at 10, so a price is paid whole or not at all. A task already at
// status 1 succeeds again for free.
INSTANTIATE_TEST_SUITE_P(Cases, FinishTaskTest,
                         testing::Values(TaskCase{.name = "TaskCoinsShort",
                                                  .taskId = 101,
                                                  .coin = 0,
                                                  .taskCoin = 4,
                                                  .diamond = 0,
                                                  .statusBefore = 0,
                                                  .expectCode = 112,
                                                  .expectCoin = 0,
                                                  .expectTaskCoin = 4,
                                                  .expectDiamond = 0},
                                         TaskCase{.name = "CoinCellComesFirst",
                                                  .taskId = 102,
                                                  .coin = 50,
                                                  .taskCoin = 10,
                                                  .diamond = 0,
                                                  .statusBefore = 0,
                                                  .expectCode = 113,
                                                  .expectCoin = 50,
                                                  .expectTaskCoin = 10,
                                                  .expectDiamond = 0},
                                         TaskCase{.name = "DiamondsShort",
                                                  .taskId = 103,
                                                  .coin = 0,
                                                  .taskCoin = 0,
                                                  .diamond = 1,
                                                  .statusBefore = 0,
                                                  .expectCode = 114,
                                                  .expectCoin = 0,
                                                  .expectTaskCoin = 0,
                                                  .expectDiamond = 1},
                                         TaskCase{.name = "PaidAndDone",
                                                  .taskId = 102,
                                                  .coin = 150,
                                                  .taskCoin = 10,
                                                  .diamond = 0,
                                                  .statusBefore = 0,
                                                  .expectCode = -1,
                                                  .expectCoin = 50,
                                                  .expectTaskCoin = 5,
                                                  .expectDiamond = 0},
                                         TaskCase{.name = "AppendedWhenNotListed",
                                                  .taskId = 101,
                                                  .coin = 0,
                                                  .taskCoin = 5,
                                                  .diamond = 0,
                                                  .statusBefore = -1,
                                                  .expectCode = -1,
                                                  .expectCoin = 0,
                                                  .expectTaskCoin = 0,
                                                  .expectDiamond = 0},
                                         TaskCase{.name = "DoneTaskChargesNothing",
                                                  .taskId = 102,
                                                  .coin = 150,
                                                  .taskCoin = 10,
                                                  .diamond = 0,
                                                  .statusBefore = 1,
                                                  .expectCode = -1,
                                                  .expectCoin = 150,
                                                  .expectTaskCoin = 10,
                                                  .expectDiamond = 0},
                                         TaskCase{.name = "UnknownTask",
                                                  .taskId = 999,
                                                  .coin = 150,
                                                  .taskCoin = 10,
                                                  .diamond = 0,
                                                  .statusBefore = 0,
                                                  .expectCode = 111,
                                                  .expectCoin = 150,
                                                  .expectTaskCoin = 10,
                                                  .expectDiamond = 0}),
                         [](const testing::TestParamInfo<TaskCase>& info) { return std::string(info.param.name); });

TEST(FinishTaskUnlocksTest, TheServerKeepsTheMarkersItComputesNotTheOnesSent)
{
    LocalServerRig rig;
    // Enough for the finishes below: task 101 takes 5 and leaves 15 for task 201, and the repeated
    // 101 costs nothing.
    rig.User().TaskCoin = 20;
    // Each pair is a marker type and an id. Type 0 goes to RoleBot, 1 to PhotoBot, 2 to DramaBot
    // and 3 to TriviaBot. Task 201 names the trivia marker 1 again on purpose, next to a new photo
    // marker 9.
    rig.world.unlockBots[101] = {{0, 1}, {2, 1}, {3, 1}};
    rig.world.unlockBots[201] = {{3, 1}, {1, 9}};
    Comm::FinishTaskRequestBean request{.TaskId = 101};
    request.UnlockRole = std::vector<int32_t>{77}; // asserted by the client: ignored
    ASSERT_TRUE(rig.Run("finishTask", request).success);
    ASSERT_TRUE(rig.User().Bot);
    const BotRef& bot = *rig.User().Bot;
    // The comparison is with the whole list, so the 77 sent by the client would fail it even if it
    // stood beside the right marker 1.
    EXPECT_EQ(bot.RoleBot, std::optional<std::vector<int32_t>>(std::vector<int32_t>{1}));
    EXPECT_EQ(bot.DramaBot, std::optional<std::vector<int32_t>>(std::vector<int32_t>{1}));
    EXPECT_EQ(bot.TriviaBot, std::optional<std::vector<int32_t>>(std::vector<int32_t>{1}));
    // back() on an empty container is undefined behaviour, so the test stops here if the world was
    // never asked for markers.
    ASSERT_FALSE(rig.world.unlockAsked.empty());
    EXPECT_EQ(rig.world.unlockAsked.back()[2], 1); // the first finished task of the chapter
    // a marker already held is not doubled; a repeated finish adds nothing
    ASSERT_TRUE(rig.Run("finishTask", Comm::FinishTaskRequestBean{.TaskId = 201}).success);
    // Task 101 is finished for the second time. Its markers must not be added again, which the
    // one-element TriviaBot below confirms for both this call and the one for task 201.
    ASSERT_TRUE(rig.Run("finishTask", Comm::FinishTaskRequestBean{.TaskId = 101}).success);
    EXPECT_EQ(rig.User().Bot->TriviaBot, std::optional<std::vector<int32_t>>(std::vector<int32_t>{1}));
    EXPECT_EQ(rig.User().Bot->PhotoBot, std::optional<std::vector<int32_t>>(std::vector<int32_t>{9}));
}

// Walks one model through a whole chapter: a refused claim, the stage claim, the claim that ends
// the chapter, and a claim with no table row. The steps build on each other, so the coin totals
// are running sums and the order matters.
TEST(ChapterRewardTest, StageThenChapterWithTheTablesRewards)
{
    LocalServerRig rig;
    rig.User().Energy = 5;
    // The list sent is ignored: the Chapter table names the rewards.
    Comm::ChapterRewardRequestBean stage{{}, 1, 0, Rewards({{1001, 99999, 0}}), 1};
    // not before the stage's tasks are done
    rig.model.ServerTaskInfoValue->TaskStatus = {{101, 1}, {102, 0}, {103, 1}};
    // Task 102 is still at 0, so the claim is refused with 110. Neither coins nor ChapterSplit may
    // move, since an advanced split would let the stage be passed without its reward.
    const MessageAnswer early = rig.Run("chapterReward", stage);
    ASSERT_FALSE(early.success);
    EXPECT_EQ(early.code, 110);
    EXPECT_EQ(rig.User().Coin, 0);
    EXPECT_EQ(rig.model.ServerTaskInfoValue->ChapterSplit, 0);
    rig.model.ServerTaskInfoValue->TaskStatus = {{101, 1}, {102, 1}, {103, 1}};
    ASSERT_TRUE(rig.Run("chapterReward", stage).success);
    // A stage claim moves only the split, from 0 to 1. The chapter itself stays at 1 until its
    // last claim.
    EXPECT_EQ(rig.model.ServerTaskInfoValue->ChapterSplit, 1);
    EXPECT_EQ(rig.model.ServerTaskInfoValue->ChapterId, 1);
    EXPECT_EQ(rig.User().Coin, 200);

    // The third value is 1 here and was 0 in the stage request, matching the stored ChapterSplit
    // at the time each one is sent. The empty reward list changes nothing about what is paid.
    Comm::ChapterRewardRequestBean last{{}, 1, 1, {}, 1};
    ASSERT_TRUE(rig.Run("chapterReward", last).success);
    const ServerTaskInfo& task = *rig.model.ServerTaskInfoValue;
    EXPECT_EQ(task.ChapterId, 2);
    EXPECT_EQ(task.ChapterSplit, 0);
    // Ending the chapter replaces the task list: the finished entries 101 to 103 are gone and the
    // tasks of chapter 2 start at status 0.
    EXPECT_EQ(task.TaskStatus, (std::vector<ServerTaskStatus>{{201, 0}, {202, 0}}));
    // The stage paid 200 and the chapter adds 300. Energy likewise goes from 5 to 7, a gain of 2.
    EXPECT_EQ(rig.User().Coin, 500);
    EXPECT_EQ(rig.User().Energy, 7); // no cap on chapter lives
    ASSERT_TRUE(rig.model.GetSpecialItemByID(2001, Now));

    rig.model.ServerTaskInfoValue->ChapterSplit = 5; // a stage the table has no row for
    const MessageAnswer missing = rig.Run("chapterReward", last);
    ASSERT_FALSE(missing.success);
    // A missing row answers 111, unlike the 110 for unfinished tasks. Tasks 201 and 202 are still
    // at 0 at this point, so the missing row is what decides the answer.
    EXPECT_EQ(missing.code, 111);
    EXPECT_EQ(rig.model.ServerTaskInfoValue->ChapterId, 2);
}

TEST(SignRewardTest, OncePerLocalDateWithTheServersOwnRewards)
{
    LocalServerRig rig;
    rig.User().Energy = 5;
    // Day holds the last day claimed, so 3 is the one day that can be asked for next.
    rig.model.ServerSignInfoValue->Day = 2;
    // The rewards sent are ignored: the server pays its own row of day 3.
    Comm::SignRequestBean request{{}, 3, Rewards({{1001, 99999, 0}})};
    ASSERT_TRUE(rig.Run("sign", request).success);
    EXPECT_EQ(rig.model.ServerSignInfoValue->Day, 3);
    EXPECT_EQ(rig.model.ServerSignInfoValue->SignTime, LocalDateText(Now));
    // Day 3 pays 5 energy on top of the 5 held, 2 diamonds, one item 3001 and the special item
    // 2002. Coins stay at 0 although the request lists 99999 of item 1001.
    EXPECT_EQ(rig.User().Energy, 10);
    EXPECT_EQ(rig.User().Diamond, 2);
    EXPECT_EQ(rig.User().Coin, 0);
    EXPECT_EQ(rig.Count(3001), 1);
    EXPECT_TRUE(rig.model.GetSpecialItemByID(2002, Now));

    // The same request on the same date is refused, and the energy stays at 10, so a client that
    // repeats a message is not paid twice.
    const MessageAnswer again = rig.Run("sign", request);
    ASSERT_FALSE(again.success);
    EXPECT_EQ(again.code, 110);
    EXPECT_EQ(rig.User().Energy, 10);
    request.Day = 4;
    // A day later both conditions hold again: the date is new and day 4 follows the stored day 3.
    // Energy rises by 5 once more, to 15.
    EXPECT_TRUE(rig.Run("sign", request, Now + 24 * Hour).success);
    EXPECT_EQ(rig.User().Energy, 15);
}

TEST(SignRewardTest, DaysOutOfTurnAndClocksSetBackAreRefusedWithNothingChanged)
{
    struct Case
    {
        const char* name;
        int32_t storedDay;
        int64_t lastClaimAt; // 0: never claimed
        int32_t askedDay;
        int64_t at;
        int code; // -1: paid
    };
    // The day asked for must be the stored day plus one, or 1 after day 7, and the date must lie
    // after the last claim. A gap does not restart the round: after 72 hours, day 3 is still
    // followed by day 4. ReplayingADay and SkippingAhead have a valid date and fail on the day
    // alone, while ClockSetBack has the right day and fails on the date.
    const Case cases[] = {
        {.name = "FirstEverClaim", .storedDay = 0, .lastClaimAt = 0, .askedDay = 1, .at = Now, .code = -1},
        {.name = "AfterDaySevenARoundStarts",
         .storedDay = 7,
         .lastClaimAt = Now - 24 * Hour,
         .askedDay = 1,
         .at = Now,
         .code = -1},
        {.name = "MissedDayStillTakesTheNext",
         .storedDay = 3,
         .lastClaimAt = Now - 72 * Hour,
         .askedDay = 4,
         .at = Now,
         .code = -1},
        {.name = "SkippingAhead",
         .storedDay = 3,
         .lastClaimAt = Now - 24 * Hour,
         .askedDay = 6,
         .at = Now,
         .code = 110},
        {.name = "ReplayingADay",
         .storedDay = 3,
         .lastClaimAt = Now - 24 * Hour,
         .askedDay = 3,
         .at = Now,
         .code = 110},
        {.name = "ClockSetBack", .storedDay = 3, .lastClaimAt = Now + 48 * Hour, .askedDay = 4, .at = Now, .code = 110},
        {.name = "NoDayZero", .storedDay = 0, .lastClaimAt = 0, .askedDay = 0, .at = Now, .code = 110},
    };
    for (const Case& c : cases)
    {
        LocalServerRig rig;
        rig.model.ServerSignInfoValue->Day = c.storedDay;
        // For a lastClaimAt of 0 the SignTime is left untouched, which is how a player who never
        // claimed is set up.
        if (c.lastClaimAt != 0) rig.model.ServerSignInfoValue->SignTime = LocalDateText(c.lastClaimAt);
        const MessageAnswer answer = rig.Run("sign", Comm::SignRequestBean{{}, c.askedDay, {}}, c.at);
        EXPECT_EQ(answer.success, c.code < 0) << c.name;
        if (c.code >= 0)
        {
            EXPECT_EQ(answer.code, c.code) << c.name;
            // A refusal must leave the stored day as it was. If it moved, the next honest claim
            // would be out of turn.
            EXPECT_EQ(rig.model.ServerSignInfoValue->Day, c.storedDay) << c.name;
            EXPECT_EQ(rig.User().Diamond, 0) << c.name;
        }
        else
            EXPECT_EQ(rig.model.ServerSignInfoValue->Day, c.askedDay) << c.name;
    }
}

// A device clock set years back and forward again, as a player may: every local date pays at
// most once, and a date before the last claim never pays.
TEST(SignRewardTest, NoDateIsPaidTwiceAcrossClockChanges)
{
    // Leap days are left out, as the steps only need a date far before the last claim and not an
    // exact anniversary.
    constexpr int64_t Year = 365 * 24 * Hour;
    struct Step
    {
        int64_t at;
        bool paid;
    };
    const Step steps[] = {
        {Now, true},                         // day 1
        {Now - 6 * Year, false},             // six years back: before the last claim
        {Now - 6 * Year + 24 * Hour, false}, // and the days after it
        {Now + 24 * Hour, true},             // the next date, day 2
        {Now - 6 * Year, false},             // back again
        {Now + 24 * Hour, false},            // the day-2 date once more
        {Now + 48 * Hour, true},             // day 3
    };
    // One rig serves all the steps, because the rule under test depends on the claim date kept
    // from earlier steps.
    LocalServerRig rig;
    int32_t day = 0;
    int paid = 0;
    for (const Step& step : steps)
    {
        // Asks for the day that is next in turn: 0 gives 1, 1 to 6 give the following day, and 7
        // gives 1. With the day always right, a refusal can only come from the date.
        const int32_t next = day >= 1 && day < 7 ? day + 1 : 1;
        const MessageAnswer answer = rig.Run("sign", Comm::SignRequestBean{{}, next, {}}, step.at);
        EXPECT_EQ(answer.success, step.paid) << LocalDateText(step.at);
        // The day advances only on a paid claim, so a refused step is followed by a request for
        // the same day. After the first step, day 2 is asked for three times before it is paid.
        if (answer.success) day = next, ++paid;
        EXPECT_EQ(rig.model.ServerSignInfoValue->Day, day) << LocalDateText(step.at);
    }
    EXPECT_EQ(paid, 3);
    // The claims made with the clock set back must not have rewound the stored date. If they had,
    // the second visit to the day-2 date would have been paid.
    EXPECT_EQ(rig.model.ServerSignInfoValue->SignTime, LocalDateText(Now + 48 * Hour));
}

TEST(SignRewardTest, ADayWithoutARowIsRefusedWithNothingChanged)
{
    // Gives no reward row for whatever day is asked. The test needs its own world for this, so it
    // builds the model, request and context by hand and calls HandleMessage itself.
    class NoSignRows final : public TestWorld
    {
    public:
        std::optional<ItemCells> SignRewards(int32_t) const override { return std::nullopt; }
    };
    NoSignRows world;
    ServerModel model;
    model.FillDefaults(world);
    // The bean travels as a shared pointer together with its typeid, and the two must name the
    // same type.
    Orvik::TypedRequest typed{std::make_shared<Comm::SignRequestBean>(Comm::SignRequestBean{{}, 1, {}}),
                              typeid(Comm::SignRequestBean)};
    MessageContext context{model, world, Now};
    const MessageAnswer answer = HandleMessage("sign", typed, context);
    ASSERT_FALSE(answer.success);
    EXPECT_EQ(answer.code, 111);
    // The claim date is still unset, so the refusal has not used up the day. Code 111 sets the
    // missing row apart from the 110 for a wrong day or date.
    EXPECT_FALSE(model.ServerSignInfoValue->SignTime);
}

// No mini-game table is set here, and the rules are looser: game 7 goes from 1 to 2, and game 8 is
// added at status 1 without having been opened.
TEST(MiniGameTest, SetsOrAppendsAndRefusesDuplicates)
{
    LocalServerRig rig;
    auto& list = rig.model.ServerMiniGameInfoValue->MiniGameList;
    list = {{7, 1}};
    EXPECT_TRUE(rig.Run("miniGame", Comm::MiniGameRequestBean{{}, 7, 2, {}}).success);
    EXPECT_TRUE(rig.Run("miniGame", Comm::MiniGameRequestBean{{}, 8, 1, {}}).success);
    EXPECT_EQ(list, (std::vector<Comm::MiniGameRef>{{7, 2}, {8, 1}}));
    // Game 8 is now listed twice, so there is no single entry to update and the request is
    // refused.
    list.push_back({8, 3});
    EXPECT_EQ(rig.Run("miniGame", Comm::MiniGameRequestBean{{}, 8, 1, {}}).code, 110);
}

// With the mini-game table read, the stored list follows it: a game of the table is opened
// before it ends, ends once, and stays played when the client opens it again.
TEST(MiniGameTest, FollowsTheTableOpenedThenEndedOnce)
{
    struct Case
    {
        const char* name;
        int32_t stored; // -1: not listed
        int32_t id;
        int32_t status;
        bool success;
        int32_t after; // the stored status of the id afterwards; -1: not listed
    };
    // Status 0 opens a game, 1 skips it and 2 completes it. Opening a played game succeeds but
    // leaves the stored 2, so success alone does not mean that the status sent was stored.
    const Case cases[] = {
        {.name = "an id the table does not hold", .stored = -1, .id = 99, .status = 0, .success = false, .after = -1},
        {.name = "opened", .stored = -1, .id = 7, .status = 0, .success = true, .after = 0},
        {.name = "opened again", .stored = 0, .id = 7, .status = 0, .success = true, .after = 0},
        {.name = "completed", .stored = 0, .id = 7, .status = 2, .success = true, .after = 2},
        {.name = "skipped", .stored = 0, .id = 7, .status = 1, .success = true, .after = 1},
        {.name = "ended before it was opened", .stored = -1, .id = 7, .status = 2, .success = false, .after = -1},
        {.name = "completed again", .stored = 2, .id = 7, .status = 2, .success = false, .after = 2},
        {.name = "skipped after it was completed", .stored = 2, .id = 7, .status = 1, .success = false, .after = 2},
        {.name = "a played game stays played", .stored = 2, .id = 7, .status = 0, .success = true, .after = 2},
        {.name = "a status of no game", .stored = 0, .id = 7, .status = 5, .success = false, .after = 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LocalServerRig rig;
        rig.world.miniGames = {{7, 9001}, {8, 9002}};
        auto& list = rig.model.ServerMiniGameInfoValue->MiniGameList;
        list.clear();
        if (c.stored >= 0) list.push_back({7, c.stored});
        const MessageAnswer answer = rig.Run("miniGame", Comm::MiniGameRequestBean{{}, c.id, c.status, {}});
        EXPECT_EQ(answer.success, c.success);
        if (!answer.success) EXPECT_EQ(answer.code, 110);
        // A missing entry is turned into -1, the same mark the cases use, so one comparison covers
        // both the presence of the game and its status.
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const Comm::MiniGameRef& m) { return m.Id == c.id; });
        EXPECT_EQ(found == list.end() ? -1 : found->Status, c.after);
        EXPECT_EQ(rig.User().Coin, 0); // the request pays nothing
    }
}

// One clearBot call and the photo list expected after it. expectPhoto is checked for every type,
// which shows that clearing another list leaves this one alone.
struct BotCase
{
    const char* name;
    int32_t type;
    int32_t botId;
    int expectCode;
    std::vector<int32_t> expectPhoto;
};

class ClearBotTest : public testing::TestWithParam<BotCase>
{
};

TEST_P(ClearBotTest, RemovesTheFirstMark)
{
    const BotCase& c = GetParam();
    LocalServerRig rig;
    rig.User().Bot = std::make_shared<Comm::BotRef>();
    // The 12 is there twice so that removing one occurrence can be told from removing them all:
    // {12, 30} is expected, not {30}.
    rig.User().Bot->PhotoBot = std::vector<int32_t>{12, 12, 30};
    rig.User().Bot->RoleBot = std::vector<int32_t>{12};
    const MessageAnswer answer = rig.Run("clearBot", Comm::ClearBotRequestBean{{}, c.botId, c.type});
    EXPECT_EQ(answer.success, c.expectCode < 0);
    if (!answer.success) EXPECT_EQ(answer.code, c.expectCode);
    EXPECT_EQ(*rig.User().Bot->PhotoBot, c.expectPhoto);
}

// A catch-up cutscene watched leaves the stored list of unwatched ones, so its count stays
// down after a restart (it used to come back); a record without that list answers as cleared.
TEST(ClearBot, AWatchedCutsceneLeavesTheStoredTriviaList)
{
    LocalServerRig rig;
    rig.User().Bot = std::make_shared<Comm::BotRef>();
    rig.User().Bot->TriviaBot = std::vector<int32_t>{4, 5, 6, 7};
    EXPECT_TRUE(rig.Run("clearBot", Comm::ClearBotRequestBean{{}, 5, 3}).success);
    EXPECT_EQ(*rig.User().Bot->TriviaBot, (std::vector<int32_t>{4, 6, 7}));
    // Clearing a cutscene that is already gone succeeds and changes nothing, so a repeated message
    // does no harm.
    EXPECT_TRUE(rig.Run("clearBot", Comm::ClearBotRequestBean{{}, 5, 3}).success);
    EXPECT_EQ(*rig.User().Bot->TriviaBot, (std::vector<int32_t>{4, 6, 7}));
    rig.User().Bot->TriviaBot.reset();
    EXPECT_TRUE(rig.Run("clearBot", Comm::ClearBotRequestBean{{}, 4, 3}).success);
    // The list must stay absent: answering as cleared must not create an empty one in the record.
    EXPECT_FALSE(rig.User().Bot->TriviaBot.has_value());
}

// A mark that is not in its list still succeeds, and so does type 5, which changes no photo mark.
// Type 2 is refused with 110 because the record has no such list, while type 3 without its list is
// answered as cleared in the test above.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClearBotTest,
    testing::Values(
        BotCase{.name = "FirstOccurrence", .type = 1, .botId = 12, .expectCode = -1, .expectPhoto = {12, 30}},
        BotCase{.name = "NotThere", .type = 1, .botId = 99, .expectCode = -1, .expectPhoto = {12, 12, 30}},
        BotCase{.name = "OtherList", .type = 0, .botId = 12, .expectCode = -1, .expectPhoto = {12, 12, 30}},
        BotCase{.name = "AbsentListRefused", .type = 2, .botId = 12, .expectCode = 110, .expectPhoto = {12, 12, 30}},
        BotCase{.name = "OtherTypeAnswered", .type = 5, .botId = 12, .expectCode = -1, .expectPhoto = {12, 12, 30}}),
    [](const testing::TestParamInfo<BotCase>& info) { return std::string(info.param.name); });
} // namespace
