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
        {"fits on one", 20, "fits on one"},
        {"two words here", 9, "two words\nhere"},
        {"an extraordinarily long word", 10, "an\nextraordin\narily long\nword"},
        {"收集积分解锁奖励。", 8, "收集积分解锁奖\n励。"},
        {"通过关卡获得通行证积分。", 11, "通过关卡获得通行证积\n分。"},
        {"（括号）不落单", 4, "（括号）\n不落单"},
        {"kept\nnewline", 20, "kept\nnewline"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BreakLines(c.text, c.width, Chars), c.lines) << c.text;
}
