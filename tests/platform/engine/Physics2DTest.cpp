// The 2D rope stand-in: a hinged chain hangs still, swings when pushed, comes back to rest,
// keeps its link lengths and bend limits, and never produces a non-finite position.

#include "EngineFixture.h"

#include <cmath>
#include <limits>

namespace Testing
{
namespace
{
using namespace Platform;

// Plain pointers to objects the engine creates; the struct owns none of them. Index k of links is
// the body k steps below the fixed top, so a rope of n links holds n + 1 entries.
struct Rope
{
    SceneObject* root = nullptr;
    std::vector<SceneObject*> links; // [0] the fixed top
};

// A top kinematic body and n hanging links 0.13 apart, each hinged to the one above.
Rope MakeRope(Engine& engine, int n, float mass = 0.01f, float drag = 2.5f, float limit = 10.0f)
{
    Rope rope;
    rope.root = engine.CreateObject("Rope");
    rope.root->SetLocalPosition({1.0f, 2.0f, 0.0f});
    SceneObject* top = engine.CreateObject("Begin", rope.root);
    // The kinematic top is the rope's anchor: gravity does not move it, and without it the whole
    // chain would fall.
    top->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    rope.links.push_back(top);
    for (int k = 1; k <= n; ++k)
    {
        SceneObject* link = engine.CreateObject(std::to_string(k), rope.root);
        // Links are siblings under the root, not nested, so the offset counts from the root: link
        // 6 sits at local y -0.78, which is world y 1.22.
        link->SetLocalPosition({0.0f, -0.13f * static_cast<float>(k), 0.0f});
        auto* body = link->AddComponent<Rigidbody2D>();
        body->SetMass(mass);
        body->SetDrag(drag);
        auto* hinge = link->AddComponent<HingeJoint2D>();
        // links.back() is still the body above, because the new link is pushed at the end of the
        // loop; for k = 1 that is the top.
        hinge->SetConnectedBody(rope.links.back()->GetComponent<Rigidbody2D>());
        hinge->SetUseLimits(true);
        hinge->SetLimits({-limit, limit});
        rope.links.push_back(link);
    }
    return rope;
}

float Distance(Vector3 a, Vector3 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

class Physics2DTest : public EngineTest
{
};

TEST_F(Physics2DTest, AHangingRopeStaysWhereItWasBuilt)
{
    Rope rope = MakeRope(*engine, 6);
    const Vector3 end = rope.links.back()->Position();
    engine->RunFrames(120);
    EXPECT_NEAR(rope.links.back()->Position().x, end.x, 1e-4f);
    EXPECT_NEAR(rope.links.back()->Position().y, end.y, 1e-3f);
}

TEST_F(Physics2DTest, APushSwingsTheRopeWhichSettlesBackWithItsLengthsKept)
{
    Rope rope = MakeRope(*engine, 6);
    const Vector3 rest = rope.links.back()->Position();
    engine->RunFrames(2);
    rope.links.back()->GetComponent<Rigidbody2D>()->AddRelativeForce({0.09f, 0.09f});
    engine->RunFrames(10);
    const Vector3 swung = rope.links.back()->Position();
    EXPECT_GT(swung.x - rest.x, 0.01f); // pushed to the right
    for (size_t k = 1; k < rope.links.size(); ++k)
        EXPECT_NEAR(Distance(rope.links[k]->Position(), rope.links[k - 1]->Position()), 0.13f, 0.01f) << k;
    EXPECT_GT(rope.links.back()->EulerAngles().z, 0.0f); // turned along its link

    engine->RunFrames(600);
    const Vector3 settled = rope.links.back()->Position();
    EXPECT_NEAR(settled.x, rest.x, 2e-3f);
    EXPECT_NEAR(settled.y, rest.y, 2e-3f);
    // A rope passing through its rest point in mid-swing would meet the position checks, so the
    // speed is checked too.
    const Vector2 v = rope.links.back()->GetComponent<Rigidbody2D>()->Velocity();
    EXPECT_LT(v.Length(), 1e-2f);
}

TEST_F(Physics2DTest, BendLimitsHoldEachLinkNearTheOneAbove)
{
    Rope rope = MakeRope(*engine, 4, 0.001f, 0.0f, 10.0f);
    engine->RunFrames(1);
    for (int i = 0; i < 30; ++i)
    {
        // The force is added anew before each frame, so the push lasts for all 30.
        rope.links.back()->GetComponent<Rigidbody2D>()->AddForce({5.0f, 0.0f});
        engine->RunFrames(1);
    }
    // Each link turns at most 10 degrees against the one above it (plus solver slack).
    float previous = 0.0f;
    // The angle is measured from straight down: an offset of (0, -0.13) gives 0 and (0.13, 0)
    // gives 90. Bends may add up along the chain, so link 4 could reach about 40 while each step
    // stays within 12.
    for (size_t k = 1; k < rope.links.size(); ++k)
    {
        const Vector3 d = rope.links[k]->Position() - rope.links[k - 1]->Position();
        const float angle = std::atan2(d.x, -d.y) * 57.2958f;
        EXPECT_LE(std::fabs(angle - previous), 12.0f) << k;
        previous = angle;
    }
}

TEST_F(Physics2DTest, WildInputNeverGivesNonFinitePositions)
{
    Rope rope = MakeRope(*engine, 5, 0.001f);
    engine->RunFrames(1);
    auto* end = rope.links.back()->GetComponent<Rigidbody2D>();
    end->AddForce({std::numeric_limits<float>::infinity(), 0.0f});
    end->AddForce({std::numeric_limits<float>::quiet_NaN(), 1.0f});
    end->AddForce({1e30f, -1e30f});
    end->SetMass(0.0f);
    rope.links[2]->SetPosition(rope.links[1]->Position()); // two links on one point
    engine->RunFrames(240);
    for (SceneObject* link : rope.links)
    {
        const Vector3 p = link->Position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << link->Name();
        // The built rope is 0.65 long, so 2.0 leaves room for disorder but still fails a rope
        // flung far away at finite coordinates.
        EXPECT_LT(Distance(p, rope.root->Position()), 2.0f) << link->Name();
    }
}

TEST_F(Physics2DTest, InactiveBodiesStandStillAndCopiesStartAtRest)
{
    Rope rope = MakeRope(*engine, 3);
    rope.root->SetActive(false);
    // The new object is inactive through its parent, so its body must not move at all, hence the
    // exact equality below.
    SceneObject* loose = engine->CreateObject("Loose", rope.root);
    loose->AddComponent<Rigidbody2D>();
    const Vector3 at = loose->Position();
    engine->RunFrames(30);
    EXPECT_EQ(loose->Position().y, at.y);

    rope.root->SetActive(true);
    SceneObject* copy = engine->Instantiate(*rope.links[3], rope.root);
    // The copied link was built at -0.39, so -0.52 puts the copy one spacing of 0.13 below it, and
    // the hinge then makes it the rope's fourth link.
    copy->SetLocalPosition({0.0f, -0.52f, 0.0f});
    copy->GetComponent<HingeJoint2D>()->SetConnectedBody(rope.links[3]->GetComponent<Rigidbody2D>());
    engine->RunFrames(60);
    EXPECT_NEAR(Distance(copy->Position(), rope.links[3]->Position()), 0.13f, 1e-3f);
    EXPECT_LT(loose->Position().y, at.y); // falls once active: nothing holds it
}

} // namespace
} // namespace Testing
