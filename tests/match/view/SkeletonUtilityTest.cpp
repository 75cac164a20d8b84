// The curve points of collection flights and the one-handler rule of the skeleton helpers.

#include "ViewTestSupport.h"
#include "match/view/effects/SpineExtension.h"
#include "platform/engine/Skeleton.h"
#include "support/LogCapture.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;
using BezierUtility::Point;

// Gives the skeleton and curve-move tests a running headless engine, since their results appear
// only as Run advances frames. The path maths needs no engine and is tested without this fixture.
class SkeletonUtilityTest : public ViewTest
{
protected:
    Platform::SkeletonAnimation* NewSkeleton()
    {
        Platform::SceneObject* object = engine->CreateObject("skeleton");
        return object->AddComponent<Platform::SkeletonAnimation>();
    }
};

TEST(BezierUtilityTest, PathStartsOneStepInAndEndsAtTheEnd)
{
    // Twenty slots make the step 1/20, and slot i holds t = (i + 1) / 20, so the start point is
    // left out. At t = 0.05, x = 2 * 0.95 * 0.05 * 1 + 0.0025 * 2 = 0.1.
    Point path[20];
    BezierUtility::Bezier2Path({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, path);
    EXPECT_NEAR(path[0].x, 0.1f, 1e-5f);
    EXPECT_NEAR(path[0].y, 0.095f, 1e-5f);
    EXPECT_NEAR(path[9].x, 1.0f, 1e-5f);
    EXPECT_NEAR(path[9].y, 0.5f, 1e-5f);
    EXPECT_NEAR(path[19].x, 2.0f, 1e-5f);
    EXPECT_NEAR(path[19].y, 0.0f, 1e-5f);

    // With all three points equal, every slot must hold that same point.
    BezierUtility::Bezier2Path({3, -2, 1}, {3, -2, 1}, {3, -2, 1}, path);
    for (const Point& p : path)
    {
        EXPECT_NEAR(p.x, 3.0f, 1e-5f);
        EXPECT_NEAR(p.y, -2.0f, 1e-5f);
        EXPECT_NEAR(p.z, 1.0f, 1e-5f);
    }
}

TEST_F(SkeletonUtilityTest, MoveWithTheControlOnTheLineStaysOnIt)
{
    Platform::SceneObject* object = engine->CreateObject("flyer");
    bool done = false;
    BezierUtility::DoMove(
        object, {1, 1, 0}, {2, 2, 0}, 0.5f, [&done] { done = true; }, Platform::Ease::Linear);
    // These 20 frames cover a third of a second of the 0.5 s move, so each check is made in
    // mid-flight.
    for (int i = 0; i < 20; ++i)
    {
        Run(1);
        EXPECT_NEAR(object->Position().x, object->Position().y, 1e-4f);
    }
    Run(15);
    EXPECT_TRUE(done);
    EXPECT_NEAR(object->Position().x, 2.0f, 1e-4f);
}

TEST_F(SkeletonUtilityTest, LocalCurveMoveFollowsTheParentsSpace)
{
    Platform::SceneObject* parent = engine->CreateObject("parent");
    parent->SetPosition({10, 0, 0});
    Platform::SceneObject* object = engine->CreateObject("flyer", parent);
    // The points start from the world position but are taken as local ones.
    BezierUtility::DoCreatBlockerMove(object, {10, 0, 0}, {10, 1, 0}, 0.2f, {}, Platform::Ease::Linear);
    // The move lasts 12 frames. Local x ends at 10, and the parent's own 10 puts the world x at
    // 20.
    Run(30);
    EXPECT_NEAR(object->LocalPosition().x, 10.0f, 1e-4f);
    EXPECT_NEAR(object->LocalPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(object->Position().x, 20.0f, 1e-4f);
}

TEST_F(SkeletonUtilityTest, ASecondPlayReplacesTheFirstHandler)
{
    LogCapture quiet;
    Platform::SkeletonAnimation* skeleton = NewSkeleton();
    int first = 0, second = 0;
    SpineExtension::Play(
        skeleton, "hit", [&first](Platform::TrackEntry&) { ++first; }, true);
    // Only 10 frames pass, so the first play is replaced before its handler has been called.
    Run(10);
    SpineExtension::Play(
        skeleton, "hit", [&second](Platform::TrackEntry&) { ++second; }, true);
    Run(120);
    // The replaced handler must stay silent even after 120 more frames, and the new one fires
    // once.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(SpineExtension::IsFrozen(skeleton));
}

TEST_F(SkeletonUtilityTest, LoopingPlayKeepsTheSkeletonRunning)
{
    LogCapture quiet;
    Platform::SkeletonAnimation* skeleton = NewSkeleton();
    SpineExtension::Play(skeleton, "idle", false, true);
    // The looping play follows a one-shot of the same animation, whose freeze at the end must not
    // carry over to the loop.
    SpineExtension::Play(skeleton, "idle", true, true);
    Run(200);
    EXPECT_FALSE(SpineExtension::IsFrozen(skeleton));
    EXPECT_EQ(skeleton->CurrentAnimationName(), "idle");
}

TEST_F(SkeletonUtilityTest, PauseFreezesOnTheFirstPoseWithoutACallback)
{
    LogCapture quiet;
    Platform::SkeletonAnimation* skeleton = NewSkeleton();
    SpineExtension::Pause(skeleton, "open");
    Run(2);
    EXPECT_TRUE(SpineExtension::IsFrozen(skeleton));
    EXPECT_EQ(skeleton->CurrentAnimationName(), "open");
    // Freezing keeps the track entry, so the pose still has an animation behind it.
    ASSERT_NE(skeleton->GetCurrent(0), nullptr);
}

} // namespace
} // namespace Testing
