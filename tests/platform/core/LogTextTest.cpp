// Outside text as it goes into a log line.
#include "platform/core/LogText.h"

#include <gtest/gtest.h>

TEST(LogTextTest, OutsideTextIsCutToALineAndItsLengthTold)
{
    struct Case
    {
        const char* name;
        std::string text;
        size_t limit;
        std::string logged;
    };
    const Case cases[] = {
        {"short text as it is", "endLevel", 80, "endLevel"},
        {"at the limit", std::string(80, 'a'), 80, std::string(80, 'a')},
        {"past the limit", std::string(100000, 'a'), 80, std::string(80, 'a') + "... (100000 bytes)"},
        {"line breaks and control bytes shown as ?", "a\nb\r\x1b[31mc\x7f", 80, "a?b??[31mc?"},
        {"no half character at the cut", "ab\xC3\xA9\xC3\xA9", 3, "ab... (6 bytes)"},
        {"a whole character before the cut", "ab\xC3\xA9\xC3\xA9", 4, "ab\xC3\xA9... (6 bytes)"},
        {"empty", "", 80, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Platform::LogText(c.text, c.limit), c.logged);
    }
}
