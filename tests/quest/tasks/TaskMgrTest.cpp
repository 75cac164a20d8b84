// Task queries over the shipped tables: the panel's list, progress, red points and the
// resource check.
#include "quest/tasks/TaskMgr.h"

#include "config/datatable/rows/DRTask.h"
#include "player/UserInfoModel.h"
#include "quest/support/QuestFixture.h"
#include "quest/tasks/TaskModel.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Ids = std::vector<int>;

// Keeps the order of the rows, so comparing the result with an Ids literal checks the order of a
// list as well as its content. The rows must not be null.
Ids IdsOf(const std::vector<const DRTask*>& rows)
{
    Ids ids;
    for (const DRTask* row : rows)
        ids.push_back(row->Id());
    return ids;
}

class TaskMgrTest : public Testing::QuestFixture
{
};

TEST_F(TaskMgrTest, OpenTasksFollowPrerequisitesNotSplits)
{
    // A list left out of a row is empty: without finished the player has done nothing yet, and
    // without main nothing should be listed, as when 101 to 108 are all finished.
    struct Case
    {
        int chapter, split;
        Ids finished;
        Ids main;
    };
    const Case cases[] = {
        {.chapter = 1, .split = 0, .main = {101}},
        {.chapter = 1, .split = 0, .finished = {101}, .main = {102}},
        // next split's task is listed
        {.chapter = 1, .split = 0, .finished = {101, 102, 103}, .main = {104}},
        {.chapter = 1, .split = 1, .finished = {101, 102, 103, 104, 105}, .main = {106}},
        {.chapter = 1, .split = 1, .finished = {101, 102, 103, 104, 105, 106, 107, 108}},
        {.chapter = 2, .split = 0, .main = {201}},
    };
    for (const Case& c : cases)
    {
        Login(c.chapter, c.split, c.finished);
        EXPECT_EQ(IdsOf(TaskMgr::GetTaskList()), c.main);
    }
}

TEST_F(TaskMgrTest, PendingTasksStayListedAndTheFinishedListIsRestored)
{
    Login(1, 0, {101});
    // Being in both lists makes 102 finished but pending: m_TaskStatus says it is done, Tasks says
    // its animation has still to play.
    TaskModel::Instance().m_TaskStatus.push_back(102);
    TaskModel::Instance().Tasks.push_back(102);
    // 102 still shows (its animation has not played); 103 waits for it
    EXPECT_EQ(IdsOf(TaskMgr::GetAllTaskLit()), Ids({102}));
    // The query answers as though 102 were unfinished, yet it must leave the id in m_TaskStatus
    // and in its old place, or merely drawing the panel would undo a finished task.
    EXPECT_EQ(TaskModel::Instance().m_TaskStatus, Ids({101, 102}));
    // This takes 102 off the pending list while it stays finished, which is what opens 103.
    TaskModel::Instance().AnimPlayFinish(102);
    EXPECT_EQ(IdsOf(TaskMgr::GetAllTaskLit()), Ids({103}));
}

TEST_F(TaskMgrTest, ExtraTasksNeedTriviaOrTheirCondition)
{
    Login(2, 0, {});
    EXPECT_TRUE(TaskMgr::EtrTaskList().empty());
    UserInfoModel::Instance().Bot.TriviaBot = std::vector<int32_t>{4};
    EXPECT_EQ(IdsOf(TaskMgr::EtrTaskList()), Ids({301})); // its prerequisite 201 is of this chapter
    // The trivia entry is not set again, so 301 is expected to stay listed across the second
    // login, now beside 302.
    Login(2, 0, {201});
    EXPECT_EQ(IdsOf(TaskMgr::EtrTaskList()), Ids({301, 302})); // 302's condition list 12 is task 201
}

TEST_F(TaskMgrTest, RedPointsCountWhatTaskCoinsPayInTurn)
{
    struct Case
    {
        int chapter;
        Ids finished;
        int coins;
        int redPoints;
    };
    // The chapter 1 tasks tried here cost 5 coins each, so 4 coins give no point and 5 give one.
    // With 101 and 102 finished, 10 coins would pay twice, but only 103 is open and the count
    // stays at 1. In chapter 2 the 100 coins meet the same limit.
    const Case cases[] = {
        {.chapter = 1, .coins = 4, .redPoints = 0},
        {.chapter = 1, .coins = 5, .redPoints = 1},
        {.chapter = 1, .finished = {101}, .coins = 4, .redPoints = 0},
        {.chapter = 1, .finished = {101}, .coins = 5, .redPoints = 1},
        {.chapter = 1, .finished = {101, 102}, .coins = 10, .redPoints = 1},
        {.chapter = 2, .coins = 100, .redPoints = 1},
    };
    for (const Case& c : cases)
    {
        Login(c.chapter, 0, c.finished);
        UserInfoModel::Instance().TaskCoin = c.coins;
        EXPECT_EQ(TaskMgr::TaskRedPointCount(), c.redPoints) << c.coins;
    }
}

TEST_F(TaskMgrTest, ChapterRewardRedPointShowsBeforeTheAnimation)
{
    Login(1, 0, {101, 102});
    TaskModel::Instance().m_TaskStatus.push_back(103);
    TaskModel::Instance().Tasks.push_back(103);
    // Progress leaves the pending 103 out: 101 and 102 are done, of three tasks in the split.
    EXPECT_EQ(TaskMgr::GetProgressValue(1), std::make_pair(2, 3));
    EXPECT_FALSE(TaskMgr::CanGetChapterReward());
    // The red point already counts the pending task, while the claim itself has to wait for
    // AnimPlayFinish.
    EXPECT_TRUE(TaskMgr::GetRedChapterReward());
    TaskModel::Instance().AnimPlayFinish(103);
    EXPECT_TRUE(TaskMgr::CanGetChapterReward());
    // a claimed status blocks both
    TaskModel::Instance().m_ChapterStatus = 1;
    EXPECT_FALSE(TaskMgr::CanGetChapterReward());
    EXPECT_FALSE(TaskMgr::GetRedChapterReward());
    EXPECT_TRUE(TaskMgr::HasNextChapter());
    Login(4, 0, {});
    EXPECT_TRUE(TaskMgr::HasNextChapter()); // the last chapter's reward is still to come
    Login(5, 0, {});
    EXPECT_FALSE(TaskMgr::HasNextChapter());
}

TEST_F(TaskMgrTest, ResourcesAndCounts)
{
    UserInfoModel::Instance().Coin = 100;
    UserInfoModel::Instance().TaskCoin = 5;
    UserInfoModel::Instance().Diamond = 0;
    struct Case
    {
        int item, count;
        bool want;
    };
    // Items 1001, 1002 and 1003 are checked against Coin, TaskCoin and Diamond. Each pair asks for
    // the exact balance and then one more, so the comparison must be inclusive. Item 2001 has no
    // balance set here: zero of it is enough, one is not.
    const Case cases[] = {{.item = 1001, .count = 100, .want = true}, {.item = 1001, .count = 101, .want = false},
                          {.item = 1002, .count = 5, .want = true},   {.item = 1002, .count = 6, .want = false},
                          {.item = 1003, .count = 0, .want = true},   {.item = 1003, .count = 1, .want = false},
                          {.item = 2001, .count = 0, .want = true},   {.item = 2001, .count = 1, .want = false}};
    for (const Case& c : cases)
        EXPECT_EQ(TaskMgr::CheckResourcesEnough(c.item, c.count), c.want) << c.item;

    Login(2, 0, {201});
    EXPECT_EQ(TaskMgr::GetHistoryTaskFinishCount(), 9 + 1); // chapter 1's rows of every type, and 201
    // One less than the history count, because chapter 1 gives only its eight tasks 101 to 108
    // here and not its row of another type.
    EXPECT_EQ(TaskMgr::GetFinishTaskCount(), 8 + 1);
    TaskMgr::SetAnalyticsData();
    // SetAnalyticsData has to run first, since it fills both strings. Even a single id is followed
    // by a comma, and the extra task 302, open once 201 is finished, is not in the list.
    EXPECT_EQ(TaskMgr::GCommonTaskIdList, std::optional<std::string>("202,"));
    EXPECT_EQ(TaskMgr::GCommonTaskPro, std::optional<std::string>("2_1"));
}
} // namespace
} // namespace Orvik
