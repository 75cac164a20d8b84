#include "platform/engine/LineBreak.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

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
        // A last line of one character (with its closing mark) takes one more from the line above.
        {.text = "收集积分解锁奖励。", .width = 8, .lines = "收集积分解锁\n奖励。"},
        {.text = "通过关卡获得通行证积分。", .width = 11, .lines = "通过关卡获得通行证\n积分。"},
        {.text = "岛屿联赛开始了！通过联赛关卡赢取奖杯。",
         .width = 17,
         .lines = "岛屿联赛开始了！通过联赛关卡赢取\n奖杯。"},
        // A clause mark a few characters back: the whole clause goes down.
        {.text = "我们把它修得焕然一新，再配上一块地毯。",
         .width = 18,
         .lines = "我们把它修得焕然一新，\n再配上一块地毯。"},
        {.text = "新关卡推出前，来玩联赛关卡吧！", .width = 14, .lines = "新关卡推出前，\n来玩联赛关卡吧！"},
        {.text = "没有可以消除的棋子了，再玩一次吧！", .width = 15, .lines = "没有可以消除的棋子了，\n再玩一次吧！"},
        {.text = "没有可以消除的棋子了，再玩一次吧！", .width = 5, .lines = "没有可以消\n除的棋子\n了，再玩一\n次吧！"},
        {.text = "一二三四", .width = 3, .lines = "一二\n三四"},
        // No line starts with a closing mark: the mark takes the character before it along.
        {.text = "一二三，四五六七。", .width = 3, .lines = "一二\n三，四\n五六\n七。"},
        {.text = "一二三四五「六」。", .width = 6, .lines = "一二三四\n五「六」。"},
        {.text = "（括号）不落单", .width = 4, .lines = "（括号）\n不落单"},
        // The pull stops where the line above would keep one character or the last line would overflow.
        {.text = "一二。", .width = 2, .lines = "一\n二。"},
        {.text = "一二三四五。", .width = 5, .lines = "一二三\n四五。"},
        {.text = "一二三四五。", .width = 2, .lines = "一二\n三四\n五。"},
        // Latin words wrap as they did: a lone short word on the last line stays there.
        {.text = "the last line holds a", .width = 19, .lines = "the last line holds\na"},
        {.text = "Win league levels to earn cups.", .width = 26, .lines = "Win league levels to earn\ncups."},
        {.text = "kept\nnewline", .width = 20, .lines = "kept\nnewline"},
        {.text = "一二三四五六。\n七八", .width = 6, .lines = "一二三四\n五六。\n七八"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BreakLines(c.text, c.width, Chars), c.lines) << c.text;
}

// A kept word never ends one line and starts the next: the break falls before it, or after it.
TEST(LineBreakTest, KeepsListedWordsWhole)
{
    const Platform::LineBreakRules::KeptWords kept = {"一小时", "每一级", "消除"};
    struct Case
    {
        const char* text;
        float width;
        const char* lines;
    };
    const Case cases[] = {
        {.text = "开始比赛，一小时内体力无限。", .width = 7, .lines = "开始比赛，\n一小时内体力\n无限。"},
        {.text = "攒够数量即可解锁每一级奖励。", .width = 10, .lines = "攒够数量即可解锁\n每一级奖励。"},
        {.text = "没有可以消除的棋子了", .width = 5, .lines = "没有可以\n消除的棋\n子了"},
        // a kept word wider than the line still breaks, as any over-long word does
        {.text = "每一级", .width = 2, .lines = "每一\n级"},
        // words not listed break as before
        {.text = "一二三四", .width = 3, .lines = "一二\n三四"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BreakLines(c.text, c.width, Chars, kept), c.lines) << c.text;
}

TEST(LineBreakTest, ReadsAKeptWordsFile)
{
    struct Case
    {
        const char* text;
        Platform::LineBreakRules::KeptWords words;
        std::vector<int> refused;
    };
    const Case cases[] = {
        {.text = "# a comment\n一小时\n\n  小时  \r\n", .words = {"一小时", "小时"}, .refused = {}},
        {.text = "时\n两 字\n任务", .words = {"任务"}, .refused = {1, 2}},
        {.text = "", .words = {}, .refused = {}},
    };
    for (const Case& c : cases)
    {
        std::vector<int> refused;
        EXPECT_EQ(Platform::LineBreakRules::ParseKeptWords(c.text, &refused), c.words) << c.text;
        EXPECT_EQ(refused, c.refused) << c.text;
    }
}

// The shipped list reads whole: every line a word or a comment.
TEST(LineBreakTest, TheShippedKeptWordsAllRead)
{
    std::ifstream file(std::string(ORVIK_CONTENT_DIR) + "/i18n/kept-words.txt", std::ios::binary);
    ASSERT_TRUE(file) << "content/i18n/kept-words.txt is missing";
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<int> refused;
    EXPECT_FALSE(Platform::LineBreakRules::ParseKeptWords(text, &refused).empty());
    EXPECT_TRUE(refused.empty()) << "line " << refused.front() << " is not one word";
}
