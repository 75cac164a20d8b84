// Camera behaviours: moves and zooms start where the camera is and end on the record's end
// value (at once when the record has no duration), the ratio zoom and its skip, the shake's
// restore, and a follow with its cancel, also after the follow's command has gone.

#include "cutscene/behaviour/CameraBehaviors.h"

#include "cutscene/behaviour/BehaviourFixture.h"
#include "cutscene/runner/DramaHelper.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Testing
{
namespace
{
using namespace Drama;

class CameraBehaviorsTest : public BehaviourFixture
{
};

DramaCurve Linear()
{
    DramaCurve c;
    c.keys = {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    return c;
}

TEST_F(CameraBehaviorsTest, MovesAndZoomsReachTheirEndValueWhateverTheDuration)
{
    struct Case
    {
        const char* name;
        float duration;
        float time;         // local time of the one update
        float expectedX;    // camera x after it
        float expectedSize; // camera size after the zoom's update
    };
    // Start at x 2 (not the record's StartPos), end at x 12; size 8 to 4.
    const Case cases[] = {
        {.name = "half way", .duration = 2.0f, .time = 1.0f, .expectedX = 7.0f, .expectedSize = 6.0f},
        {.name = "zero duration jumps to the end",
         .duration = 0.0f,
         .time = 0.016f,
         .expectedX = 12.0f,
         .expectedSize = 4.0f},
        {.name = "negative duration jumps to the end",
         .duration = -1.0f,
         .time = 0.016f,
         .expectedX = 12.0f,
         .expectedSize = 4.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        cameraObject->SetPosition({2.0f, 0.0f, -10.0f});
        camera->SetOrthographicSize(8.0f);
        CameraMoveActionData move;
        move.Duration = c.duration;
        move.StartPos = {-50.0f, -50.0f, -10.0f};
        move.EndPos = {12.0f, 3.0f, -10.0f};
        CameraMoveActionBehavior moveBehavior;
        moveBehavior.Init(move);
        moveBehavior.UpdateTime(c.time, c.time);
        EXPECT_NEAR(cameraObject->Position().x, c.expectedX, 1e-4);
        EXPECT_TRUE(std::isfinite(cameraObject->Position().y));
        moveBehavior.End();
        EXPECT_FLOAT_EQ(cameraObject->Position().x, 12.0f);

        CameraScaleActionData zoom;
        zoom.Duration = c.duration;
        zoom.fCameraEndSize = 4.0f;
        zoom.Curve = Linear();
        CameraScaleActionBehavior zoomBehavior;
        zoomBehavior.Init(zoom);
        zoomBehavior.UpdateTime(c.time, c.time);
        EXPECT_NEAR(camera->OrthographicSize(), c.expectedSize, 1e-4);
    }
}

TEST_F(CameraBehaviorsTest, ARatioZoomHoldsItsEndAndASkipGivesTheDefaultSize)
{
    CameraScaleRatioActionData ratio;
    ratio.Duration = 1.0f;
    ratio.fScaleRatio = 0.5f;
    CameraScaleRatioActionBehavior b;
    b.Init(ratio);
    b.UpdateTime(3.0f, 0.016f); // past the end while the clock stands still
    const float end = DramaHelper::CaleCameraDefaultSize() * 0.5f;
    EXPECT_NEAR(camera->OrthographicSize(), end, 1e-4);
    b.Jump();
    EXPECT_NEAR(camera->OrthographicSize(), DramaHelper::CaleCameraDefaultSize(), 1e-4);
}

TEST_F(CameraBehaviorsTest, AShakeMovesOnlyAlongItsAxesAndEndRestoresTheStart)
{
    cameraObject->SetPosition({1.0f, 2.0f, -10.0f});
    CameraShakeActionData shake;
    shake.Duration = 1.0f;
    shake.ShakeDirV2 = {0.0f, -0.5f}; // vertical only; the sign does not matter
    shake.Curve = Linear();
    CameraShakeActionBehavior b;
    b.Init(shake);
    for (int i = 1; i <= 20; ++i)
    {
        b.UpdateTime(i / 20.0f, 0.05f);
        EXPECT_FLOAT_EQ(cameraObject->Position().x, 1.0f);
    }
    b.End();
    EXPECT_FLOAT_EQ(cameraObject->Position().y, 2.0f);
    shake.Duration = 0.0f; // no duration: the curve's end value, no division by zero
    CameraShakeActionBehavior zero;
    zero.Init(shake);
    zero.UpdateTime(0.016f, 0.016f);
    EXPECT_TRUE(std::isfinite(cameraObject->Position().y));
}

TEST_F(CameraBehaviorsTest, AFollowSnapsCatchesUpAndTheCancelStopsIt)
{
    Platform::SceneObject* target = engine->CreateObject("Target");
    target->SetPosition({5.0f, 5.0f, 0.0f});
    CameraFollowEventData follow;
    follow.MapItemName = "Target";
    follow.CameraOffsetV2 = {1.0f, 0.0f};
    follow.CameraLerpValue = 1.0f;
    CameraCancleFollowEventData cancelRecord;
    {
        CameraFollowEventBehavior f;
        f.Init(follow);
        f.Trigger();
        EXPECT_FLOAT_EQ(cameraObject->Position().x, 6.0f);
        EXPECT_FLOAT_EQ(cameraObject->Position().z, -10.0f);
        target->SetPosition({9.0f, 5.0f, 0.0f});
        f.UpdateTime(0.016f, 0.016f);
        EXPECT_FLOAT_EQ(cameraObject->Position().x, 10.0f); // lerp 1 sits on the target
        CameraCancleFollowEventBehavior cancel;
        cancel.Init(cancelRecord);
        cancel.Trigger();
        EXPECT_FALSE(f.IsFollowing());
        target->SetPosition({20.0f, 5.0f, 0.0f});
        f.UpdateTime(0.032f, 0.016f);
        EXPECT_FLOAT_EQ(cameraObject->Position().x, 10.0f);
    }
    // The follow's behaviour is gone: a later cancel reaches nothing and does not crash.
    CameraCancleFollowEventBehavior late;
    late.Init(cancelRecord);
    late.Trigger();
    CameraFollowEventData missing;
    missing.MapItemName = "Nobody";
    CameraFollowEventBehavior none;
    none.Init(missing);
    none.Trigger();
    EXPECT_FALSE(none.IsFollowing());
}
} // namespace
} // namespace Testing
