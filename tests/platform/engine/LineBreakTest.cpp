#include "platform/engine/LineBreak.h"

#include <gtest/gtest.h>
#include <string>

using Platform::BreakLines;

namespace
{
// One unit per character (a code point), whatever its script.
float Chars(const std::string& s)
{
    float n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) n += 1;
    return n;
}
} // namespace

TEST(LineBreakTest, BreaksWhereTheScriptAllows)
{
    struct Case
    {
        const char* text;
        float width;
        const char* lines;
    };
    const Case cases[] = {
        {.text = "fits on one", .width = 20, .lines = "fits on one"},
        {.text = "two words here", .width = 9, .lines = "two words\nhere"},
        {.text = "an extraordinarily long word", .width = 10, .lines = "an\nextraordin\narily long\nword"},
        {.text = "收集积分解锁奖励。", .width = 8, .lines = "收集积分解锁奖\n励。"},
        {.text = "通过关卡获得通行证积分。", .width = 11, .lines = "通过关卡获得通行证积\n分。"},
        {.text = "（括号）不落单", .width = 4, .lines = "（括号）\n不落单"},
        {.text = "kept\nnewline", .width = 20, .lines = "kept\nnewline"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BreakLines(c.text, c.width, Chars), c.lines) << c.text;
}
