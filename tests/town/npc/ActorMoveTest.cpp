// Walks of town characters: speed mode, timed mode, and a broken walk that must stay broken.

#include "town/npc/ActorMove.h"

#include "platform/engine/SceneObject.h"
#include "town/TownSceneFixture.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{
using Platform::Vector3;

// Each test walks one character made of two scene objects: the tests read the position from plane
// and the facing from rotate. The counters are raised by callbacks that capture this, so they add
// up over a whole test unless it resets them.
class ActorMoveTest : public TownSceneFixture
{
protected:
    void SetUp() override
    {
        TownSceneFixture::SetUp();
        plane = Engine().CreateObject("2D_RoleId_1");
        rotate = Engine().CreateObject("AnimatorRoot");
    }
    void TearDown() override
    {
        // Movers and their ticker are reached through static calls and not owned by the fixture,
        // so they are cleared here, before the base class takes the scene down; otherwise they
        // would outlast the test.
        Orvik::CharacterMove::ClearMoveActor();
        Orvik::ActorMoveUpdate::DestroyInstance();
        TownSceneFixture::TearDown();
    }
    // One frame with the movers pumped, as the town does.
    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
        {
            Orvik::ActorMoveUpdate::Instance()->Tick();
            Frame();
        }
    }
    Platform::SceneObject* plane = nullptr;
    Platform::SceneObject* rotate = nullptr;
    int starts = 0;
    int ends = 0;
};

TEST_F(ActorMoveTest, SpeedWalkVisitsEveryPointThenEndsOnce)
{
    Orvik::ActorMove* mover = Orvik::CharacterMove::SetRoleMove(
        plane, rotate, {{1, 0, 0}, {1, 1, 0}}, [this] { ++starts; }, [this] { ++ends; }, 3.0f);
    mover->Start();
    EXPECT_EQ(starts, 1);
    Step(60);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(plane->Position().x, 1.0f, 0.05f);
    EXPECT_NEAR(plane->Position().y, 1.0f, 0.05f);
    // A finished mover has to drop out of the ticker, yet the object itself survives, as the reuse
    // below shows.
    EXPECT_EQ(Orvik::ActorMoveUpdate::Instance()->Count(), 0u);
    // The same object reuses its mover.
    EXPECT_EQ(Orvik::CharacterMove::SetRoleMove(plane, rotate, {{0, 0, 0}}, {}, {}, 1.0f), mover);
}

TEST_F(ActorMoveTest, TurnsAtMostSixDegreesAFrame)
{
    rotate->SetLocalEulerAngles({0, 0, 0});
    // Facing the first point needs a half turn; it takes 30 frames whatever the speed.
    Orvik::ActorMove* mover = Orvik::CharacterMove::SetRoleMove(plane, rotate, {{0, -50, 0}}, {}, {}, 0.01f);
    mover->Start();
    Step(1);
    const float first = rotate->LocalEulerAngles().y;
    // The way round for a half turn is left open: 6 degrees one way may read as 6 and the other
    // way as 354, and the minimum folds both to 6.
    EXPECT_NEAR(std::min(first, 360.0f - first), 6.0f, 0.1f);
    // 1 + 29 frames at 6 degrees make 180, where both directions of turning meet, so no folding is
    // needed.
    Step(29);
    const float last = rotate->LocalEulerAngles().y;
    EXPECT_NEAR(last, 180.0f, 0.5f);
}

TEST_F(ActorMoveTest, TimedWalkReachesEachPointAfterItsSegments)
{
    Orvik::ActorMove* mover = Orvik::CharacterMove::SetRoleMoveByTime(
        plane, rotate, {{1, 0, 0}, {1, 2, 0}, {4, 2, 0}}, [this] { ++starts; }, [this] { ++ends; }, {1.0f, 2.0f, 3.0f});
    mover->StartByTime();
    Step(61);
    // The frame beyond the 60 of the first second may already belong to the second leg, but that
    // leg changes only y, so x still reads 1.
    EXPECT_NEAR(plane->Position().x, 1.0f, 1e-3f);
    Step(120);
    EXPECT_NEAR(plane->Position().y, 2.0f, 1e-3f);
    EXPECT_EQ(ends, 0);
    // 61 + 120 + 181 = 362 frames, just past the 360 that 1 + 2 + 3 seconds take; the end callback
    // belongs to the last leg alone.
    Step(181);
    EXPECT_NEAR(plane->Position().x, 4.0f, 1e-3f);
    EXPECT_EQ(ends, 1);
}

TEST_F(ActorMoveTest, ABrokenWalkStopsWhereItIsAndNeverEnds)
{
    struct Case
    {
        const char* name;
        bool timed;
    } cases[] = {{.name = "speed", .timed = false}, {.name = "timed", .timed = true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both cases share the plane and the counter, so the timed case must not start where the
        // speed case was broken off.
        plane->SetPosition({0, 0, 0});
        ends = 0;
        Orvik::ActorMove* mover = c.timed
                                      ? Orvik::CharacterMove::SetRoleMoveByTime(plane, rotate, {{2, 0, 0}, {2, 2, 0}},
                                                                                {}, [this] { ++ends; }, {1.0f, 1.0f})
                                      : Orvik::CharacterMove::SetRoleMove(
                                            plane, rotate, {{2, 0, 0}, {2, 2, 0}}, {}, [this] { ++ends; }, 2.0f);
        c.timed ? mover->StartByTime() : mover->Start();
        Step(30);
        mover->Break();
        const Vector3 stopped = plane->Position();
        // The bounds show that the break fell inside the first leg, from x = 0 to 2: the walk had
        // begun but had not reached its first point.
        EXPECT_GT(stopped.x, 0.1f);
        EXPECT_LT(stopped.x, 1.9f);
        // Long enough for the rest of the walk, had it gone on: the timed one lasts 2 seconds, or
        // 120 frames, in total.
        Step(200);
        EXPECT_EQ(plane->Position(), stopped);
        EXPECT_EQ(ends, 0);
    }
}

TEST_F(ActorMoveTest, ADestroyedCharacterLeavesItsTimedWalkAlone)
{
    Orvik::ActorMove* mover =
        Orvik::CharacterMove::SetRoleMoveByTime(plane, rotate, {{2, 0, 0}}, {}, [this] { ++ends; }, {1.0f});
    mover->StartByTime();
    Step(10);
    Engine().Destroy(plane);
    // The walk would end at frame 60, so ticking on to frame 90 passes that moment with the
    // character gone; plane must not be used after the destroy.
    Step(80);
    EXPECT_EQ(ends, 0);
}
} // namespace
} // namespace Testing
