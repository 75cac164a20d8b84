/*
 * Parses small tab-separated tables into a real data table store and checks the lookups that
 * DataTableUtility makes on them. The fixture registers the row classes and installs the store as
 * the framework's data table part before each test, and a test then loads just the tables it
 * needs. The random number, the top level and the chapter split reach the lookups through
 * callbacks that the tests set.
 */
#include "config/datatable/DataTableUtility.h"

#include "config/datatable/DataRowRegistry.h"
#include "config/datatable/rows/DRLoading.h"
#include "config/datatable/rows/DRRoleaction.h"
#include "frame/core/Framework.h"
#include "platform/framework/DataTableComponent.h"

#include <gtest/gtest.h>

using namespace Orvik;

class DataTableUtilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterDataRowClasses();
        BuiltinComponents parts;
        parts.DataTable = &m_Store;
        Framework::InitBuiltinComponents(parts);
    }
    void TearDown() override
    {
        Framework::Uninstall();
        // The callbacks are static and outlive a test. The random one captures a local of its test
        // by reference, so a later draw would read a dead variable if it stayed set.
        DataTableUtility::SetRandomProvider(nullptr);
        DataTableUtility::SetTopLevelProvider(nullptr);
        DataTableUtility::SetChapterSplitProvider(nullptr);
    }
    // The short name becomes the row class name, so "Story" creates Orvik.DRStory. Each row starts
    // with a tab, which leaves its first column empty. A failed ASSERT_TRUE leaves only this
    // helper; the calling test goes on.
    void Load(const std::string& table, const std::string& text)
    {
        std::string error;
        auto* t = m_Store.CreateDataTable("Orvik.DR" + table);
        ASSERT_TRUE(m_Store.ParseData(t, table + ".txt", text, error)) << error;
    }
    Platform::DataTableComponent m_Store;
};

TEST_F(DataTableUtilityTest, FurnitureLockTasksTakeTheLastStory)
{
    // Stories 1 and 2 both match 7, and their tasks are 101 and 102, so the later story's 102 is
    // the answer.
    Load("Story", "\t1\tS1\t7\t\n\t2\tS2\t7\t8\n\t3\tS3\t\t8\n");
    Load("Task", "\t101\t1\t1\t0\t3\t\t1002,5\tn\t\ti\t1\t0\t0\n\t102\t1\t1\t0\t3\t\t1002,5\tn\t\ti\t2\t0\t0\n");
    int breakTask = 0, normalTask = 0;
    DataTableUtility::CaleFurnitureLockTaskId(7, breakTask, normalTask);
    EXPECT_EQ(breakTask, 102);
    EXPECT_EQ(normalTask, -1);
    // Story 3 has no task: the later story overrides the earlier found task with -1.
    DataTableUtility::CaleFurnitureLockTaskId(8, breakTask, normalTask);
    EXPECT_EQ(breakTask, -1);
    EXPECT_EQ(normalTask, -1);
    DataTableUtility::CaleFurnitureLockTaskId(99, breakTask, normalTask);
    EXPECT_EQ(breakTask, -1);
    EXPECT_EQ(DataTableUtility::CaleRoomIdByTask("S2"), 1);
    EXPECT_EQ(DataTableUtility::CaleRoomIdByTask("none"), -1);
}

TEST_F(DataTableUtilityTest, GreetingDrawByWeight)
{
    // Rows 1 and 3 carry the greeting type 3, with weights 1 and 3, so the draw is below 4: 0
    // picks row 1, and 1 to 3 pick row 3. Row 2 has another type, and its weight 5 must not count.
    Load("Roleaction", "\t1\t3\t1\ta\t1\tfalse\t\t\t\n\t2\t1\t5\ta\t1\tfalse\t\t\t\n\t3\t3\t3\tb\t1\tfalse\t\t\t\n");
    int r = 0;
    DataTableUtility::SetRandomProvider(
        [&](int maxExclusive)
        {
            EXPECT_EQ(maxExclusive, 4);
            return r;
        });
    EXPECT_EQ(DataTableUtility::CaleSayHelloRoleaction()->Id(), 1);
    for (r = 1; r <= 3; ++r)
        EXPECT_EQ(DataTableUtility::CaleSayHelloRoleaction()->Id(), 3);
}

TEST_F(DataTableUtilityTest, NoGreetingRowsGiveNull)
{
    Load("Roleaction", "\t2\t1\t5\ta\t1\tfalse\t\t\t\n");
    EXPECT_EQ(DataTableUtility::CaleSayHelloRoleaction(), nullptr);
}

TEST_F(DataTableUtilityTest, LoadingRangeChapterAwardAndSystem)
{
    // Level 10 lies in both ranges, 1 to 10 and 10 to 20, and the later row is expected.
    Load("Loading", "\t1\t1\t10\ta\n\t2\t10\t20\tb\n");
    DataTableUtility::SetTopLevelProvider([] { return 10; });
    EXPECT_EQ(DataTableUtility::GetCurLoadingConfig()->Id(), 2);
    Load("Chapter", "\t1\t1\t1\tk\t1001,5\t\t\t\t\t\t\n");
    DataTableUtility::SetChapterSplitProvider([] { return 0; });
    EXPECT_EQ(DataTableUtility::GetAwardByChapter(1), nullptr) << "the chapter exists only with another split";
    DataTableUtility::SetChapterSplitProvider([] { return 1; });
    ASSERT_NE(DataTableUtility::GetAwardByChapter(1), nullptr);
    Load("System", "\t1\t10\n");
    EXPECT_EQ(DataTableUtility::GetConditionSystemByEnum(1), 10);
    // A system without a row reads as 0, unlike the task lookups, which answer -1.
    EXPECT_EQ(DataTableUtility::GetConditionSystemByEnum(3), 0);
    EXPECT_FALSE(DataTableUtility::GetAllLocalnotificationConfig().has_value()) << "not loaded";
}
