// The task coins of a won level come from the Basic table's "pass_level_star" row.

#include "config/datatable/DataRowRegistry.h"
#include "level/SessionLevelHelper.h"
#include "match/session/replay/ReplayExecutor.h"
#include "platform/framework/DataTableComponent.h"
#include "support/frame/FrameworkFixture.h"

#include <gtest/gtest.h>

namespace
{
struct StarCase
{
    const char* name;
    // An empty list means that the table exists but has no such row, which differs from one row
    // with an empty value.
    std::vector<std::string> values; // the Value of each "pass_level_star" row, in order
    int expect;
};

class PassLevelStarTest : public Testing::FrameworkFixture, public testing::WithParamInterface<StarCase>
{
};

// Builds the table as text, parses it and reads the count twice: through the free function and
// through the session helper, which must agree.
TEST_P(PassLevelStarTest, ReadsTheLastRowAsACount)
{
    const StarCase& c = GetParam();
    Orvik::RegisterDataRowClasses();
    // A row with another key comes first, so the table has content even in "NoRow" and the lookup
    // must go by key.
    std::string text = "#\tId\tKey\tValue\tDescription\n\t1\tsign_open_level\t15\t\n";
    // Id 1 is taken by the row above, so the tested rows count up from 2.
    int id = 2;
    for (const std::string& value : c.values)
        text += "\t" + std::to_string(id++) + "\tpass_level_star\t" + value + "\t\n";
    auto* table = Root().DataTable().CreateDataTable("Orvik.DRBasic");
    ASSERT_NE(table, nullptr);
    std::string error;
    ASSERT_TRUE(Root().DataTable().ParseData(table, "Basic.txt", text, error)) << error;
    EXPECT_EQ(Orvik::Level::PassLevelStar(), c.expect);
    Orvik::Level::SessionLevelHelper helper(Orvik::Match::ReplayExecutor::Instance(), nullptr);
    EXPECT_EQ(helper.GetPassLevelStar(), c.expect);
}

// The whole value must be a number that isn't negative: "5x" gives 0 and not 5, and "-2" gives 0
// as well. With "3" and "7" the later row wins.
INSTANTIATE_TEST_SUITE_P(Basic, PassLevelStarTest,
                         testing::Values(StarCase{.name = "NoRow", .values = {}, .expect = 0},
                                         StarCase{.name = "OneRow", .values = {"5"}, .expect = 5},
                                         StarCase{.name = "LastRowCounts", .values = {"3", "7"}, .expect = 7},
                                         StarCase{.name = "NotANumber", .values = {"5x"}, .expect = 0},
                                         StarCase{.name = "Negative", .values = {"-2"}, .expect = 0},
                                         StarCase{.name = "Empty", .values = {""}, .expect = 0}),
                         [](const testing::TestParamInfo<StarCase>& info) { return std::string(info.param.name); });

// Uses no framework fixture, so the lookup finds no table at all and must return 0.
TEST(PassLevelStarNoTableTest, NoTableGivesNone)
{
    EXPECT_EQ(Orvik::Level::PassLevelStar(), 0);
}
} // namespace
