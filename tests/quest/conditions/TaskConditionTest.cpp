// The task and cutscene checkers, alone and through the shipped condition lists.
#include "frame/condition/ConditionHelp.h"
#include "frame/condition/ConditionMgr.h"
#include "player/UserInfoModel.h"
#include "quest/conditions/DramaPlayingConditionBase.h"
#include "quest/conditions/TaskLevelConditionBase.h"
#include "quest/support/QuestFixture.h"
#include "quest/tasks/TaskEvents.h"
#include "quest/tasks/TaskModel.h"
#include "town/entity/TownAssets.h"
#include "town/map/TownEntity.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
class TaskConditionTest : public Testing::QuestFixture
{
};

TEST_F(TaskConditionTest, TaskIsDoneByChapterOrFinishOrPending)
{
    Login(2, 0, {201});
    TaskModel::Instance().Tasks.push_back(202);
    TaskModel::Instance().m_TaskStatus.push_back(202);
    struct Case
    {
        int task;
        bool want;
    };
    // 103: an earlier chapter; 201 finished; 202 pending; 203 open; 999 no row; 190 done by chapter
    const Case cases[] = {{103, true}, {201, true}, {202, true}, {203, false}, {999, false}, {190, true}, {-1, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(ConditionMgr::Instance().CheckTask(c.task), c.want) << c.task;
        EXPECT_EQ(TaskLevelConditionBase::CheckText(std::to_string(c.task)), c.want) << c.task;
        // the town reads the same answers: a room an earlier chapter opened stays open
        EXPECT_EQ(Town::TownSeams::IsTaskFinished(c.task), c.want) << c.task;
    }
    // the last argument names the task: operator 3 and parameter 105
    auto args = ConditionHelp::GetConditionData({2, {"3", "105"}});
    EXPECT_TRUE(ConditionMgr::Instance().CheckCondition(ConditionEnum::Task, args.get()));
    EXPECT_EQ(Town::TownSeams::ChapterId(), 2);
}

TEST_F(TaskConditionTest, ShippedListsOverTasksAndLevels)
{
    Login(1, 0, {101});
    UserInfoModel::Instance().TopLevel = 4;
    struct Case
    {
        int list;
        bool want;
    };
    // 10 task 101; 11 task 105; 2 level >= 5; 50 = [2, 10] all; 51 = [3, 11] any; 19 missing rows, any
    const Case cases[] = {{10, true},  {11, false}, {2, false},  {1, true},    {50, false},
                          {51, false}, {19, false}, {12, false}, {9999, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ConditionMgr::Instance().CheckTableDataCondition(c.list), c.want) << c.list;
    UserInfoModel::Instance().TopLevel = 5;
    EXPECT_TRUE(ConditionMgr::Instance().CheckTableDataCondition(50));
}

TEST_F(TaskConditionTest, TaskTriggersFireOnTheirOwnSuccessfulFinish)
{
    Login(1, 0, {});
    ConditionBase* checker = ConditionMgr::Instance().Find(ConditionEnum::Task);
    ASSERT_NE(checker, nullptr);
    auto key = ConditionHelp::GetConditionData({2, {"101"}});
    int fired = 0;
    checker->AddTrigger(key, [&](const ConditionArgs&) { ++fired; });
    Root().Event().FireNow(nullptr, TaskFinishEventArg::Create(false, 101));
    Root().Event().FireNow(nullptr, TaskFinishEventArg::Create(true, 102));
    EXPECT_EQ(fired, 0);
    Root().Event().FireNow(nullptr, TaskFinishEventArg::Create(true, 101));
    EXPECT_EQ(fired, 1);
}

TEST_F(TaskConditionTest, CutsceneConditionReadsTheRunnersStory)
{
    DramaPlayingConditionArgs story({"6"});
    EXPECT_FALSE(ConditionMgr::Instance().CheckCondition(ConditionEnum::DramaPlay, &story)); // nothing loaded yet
    int current = 6;
    DramaPlayingConditionBase::SetCurrentStory([&] { return current; });
    EXPECT_TRUE(ConditionMgr::Instance().CheckCondition(ConditionEnum::DramaPlay, &story));
    current = -1; // a replay
    EXPECT_FALSE(ConditionMgr::Instance().CheckCondition(ConditionEnum::DramaPlay, &story));
    DramaPlayingConditionArgs bad({"Story_101"}); // not a number: never holds, even with nothing loaded
    EXPECT_FALSE(ConditionMgr::Instance().CheckCondition(ConditionEnum::DramaPlay, &bad));
    TaskConditionArgs task({"6"});
    EXPECT_FALSE(ConditionMgr::Instance().CheckCondition(ConditionEnum::DramaPlay, &task));
}
} // namespace
} // namespace Orvik
