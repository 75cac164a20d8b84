// Outside text as it goes into a log line.
#include "platform/core/LogText.h"

#include <gtest/gtest.h>

// The cut must not split a UTF-8 character. C3 A9 is one character of two bytes, so in the
// six-byte text a limit of 3 falls inside the first and keeps only "ab", while 4 ends just after
// it and keeps it.
TEST(LogTextTest, OutsideTextIsCutToALineAndItsLengthTold)
{
    struct Case
    {
        const char* name;
        std::string text;
        // Counts bytes of the text kept; the "... (n bytes)" suffix comes on top and tells the
        // length before the cut.
        size_t limit;
        std::string logged;
    };
    const Case cases[] = {
        {.name = "short text as it is", .text = "endLevel", .limit = 80, .logged = "endLevel"},
        {.name = "at the limit", .text = std::string(80, 'a'), .limit = 80, .logged = std::string(80, 'a')},
        {.name = "past the limit",
         .text = std::string(100000, 'a'),
         .limit = 80,
         .logged = std::string(80, 'a') + "... (100000 bytes)"},
        {.name = "line breaks and control bytes shown as ?",
         .text = "a\nb\r\x1b[31mc\x7f",
         .limit = 80,
         .logged = "a?b??[31mc?"},
        {.name = "no half character at the cut", .text = "ab\xC3\xA9\xC3\xA9", .limit = 3, .logged = "ab... (6 bytes)"},
        {.name = "a whole character before the cut",
         .text = "ab\xC3\xA9\xC3\xA9",
         .limit = 4,
         .logged = "ab\xC3\xA9... (6 bytes)"},
        {.name = "empty", .text = "", .limit = 80, .logged = ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Platform::LogText(c.text, c.limit), c.logged);
    }
}
