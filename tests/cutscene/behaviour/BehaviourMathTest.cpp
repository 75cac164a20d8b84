// Progress, turns and path times of the behaviours, including the zero and broken values a
// script may carry.

#include "cutscene/behaviour/BehaviourMath.h"

#include <gtest/gtest.h>
#include <limits>

namespace Testing
{
namespace
{
using Orvik::BehaviourMath;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// Progress is time over duration: 3 / 2 gives 1.5 when free and is capped at 1 when held. A
// duration that is zero, negative, NaN or infinite gives 1 whatever the time, so a broken record
// lands on its end value instead of dividing by it.
TEST(BehaviourMathTest, ProgressJumpsToTheEndWithoutAUsableDuration)
{
    struct Case
    {
        const char* name;
        float time, duration;
        bool hold;
        float expected;
    };
    const Case cases[] = {
        {.name = "half way", .time = 1.0f, .duration = 2.0f, .hold = false, .expected = 0.5f},
        {.name = "past the end, free", .time = 3.0f, .duration = 2.0f, .hold = false, .expected = 1.5f},
        {.name = "past the end, held", .time = 3.0f, .duration = 2.0f, .hold = true, .expected = 1.0f},
        {.name = "zero duration", .time = 0.1f, .duration = 0.0f, .hold = false, .expected = 1.0f},
        {.name = "negative duration", .time = 0.1f, .duration = -2.0f, .hold = false, .expected = 1.0f},
        {.name = "not a number", .time = 0.1f, .duration = NaN, .hold = false, .expected = 1.0f},
        {.name = "infinite", .time = 0.1f, .duration = Inf, .hold = false, .expected = 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(BehaviourMath::Progress(c.time, c.duration, c.hold), c.expected);
    }
}

// A difference above 180 degrees is turned the other way by a full circle. From 10 to 350 is 340,
// so the target becomes 350 - 360 = -10, a turn of 20. An end of -90 counts as 270, which is 270
// away from 0 and so comes back to -90.
TEST(BehaviourMathTest, TurnsTakeTheShorterWay)
{
    struct Case
    {
        const char* name;
        float fromYaw, endYaw, expectedYaw;
    };
    const Case cases[] = {
        {.name = "10 to 350 goes through 0", .fromYaw = 10.0f, .endYaw = 350.0f, .expectedYaw = -10.0f},
        {.name = "10 to 170 goes straight", .fromYaw = 10.0f, .endYaw = 170.0f, .expectedYaw = 170.0f},
        {.name = "350 to 10 goes through 360", .fromYaw = 350.0f, .endYaw = 10.0f, .expectedYaw = 370.0f},
        {.name = "a negative end counts from 360", .fromYaw = 0.0f, .endYaw = -90.0f, .expectedYaw = -90.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The start's x and z are not zero, so that a reset of the other axes can be told from
        // keeping them.
        EXPECT_FLOAT_EQ(BehaviourMath::TurnTarget({5.0f, c.fromYaw, 7.0f}, c.endYaw).y, c.expectedYaw);
    }
    // Straight turns reset the other axes; the long way round keeps them.
    EXPECT_FLOAT_EQ(BehaviourMath::TurnTarget({5.0f, 10.0f, 7.0f}, 170.0f).x, 0.0f);
    EXPECT_FLOAT_EQ(BehaviourMath::TurnTarget({5.0f, 10.0f, 7.0f}, 350.0f).x, 5.0f);
}

// Each segment gets its share of the duration by length: lengths 1 and 3 of a total 4 over 2
// seconds give 0.5 and 1.5. A single point has no segment and so no times.
TEST(BehaviourMathTest, PathTimesFollowTheSegmentLengths)
{
    const std::vector<float> times = BehaviourMath::SegmentTimes({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 2.0f);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_FLOAT_EQ(times[0], 0.5f);
    EXPECT_FLOAT_EQ(times[1], 1.5f);
    EXPECT_TRUE(BehaviourMath::SegmentTimes({{1, 1, 0}}, 2.0f).empty());
    // The comparison with zero also fails on NaN, which dividing a zero length by a zero total
    // would give.
    for (float t : BehaviourMath::SegmentTimes({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, 2.0f))
        EXPECT_EQ(t, 0.0f); // a path of no length ends at once
    for (float t : BehaviourMath::SegmentTimes({{0, 0, 0}, {1, 0, 0}}, 0.0f))
        EXPECT_EQ(t, 0.0f);
}
} // namespace
} // namespace Testing
