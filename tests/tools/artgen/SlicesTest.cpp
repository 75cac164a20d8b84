/*
 * Checks that FitInsets shrinks two opposite insets in proportion until two units stay free
 * between them, and leaves a pair that already fits as it is.
 */
#include "Slices.h"

#include <gtest/gtest.h>

namespace
{
struct Case
{
    const char* what;
    std::array<double, 4> insets; // left, top, right, bottom
    double width, height;
    std::array<double, 4> fitted;
};

// Each axis is fitted on its own. In the 160 x 32 bar the sides stay (42 fits in 158), while top
// and bottom (42 into 30) scale to 15 each. For the button, 60 and 65 into 118 give 60 * 118 / 125
// = 56.64 and 61.36.
TEST(SlicesTest, CornersLeaveAMiddleToStretch)
{
    const Case cases[] = {
        {.what = "a frame with room keeps its corners",
         .insets = {20, 20, 20, 25},
         .width = 200,
         .height = 160,
         .fitted = {20, 20, 20, 25}},
        {.what = "a bar lower than its corners",
         .insets = {21, 21, 21, 21},
         .width = 160,
         .height = 32,
         .fitted = {21, 15, 21, 15}},
        {.what = "a round button as wide as its corners",
         .insets = {60, 60, 60, 65},
         .width = 120,
         .height = 120,
         .fitted = {59, 56.64, 59, 61.36}},
        {.what = "a plain picture", .insets = {0, 0, 0, 0}, .width = 8, .height = 8, .fitted = {0, 0, 0, 0}},
    };
    // Taken by copy, because FitInsets changes the insets in place.
    for (Case c : cases)
    {
        ArtGen::FitInsets(c.insets, c.width, c.height);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(c.insets[i], c.fitted[i], 1e-9) << c.what << " side " << i;
        EXPECT_LE(c.insets[0] + c.insets[2], c.width - 2 + 1e-9) << c.what;
        EXPECT_LE(c.insets[1] + c.insets[3], c.height - 2 + 1e-9) << c.what;
    }
}
} // namespace
