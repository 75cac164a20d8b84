/*
 * Checks how SettingModel decides which heads are unlocked, which to send to the server and when
 * the red dot shows, using a small head table loaded for each test. The model combines that table
 * with the owned list in UserInfoModel, the seen flags in the player settings and a task check.
 * The fixture replaces the task check with a set of finished tasks and the unlock sender with one
 * that records the head and answers at once. The last test removes the replaced check to reach the
 * condition service.
 */
#include "hud/setting/SettingModel.h"

#include "../../player/PlayerFixture.h"
#include "frame/condition/ConditionMgr.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <set>

using Orvik::SettingModel;

namespace
{
// Rows 1 to 4 are the start heads; 5 and 6 open with tasks 101 and 102; 7 is always open.
const char* HeadRows = "\t1\thead1\tA\t\t\n"
                       "\t2\thead2\tB\t\t\n"
                       "\t3\thead3\tC\t\t\n"
                       "\t4\thead4\tD\trole4\t103\n"
                       "\t5\thead5\tE\trole5\t101\n"
                       "\t6\thead6\tF\trole6\t102\n"
                       "\t7\thead7\tG\t\t\n"
                       "\t8\thead5\tDuplicate\trole8\t\n";

class SettingModelTest : public Testing::PlayerFixture
{
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        LoadTable("Orvik.DRHeads", "Heads.txt", HeadRows);
        // Dropped after the table is loaded, so the model created at the next Instance call works
        // with these rows and keeps nothing from an earlier test.
        SettingModel::DestroyInstance();
        // The lambda reads the set at the time of the call, so a test can change finished without
        // installing the check again.
        SettingModel::SetTaskCheck([this](const std::string& task) { return finished.count(task) > 0; });
        SettingModel::SetUnlockSender(
            [this](const std::string& head, std::function<void(bool)> done)
            {
                sent.push_back(head);
                // The answer arrives inside the send call, so a test can look at the result
                // straight after it; answerOk chooses success or failure.
                done(answerOk);
            });
    }
    void TearDown() override
    {
        // Both functions are static and capture this fixture, so they would outlive it if left in
        // place.
        SettingModel::SetTaskCheck({});
        SettingModel::SetUnlockSender({});
        SettingModel::DestroyInstance();
        PlayerFixture::TearDown();
    }
    std::set<std::string> finished;
    std::vector<std::string> sent;
    bool answerOk = true;
};

TEST_F(SettingModelTest, TheRedDotShowsOnlyForAnOwnedTaskHeadNotSeenYet)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> owned;
        std::set<std::string> finishedTasks;
        std::vector<std::string> seen;
        bool dot;
    };
    // In the last case head1 is a start head and head7 has no task, so neither counts, but head6
    // has its task 102 finished and is not seen: one match anywhere in the list is enough.
    const Case cases[] = {
        {.name = "nothing owned", .owned = {}, .finishedTasks = {"101"}, .seen = {}, .dot = false},
        {.name = "only the defaults",
         .owned = {"head1", "head2", "1", "2"},
         .finishedTasks = {"101"},
         .seen = {},
         .dot = false},
        {.name = "owned, unlocked, not seen", .owned = {"head5"}, .finishedTasks = {"101"}, .seen = {}, .dot = true},
        {.name = "a bare number stands for the head",
         .owned = {"5"},
         .finishedTasks = {"101"},
         .seen = {},
         .dot = true},
        {.name = "seen", .owned = {"5"}, .finishedTasks = {"101"}, .seen = {"head5"}, .dot = false},
        {.name = "still locked", .owned = {"head6"}, .finishedTasks = {"101"}, .seen = {}, .dot = false},
        {.name = "always-open head never raises it",
         .owned = {"head7", "head3"},
         .finishedTasks = {},
         .seen = {},
         .dot = false},
        {.name = "any entry raises it",
         .owned = {"head1", "head6", "head7"},
         .finishedTasks = {"102"},
         .seen = {},
         .dot = true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        finished = c.finishedTasks;
        Orvik::UserInfoModel::Instance().HeadList = c.owned;
        // The settings last through the whole loop, so both flags are cleared first; otherwise the
        // head marked in the "seen" case would stay seen in later ones. The key is the head's own
        // name.
        for (const std::string& head : {"head5", "head6"})
            PlayerSetting().SetBool(head, false);
        for (const std::string& head : c.seen)
            PlayerSetting().SetBool(head, true);
        EXPECT_EQ(SettingModel::Instance().GetRedPointState(), c.dot);
    }
}

TEST_F(SettingModelTest, TheSyncSkipsTheFirstFourRowsAndSendsEachMissingUnlockedHeadOnce)
{
    // Task 101 opens head5 and 103 opens head4, while head6 stays locked because 102 is missing.
    // Of the unlocked heads, head7 is already owned.
    finished = {"101", "103"};
    Orvik::UserInfoModel::Instance().HeadList = {"head1", "head7"};
    SettingModel::Instance().SyncHeadInfoToServer();
    // head4 is unlocked and missing but a start row; head5 is listed twice, sent once.
    EXPECT_EQ(sent, (std::vector<std::string>{"head5"}));
}

TEST_F(SettingModelTest, UnlockAfterATaskFindsThePortraitThenTheTask)
{
    struct Case
    {
        const char* name;
        std::string icon;
        int task;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {.name = "by portrait", .icon = "role6", .task = 0, .sent = {"head6"}},
        {.name = "by task", .icon = "nothing", .task = 101, .sent = {"head5"}},
        {.name = "neither", .icon = "nothing", .task = 999, .sent = {}},
    };
    // The finished set is empty throughout, yet heads are sent: this call takes the task as just
    // done and does not ask the task check. "role6" matches row 6 by portrait; with no such
    // portrait, task 101 leads to row 5.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        sent.clear();
        SettingModel::Instance().UnlockHeadToServer(c.icon, c.task);
        EXPECT_EQ(sent, c.sent);
    }
    Testing::LogCapture log;
    answerOk = false;
    // Emptied so that the check below sees only this call: a refused unlock must not add head5 to
    // the owned list.
    Orvik::UserInfoModel::Instance().HeadList = {};
    SettingModel::Instance().UnlockHeadToServer("role5", 0);
    EXPECT_TRUE(Orvik::UserInfoModel::Instance().HeadList.empty());
    EXPECT_TRUE(log.Contains("Head picture unlock failed"));
}

TEST_F(SettingModelTest, IconPathsComeFromTheFirstRowOfAHeadAndAMissLogsAnError)
{
    SettingModel& model = SettingModel::Instance();
    // head1 has no portrait in its row, so its own name is used in the Avatar folder. head5 has
    // role5 and takes the SmallRole folder; its second row would have given role8.
    EXPECT_EQ(model.GetHeadIconName("head1"), "Assets/GameMain/Sprites/Avatar/head1.png");
    EXPECT_EQ(model.GetHeadIconName("head5"), "Assets/GameMain/Sprites/SmallRole/role5.png");
    Testing::LogCapture log;
    EXPECT_EQ(model.GetHeadIconName("head99"), "");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "No asset for this head picture"));
    // A head without a row has no task to wait for and counts as unlocked, while head5 still waits
    // for task 101.
    EXPECT_TRUE(model.CheckHeadItemUnlock("head99"));
    EXPECT_FALSE(model.CheckHeadItemUnlock("head5"));
}
// Without a replaced check the task checker registered with the condition service decides,
// and it gets the row's task id.
class FinishedTasks final : public Orvik::ConditionBase
{
public:
    explicit FinishedTasks(std::set<int> done) : m_Done(std::move(done)) {}
    bool Check(const Orvik::ConditionArgs* args) const override
    {
        // The cast gives null for null arguments and for those of another condition, and both then
        // count as not finished.
        const auto* task = dynamic_cast<const Orvik::TaskConditionArgs*>(args);
        return task != nullptr && m_Done.count(task->taskId) > 0;
    }

private:
    std::set<int> m_Done;
};

TEST_F(SettingModelTest, TheConditionServiceDecidesTaskHeadsByDefault)
{
    // An empty function takes the replaced check away, so the model asks the condition service.
    // That service is recreated as well, so no checker registered earlier can answer.
    SettingModel::SetTaskCheck({});
    Orvik::ConditionMgr::DestroyInstance();
    SettingModel& model = SettingModel::Instance();
    // No task checker registered: task heads stay locked, free heads open.
    EXPECT_FALSE(model.CheckHeadItemUnlock("head5"));
    EXPECT_TRUE(model.CheckHeadItemUnlock("head7"));
    Orvik::ConditionMgr::Instance().RegisterChecker(Orvik::ConditionEnum::Task,
                                                    std::make_unique<FinishedTasks>(std::set<int>{101}));
    // The same model instance now answers differently, so the earlier locked result was not kept.
    // Only 101 is in the checker's set, which leaves head6 with its task 102 locked.
    EXPECT_TRUE(model.CheckHeadItemUnlock("head5"));
    EXPECT_FALSE(model.CheckHeadItemUnlock("head6"));
    // The checker lives in a singleton, so it is removed here to keep it from deciding heads in
    // later tests.
    Orvik::ConditionMgr::DestroyInstance();
}
} // namespace
