// The task model over the shipped tables: announcing open tasks, unlock lists, finishing,
// chapter rewards and failures that change nothing.
#include "quest/tasks/TaskModel.h"

#include "frame/settings/PlayerSettingComponent.h"
#include "player/UserInfoModel.h"
#include "quest/support/QuestFixture.h"
#include "quest/tasks/TaskEvents.h"
#include "quest/tasks/TaskMgr.h"
#include "support/frame/EventRecorder.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Ids = std::vector<int>;

class TaskModelTest : public Testing::QuestFixture
{
protected:
    // Both accessors return the shared instances that the code under test uses, so a test can set
    // up a state by writing to their fields directly.
    TaskModel& Model() { return TaskModel::Instance(); }
    UserInfoModel& User() { return UserInfoModel::Instance(); }
};

// Treats an absent list and an empty one alike, so a case that expects no unlocks passes whichever
// of the two the request carries.
std::vector<int> Opt(const std::optional<std::vector<int32_t>>& list)
{
    return list ? *list : std::vector<int>{};
}

TEST_F(TaskModelTest, LoginAnnouncesOpenTasksOncePerPlayer)
{
    // every open task of the split is announced, whatever its type
    Login(1, 0, {});
    // m_TaskListTemp holds the ids already announced, and the same list is stored in the player
    // settings so that it outlives the model.
    EXPECT_EQ(Model().m_TaskListTemp, Ids({101, 190}));
    EXPECT_EQ(PlayerSetting().GetObject<std::vector<int>>(TaskModel::TaskPointSetting, {}), Ids({101, 190}));

    // a restart: the model starts empty and reads the stored list back
    Model().Clear();
    Model().Initial();
    Login(1, 0, {101});
    // The stored 101 and 190 come back first and only 102 is added. An id stays in the list after
    // its task is finished, which is why 101 is still there and nothing is announced twice.
    EXPECT_EQ(Model().m_TaskListTemp, Ids({101, 190, 102}));
    EXPECT_EQ(Model().GetTaskFinish(101), true);

    // a snapshot without chapter data leaves the model as it was
    Model().TakeChapter(std::nullopt);
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Error, "OnLoginGetTaskInfo data error ."));
    EXPECT_EQ(Model().m_ChapterId, 1);
}

TEST_F(TaskModelTest, FinishSendsTheUnlockListsOfTheTask)
{
    // Describes one finish: where the player stands, the task sent and the unlock lists its
    // request must carry. A list left out of a case is expected to be empty.
    struct Case
    {
        int chapter, split;
        Ids finishedBefore;
        int task;
        Ids unlockTask, unlockRole, unlockPhoto, unlockDrama;
    };
    // Unlike the panel's list, the unlocks stop at the current split: finishing 103 in split 0
    // opens no task, although 104 is next in line. In split 1, finishing 104 does unlock 105.
    const Case cases[] = {
        {.chapter = 1, .split = 0, .task = 101, .unlockTask = {102}, .unlockRole = {1}, .unlockDrama = {1}},
        {.chapter = 1,
         .split = 0,
         .finishedBefore = {101},
         .task = 102,
         .unlockTask = {103},
         .unlockRole = {4},
         .unlockPhoto = {1}}, // Leo's card
        {.chapter = 1,
         .split = 0,
         .finishedBefore = {101, 102},
         .task = 103,
         .unlockDrama = {2}}, // 104 is in the next split
        {.chapter = 1,
         .split = 1,
         .finishedBefore = {101, 102, 103},
         .task = 104,
         .unlockTask = {105},
         .unlockRole = {2},
         .unlockPhoto = {2}},
        {.chapter = 1,
         .split = 1,
         .finishedBefore = {101, 102, 103, 104},
         .task = 105,
         .unlockTask = {106},
         .unlockDrama = {3}},
        {.chapter = 1,
         .split = 1,
         .finishedBefore = {101, 102, 103, 104, 105, 106, 107},
         .task = 108}, // the chapter's last
        {.chapter = 2,
         .split = 0,
         .task = 201,
         .unlockTask = {202, 301},
         .unlockRole = {3},
         .unlockDrama = {4}}, // 302 was announced at login
        {.chapter = 2,
         .split = 0,
         .finishedBefore = {201, 202},
         .task = 203,
         .unlockTask = {204},
         .unlockRole = {5},
         .unlockPhoto = {3},
         .unlockDrama = {5}}, // Ivy's card
    };
    for (const Case& c : cases)
    {
        Model().Clear();
        Model().Initial();
        // Ids announced earlier are left out of the unlocks, as 302 is when 201 is finished. A
        // list stored by the previous case could therefore hide ids that this one expects, so it
        // has to go before Login.
        PlayerSetting().RemoveSetting(TaskModel::TaskPointSetting);
        Login(c.chapter, c.split, c.finishedBefore);
        finishRequests.clear();
        // Holding the answer back leaves the model as it was when the request was built, so the
        // request can be checked apart from the effects of success.
        holdAnswers = true;
        Model().SendFinish(c.task);
        ASSERT_EQ(finishRequests.size(), 1u);
        const auto& r = finishRequests[0];
        EXPECT_EQ(r.TaskId, c.task);
        EXPECT_EQ(Opt(r.UnlockTask), c.unlockTask) << c.task;
        EXPECT_EQ(Opt(r.UnlockRole), c.unlockRole) << c.task;
        EXPECT_EQ(Opt(r.UnlockPhoto), c.unlockPhoto) << c.task;
        EXPECT_EQ(Opt(r.UnlockDrama), c.unlockDrama) << c.task;
        // Trivia has no column of its own because it is expected to unlock the same ids as drama.
        EXPECT_EQ(Opt(r.UnlockTrivia), c.unlockDrama) << c.task;
        // nothing changes before the answer
        EXPECT_FALSE(Model().GetTaskFinish(c.task));
        // Drops the held answer without running it, so the finish of this case never reaches the
        // model that the next case sets up.
        heldAnswers.clear();
    }
}

TEST_F(TaskModelTest, ASuccessfulFinishPaysMarksAndPublishesOnce)
{
    Testing::EventRecorder events(Root().Event());
    // The watch has to be in place before the first SendFinish, so that the event count below
    // covers both sends.
    events.Watch<TaskFinishEventArg>();
    Login(1, 0, {101, 102});
    User().TaskCoin = 30;
    User().Coin = 500;
    Model().SendFinish(103);
    EXPECT_EQ(Model().m_TaskStatus, Ids({101, 102, 103}));
    EXPECT_EQ(Model().Tasks, Ids({103}));
    // Task 103 costs 5 task coins, 30 - 5 = 25, and its finish also takes 100 coins, 500 - 400.
    // The same amounts must not be taken again by the second send.
    EXPECT_EQ(User().TaskCoin, 25);
    EXPECT_EQ(User().Coin, 400);
    EXPECT_TRUE(User().GetBotInList(static_cast<int>(BotType::DramaBot), 2));
    EXPECT_TRUE(User().GetBotInList(static_cast<int>(BotType::TriviaBot), 2));
    // a repeated answer changes nothing
    Model().SendFinish(103);
    EXPECT_EQ(User().TaskCoin, 25);
    // Events are queued, so they reach the recorder only after a pump. Checking earlier would find
    // none.
    Pump();
    const auto finished = events.All<TaskFinishEventArg>();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(finished[0]->isSuccess);
    EXPECT_EQ(finished[0]->nTaskId, 103);
    // pending until its animation plays
    EXPECT_TRUE(Model().GetTaskVbFinish(103));
    // Counts only finishes whose animation is pending: 1 here, although three tasks are finished.
    EXPECT_EQ(Model().GetFinishCount(), 1);
    EXPECT_TRUE(Model().AnimPlayFinish(103));
    // The first call already took 103 off the pending list, so a second one has nothing to remove
    // and says so.
    EXPECT_FALSE(Model().AnimPlayFinish(103));
    EXPECT_TRUE(Model().GetTaskVbFinish(103));
    EXPECT_EQ(Model().GetFinishCount(), 0);
}

TEST_F(TaskModelTest, FailedRequestsChangeNothingAndSayNo)
{
    Testing::EventRecorder events(Root().Event());
    events.Watch<TaskFinishEventArg>();
    events.Watch<ChapterRewardEventArgs>();
    Login(1, 0, {101, 102, 103});
    User().TaskCoin = 30;
    // Makes the fixture answer the requests that follow with a failure code, for the finish and
    // the chapter reward alike.
    answerCode = 1005;
    Model().SendFinish(104);
    Model().ChapterReward(1);
    Pump();
    EXPECT_EQ(Model().m_TaskStatus, Ids({101, 102, 103}));
    // All of split 0 is finished, yet the split stays at 0 because only a successful reward moves
    // it.
    EXPECT_EQ(Model()._mSplitId, 0);
    EXPECT_EQ(User().TaskCoin, 30);
    // A failure is still published, once for each request and with isSuccess false, so that
    // listeners waiting for an outcome get one.
    ASSERT_EQ(events.All<TaskFinishEventArg>().size(), 1u);
    EXPECT_FALSE(events.All<TaskFinishEventArg>()[0]->isSuccess);
    ASSERT_EQ(events.All<ChapterRewardEventArgs>().size(), 1u);
    EXPECT_FALSE(events.All<ChapterRewardEventArgs>()[0]->isSuccess);
}

TEST_F(TaskModelTest, ChapterRewardsMoveTheSplitThenTheChapter)
{
    Testing::EventRecorder events(Root().Event());
    events.Watch<ChangeChapterEventArgs>();
    events.Watch<ChapterRewardEventArgs>();
    Login(1, 0, {101, 102, 103});
    User().Coin = 0;
    // finishing the split's last task does not move it; the reward does
    EXPECT_EQ(Model()._mSplitId, 0);
    Model().ChapterReward(1);
    ASSERT_EQ(chapterRequests.size(), 1u);
    // The request names the split being claimed, which is the one before the move, and the
    // chapter's highest split. Splits count from 0, so a MaxSplit of 1 means two of them.
    EXPECT_EQ(chapterRequests[0].Split, 0);
    EXPECT_EQ(chapterRequests[0].MaxSplit, 1);
    ASSERT_TRUE(chapterRequests[0].Rewards && chapterRequests[0].Rewards->size() == 1u);
    EXPECT_EQ(Model()._mSplitId, 1);
    EXPECT_EQ(Model().m_ChapterId, 1);
    EXPECT_EQ(User().Coin, 200);
    // Login announced only 190, since 101 to 103 were already finished. Task 104 joins when the
    // reward opens split 1.
    EXPECT_EQ(Model().m_TaskListTemp, Ids({190, 104}));

    // Writing the ids straight into the list skips SendFinish and its costs, so Coin shows the
    // rewards alone: 200 after the first and 200 + 300 = 500 after the second.
    Model().m_TaskStatus.push_back(104);
    Model().m_TaskStatus.push_back(105);
    Model().ChapterReward(1);
    EXPECT_EQ(chapterRequests[1].Split, 1);
    // Split 1 equals MaxSplit, so this reward moves to the next chapter instead of the next split,
    // and the split, the status and the finished list start over.
    EXPECT_EQ(Model().m_ChapterId, 2);
    EXPECT_EQ(Model()._mSplitId, 0);
    EXPECT_EQ(Model().m_ChapterStatus, 0);
    EXPECT_TRUE(Model().m_TaskStatus.empty());
    EXPECT_EQ(User().Coin, 500);
    EXPECT_EQ(Model().m_TaskListTemp, Ids({190, 104, 201, 302})); // chapter 2's open tasks announced
    Pump();
    // chapter 1 split 1 and chapter 2 split 0 both have rows: two chapter changes
    EXPECT_EQ(events.All<ChangeChapterEventArgs>().size(), 2u);
    EXPECT_EQ(events.All<ChapterRewardEventArgs>().size(), 2u);
}
} // namespace
} // namespace Orvik
