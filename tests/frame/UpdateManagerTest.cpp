/*
 * Checks download progress, the decision whether the player must wait, and the parsing of version
 * descriptions. The manager is a singleton that asks the installed environment about condition
 * rows, so the fixture resets both after each test.
 */
#include "frame/hotupdate/UpdateManager.h"

#include "frame/hotupdate/HotUpdateTasks.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
class UpdateManagerTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        UpdateManager::DestroyInstance();
        HotUpdateEnvironment::Install({});
    }
};

TEST_F(UpdateManagerTest, ProgressNeverGoesDownNorPastOne)
{
    UpdateManager& m = UpdateManager::Instance();
    m.SetProgress(0.5f);
    m.SetProgress(0.2f);
    EXPECT_FLOAT_EQ(m.Progress(), 0.5f);
    // Values are clamped from both sides: 0.2 is below the stored 0.5 and is ignored, 3.0 ends as
    // 1.
    m.SetProgress(3.0f);
    EXPECT_FLOAT_EQ(m.Progress(), 1.0f);
}

TEST_F(UpdateManagerTest, WaitingFollowsTheConditionRowsWhileIncomplete)
{
    HotUpdateEnvironment env;
    // Only row 36 holds, which tells the two queries apart: IsNeedWaiting depends on it,
    // IsNeedWaitingLevel does not.
    env.checkTableDataCondition = [](int row) { return row == 36; };
    HotUpdateEnvironment::Install(env);
    UpdateManager& m = UpdateManager::Instance();
    EXPECT_FALSE(m.IsNeedWaitingDownloadComplete()) << "nothing counted yet: both lengths are 0";
    m.TotalLength = 100;
    m.CurrentLength = 40;
    EXPECT_TRUE(m.IsNeedWaiting());
    EXPECT_FALSE(m.IsNeedWaitingLevel());
    EXPECT_TRUE(m.IsNeedWaitingDownloadComplete());
    m.CurrentLength = 100;
    EXPECT_FALSE(m.IsNeedWaitingDownloadComplete());
}

TEST(VersionInfoTest, ParsesTheDescriptionAndRefusesOtherTexts)
{
    const auto v =
        VersionInfo::Parse(R"({"LatestGameVersion":"1.2.0","InternalResourceVersion":7,"UpdatePrefixUri":"a\\b"})");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->LatestGameVersion, "1.2.0");
    EXPECT_EQ(v->InternalResourceVersion, 7);
    // The text has no such field, and a missing number reads as 0 instead of failing the parse.
    EXPECT_EQ(v->VersionListLength, 0);
    EXPECT_FALSE(VersionInfo::Parse("not json").has_value());
    EXPECT_FALSE(VersionInfo::Parse("[1,2]").has_value());
}
} // namespace
} // namespace Orvik
