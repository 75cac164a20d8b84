#include "platform/core/SeamAudit.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
struct SampleSeams
{
    std::function<int()> filled;
    std::function<void()> empty;
};

class SeamAuditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::SeamAudit::Clear();
        Platform::SeamAudit::SetStopOnEmpty(false);
    }
    void TearDown() override
    {
        Platform::SeamAudit::Clear();
        Platform::SeamAudit::SetStopOnEmpty(true);
    }
};

TEST_F(SeamAuditTest, ListsOnlyTheEmptySlots)
{
    SampleSeams seams;
    seams.filled = [] { return 1; };
    Platform::SeamAudit::Register("SampleSeams",
                                  [&seams](std::vector<Platform::SeamSlot>& out)
                                  {
                                      SEAM_SLOT(out, "SampleSeams", seams, filled);
                                      SEAM_SLOT(out, "SampleSeams", seams, empty);
                                  });
    const auto empty = Platform::SeamAudit::Empty();
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].table, "SampleSeams");
    EXPECT_EQ(empty[0].slot, "empty");
    EXPECT_EQ(Platform::SeamAudit::Check("test"), 1);

    // The lister reads the table at each check: a slot filled later is no longer listed.
    seams.empty = Platform::StandIn("SampleSeams.empty", "nothing to do here", [] {});
    seams.empty();
    EXPECT_TRUE(Platform::SeamAudit::Empty().empty());
}

TEST_F(SeamAuditTest, ASecondRegistrationOfATableReplacesTheFirst)
{
    Platform::SeamAudit::Register("T", [](std::vector<Platform::SeamSlot>& out) { out.push_back({"T", "a", false}); });
    Platform::SeamAudit::Register("T", [](std::vector<Platform::SeamSlot>& out) { out.push_back({"T", "b", false}); });
    const auto empty = Platform::SeamAudit::Empty();
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].slot, "b");
    Platform::SeamAudit::Unregister("T");
    EXPECT_TRUE(Platform::SeamAudit::Empty().empty());
}

TEST(SeamAuditDeathTest, AnAssertingBuildStopsOnAnEmptySlot)
{
#if ORVIK_ASSERTS
    EXPECT_EXIT(
        {
            Platform::SeamAudit::Clear();
            Platform::SeamAudit::SetStopOnEmpty(true);
            Platform::SeamAudit::Register("T",
                                          [](std::vector<Platform::SeamSlot>& out) {
                                              out.push_back({"T", "missing", false});
                                          });
            Platform::SeamAudit::Check("start-up");
        },
        ::testing::ExitedWithCode(70), "seam T.missing is empty");
#else
    GTEST_SKIP() << "release builds log and go on";
#endif
}
} // namespace
