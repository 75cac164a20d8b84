#include "Caption.h"

#include <gtest/gtest.h>

namespace
{
// Every character is as wide as half the font size.
double HalfEm(const std::string& text, double size)
{
    return static_cast<double>(text.size()) * size * 0.5;
}

TEST(CaptionTest, ALongCaptionTakesTwoLinesAtItsSizeBeforeItShrinks)
{
    struct Case
    {
        std::string text;
        double maxWidth, maxHeight;
        std::vector<std::string> lines;
        double size;
    };
    const Case cases[] = {
        // fits: one line, full size
        {.text = "short line", .maxWidth = 200, .maxHeight = 100, .lines = {"short line"}, .size = 20},
        // two balanced lines, full size
        {.text = "aaaa bbbb cccc dddd",
         .maxWidth = 110,
         .maxHeight = 100,
         .lines = {"aaaa bbbb", "cccc dddd"},
         .size = 20},
        // two lines, shrunk to the width
        {.text = "aaaa bbbb cccc dddd",
         .maxWidth = 45,
         .maxHeight = 100,
         .lines = {"aaaa bbbb", "cccc dddd"},
         .size = 10},
        // too low for two: one line
        {.text = "aaaa bbbb cccc dddd",
         .maxWidth = 110,
         .maxHeight = 25,
         .lines = {"aaaa bbbb cccc dddd"},
         .size = 110.0 / 9.5},
        // no space: shrinks on one line
        {.text = "unbroken_caption_text",
         .maxWidth = 105,
         .maxHeight = 100,
         .lines = {"unbroken_caption_text"},
         .size = 10},
    };
    for (const Case& c : cases)
    {
        const ArtGen::CaptionFit fit = ArtGen::FitCaption(c.text, 20, c.maxWidth, c.maxHeight, HalfEm);
        EXPECT_EQ(fit.lines, c.lines) << c.text << " in " << c.maxWidth << "x" << c.maxHeight;
        EXPECT_NEAR(fit.size, c.size, 1e-9) << c.text << " in " << c.maxWidth << "x" << c.maxHeight;
    }
}

// A character of three or four UTF-8 bytes (CJK) is a full em wide, any other half an em.
double CjkEm(const std::string& text, double size)
{
    double ems = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ems += c >= 0xE0 ? 1.0 : 0.5;
    return ems * size;
}

TEST(CaptionTest, ChineseWrapsBetweenCharactersBeforeItShrinks)
{
    struct Case
    {
        std::string text;
        double maxWidth;
        std::vector<std::string> lines;
        double size;
    };
    const Case cases[] = {
        // no space anywhere: two balanced lines at full size, not one line shrunk to half
        {.text = "可是老旅馆破败不堪小镇也冷冷清清",
         .maxWidth = 170,
         .lines = {"可是老旅馆破败不", "堪小镇也冷冷清清"},
         .size = 20},
        // a line never starts with a comma or a full stop; the break moves next to it
        {.text = "一二三四五，六七八九十。", .maxWidth = 140, .lines = {"一二三四五，", "六七八九十。"}, .size = 20},
        // a break after a comma wins over the most even one while its line is at most a tenth wider
        {.text = "一二三四五六七，八九十甲乙丙",
         .maxWidth = 170,
         .lines = {"一二三四五六七，", "八九十甲乙丙"},
         .size = 20},
        // Latin inside Chinese stays whole: the break falls beside the word
        {.text = "欢迎来到Orvik小镇", .maxWidth = 110, .lines = {"欢迎来到", "Orvik小镇"}, .size = 20},
        // English still breaks only at spaces
        {.text = "Welcome to Orvik", .maxWidth = 110, .lines = {"Welcome", "to Orvik"}, .size = 20},
    };
    for (const Case& c : cases)
    {
        const ArtGen::CaptionFit fit = ArtGen::FitCaption(c.text, 20, c.maxWidth, 100, CjkEm);
        EXPECT_EQ(fit.lines, c.lines) << c.text;
        EXPECT_NEAR(fit.size, c.size, 1e-9) << c.text;
    }
}
} // namespace
