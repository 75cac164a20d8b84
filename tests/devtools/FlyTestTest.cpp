// The flight prototypes' maths: angle ranges, the turn rates of a press and the arrivals.

#include "devtools/FlyTest.h"

#include "support/LogCapture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
using namespace Orvik::Match;

// Whole turns are added or taken away until the angle lies from 0 up to but not including 360: 725
// - 720 gives 5, -90 + 360 gives 270, and 360 itself becomes 0.
TEST(FlyTestMaths, AnglesComeInto0To360)
{
    const std::pair<float, float> cases[] = {{0, 0}, {-90, 270}, {360, 0}, {725, 5}, {-720, 0}, {359.5f, 359.5f}};
    for (auto [in, out] : cases)
    {
        SCOPED_TRACE(in);
        EXPECT_NEAR(NormalizeAngle(in), out, 1e-4);
    }
    // The first point is the start and the second the goal: straight down is 270, and from (1, 1)
    // to the origin is 225.
    EXPECT_NEAR(DirectionDegrees({0, 0, 0}, {0, -2, 0}), 270.0f, 1e-3);
    EXPECT_NEAR(DirectionDegrees({1, 1, 0}, {0, 0, 0}), 225.0f, 1e-3);
}

// The expected rates agree with turning through twice the direction along the arc at 0.2 a frame.
// For (5, 0) the radius is 2.5 and the arc 7.854, so 180 / 7.854 * 0.2 = 4.5837.
TEST(FlyTestMaths, PressSetsTheTurnRateFromTheDirection)
{
    struct Case
    {
        Platform::Vector3 target;
        float angleSpeed;
        float direction;
    };
    const Case cases[] = {
        {.target = {3.7f, 4.2f, 0}, .angleSpeed = 3.6667f, .direction = 53.130f},     // truncated to (3, 4)
        {.target = {5.0f, 0.0f, 0}, .angleSpeed = 4.5837f, .direction = 90.0f},       // whole direction 0: taken as 90
        {.target = {-3.0f, -4.0f, 0}, .angleSpeed = -3.6667f, .direction = -126.87f}, // keeps the formula's sign
        {.target = {-5.0f, 0.0f, 0}, .angleSpeed = -4.5837f, .direction = -90.0f}, // whole direction 180: taken as -90
    };
    Testing::LogCapture logs;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.direction);
        FlyTestState fly;
        fly.Start();
        fly.Press(c.target, {0, 0, 0});
        EXPECT_NEAR(fly.AngleSpeed, c.angleSpeed, 1e-3);
        EXPECT_NEAR(fly.StartDirection, c.direction, 1e-2);
        EXPECT_EQ(fly.idx, 1);
        // The cast cuts towards zero, so 3.7 becomes 3.
        EXPECT_FLOAT_EQ(fly.EndPos.x, static_cast<float>(static_cast<int>(c.target.x)));
    }
}

TEST(FlyTestMaths, FlightEndsAtTheTargetAndClearsIt)
{
    FlyTestState fly;
    fly.Start();
    fly.Press({3, 4, 0}, {0, 0, 0});
    int frames = 0;
    // The frame limit turns a flight that never arrives into a failed check instead of an endless
    // loop.
    while (fly.HasTarget() && frames < 2000)
    {
        fly.Step();
        ++frames;
    }
    EXPECT_FALSE(fly.HasTarget()) << "within 0.1 of the target the flight stops";
    EXPECT_FLOAT_EQ(fly.CurrentAngle, 0.0f);
    EXPECT_NEAR(fly.CurrentPos.x, 3.0f, 0.3f);
    EXPECT_NEAR(fly.CurrentPos.y, 4.0f, 0.3f);
}

// Each step covers 0.2: four reach 0.8, the fifth lands on 1.0 and a sixth stays there.
TEST(PlaneTestMaths, StraightAheadLandsExactlyOnTheTarget)
{
    PlaneTestState plane;
    plane.init = true; // no first-press offset
    plane.targetPos = {1, 0, 0};
    for (int i = 0; i < 4; ++i)
        plane.Step();
    EXPECT_NEAR(plane.position.x, 0.8f, 1e-5);
    plane.Step();
    EXPECT_FLOAT_EQ(plane.position.x, 1.0f) << "the last step would pass the target: placed on it";
    plane.Step();
    EXPECT_FLOAT_EQ(plane.position.x, 1.0f);
}

TEST(PlaneTestMaths, FirstPressTurnsAwayThenTheTurnRateFollowsTheArc)
{
    PlaneTestState plane;
    plane.Press({0, 5, 0});
    EXPECT_NEAR(plane.orientation, -45.0f, 1e-3) << "90 degrees to the target minus 135";
    // Overrides the turn of the first press, so the rate below is worked out from a known heading:
    // 90 degrees still to turn, giving 2.5 * 3.2918 = 8.2296.
    plane.orientation = 0.0f;
    plane.Step();
    // a = 90, r = 2.5, arc = 7.854, 39.27 frames: (1 + 1.5) * (1 + 90 / 39.27).
    EXPECT_NEAR(plane.angularVelocity, 8.2296f, 1e-3);
    EXPECT_NEAR(plane.orientation, 8.2296f, 1e-3);
    int frames = 0;
    auto distance = [&plane]
    { return std::hypot(plane.targetPos.x - plane.position.x, plane.targetPos.y - plane.position.y); };
    // Capped for the same reason as the flight above; the check after the loop tells arrival from
    // giving up.
    while (distance() > 0.1f && frames < 1000)
    {
        plane.Step();
        ++frames;
    }
    EXPECT_LT(frames, 1000) << "the plane reaches the point";
}

TEST(ScriptObjectBaseTest, UnboundAssetIsAnError)
{
    Testing::LogCapture logs;
    ScriptObjectBase base;
    base.Delete();
    base.SaveData();
    EXPECT_EQ(logs.Count(Platform::LogLevel::Error), 2);
    // Any address will do as an asset here, since the test is only about whether one is bound.
    int asset = 0;
    base.Init(&asset);
    base.Delete();
    // Still two: the bound Delete has added no error.
    EXPECT_EQ(logs.Count(Platform::LogLevel::Error), 2);
}
} // namespace
