/*
 * Checks level filtering, formatting with a text known only at run time, secret masking and the
 * CHECK_OR_RETURN macro. LogCapture collects the records that the tests then count and search.
 */
#include "platform/core/Log.h"

#include "platform/core/Check.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
TEST(LogTest, MessagesBelowLevelAreDropped)
{
    Testing::LogCapture capture;
    Platform::Log::SetLevel(Platform::LogLevel::Warning);
    Platform::Log::Info("hidden {0}", 1);
    Platform::Log::Warning("shown {0}", 2);
    // Set back before the ASSERT, which leaves the test on failure and would let the Warning level
    // carry into later tests.
    Platform::Log::SetLevel(Platform::LogLevel::Info);
    ASSERT_EQ(capture.Records().size(), 1u);
    EXPECT_EQ(capture.Records()[0].message, "shown 2");
}

TEST(LogTest, RuntimeFormatWithBadTextReturnsTheTextItself)
{
    Testing::LogCapture capture;
    EXPECT_EQ(Platform::Log::FormatRuntime("{0} and {1}", fmt::make_format_args("a", "b")), "a and b");
    // The second placeholder has no argument, so the text comes back unformatted and a warning is
    // logged.
    EXPECT_EQ(Platform::Log::FormatRuntime("{0} and {1}", fmt::make_format_args("a")), "{0} and {1}");
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Warning, "bad format text"));
}

TEST(LogTest, MaskedSecretNeverContainsTheSecret)
{
    std::string masked = Platform::MaskSecret("device-1234567890");
    EXPECT_EQ(masked.find("1234567890"), std::string::npos);
    // Equal secrets mask alike and a change in the last digit shows, so masked values can still be
    // compared.
    EXPECT_EQ(masked, Platform::MaskSecret("device-1234567890"));
    EXPECT_NE(masked, Platform::MaskSecret("device-1234567891"));
}

int CheckedHalf(int value)
{
    CHECK_OR_RETURN(value % 2 == 0, -1, "odd value {0}", value);
    return value / 2;
}

TEST(LogTest, CheckOrReturnLogsPlaceAndReturnsFallback)
{
    Testing::LogCapture capture;
    EXPECT_EQ(CheckedHalf(4), 2);
    EXPECT_EQ(CheckedHalf(3), -1);
    ASSERT_EQ(capture.Count(Platform::LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("odd value 3"));
    EXPECT_TRUE(capture.Contains("LogTest.cpp"));
}
} // namespace
