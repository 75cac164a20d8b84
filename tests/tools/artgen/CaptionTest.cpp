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
        {"short line", 200, 100, {"short line"}, 20},                           // fits: one line, full size
        {"aaaa bbbb cccc dddd", 110, 100, {"aaaa bbbb", "cccc dddd"}, 20},      // two balanced lines, full size
        {"aaaa bbbb cccc dddd", 45, 100, {"aaaa bbbb", "cccc dddd"}, 10},       // two lines, shrunk to the width
        {"aaaa bbbb cccc dddd", 110, 25, {"aaaa bbbb cccc dddd"}, 110.0 / 9.5}, // too low for two: one line
        {"unbroken_caption_text", 105, 100, {"unbroken_caption_text"}, 10},     // no space: shrinks on one line
    };
    for (const Case& c : cases)
    {
        const ArtGen::CaptionFit fit = ArtGen::FitCaption(c.text, 20, c.maxWidth, c.maxHeight, HalfEm);
        EXPECT_EQ(fit.lines, c.lines) << c.text << " in " << c.maxWidth << "x" << c.maxHeight;
        EXPECT_NEAR(fit.size, c.size, 1e-9) << c.text << " in " << c.maxWidth << "x" << c.maxHeight;
    }
}
} // namespace
