// Flying plane views: the take-off of a single plane and of a pair's plane, the parts of a
// plane carrying a special, the circling of the group and its stop; and the command view
// moving a plane along its flight and giving its parts back.

#include "match/view/effects/PlaneViews.h"

#include "ViewTestSupport.h"
#include "config/ConstantLevel.h"
#include "match/commands/CommandView.h"
#include "match/view/ViewAssets.h"

#include <cmath>

namespace Testing
{
namespace
{
using namespace Orvik;
using namespace Orvik::Match;
using Platform::SceneObject;

class PlaneViewsTest : public ViewTest
{
protected:
    // These tests call BoardEffect directly, so a bare object serves as parent and no board is
    // built.
    void SetUp() override
    {
        ViewTest::SetUp();
        root = engine->CreateObject("Game");
    }
    void TearDown() override
    {
        // The groups are kept by BoardEffect and not by the fixture, so one left circling by a
        // test has to be stopped here, or it would still be counted in the next test.
        BoardEffect::KillAllPlaneActions();
        ViewTest::TearDown();
    }
    static std::string SpriteName(SceneObject* object)
    {
        // An object without a sprite renderer gives an empty name instead of a null access.
        const Platform::SpriteRenderer* sprite = ViewAssets::SpriteOf(object);
        return sprite ? sprite->Sprite() : std::string();
    }
    static int Order(SceneObject* object) { return ViewAssets::SpriteOf(object)->SortingOrder(); }
    static float Angle(SceneObject* object)
    {
        // Angles above 180 are turned into their negative form, so 330 reads as -30 and a tilt can
        // be compared with its sign.
        float z = object->LocalEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    SceneObject* Resolve(Platform::SceneObjectId id) { return engine->Resolve(id); }

    SceneObject* root = nullptr;
};

TEST_F(PlaneViewsTest, TakeOffLiftsTurnsAndGrowsThePlane)
{
    // moveFrames and shadowFrames both count from the creation of the plane. The move ends first;
    // the turn, the growth and the shadow's drift are checked at the later count.
    struct Case
    {
        const char* name;
        bool pair;
        float offsetX, offsetY;
        float endX, endY; // offset reached
        int moveFrames;   // frames until it is reached
        int shadowFrames;
    };
    // With no offset the plane still rises, by 0.3 alone or 0.5 in a pair. A given offset replaces
    // that rise instead of adding to it: (0.5, -0.2) ends at exactly (0.5, -0.2).
    const Case cases[] = {
        {.name = "single, no offset",
         .pair = false,
         .offsetX = 0.0f,
         .offsetY = 0.0f,
         .endX = 0.0f,
         .endY = 0.3f,
         .moveFrames = 3,
         .shadowFrames = 11},
        {.name = "single with offset",
         .pair = false,
         .offsetX = 0.5f,
         .offsetY = -0.2f,
         .endX = 0.5f,
         .endY = -0.2f,
         .moveFrames = 3,
         .shadowFrames = 11},
        {.name = "pair, no offset",
         .pair = true,
         .offsetX = 0.0f,
         .offsetY = 0.0f,
         .endX = 0.0f,
         .endY = 0.5f,
         .moveFrames = 13,
         .shadowFrames = 15},
        {.name = "pair with offset",
         .pair = true,
         .offsetX = -0.8f,
         .offsetY = -0.8f,
         .endX = -0.8f,
         .endY = -0.8f,
         .moveFrames = 13,
         .shadowFrames = 15},
    };
    const Vector3 pos{1.0f, 2.0f, 0.0f};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both calls return the plane with its shadow, and the shadow is a child of the plane, so
        // its position below is relative to the plane.
        auto [plane, shadow] = c.pair ? BoardEffect::CreateFlyPlanePlaneView(root, pos, c.offsetX, c.offsetY)
                                      : BoardEffect::CreateFlyPlaneView(root, pos, c.offsetX, c.offsetY);
        EXPECT_EQ(plane->Name(), "planeEffect");
        EXPECT_EQ(plane->Parent(), root);
        EXPECT_EQ(shadow->Parent(), plane);
        // Read before any frame has run, these are the starting values: the plane is tilted by -30
        // degrees and turns level during the take-off.
        EXPECT_NEAR(Angle(plane), -30.0f, 1e-3f);
        EXPECT_EQ(plane->Layer(), Constant::Layer::UILayerId);
        EXPECT_EQ(ViewAssets::SpriteOf(plane)->SortingLayerName(), "UIEffect");
        EXPECT_EQ(Order(plane), 80);
        EXPECT_EQ(ViewAssets::SpriteOf(shadow)->SortingLayerName(), "Shadow");
        EXPECT_NE(SpriteName(shadow).find("exploder_1_shadow"), std::string::npos);
        EXPECT_NEAR(Angle(shadow), 25.0f, 1e-3f);
        if (auto* animator = plane->GetComponent<Platform::Animator>()) EXPECT_FLOAT_EQ(animator->Speed(), 7.0f);
        if (c.pair)
        {
            Run(3); // the pair's plane waits 0.05 s before it moves
            EXPECT_NEAR(plane->LocalPosition().x, pos.x, 1e-4f);
            EXPECT_NEAR(plane->LocalPosition().y, pos.y, 1e-4f);
            // The three frames of waiting are part of moveFrames, so 10 of the 13 are left for the
            // move itself.
            Run(c.moveFrames - 3);
        }
        else
            Run(c.moveFrames);
        EXPECT_NEAR(plane->LocalPosition().x, pos.x + c.endX, 1e-4f);
        EXPECT_NEAR(plane->LocalPosition().y, pos.y + c.endY, 1e-4f);
        // Only the rest is run: 11 - 3 = 8 frames for a single plane, 15 - 13 = 2 for a pair's.
        Run(c.shadowFrames - c.moveFrames);
        EXPECT_NEAR(Angle(plane), 0.0f, 1e-3f);
        EXPECT_NEAR(plane->LocalScale().x, 1.4f, 1e-4f);
        EXPECT_NEAR(shadow->LocalPosition().x, 0.55f, 1e-4f);
        EXPECT_NEAR(shadow->LocalPosition().y, -0.6f, 1e-4f);
        // Both objects come from the pool and are given back one by one, the child before its
        // parent, so the next case starts without them.
        BoardEffectPool::Instance().UnSpawn(shadow);
        BoardEffectPool::Instance().UnSpawn(plane);
    }
}

TEST_F(PlaneViewsTest, CarriedSpecialsBringTheirParts)
{
    struct Case
    {
        Constant::ExploderType type;
        std::vector<std::string> sprites; // in objList order; "" for the plane and the glow
    };
    // The order is fixed: plane, its shadow, the special, then the special's shadow at the end.
    // Square puts a glow before that last shadow, which makes five parts and is why the shadow is
    // read with back() below.
    const Case cases[] = {
        {.type = Constant::ExploderType::Row, .sprites = {"", "exploder_1_shadow", "exploder_2", "exploder_2_shadow"}},
        {.type = Constant::ExploderType::Column,
         .sprites = {"", "exploder_1_shadow", "exploder_3", "exploder_3_shadow"}},
        {.type = Constant::ExploderType::Square,
         .sprites = {"", "exploder_1_shadow", "exploder_4", "", "exploder_4_shadow"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        std::vector<Platform::SceneObjectId> parts;
        SceneObject* group = BoardEffect::CreateFlyPlaneOtherView(root, {2, 3, 0}, c.type, parts);
        EXPECT_EQ(group->Name(), "planeOtherEffect");
        EXPECT_FLOAT_EQ(group->LocalPosition().x, 2.0f);
        ASSERT_EQ(parts.size(), c.sprites.size());
        for (size_t i = 0; i < parts.size(); ++i)
        {
            SceneObject* part = Resolve(parts[i]);
            ASSERT_NE(part, nullptr);
            // The slash and the dot make the whole file name match. Without them "exploder_2"
            // would also be found in "exploder_2_shadow", and a swapped pair of parts would pass.
            if (!c.sprites[i].empty())
                EXPECT_NE(SpriteName(part).find("/" + c.sprites[i] + "."), std::string::npos) << SpriteName(part);
        }
        SceneObject* plane = Resolve(parts[0]);
        EXPECT_EQ(plane->Parent(), group);
        EXPECT_NE(plane->GetComponent<Platform::Animator>(), nullptr);
        EXPECT_FLOAT_EQ(plane->GetComponent<Platform::Animator>()->Speed(), 5.0f);
        EXPECT_EQ(Resolve(parts[2])->Parent(), group);
        // Both shadows stay at 75, under the 78 and 80 between which the plane and the special
        // alternate while circling.
        EXPECT_EQ(Order(Resolve(parts[1])), 75);
        EXPECT_EQ(Order(Resolve(parts.back())), 75);
        if (c.type == Constant::ExploderType::Square)
        {
            SceneObject* glow = Resolve(parts[3]);
            // The glow hangs on the special and not on the group, so its offset is relative to the
            // special and it moves along with it.
            EXPECT_EQ(glow->Parent(), Resolve(parts[2]));
            EXPECT_NEAR(glow->LocalPosition().x, 0.4f, 1e-5f);
            EXPECT_NEAR(glow->LocalPosition().y, 0.22f, 1e-5f);
        }
        // Each group is stopped before the next is made, and the count after the loop shows that
        // none is left behind.
        BoardEffect::KillPlaneAction(group);
    }
    EXPECT_EQ(BoardEffect::PlaneGroupCount(), 0u);
}

TEST_F(PlaneViewsTest, PlaneAndCarriedSpecialCircleOnOppositeSides)
{
    std::vector<Platform::SceneObjectId> parts;
    BoardEffect::CreateFlyPlaneOtherView(root, {0, 0, 0}, Constant::ExploderType::Row, parts);
    SceneObject* plane = Resolve(parts[0]);
    SceneObject* other = Resolve(parts[2]);
    // Six frames take the two from the centre to 0.7 on either side; the circling starts from
    // there.
    Run(6); // separation: 0.1 s
    EXPECT_NEAR(plane->LocalPosition().x, 0.7f, 1e-4f);
    EXPECT_NEAR(other->LocalPosition().x, -0.7f, 1e-4f);
    EXPECT_NEAR(Angle(plane), 20.0f, 1e-3f);
    EXPECT_NEAR(other->LocalScale().x, 1.2f, 1e-4f);
    // Two rounds of 0.88 s, sampled twice per half: always mirrored, the front one larger.
    for (int frame = 1; frame <= 106; ++frame)
    {
        Run(1);
        SCOPED_TRACE(frame);
        // The tolerance is wider than for the resting positions because both are moving when they
        // are compared.
        EXPECT_NEAR(plane->LocalPosition().x, -other->LocalPosition().x, 2e-3f);
        // 106 frames are two rounds of 53, so t restarts at 0 on frame 54. Rounding 52.8 up to 53
        // shifts the count by 0.2 frames a round, which does not matter at samples as far from the
        // change of sides as 10 and 40.
        const int t = (frame - 1) % 53; // frame of the round (0.88 s is 52.8 frames)
        if (t == 10 || t == 40)
        {
            // In the first half of a round the special is in front, in the second the plane. At t
            // = 10 the plane has order 78 and the smaller scale, at t = 40 it has 80 and the
            // larger one.
            const bool planeInFront = t >= 27;
            EXPECT_EQ(Order(plane), planeInFront ? 80 : 78);
            EXPECT_EQ(Order(other), planeInFront ? 78 : 80);
            EXPECT_EQ(plane->LocalScale().x > other->LocalScale().x, planeInFront);
        }
    }
}

TEST_F(PlaneViewsTest, KillingDuringTheSeparationStopsEverything)
{
    std::vector<Platform::SceneObjectId> parts;
    SceneObject* group = BoardEffect::CreateFlyPlaneOtherView(root, {0, 0, 0}, Constant::ExploderType::Square, parts);
    SceneObject* plane = Resolve(parts[0]);
    // Three of the six frames of separation leave the plane part of the way out, strictly between
    // 0 and 0.7.
    Run(3);
    BoardEffect::KillPlaneAction(group);
    const float x = plane->LocalPosition().x;
    const float scale = plane->LocalScale().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 0.7f);
    // Long enough for the rest of the separation and two rounds, so a step still pending after the
    // kill would move the plane, rescale it or change its order.
    Run(120);
    EXPECT_FLOAT_EQ(plane->LocalPosition().x, x);
    EXPECT_FLOAT_EQ(plane->LocalScale().x, scale);
    // The order is still the starting 80: the circling, which puts the plane at 78 in its first
    // half, never began.
    EXPECT_EQ(Order(plane), 80);
}

TEST_F(PlaneViewsTest, KillingSomethingElseLeavesGroupsAlone)
{
    std::vector<Platform::SceneObjectId> parts;
    BoardEffect::CreateFlyPlaneOtherView(root, {0, 0, 0}, Constant::ExploderType::Row, parts);
    // Only the group object itself identifies a group. Its parent, one of its parts and null all
    // match nothing and leave the count at 1.
    BoardEffect::KillPlaneAction(root);
    BoardEffect::KillPlaneAction(Resolve(parts[0]));
    BoardEffect::KillPlaneAction(nullptr);
    EXPECT_EQ(BoardEffect::PlaneGroupCount(), 1u);
    // Six frames of separation and 34 of circling: the plane has left its outermost point at 0.7,
    // which shows that the motion goes on.
    Run(40);
    EXPECT_LT(Resolve(parts[0])->LocalPosition().x, 0.7f); // circling
}

TEST_F(PlaneViewsTest, FindChildByNameSearchesDepthFirst)
{
    SceneObject* a = engine->CreateObject("a", root);
    // Two objects share the name: one lies under a and b, the other directly under root but after
    // a. A search level by level would return the shallow one; depth first goes down through a and
    // reaches the deep one first.
    SceneObject* deep = engine->CreateObject("lizi", engine->CreateObject("b", a));
    engine->CreateObject("lizi", root);
    EXPECT_EQ(BoardEffect::FindChildByName(root, "lizi"), deep);
    // The search covers descendants only: root is itself called "Game" and is not returned.
    EXPECT_EQ(BoardEffect::FindChildByName(root, "Game"), nullptr);
    EXPECT_EQ(BoardEffect::FindChildByName(root, "none"), nullptr);
}

// The command view: a plane follows the flight the command gives and leaves its parts in
// the pool at the end.
class PlaneCommandViewTest : public ViewTest
{
};

TEST_F(PlaneCommandViewTest, PlaneFollowsTheFlightAndGoesBackToThePool)
{
    Build("R Y B");
    IBoardCommandView& commands = CommandView::Get();
    const Vector3 start = BoardView::CalcViewPos(0);
    struct Case
    {
        const char* name;
        int kind; // 0 single, 1 pair, 2 carrying
    };
    for (const Case& c :
         {Case{.name = "single", .kind = 0}, Case{.name = "pair", .kind = 1}, Case{.name = "carrying", .kind = 2}})
    {
        SCOPED_TRACE(c.name);
        // The pool is shared, so the test compares with the count before the flight and not with
        // zero.
        const size_t before = BoardEffectPool::Instance().HandedOutCount();
        // The handle ties the start, the moves and the end of one flight together.
        const int handle = CommandView::NextHandle();
        if (c.kind == 0)
            commands.PlaneStart(handle, start);
        else if (c.kind == 1)
            commands.PlanePairStart(handle, start, 0.8f, -0.8f);
        else
            commands.PlaneCarryStart(handle, start, Constant::ExploderType::Column);
        SceneObject* go = nullptr;
        // The start calls return nothing, so the plane is found by name among the root's children:
        // the plane itself for kinds 0 and 1, the group around both parts for kind 2.
        for (SceneObject* child : view->RootParent()->Children())
            if (child->Name() == "planeEffect" || child->Name() == "planeOtherEffect") go = child;
        ASSERT_NE(go, nullptr);
        const Platform::SceneObjectId goId = go->Id(); // a carrying plane is destroyed at its end
        Run(20);                                       // the take-off is over
        // The scale is read back and not assumed, because a carrying flight is checked on its
        // group, whose scale need not be the 1.4 of a single plane.
        const float grown = go->LocalScale().x;
        // A flight: straight to the right, shrinking at its end; the heading is not drawn.
        for (int step = 1; step <= 10; ++step)
        {
            const Vector3 p{start.x + 0.1f * static_cast<float>(step), start.y, 0};
            // Steps 1 to 7 send 1.4, then 1.25, 1.10 and 0.95. While 1.4 is sent the object must
            // keep the scale it had after the take-off; the smaller values are taken over as they
            // are.
            const float scale = step < 8 ? 1.4f : 1.4f - 0.15f * static_cast<float>(step - 7);
            commands.PlaneMove(handle, p, 10.0f * static_cast<float>(step), scale);
            Run(1);
            EXPECT_NEAR(go->LocalPosition().x, p.x, 1e-5f);
            EXPECT_NEAR(go->LocalPosition().y, p.y, 1e-5f);
            EXPECT_NEAR(go->LocalScale().x, step < 8 ? grown : scale, 1e-5f);
            // The heading sent rises from 10 to 100 degrees, yet the plane must stay level. The
            // carrying kind is left out of this check.
            if (c.kind != 2) EXPECT_NEAR(go->LocalEulerAngles().z, 0.0f, 1e-3f);
        }
        commands.PlaneEnd(handle);
        // The counts are read one frame after the end, when the carrying plane's object must be
        // gone as well.
        Run(1);
        EXPECT_EQ(BoardEffectPool::Instance().HandedOutCount(), before);
        EXPECT_EQ(BoardEffect::PlaneGroupCount(), 0u);
        if (c.kind == 2) EXPECT_EQ(engine->Resolve(goId), nullptr);
        commands.PlaneEnd(handle); // twice is harmless
    }
}

TEST_F(PlaneCommandViewTest, BoardTeardownReturnsPlanesInFlight)
{
    Build("R Y B");
    // Neither handle is kept, so PlaneEnd is never called for these flights and only the view's
    // Destroy can give their parts back.
    CommandView::Get().PlaneStart(CommandView::NextHandle(), BoardView::CalcViewPos(1));
    CommandView::Get().PlaneCarryStart(CommandView::NextHandle(), BoardView::CalcViewPos(2),
                                       Constant::ExploderType::Square);
    Run(2);
    EXPECT_GT(BoardEffectPool::Instance().HandedOutCount(), 0u);
    // Two planes are in flight but only the carrying one forms a group, hence 1.
    EXPECT_EQ(BoardEffect::PlaneGroupCount(), 1u);
    view->Destroy();
    EXPECT_EQ(BoardEffect::PlaneGroupCount(), 0u);
    // Frames go on after the teardown, so anything still animating the removed planes would run
    // here.
    Run(2);
}

} // namespace
} // namespace Testing
