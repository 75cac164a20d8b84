// Actor behaviours: state with a negative angle, the shorter turn, show and hide with their
// undo, polyline moves with segment times by length (and none for a path of no length), and
// actors that are not there.

#include "cutscene/behaviour/ActorBehaviors.h"

#include "cutscene/behaviour/BehaviourFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{
using namespace Drama;

// Adds nothing to its base and only gives these tests a suite name of their own.
class ActorBehaviorsTest : public BehaviourFixture
{
};

TEST_F(ActorBehaviorsTest, AStateEventPlacesAndFacesTheActorAndKeepsThePositiveAngle)
{
    MakeActor(1);
    ActorStateEventData record;
    record.ActorConfigId = 1;
    record.ActorPosV3 = {3.0f, 4.0f, 0.0f};
    // -90 and 270 degrees are the same direction; the behaviour is expected to turn the first into
    // the second.
    record.ActorAngleV3 = {0.0f, -90.0f, 0.0f};
    record.ActorDefaultState = true;
    ActorStateEventBehavior b;
    b.Init(record);
    b.Trigger();
    EXPECT_FLOAT_EQ(Actor(1, "plane")->Position().x, 3.0f);
    // The caller's own record has changed, so the behaviour works on it and not on a copy. The
    // record must therefore live as long as the behaviour. The position goes to the "plane" node
    // and the angle to the "rotate" node.
    EXPECT_NEAR(record.ActorAngleV3.y, 270.0f, 1e-4);
    const float yaw = Actor(1, "rotate")->LocalEulerAngles().y;
    // The node may report the direction as -90 or as 270. Adding 360 and taking the remainder maps
    // both to 270.
    EXPECT_NEAR(std::fmod(yaw + 360.0f, 360.0f), 270.0f, 1e-2);
}

TEST_F(ActorBehaviorsTest, TurnsTakeTheShorterWayAndEndOnTheTarget)
{
    MakeActor(2);
    // From 10 to 350 the short way is 20 degrees backwards, and its middle is 0. The long way is
    // 340 degrees forwards, with its middle at 180, so the half-time angle shows which way was
    // taken.
    Actor(2, "rotate")->SetLocalEulerAngles({0.0f, 10.0f, 0.0f});
    ActorRotationActionData record;
    record.ActorConfigId = 2;
    record.ActorAngleEndValue = 350.0f;
    record.Duration = 1.0f;
    ActorRotationActionBehavior b;
    b.Init(record);
    b.Trigger();
    b.UpdateTime(0.5f, 0.5f); // half way through 0, not through 180
    const float yaw = std::fmod(Actor(2, "rotate")->LocalEulerAngles().y + 360.0f, 360.0f);
    EXPECT_NEAR(yaw, 0.0f, 1e-2);
    record.Duration = 0.0f; // no duration: at the target at once
    ActorRotationActionBehavior zero;
    zero.Init(record);
    zero.Trigger();
    zero.UpdateTime(0.016f, 0.016f);
    // Dividing the elapsed time by a duration of 0 gives infinity or NaN, which would spread into
    // the angle. The check asks that the angle stays a finite number.
    EXPECT_TRUE(std::isfinite(Actor(2, "rotate")->LocalEulerAngles().y));
}

TEST_F(ActorBehaviorsTest, HideRecordsTheActiveStateAndTheUndoRestoresIt)
{
    MakeActor(3);
    ActorHideEventData record;
    record.ActorConfigId = 3;
    ActorHideEventBehavior hide;
    hide.Init(record);
    hide.Trigger();
    EXPECT_FALSE(Actor(3, "entity")->ActiveSelf());
    // Stop is the undo: the entity was active when Trigger hid it, so it becomes active again.
    hide.Stop();
    EXPECT_TRUE(Actor(3, "entity")->ActiveSelf());
    ActorHideEventData nobody;
    nobody.ActorConfigId = 99;
    ActorHideEventBehavior none;
    none.Init(nobody);
    none.Trigger(); // not in the town: nothing
    // Nothing is left to compare for an actor that does not exist; it is enough that both calls
    // return normally.
    none.Jump();
}

TEST_F(ActorBehaviorsTest, PolylineMovesSplitTheirTimeByLength)
{
    MakeActor(4);
    // One path, the number of updates to run with their length in seconds, and the place where the
    // actor must then stand.
    struct Case
    {
        const char* name;
        std::vector<Platform::Vector3> points;
        float duration, step;
        int steps;
        Platform::Vector3 expected;
    };
    // After 0.25 s half of the first 0.5 s has passed, so x is 0.5. After 1 s the second segment
    // has used 0.5 of its 1.5 s, a third of its length 3, so y is 1. Two equal points have a total
    // length of 0, by which the time cannot be divided, so that path ends on its last point.
    const Case cases[] = {
        // Segments of 1 and 3 in 2 s: 0.5 s and 1.5 s.
        {.name = "half the first segment",
         .points = {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}},
         .duration = 2.0f,
         .step = 0.25f,
         .steps = 1,
         .expected = {0.5f, 0, 0}},
        {.name = "first segment done, then a third of the second",
         .points = {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}},
         .duration = 2.0f,
         .step = 0.5f,
         .steps = 2,
         .expected = {1, 1, 0}},
        {.name = "a path of no length ends at once",
         .points = {{2, 2, 0}, {2, 2, 0}},
         .duration = 2.0f,
         .step = 0.016f,
         .steps = 1,
         .expected = {2, 2, 0}},
        {.name = "one point: put there",
         .points = {{5, 5, 0}},
         .duration = 2.0f,
         .step = 0.016f,
         .steps = 1,
         .expected = {5, 5, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ModelMoveActionData record;
        // The name has four parts separated by "|", and the third is the actor's id, here the 4
        // given to MakeActor.
        record.ModelItemName = "Role|x|4|uid4";
        record.PathPoints = c.points;
        record.Duration = c.duration;
        ModelMoveActionBehavior b;
        b.Init(record);
        b.Trigger();
        // UpdateTime takes the time since the start and the length of this step. Two steps of 0.5
        // pass 0.5 and then 1.0 as the first value.
        for (int i = 0; i < c.steps; ++i)
            b.UpdateTime(c.step * (i + 1), c.step);
        const Platform::Vector3 p = Actor(4, "plane")->Position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4);
    }
    LogCapture logs;
    ModelMoveActionData malformed;
    // Two parts are too few to hold an actor id, so the behaviour logs an error instead of moving
    // anyone.
    malformed.ModelItemName = "only|two";
    ModelMoveActionBehavior bad;
    bad.Init(malformed);
    bad.Trigger();
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "malformed ModelItemName"));
}
TEST_F(ActorBehaviorsTest, APlayStartsItsFollowUpOnceNearItsEndAndAnEmptyRandomListIsLogged)
{
    MakeActor(5);
    std::string current;
    float progress = 0.0f;
    std::vector<std::string> played;
    DramaWorld& w = DramaWorld::Instance();
    // These callbacks replace the animator. Playing a clip records its name and sets the progress
    // back to 0, as a newly started clip would have it, and the test moves the progress on by
    // hand.
    w.animatorPlay = [&](int, const std::string& name)
    {
        played.push_back(name);
        current = name;
        progress = 0.0f;
    };
    w.animatorCurrent = [&](int) { return current; };
    w.animatorProgress = [&](int) { return progress; };
    w.animatorSpeed = [](int, float) {};
    AnimatorPlayActionData record;
    record.ActorConfigId = 5;
    record.AnimationName = "walk";
    record.NextAnimationName = "idle";
    AnimatorPlayActionBehavior b;
    b.Init(record);
    b.Trigger();
    // Half way through, it is too early for the follow-up, so only "walk" has been played.
    progress = 0.5f;
    b.UpdateTime(0.1f, 0.1f);
    EXPECT_EQ(played, std::vector<std::string>{"walk"});
    // At 0.96 the clip is near enough to its end, and the next update starts "idle". The later
    // update and End must not start it a second time.
    progress = 0.96f;
    b.UpdateTime(0.2f, 0.1f);
    b.UpdateTime(0.3f, 0.1f);
    b.End();
    EXPECT_EQ(played, (std::vector<std::string>{"walk", "idle"})); // once

    LogCapture logs;
    PlayRandomAnimationActionData random;
    random.ActorConfigId = 5;
    // The list is present but empty, so there is no entry to draw. The error is logged, and the
    // count of played clips stays at the 2 from above.
    random.AnimationList = std::vector<std::string>{};
    PlayRandomAnimationActionBehavior r;
    r.Init(random);
    r.Trigger();
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "No action to pick at random"));
    EXPECT_EQ(played.size(), 2u);
}
} // namespace
} // namespace Testing
