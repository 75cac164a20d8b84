#include "platform/core/Check.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Shows which build this is: developer and test builds stop at a broken invariant (here the
// handler records instead of aborting); Release logs the first failure of a place and carries on.
TEST(DebugAssertTest, StopsInTheTestBuildAndLogsAndCarriesOnInRelease)
{
    Testing::LogCapture capture;
    std::vector<std::string> stopped;
    Platform::SetAssertHandler([&](const char* expression, const Platform::SourceLocation&)
                               { stopped.emplace_back(expression); });
    int reached = 0;
    for (int i = 0; i < 3; ++i)
    {
        DEBUG_ASSERT(reached < 0);
        ++reached;
    }
    Platform::SetAssertHandler({});
    EXPECT_EQ(reached, 3);
#if ORVIK_ASSERTS
    RecordProperty("DEBUG_ASSERT", "on");
    EXPECT_EQ(stopped, (std::vector<std::string>{"reached < 0", "reached < 0", "reached < 0"}));
    EXPECT_EQ(capture.Count(Platform::LogLevel::Error), 0);
#else
    RecordProperty("DEBUG_ASSERT", "off");
    EXPECT_TRUE(stopped.empty());
    EXPECT_EQ(capture.Count(Platform::LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error, "assertion failed: reached < 0 ("));
#endif
}
} // namespace
