/*
 * Pins down the arithmetic of the Bezier sampler and of the transformator that bends a straight
 * segment onto a circular arc. The Bezier tests compare sample counts and points with
 * hand-computed values, including inputs that are refused. The arc tests build a transformator,
 * check whether it is degenerate, then map points of the segment and measure where they land
 * around the centre. No engine is started, because plain numbers are enough.
 */
#include "ui/tween/BezierHelper.h"

#include "ui/tween/Line2CirArcTransformator.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Orvik;
using Platform::Vector2;
using Platform::Vector3;

namespace
{
TEST(BezierHelperTest, SampleCountsFollowTheSinglePrecisionRunningSum)
{
    const std::vector<Vector3> three = {{0, 0, 5}, {50, 100, 5}, {100, 0, 5}};
    struct Case
    {
        const char* name;
        std::vector<Vector3> points;
        float step;
        size_t count;
        Vector2 last;
    };
    // The curve parameter is a float sum of steps. Ten additions of 0.1f come to just over 1, so
    // sampling ends at t = 0.9, where x = 0.18 * 50 + 0.81 * 100 = 90 and y = 18. A hundred
    // additions of 0.01f stay just under 1, so that row gets its 101st sample.
    const Case cases[] = {
        {.name = "step 0.1 stops short of the end",
         .points = three,
         .step = 0.1f,
         .count = 10u,
         .last = BezierHelper::bezier_interpolation_func(0.9f, three)},
        {.name = "step 0.01", .points = three, .step = 0.01f, .count = 101u, .last = {}},
        {.name = "one point", .points = {{7, 8, 9}}, .step = 0.1f, .count = 1u, .last = {7, 8}},
        {.name = "no point", .points = {}, .step = 0.1f, .count = 1u, .last = {0, 0}},
        {.name = "step 0 is refused", .points = three, .step = 0.0f, .count = 1u, .last = {0, 0}},
        {.name = "negative step is refused", .points = three, .step = -0.5f, .count = 1u, .last = {0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto samples = BezierHelper::draw_bezier_curves(c.points, c.step);
        ASSERT_EQ(samples.size(), c.count);
        // The 101-sample row leaves its last point unset, so only the short results are compared
        // with one.
        if (c.count <= 10)
        {
            EXPECT_NEAR(samples.back().x, c.last.x, 1e-3);
            EXPECT_NEAR(samples.back().y, c.last.y, 1e-3);
        }
        // The control points carry z = 5, yet the samples come back flat.
        EXPECT_EQ(samples.back().z, 0.0f);
    }
    // At t = 0.5 the three points weigh 0.25, 0.5 and 0.25, which gives (25 + 25, 50).
    const Vector2 mid = BezierHelper::bezier_interpolation_func(0.5f, three);
    EXPECT_FLOAT_EQ(mid.x, 50.0f);
    EXPECT_FLOAT_EQ(mid.y, 50.0f);
}

TEST(BezierHelperTest, BinomialCoefficients)
{
    EXPECT_EQ(BezierHelper::calc_combination_number(4, 2), 6u);
    EXPECT_EQ(BezierHelper::calc_combination_number(0, 0), 1u);
    EXPECT_EQ(BezierHelper::calc_combination_number(10, 3), 120u);
    EXPECT_EQ(BezierHelper::calc_combination_number(3, 5), 0u);
}

float AngleFrom(Vector2 center, Vector2 p)
{
    return std::atan2(p.y - center.y, p.x - center.x);
}

TEST(Line2CirArcTransformatorTest, SegmentLandsOnAnArcOfItsLengthAroundTheMidPoint)
{
    struct Case
    {
        const char* name;
        float halfLength;
        float radius;
    };
    const Case cases[] = {{.name = "minor arc", .halfLength = 40, .radius = 100},
                          {.name = "major arc", .halfLength = 200, .radius = 100},
                          {.name = "long shallow arc", .halfLength = 30, .radius = 1000}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // With the centre straight below the segment's middle, the segment touches the circle at
        // the origin, so that point has to stay where it is.
        const Vector2 o{0, -c.radius};
        Line2CirArcTransformator arc({-c.halfLength, 0}, {c.halfLength, 0}, o, {0, 0});
        ASSERT_FALSE(arc.IsDegenerate());
        const Vector2 mid = arc.MapLinePoint({0, 0});
        EXPECT_NEAR(mid.x, 0, 1e-3);
        EXPECT_NEAR(mid.y, 0, 1e-3);
        const Vector2 left = arc.MapLinePoint({-c.halfLength, 0});
        const Vector2 right = arc.MapLinePoint({c.halfLength, 0});
        EXPECT_NEAR(right.x, arc.B.real(), 1e-3) << "the second point lands on B";
        EXPECT_NEAR(left.x, arc.B1.real(), 1e-3);
        // The tolerance grows with the radius: 0.01 at radius 100, 0.1 at radius 1000.
        for (float x : {-c.halfLength, -c.halfLength / 3, c.halfLength / 2})
            EXPECT_NEAR((arc.MapLinePoint({x, 0}) - o).Length(), c.radius, 1e-2 * c.radius / 100) << x;
        // Arc length from B1 to B equals the segment's length.
        float sweep = AngleFrom(o, left) - AngleFrom(o, right);
        // atan2 jumps from pi to -pi. On the major arc the left end is at -2.712 and the right at
        // -0.429; the difference of -2.283 becomes 4.0 after a full turn, and 4.0 * 100 matches
        // the length of 400.
        if (sweep < 0) sweep += 2 * 3.14159265f;
        EXPECT_NEAR(sweep * c.radius, 2 * c.halfLength, 1e-2);
    }
}

TEST(Line2CirArcTransformatorTest, DegenerateArcsKeepPointsOnTheirLine)
{
    // Centre and middle coincide, so the radius is zero and points come back unchanged.
    Line2CirArcTransformator zero({-10, 0}, {10, 0}, {0, 0}, {0, 0});
    EXPECT_TRUE(zero.IsDegenerate());
    EXPECT_EQ(zero.MapLinePoint({3, 4}), (Vector2{3, 4}));
    // Exactly half the circumference: N would lie at infinity.
    Line2CirArcTransformator half({-10, 0}, {10, 0}, {-10, 0}, {10, 0}, 10.0f, false);
    EXPECT_TRUE(half.IsDegenerate());
    const Vector2 p = half.MapLinePoint({1, 2});
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
}

TEST(Line2CirArcTransformatorTest, EndPointConstructorPutsTheCentreRightOfTheChord)
{
    // Half the chord is 6 and the radius 10, so the centre lies sqrt(100 - 36) = 8 from the chord.
    // The segment is 10 long and the chord 12, so this constructor fits the ends and does not keep
    // the length.
    Line2CirArcTransformator arc({-5, 0}, {5, 0}, {-6, 0}, {6, 0}, 10.0f, false);
    EXPECT_NEAR(arc.O.real(), 0, 1e-5);
    EXPECT_NEAR(arc.O.imag(), -8, 1e-5);
    EXPECT_NEAR(arc.MapLinePoint({5, 0}).x, -6, 1e-3) << "the second point lands on B";
}
} // namespace
