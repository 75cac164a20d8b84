/*
 * Checks that a stem made of a family name, an underscore and a number from 1 to 6 yields a
 * distinct shape and colour within its family, that other stems yield shape -1, and that outlines
 * fit a unit square centred on the origin.
 */
#include "platform/engine/PlaceholderShape.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace Platform;

TEST(PlaceholderShapeTest, EveryMemberOfAFamilyHasItsOwnShapeAndColour)
{
    for (const char* family : {"Base", "exploder", "LightBase"})
    {
        std::set<int> shapes, colours;
        for (int n = 1; n <= 6; ++n)
        {
            const PlaceholderLook look = PlaceholderLookOf(std::string(family) + "_" + std::to_string(n));
            EXPECT_GE(look.shape, 0);
            EXPECT_LT(look.shape, PlaceholderShapeCount);
            shapes.insert(look.shape);
            // Packs the colour into one int so the set can compare it: (1, 2, 3) becomes 66051.
            colours.insert(look.r << 16 | look.g << 8 | look.b);
        }
        EXPECT_EQ(shapes.size(), 6u) << family;
        EXPECT_EQ(colours.size(), 6u) << family;
    }
}

TEST(PlaceholderShapeTest, OtherStemsAreBoxes)
{
    // The last stem ends in digits alone, but its number exceeds a 32-bit int.
    for (const char* stem : {"", "box1", "qipan0004", "_3", "Base_", "Base_x", "Base_3a", "Base_99999999999"})
        EXPECT_EQ(PlaceholderLookOf(stem).shape, -1) << stem;
}

TEST(PlaceholderShapeTest, OutlinesStayInTheUnitSquare)
{
    std::vector<Vector2> points;
    for (int shape = 0; shape < PlaceholderShapeCount; ++shape)
    {
        PlaceholderOutline(shape, points);
        EXPECT_GE(points.size(), 3u);
        for (const Vector2& p : points)
        {
            EXPECT_LE(std::fabs(p.x), 0.5f + 1e-5f);
            EXPECT_LE(std::fabs(p.y), 0.5f + 1e-5f);
        }
    }
}
