// The task panel's finish and chapter-reward flows on a fake clock: the latch, the coin
// counter and the requests, with and without a view.
#include "quest/taskpanel/TaskPanelPresenter.h"

#include "player/UserInfoModel.h"
#include "quest/support/QuestFixture.h"
#include "quest/tasks/TaskMgr.h"
#include "quest/tasks/TaskModel.h"
#include "quest/tasks/TaskSeams.h"

#include <gtest/gtest.h>
#include <tuple>

namespace Orvik
{
namespace
{
class TaskPanelPresenterTest : public Testing::QuestFixture
{
protected:
    void Open()
    {
        TaskSeams seams = TaskSeams::Current();
        seams.playStory = [this](const std::string& name, int task, int story)
        { stories.emplace_back(name, task, story); };
        TaskSeams::Install(std::move(seams));
        panel = std::make_unique<TaskPanelPresenter>();
        panel->SetView(nullptr);
        Pump(40); // the latch opens half a second after the list is shown
    }
    void TearDown() override
    {
        if (panel) panel->OnClose();
        panel.reset();
        QuestFixture::TearDown();
    }
    std::unique_ptr<TaskPanelPresenter> panel;
    std::vector<std::tuple<std::string, int, int>> stories;
};

TEST_F(TaskPanelPresenterTest, AFailedFinishFreesThePanelAndRestoresTheCounter)
{
    Login(1, 0, {});
    UserInfoModel::Instance().TaskCoin = 12;
    Open();
    ASSERT_TRUE(TaskMgr::canClick);
    answerCode = 1005;
    panel->BtnClick(101);
    EXPECT_FALSE(TaskMgr::canClick);
    Pump(85); // the check, then the coins land
    EXPECT_EQ(panel->ShownTaskCoins(), 7);
    EXPECT_FALSE(TaskMgr::canClick);
    Pump(60); // the request goes out and fails
    ASSERT_EQ(finishRequests.size(), 1u);
    EXPECT_TRUE(TaskMgr::canClick);
    EXPECT_EQ(panel->ShownTaskCoins(), 12);
    EXPECT_EQ(UserInfoModel::Instance().TaskCoin, 12);
    EXPECT_TRUE(stories.empty());
}

TEST_F(TaskPanelPresenterTest, ASuccessfulFinishStartsTheStoryAndFreesTheLatch)
{
    Login(1, 0, {101});
    UserInfoModel::Instance().TaskCoin = 5;
    Open();
    panel->BtnClick(102);
    Pump(85);
    EXPECT_EQ(panel->ShownTaskCoins(), 0); // a cost of 5 lands whole: the last coin takes the rest
    Pump(60);
    ASSERT_EQ(finishRequests.size(), 1u);
    EXPECT_EQ(UserInfoModel::Instance().TaskCoin, 0);
    ASSERT_EQ(stories.size(), 1u);
    EXPECT_EQ(stories[0], std::make_tuple(std::string("Story_102"), 102, 2));
    EXPECT_TRUE(TaskMgr::canClick);
}

TEST_F(TaskPanelPresenterTest, AStoryThatClosesThePanelLeavesItUntouched)
{
    Login(1, 0, {101});
    UserInfoModel::Instance().TaskCoin = 7;
    Open();
    // Starting a story closes every panel: this one is gone when the story seam returns.
    TaskSeams seams = TaskSeams::Current();
    seams.playStory = [this](const std::string& name, int task, int story)
    {
        stories.emplace_back(name, task, story);
        panel->OnClose();
        panel.reset();
    };
    TaskSeams::Install(std::move(seams));
    panel->BtnClick(102);
    Pump(145);
    ASSERT_EQ(stories.size(), 1u);
    EXPECT_EQ(panel, nullptr);
    EXPECT_TRUE(TaskMgr::canClick);
}

TEST_F(TaskPanelPresenterTest, AMissingCostSendsNothingAndFreesTheLatch)
{
    Login(1, 0, {});
    UserInfoModel::Instance().TaskCoin = 4;
    Open();
    panel->BtnClick(101);
    Pump(120);
    EXPECT_TRUE(finishRequests.empty());
    EXPECT_TRUE(TaskMgr::canClick);
    EXPECT_EQ(panel->ShownTaskCoins(), 4);
}

TEST_F(TaskPanelPresenterTest, AFailedChapterRewardFreesThePanel)
{
    Login(1, 0, {101, 102, 103});
    answerCode = 1005;
    Open();
    ASSERT_EQ(chapterRequests.size(), 1u); // the full bar claims the reward at once
    EXPECT_TRUE(TaskMgr::canClick);
    EXPECT_FALSE(panel->IsPlayChapterAnim());
    EXPECT_EQ(TaskModel::Instance()._mSplitId, 0);
}

TEST_F(TaskPanelPresenterTest, CatchUpPlaysTheEarliestUnwatchedCutsceneOfTheLatestChapter)
{
    struct Case
    {
        std::vector<int32_t> trivia;
        std::optional<int> want;
    };
    // cutscene rows 1-3 belong to chapter 1, 4-5 to chapter 2
    const Case cases[] = {{{}, std::nullopt}, {{1}, 1}, {{3, 1}, 1}, {{1, 4}, 4}, {{5, 2, 4}, 4}, {{99}, std::nullopt}};
    for (const Case& c : cases)
    {
        UserInfoModel::Instance().Bot.TriviaBot = c.trivia;
        EXPECT_EQ(TaskPanelPresenter::ChooseCatchUpDrama(), c.want);
    }
}

TEST_F(TaskPanelPresenterTest, CatchUpWithNothingToWatchDoesNothing)
{
    Login(2, 0, {201});
    UserInfoModel::Instance().Bot.TriviaBot = std::vector<int32_t>{99};
    Open();
    ASSERT_TRUE(TaskMgr::canClick);
    panel->CatchUpClick(3);
    EXPECT_TRUE(stories.empty());
    EXPECT_TRUE(TaskMgr::canClick);
    UserInfoModel::Instance().Bot.TriviaBot = std::vector<int32_t>{4};
    panel->CatchUpClick(3);
    ASSERT_EQ(stories.size(), 1u);
    EXPECT_EQ(stories[0], std::make_tuple(std::string("Story_201"), -1, -1));
}

TEST_F(TaskPanelPresenterTest, CoinCounterText)
{
    const std::pair<int, const char*> cases[] = {
        {9999, "9999"}, {10000, "10000"}, {99999999, "99999999"}, {100000000, "100M+"}};
    for (const auto& [coins, text] : cases)
        EXPECT_EQ(TaskPanelPresenter::CoinText(coins), text);
}
} // namespace
} // namespace Orvik
