/*
 * Feeds ParseArtInfo small texts of tab-separated lines, each holding a path, a density and four
 * insets, and looks up the resulting map by path. One test covers well-formed input; the other
 * puts six bad lines before a good one.
 */
#include "platform/engine/ArtInfo.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(ArtInfoTest, ReadsDensityAndNineSliceInsetsPerImage)
{
    // The comment, the blank line and the carriage return before the last newline must do no harm:
    // four lines give two entries.
    const ArtInfoMap info = ParseArtInfo("# comment\n"
                                         "Assets/UI/btn.png\t2\t29 29 29 34\n"
                                         "\n"
                                         "Assets/Board/Base_1.png\t2\t0 0 0 0\r\n",
                                         "test");
    ASSERT_EQ(info.size(), 2u);
    const ArtInfo& button = info.at("Assets/UI/btn.png");
    EXPECT_FLOAT_EQ(button.density, 2.0f);
    // The fourth inset differs from the other three, so a wrong field order shows here.
    EXPECT_FLOAT_EQ(button.bottom, 34.0f);
    EXPECT_TRUE(button.Sliced());
    EXPECT_FALSE(info.at("Assets/Board/Base_1.png").Sliced());
}

TEST(ArtInfoTest, BadLinesAreSkippedAndTheRestKept)
{
    const ArtInfoMap info = ParseArtInfo("../escape.png\t1\t0 0 0 0\n" // leaves the content roots
                                         "a.png\t0\t0 0 0 0\n"         // no density
                                         "b.png\t1\t-1 0 0 0\n"        // negative inset
                                         "c.png\t1\t1 2 3\n"           // three insets
                                         "d.png 1 0 0 0 0\n"           // no tabs
                                         "e.png\tnan\t0 0 0 0\n"       // not a number
                                         "ok.png\t1.5\t4 4 4 4\n",
                                         "test");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_FLOAT_EQ(info.at("ok.png").density, 1.5f);
}
