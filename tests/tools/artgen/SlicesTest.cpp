#include "Slices.h"

#include <gtest/gtest.h>

namespace
{
struct Case
{
    const char* what;
    std::array<double, 4> in;
    double w, h;
    std::array<double, 4> out;
};

TEST(SlicesTest, CornersLeaveAMiddleToStretch)
{
    const Case cases[] = {
        {"a frame with room keeps its corners", {20, 20, 20, 25}, 200, 160, {20, 20, 20, 25}},
        {"a bar lower than its corners", {21, 21, 21, 21}, 160, 32, {21, 15, 21, 15}},
        {"a round button as wide as its corners", {60, 60, 60, 65}, 120, 120, {59, 56.64, 59, 61.36}},
        {"a plain picture", {0, 0, 0, 0}, 8, 8, {0, 0, 0, 0}},
    };
    for (Case c : cases)
    {
        ArtGen::FitInsets(c.in, c.w, c.h);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(c.in[i], c.out[i], 1e-9) << c.what << " side " << i;
        EXPECT_LE(c.in[0] + c.in[2], c.w - 2 + 1e-9) << c.what;
        EXPECT_LE(c.in[1] + c.in[3], c.h - 2 + 1e-9) << c.what;
    }
}
} // namespace
