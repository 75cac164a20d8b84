/*
 * Checks the easing functions as plain double-to-double functions, without an engine. One table
 * lists them all and is run through the shared rules for the start, the end and the midpoint. A
 * second table probes single values, chiefly around the branches inside the in-out forms. The last
 * test covers arguments where the circular eases stop giving numbers.
 */
#include "ui/tween/EaseTypeUtility.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Orvik;

namespace
{
struct EaseCase
{
    const char* name;
    double (*ease)(double);
    bool inOut;
    double atOne; // value at t = 1
};

// Fills an EaseCase by position, so the order must follow the struct's fields. The end value is
// fixed at 1.0; an ease that ends elsewhere needs its row written out.
#define EASE(name, inOut)                                                                                              \
    {                                                                                                                  \
#name, &EaseTypeUtility::name, inOut, 1.0                                                                      \
    }
// The two exponential rows are written out because they do not reach 1: EaseOutExpo ends at 1 -
// 1/256 and EaseInOutExpo at 1 - 1/512. A caller that needs the exact end value has to set it
// itself.
const EaseCase Eases[] = {
    EASE(EaseInSine, false),
    EASE(EaseOutSine, false),
    EASE(EaseInOutSine, true),
    EASE(EaseInQuad, false),
    EASE(EaseOutQuad, false),
    EASE(EaseInOutQuad, true),
    EASE(EaseInCubic, false),
    EASE(EaseOutCubic, false),
    EASE(EaseInOutCubic, true),
    EASE(EaseInQuart, false),
    EASE(EaseOutQuart, false),
    EASE(EaseInOutQuart, true),
    EASE(EaseInQuint, false),
    EASE(EaseOutQuint, false),
    EASE(EaseInOutQuint, true),
    EASE(EaseInExpo, false),
    {.name = "EaseOutExpo", .ease = &EaseTypeUtility::EaseOutExpo, .inOut = false, .atOne = 0.99609375},
    {.name = "EaseInOutExpo", .ease = &EaseTypeUtility::EaseInOutExpo, .inOut = true, .atOne = 0.998046875},
    EASE(EaseInCirc, false),
    EASE(EaseOutCirc, false),
    EASE(EaseInOutCirc, true),
    EASE(EaseInBack, false),
    EASE(EaseOutBack, false),
    EASE(EaseInOutBack, true),
    EASE(EaseInElastic, false),
    EASE(EaseOutElastic, false),
    EASE(EaseInOutElastic, true),
    EASE(EaseInBounce, false),
    EASE(EaseOutBounce, false),
    EASE(EaseInOutBounce, true),
};
#undef EASE

TEST(EaseTypeUtilityTest, EveryEaseStartsAtZeroEndsAtItsEndAndInOutMeetsAtHalf)
{
    // Ten families with an in, an out and an in-out form each; a row lost from the table fails
    // here.
    ASSERT_EQ(std::size(Eases), 30u);
    for (const EaseCase& c : Eases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.ease(0.0), 0.0, 1e-12);
        EXPECT_NEAR(c.ease(1.0), c.atOne, 1e-12);
        // Only the in-out forms are symmetric about the middle, so the others have no common value
        // at 0.5.
        if (c.inOut) EXPECT_NEAR(c.ease(0.5), 0.5, 1e-12);
    }
}

TEST(EaseTypeUtilityTest, ValuesAtChosenPoints)
{
    struct Case
    {
        const char* name;
        double (*ease)(double);
        double t;
        double expected;
        // Elastic rows use rounded expectations and get 5e-4. The sine row can keep 1e-12 only
        // because it uses the same shortened pi as the ease; a more exact pi would differ by
        // several 1e-9.
        double tolerance;
    };
    // Quad in-out at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875, and cubic in-out at 0.25 is 4 * 0.25^3 =
    // 0.0625. The elastic in-out jumps by about 0.008 at 0.45 and at 0.55, far more than the
    // tolerance, so the pairs on both sides prove that each boundary value belongs to the later
    // branch. The upper pair mirrors the lower: 1 - 0.0592 = 0.9408.
    const Case cases[] = {
        {.name = "quad in", .ease = &EaseTypeUtility::EaseInQuad, .t = 0.3, .expected = 0.09, .tolerance = 1e-12},
        {.name = "quad in-out late branch",
         .ease = &EaseTypeUtility::EaseInOutQuad,
         .t = 0.75,
         .expected = 0.875,
         .tolerance = 1e-12},
        {.name = "cubic in-out early branch",
         .ease = &EaseTypeUtility::EaseInOutCubic,
         .t = 0.25,
         .expected = 0.0625,
         .tolerance = 1e-12},
        {.name = "expo in",
         .ease = &EaseTypeUtility::EaseInExpo,
         .t = 0.5,
         .expected = 15.0 / 255.0,
         .tolerance = 1e-12},
        {.name = "circ out", .ease = &EaseTypeUtility::EaseOutCirc, .t = 0.25, .expected = 0.5, .tolerance = 1e-12},
        {.name = "back in dips",
         .ease = &EaseTypeUtility::EaseInBack,
         .t = 0.3,
         .expected = 0.09 * (2.70158 * 0.3 - 1.70158),
         .tolerance = 1e-12},
        {.name = "back out overshoots",
         .ease = &EaseTypeUtility::EaseOutBack,
         .t = 0.7,
         .expected = 1.0 + 0.09 * (2.70158 * -0.3 + 1.70158),
         .tolerance = 1e-12},
        {.name = "elastic in-out below 0.45",
         .ease = &EaseTypeUtility::EaseInOutElastic,
         .t = 0.4499999,
         .expected = 0.0513,
         .tolerance = 5e-4},
        {.name = "elastic in-out from 0.45",
         .ease = &EaseTypeUtility::EaseInOutElastic,
         .t = 0.45,
         .expected = 0.0592,
         .tolerance = 5e-4},
        {.name = "elastic in-out below 0.55",
         .ease = &EaseTypeUtility::EaseInOutElastic,
         .t = 0.5499999,
         .expected = 0.9408,
         .tolerance = 5e-4},
        {.name = "elastic in-out from 0.55",
         .ease = &EaseTypeUtility::EaseInOutElastic,
         .t = 0.55,
         .expected = 0.9487,
         .tolerance = 5e-4},
        {.name = "sine in-out quarter",
         .ease = &EaseTypeUtility::EaseInOutSine,
         .t = 0.25,
         .expected = (std::sin(-0.25 * 3.1415926) + 1) * 0.5,
         .tolerance = 1e-12},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.ease(c.t), c.expected, c.tolerance);
    }
    // The deepest dip and the highest overshoot, about a tenth.
    EXPECT_LT(EaseTypeUtility::EaseInBack(0.42), -0.099);
    // Mirror of the dip: 0.58 is 1 - 0.42, and the value is about 1.1.
    EXPECT_GT(EaseTypeUtility::EaseOutBack(0.58), 1.099);
}

TEST(EaseTypeUtilityTest, CircOutsideItsDomainIsNaNButInOutCircIsFinite)
{
    // A root of a negative number gives NaN, so callers of these two must keep t within 0 to 1.
    EXPECT_TRUE(std::isnan(EaseTypeUtility::EaseInCirc(1.5)));
    EXPECT_TRUE(std::isnan(EaseTypeUtility::EaseOutCirc(-0.5)));
    // Includes negative t and both sides of the switch at one half.
    for (double t : {-1.0, -0.1, 0.2, 0.49, 0.5, 0.8, 1.0})
        EXPECT_FALSE(std::isnan(EaseTypeUtility::EaseInOutCirc(t))) << t;
}
} // namespace
