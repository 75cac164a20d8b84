// A town character's choices: which action row it plays, which way it faces, when it gives
// way to a waiting character, and which path results it takes.

#include "town/npc/ActionControl.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRRoleaction.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "town/TownSceneFixture.h"
#include "town/npc/ActorMove.h"

#include <gtest/gtest.h>
#include <map>

namespace Testing
{
namespace
{
using Orvik::eActionState;

// Plays the part of the character that the control steers: it lends out two scene objects and
// records the facing it is told to take. Positions go straight to the plane, so plane must be set
// before a control moves this owner.
class Owner final : public Orvik::IActionOwner
{
public:
    // Both objects are created by the engine in the fixture's SetUp; the pointers are only
    // borrowed.
    Platform::SceneObject* plane = nullptr;
    Platform::SceneObject* rotate = nullptr;
    Platform::SceneObject* Model2dGo() const override { return plane; }
    Platform::SceneObject* ModelRotateGo() const override { return rotate; }
    void SetModelRotate(Platform::Vector3 e) override { facing = e; }
    void RefreshExportRoleData(Platform::Vector3 p, Platform::Vector3) override { plane->SetPosition(p); }
    Platform::Vector3 facing;
};

// Gives the control a small world whose callbacks read and write the fields below. They capture
// the fixture itself, so a test can change waiting, visible or next at any moment and the next
// call sees the new value.
class ActionControlTest : public TownSceneFixture
{
protected:
    void SetUp() override
    {
        TownSceneFixture::SetUp();
        // Roles: 1 a lead, 2 a supporter; role 3 has only weightless rows.
        LoadTable("Orvik.DRRole", "Role.txt",
                  "\t1\tr1\tL\t\t0\t1\t0\t0\t1.0\t2.0\t1\t1|2\tA\n"
                  "\t2\tr2\tL\t\t0\t1\t0\t0\t1.0\t2.0\t2\t1|2\tB\n"
                  "\t3\tr3\tL\t\t0\t1\t0\t0\t1.0\t2.0\t2\t4|5\tC\n");
        // The first three cells are id, type and weight: rows 1 and 3 weigh 1, the others 0. A
        // role that lists 1|2 therefore always plays row 1, and one that lists 4|5 has nothing to
        // play.
        LoadTable("Orvik.DRRoleaction", "Roleaction.txt",
                  "\t1\t1\t1\tidle\t0.5\tfalse\t\t\t-30|30\n"
                  "\t2\t1\t0\twave\t0.5\tfalse\t\t\t-30|30\n"
                  "\t3\t3\t1\twave\t0.5\tfalse\tKey\t0\t0|0\n"
                  "\t4\t2\t0\twave\t0.5\tfalse\tKey\t0\t0|0\n"
                  "\t5\t1\t0\tidle\t0.5\tfalse\t\t\t0|0\n");
        owner.plane = Engine().CreateObject("2D_RoleId");
        owner.rotate = Engine().CreateObject("AnimatorRoot");
        owner.rotate->AddComponent<Platform::Animator>();
        exitPoint.nPointId = 900;
        pathPoint.nPointId = 1;
        pathPoint.nPointPosX = 300;
        Orvik::NpcWorld world;
        // A negative next takes the low end of each range. Any other value is clamped into the
        // range, so 50 drawn from 1 to 3 gives 3.
        world.random = [this](int lo, int hi) { return next >= 0 ? std::clamp(next, lo, hi) : lo; };
        world.haveWaittingNpc = [this] { return waiting; };
        world.isCameraVisible = [this](Platform::Vector3) { return visible; };
        world.destroyEntityNpc = [this](int id) { destroyed.push_back(id); };
        // Hands out the address of a fixture member, which lets a test tell by pointer whether the
        // control is heading for the exit or for the ordinary path point.
        world.randomDestroyRoomPoint = [this] { return &exitPoint; };
        world.getPathPointByNpc = [this](const Orvik::DRRole&) { return &pathPoint; };
        // Only notes the target and accepts the request. No path ever arrives by itself: the
        // control stays in FindPathing until a test calls OnActionFindPathCallBack.
        world.findWay = [this](Platform::Vector3, Platform::Vector3 to, int id, float)
        {
            requests.push_back(to);
            return true;
        };
        world.releaseRoomPoint = [this](int, int point) { released.push_back(point); };
        Orvik::NpcWorld::Set(world);
    }
    void TearDown() override
    {
        // The world's callbacks hold this fixture's address, and the move actors and their updater
        // are shared between tests. All of them are cleared before the base class takes the scene
        // down.
        Orvik::NpcWorld::Set({});
        Orvik::CharacterMove::ClearMoveActor();
        Orvik::ActorMoveUpdate::DestroyInstance();
        TownSceneFixture::TearDown();
    }
    // Runs the controller through one whole cycle: wait, path, walk, action.
    void Cycle(Orvik::ActionControl& control)
    {
        // The cap of 200 ticks is about 3.3 seconds, so a control that never leaves Wait makes a
        // test fail and not hang.
        for (int i = 0; i < 200 && control.State() == eActionState::Wait; ++i)
            control.Tick(1.0f / 60.0f);
        control.Tick(1.0f / 60.0f); // FindPath
        // A character that has given way is in state None and waits for no path, so its cycle ends
        // here.
        if (control.State() != eActionState::FindPathing) return;
        control.OnActionFindPathCallBack(role, std::vector<Platform::Vector3>{{0.0f, 0.0f, 0.0f}}, 0.0f);
        // The walk is advanced by the shared ActorMoveUpdate and not by the control's Tick, so it
        // needs its own tick between the path and the action. The path has a single point, and one
        // tick is enough to finish it.
        Orvik::ActorMoveUpdate::Instance()->Tick();
        control.Tick(1.0f / 60.0f); // ActionReady
        for (int i = 0; i < 200 && control.State() == eActionState::ActionLoop; ++i)
            control.Tick(1.0f / 60.0f);
    }

    Owner owner;
    Orvik::Town::LogicRoomPoint exitPoint, pathPoint;
    int next = -1;
    // Cycle passes this id along with the path, and the control ignores a path meant for another
    // id. It must therefore match the id given to Initial.
    int role = 2;
    bool waiting = false;
    bool visible = true;
    std::vector<int> destroyed;
    std::vector<int> released;
    std::vector<Platform::Vector3> requests;
};
// Looks the rows up in the tables loaded by SetUp, so it works only inside a test of this fixture.
Orvik::RoleActionMap MapOf(std::initializer_list<int> ids)
{
    Orvik::RoleActionMap map;
    for (int id : ids)
        map.Add(Orvik::DataTableUtility::GetDRRoleactionById(id));
    return map;
}

TEST_F(ActionControlTest, WeightlessRowsAndTypesAreNeverDrawn)
{
    struct Case
    {
        std::initializer_list<int> rows;
        int draw;     // -1: every draw at its low end, -2: at its high end
        int expected; // 0: none
    } cases[] = {
        // row 2 weighs 0
        {.rows = {1, 2}, .draw = -1, .expected = 1},
        {.rows = {1, 2}, .draw = -2, .expected = 1},
        // type 2 weighs 0 in all, so only type 3 is drawn
        {.rows = {4, 3}, .draw = -1, .expected = 3},
        {.rows = {4, 3}, .draw = -2, .expected = 3},
        // nothing playable
        {.rows = {4, 5}, .draw = -1, .expected = 0},
        {.rows = {}, .draw = -2, .expected = 0},
    };
    // The order of the rows matters. Row 2 comes last and would be hit by a high draw if a weight
    // of 0 could still win; row 4 comes first and would be hit by a low one.
    for (const Case& c : cases)
    {
        const Orvik::RoleActionMap map = MapOf(c.rows);
        const bool high = c.draw == -2;
        const Orvik::DRRoleaction* row = Orvik::CaleRoleaction(map, [high](int lo, int hi) { return high ? hi : lo; });
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(row != nullptr ? row->Id() : 0, c.expected);
    }
}

TEST_F(ActionControlTest, FacingComesFromTheRangeOrTheWholeTurn)
{
    struct Case
    {
        const char* text;
        int low, high;
    } cases[] = {{.text = "-30|30", .low = -30, .high = 30},
                 {.text = "5|5", .low = 5, .high = 5},
                 {.text = "1|2|3", .low = 0, .high = 360},
                 {.text = "", .low = 0, .high = 360},
                 {.text = "x|4", .low = 0, .high = 360}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The two pickers return the ends of the range they are offered, so the two calls together
        // read out the range parsed from the text. Text that is not exactly two numbers falls back
        // to 0 to 360.
        EXPECT_EQ(Orvik::RandomActionAngle(c.text, [](int lo, int) { return lo; }), c.low);
        EXPECT_EQ(Orvik::RandomActionAngle(c.text, [](int, int hi) { return hi; }), c.high);
    }
}

TEST_F(ActionControlTest, EveryWaitOfACharacterLastsTheSame)
{
    next = 50;
    Orvik::ActionControl control;
    control.Initial(role, nullptr, &owner);
    EXPECT_FLOAT_EQ(control.WaitTime(), 1.5f);
    int first = 0;
    for (int round = 0; round < 3; ++round)
    {
        int frames = 0;
        while (control.State() == eActionState::Wait && frames < 500)
        {
            control.Tick(1.0f / 60.0f);
            ++frames;
        }
        // The first round sets the measure for the later ones. Time left over from one wait would
        // make the next one shorter, which the comparison with 90 alone could miss by a frame.
        if (round == 0) first = frames;
        EXPECT_NEAR(frames, 90, 1) << round; // 1.5 s of 1/60 s steps, summed in floats
        EXPECT_EQ(frames, first) << round;
        // The wait is already used up here, so Cycle goes straight to the path and leaves the
        // control at the start of its next wait.
        Cycle(control);
    }
}

TEST_F(ActionControlTest, OnlySupportersGiveWayAfterTheirSixthAction)
{
    struct Case
    {
        int role;
        bool waiting;
        bool visible;
        int givesWayAfter; // completed actions before the character leaves; 0: never
    } cases[] = {
        {.role = 2, .waiting = true, .visible = false, .givesWayAfter = 6},  // out of view: removed at once
        {.role = 1, .waiting = true, .visible = false, .givesWayAfter = 0},  // a lead stays
        {.role = 2, .waiting = false, .visible = false, .givesWayAfter = 0}, // nobody waits
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.role);
        // The callbacks and Cycle read these fields, so they are set before the control starts.
        // destroyed is shared by the cases and has to be emptied, or the loop below would stop at
        // once.
        role = c.role;
        waiting = c.waiting;
        visible = c.visible;
        destroyed.clear();
        Orvik::ActionControl control;
        control.Initial(role, nullptr, &owner);
        // Nine rounds go past the sixth action, so a lead, or a supporter nobody waits for, has
        // the chance to leave wrongly.
        for (int i = 0; i < 9 && destroyed.empty(); ++i)
            Cycle(control);
        if (c.givesWayAfter == 0)
        {
            EXPECT_TRUE(destroyed.empty());
            continue;
        }
        ASSERT_EQ(destroyed.size(), 1u);
        EXPECT_EQ(control.ExecuteCount(), c.givesWayAfter);
        EXPECT_EQ(control.State(), eActionState::None);
    }
}

TEST_F(ActionControlTest, AVisibleCharacterWalksToAnExitBeforeGivingWay)
{
    waiting = true;
    visible = true;
    Orvik::ActionControl control;
    control.Initial(role, nullptr, &owner);
    for (int i = 0; i < 6; ++i)
        Cycle(control);
    ASSERT_EQ(control.ExecuteCount(), 6);
    requests.clear();
    // The first half of Cycle by hand: it stops once the path is requested, while the target can
    // still be inspected.
    for (int i = 0; i < 200 && control.State() == eActionState::Wait; ++i)
        control.Tick(1.0f / 60.0f);
    control.Tick(1.0f / 60.0f);
    EXPECT_EQ(control.TargetRoomPoint(), &exitPoint);
    EXPECT_EQ(control.State(), eActionState::FindPathing);
    EXPECT_TRUE(destroyed.empty());
}

TEST_F(ActionControlTest, APathForAStoppedCharacterIsIgnored)
{
    Orvik::ActionControl control;
    control.Initial(role, nullptr, &owner);
    for (int i = 0; i < 200 && control.State() == eActionState::Wait; ++i)
        control.Tick(1.0f / 60.0f);
    control.Tick(1.0f / 60.0f);
    ASSERT_EQ(control.State(), eActionState::FindPathing);
    // The request is still open when the character stops, so its answer comes too late. No move
    // actor may be made for the plane, or a stopped character would start walking.
    control.ActionStop();
    control.OnActionFindPathCallBack(role, std::vector<Platform::Vector3>{{5, 5, 0}}, 0.0f);
    EXPECT_EQ(Orvik::CharacterMove::GetActor(owner.plane), nullptr);
    EXPECT_EQ(control.State(), eActionState::None);
    // A result for another character is never taken either.
    control.ActionBegin(false);
    control.OnActionFindPathCallBack(role + 1, std::vector<Platform::Vector3>{{5, 5, 0}}, 0.0f);
    EXPECT_EQ(Orvik::CharacterMove::GetActor(owner.plane), nullptr);
}

TEST_F(ActionControlTest, ACharacterWithNothingToPlayWaitsAgain)
{
    role = 3;
    Orvik::ActionControl control;
    control.Initial(role, nullptr, &owner);
    Cycle(control);
    EXPECT_EQ(control.State(), eActionState::Wait);
    // Only completed actions count, so rounds with nothing to play bring a supporter no nearer to
    // giving way.
    EXPECT_EQ(control.ExecuteCount(), 0);
}
} // namespace
} // namespace Testing
