// Jolts and shakes of the board root: their path, their length, the one-shake-at-a-time
// flag, and the root back at its rest position and scale afterwards, also when a level
// ends in the middle of one.

#include "match/view/effects/ShakeEffects.h"

#include "ViewTestSupport.h"
#include "match/commands/CommandView.h"

#include <algorithm>

namespace Testing
{
namespace
{
using namespace Orvik::Match;
using Platform::SceneObject;
using Platform::Vector3;

// Moves a bare root object with each jolt and shake and checks its path frame by frame at 60
// frames a second. A shake raises a flag shared by the whole program and refuses to start while it
// is up; a jolt neither raises nor needs it. Whatever was played, ExpectAtRest wants the root's
// starting position and scale again.
class ShakeEffectsTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        root = engine->CreateObject("Game");
        root->SetLocalPosition(rest);
        root->SetLocalScale(restScale);
    }
    void TearDown() override
    {
        // The flag outlives a test, so a shake cut off by the end of one would block the first
        // shake of the next. It is stopped while the engine and the root still exist.
        BoardEffect::StopShakes();
        ViewTest::TearDown();
    }
    void ExpectAtRest()
    {
        EXPECT_NEAR(root->LocalPosition().x, rest.x, 1e-5f);
        EXPECT_NEAR(root->LocalPosition().y, rest.y, 1e-5f);
        EXPECT_NEAR(root->LocalPosition().z, rest.z, 1e-5f);
        EXPECT_NEAR(root->LocalScale().x, restScale.x, 1e-5f);
        EXPECT_NEAR(root->LocalScale().y, restScale.y, 1e-5f);
    }
    // Frames until the flag clears (at most `limit`).
    int FramesShaking(int limit = 120)
    {
        // Returns the limit if the flag doesn't clear, so a hanging shake fails the comparison and
        // doesn't loop forever.
        int frames = 0;
        while (BoardEffect::IsShaking() && frames < limit)
        {
            Run(1);
            ++frames;
        }
        return frames;
    }

    // Rest position and scale differ from 0 and 1, so a shake that writes absolute values in place
    // of offsets and factors is noticed.
    const Vector3 rest{0.25f, -0.4f, 0.0f};
    const Vector3 restScale{0.8f, 0.8f, 1.0f};
    SceneObject* root = nullptr;
};

TEST_F(ShakeEffectsTest, PrimaryShakeDipsSqueezesAndComesBack)
{
    BoardEffect::PlayPrimaryShake(root);
    EXPECT_TRUE(BoardEffect::IsShaking());
    Run(2); // 0.033 s: the squeeze is complete, the dip on its way
    // The squeeze is a factor on the starting scale, 0.8 * 0.91 = 0.728, and leaves z alone.
    EXPECT_NEAR(root->LocalScale().x, restScale.x * 0.91f, 1e-5f);
    EXPECT_NEAR(root->LocalScale().z, restScale.z, 1e-5f);
    EXPECT_LT(root->LocalPosition().y, rest.y - 0.1f);
    Run(1); // 0.05 s: the bottom of the dip
    // Three frames are 0.05 s, where the dip reaches its full 0.22 below rest.
    EXPECT_NEAR(root->LocalPosition().y, rest.y - 0.22f, 1e-4f);
    EXPECT_NEAR(root->LocalPosition().x, rest.x, 1e-5f);
    Run(5); // 0.133 s: past the sideways bounce, rising back
    // The root is now 0.1 to the side while its height is between 0.2 and 0.1 below rest, so the
    // way back up has begun.
    EXPECT_NEAR(root->LocalPosition().x, rest.x + 0.1f, 1e-4f);
    EXPECT_GT(root->LocalPosition().y, rest.y - 0.2f);
    EXPECT_LT(root->LocalPosition().y, rest.y - 0.1f);
    // 0.19 s in all: the flag clears in the twelfth frame.
    EXPECT_EQ(8 + FramesShaking(), 12);
    ExpectAtRest();
}

TEST_F(ShakeEffectsTest, ShakesDoNotOverlap)
{
    struct Case
    {
        const char* name;
        void (*first)(SceneObject*);
        int secondAfter; // frames
        bool secondPlays;
        int totalFrames; // until the flag clears
    };
    // The totals follow from the lengths. A primary shake takes 0.19 s, 11.4 frames, so 12; a
    // second one started after 12 frames ends at 24. The big shake has 18 steps of two frames and
    // two frames to return, 38 in all; the medium one has 12 steps and takes 26. A refused shake
    // leaves the total as it was.
    const Case cases[] = {
        {.name = "primary 0.1 s after a primary",
         .first = &BoardEffect::PlayPrimaryShake,
         .secondAfter = 6,
         .secondPlays = false,
         .totalFrames = 12},
        {.name = "primary 0.2 s after a primary",
         .first = &BoardEffect::PlayPrimaryShake,
         .secondAfter = 12,
         .secondPlays = true,
         .totalFrames = 24},
        {.name = "primary during a big shake",
         .first = &BoardEffect::PlayBigShakeAnimation,
         .secondAfter = 10,
         .secondPlays = false,
         .totalFrames = 38},
        {.name = "primary during a medium shake",
         .first = &BoardEffect::PlayMediumShakeAnimation,
         .secondAfter = 20,
         .secondPlays = false,
         .totalFrames = 26},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.first(root);
        Run(c.secondAfter);
        // Read before the second call, which would raise the flag itself if it plays.
        const bool wasShaking = BoardEffect::IsShaking();
        BoardEffect::PlayPrimaryShake(root);
        EXPECT_EQ(!wasShaking, c.secondPlays);
        EXPECT_EQ(c.secondAfter + FramesShaking(), c.totalFrames);
        // Two further frames show a refused shake that moves the root after all.
        Run(2);
        ExpectAtRest();
    }
}

TEST_F(ShakeEffectsTest, MediumAndBigShakesStepAroundTheRestPosition)
{
    struct Case
    {
        const char* name;
        void (*play)(SceneObject*);
        std::vector<std::pair<float, float>> steps;
    };
    const Case cases[] = {
        {.name = "medium",
         .play = &BoardEffect::PlayMediumShakeAnimation,
         .steps = {{0.38f, -0.09f},
                   {-0.18f, 0.16f},
                   {0.33f, 0.22f},
                   {0.28f, -0.23f},
                   {0.1f, 0.44f},
                   {0.16f, -0.21f},
                   {-0.14f, 0.49f},
                   {0.11f, -0.35f},
                   {0.08f, 0.31f},
                   {-0.28f, -0.13f},
                   {0.17f, 0.13f},
                   {-0.38f, -0.16f}}},
        {.name = "big",
         .play = &BoardEffect::PlayBigShakeAnimation,
         .steps = {{0.39f, -0.53f},
                   {-0.22f, -0.71f},
                   {0.49f, -0.21f},
                   {0.77f, 0.18f},
                   {0.14f, -0.28f},
                   {0.38f, -0.51f},
                   {0.71f, 0.1f},
                   {0.08f, -0.41f},
                   {0.57f, 0.13f},
                   {0.15f, -0.5f},
                   {-0.03f, 0.2f},
                   {0.56f, 0.17f},
                   {0.01f, -0.27f},
                   {0.55f, 0.25f},
                   {0.16f, -0.2f},
                   {0.51f, 0.26f},
                   {0.0f, 0.45f},
                   {-0.17f, 0.27f}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.play(root);
        // Each step takes 1/30 s, two frames, and ends on the rest position plus its offset.
        for (size_t i = 0; i < c.steps.size(); ++i)
        {
            Run(2);
            SCOPED_TRACE(i);
            // The offsets count from the rest position and not from the previous step, so they
            // don't add up along the way.
            EXPECT_NEAR(root->LocalPosition().x, rest.x + c.steps[i].first, 1e-3f);
            EXPECT_NEAR(root->LocalPosition().y, rest.y + c.steps[i].second, 1e-3f);
            EXPECT_FLOAT_EQ(root->LocalPosition().z, rest.z);
        }
        const int steps = static_cast<int>(c.steps.size());
        // After the last offset the flag stays up for two more frames, in which the root returns
        // to rest.
        EXPECT_EQ(2 * steps + FramesShaking(), 2 * steps + 2);
        ExpectAtRest();
    }
}

TEST_F(ShakeEffectsTest, JoltsPushAlongTheirAxisAndSnapBack)
{
    struct Case
    {
        const char* name;
        void (*play)(SceneObject*);
        int axis;
    };
    for (const Case& c : {Case{.name = "darts", .play = &BoardEffect::PlayViewActionByDarts, .axis = 0},
                          Case{.name = "fist", .play = &BoardEffect::PlayViewActionByFist, .axis = 1}})
    {
        SCOPED_TRACE(c.name);
        c.play(root);
        // Jolts leave the flag down, so they don't keep a shake from starting.
        EXPECT_FALSE(BoardEffect::IsShaking());
        float furthest = 0.0f, across = 0.0f;
        for (int frame = 0; frame < 4; ++frame)
        {
            Run(1);
            const Vector3 p = root->LocalPosition();
            // Signed on purpose: the push has to go in the positive direction. The movement across
            // the axis is taken as a magnitude, since neither side is allowed.
            furthest = std::max(furthest, c.axis == 0 ? p.x - rest.x : p.y - rest.y);
            across = std::max(across, std::abs(c.axis == 0 ? p.y - rest.y : p.x - rest.x));
        }
        // A range and not an exact peak, because whole frames may step over the highest point of
        // the path.
        EXPECT_GT(furthest, 0.2f);
        EXPECT_LT(furthest, 0.4f);
        EXPECT_FLOAT_EQ(across, 0.0f);
        // The fifth frame is at 0.083 s, just past the end of the jolt.
        Run(1); // 0.08 s
        ExpectAtRest();
    }
}

TEST_F(ShakeEffectsTest, AJoltDuringAShakeLeavesTheRootAtRest)
{
    BoardEffect::PlayPrimaryShake(root);
    Run(1);
    BoardEffect::PlayViewActionByFist(root); // starts from the shaken position
    // Long enough for both, 12 frames for the shake and 5 for the jolt. The jolt must not take the
    // shaken position it started from as the place to return to.
    Run(30);
    EXPECT_FALSE(BoardEffect::IsShaking());
    ExpectAtRest();
}

TEST_F(ShakeEffectsTest, ALevelEndingMidShakeLeavesTheRootAtRestAndShakesFree)
{
    BoardEffect::PlayBigShakeAnimation(root);
    BoardEffect::PlayViewActionByDarts(root);
    Run(5);
    // Stopping takes effect at once: flag and root are checked without a frame in between.
    BoardEffect::StopShakes();
    EXPECT_FALSE(BoardEffect::IsShaking());
    ExpectAtRest();
    // More than the 38 frames of a full big shake, so a leftover step of it or of the jolt would
    // show.
    Run(40);
    ExpectAtRest();
    BoardEffect::PlayPrimaryShake(root);
    EXPECT_TRUE(BoardEffect::IsShaking());
}

TEST_F(ShakeEffectsTest, ARootDestroyedMidShakeDoesNotBlockLaterShakes)
{
    BoardEffect::PlayPrimaryShake(root);
    Run(3);
    engine->Destroy(root);
    // With the three before, 15 frames: past the 12 of a primary shake, so the flag must be down
    // even though the root it moved is gone.
    Run(12);
    EXPECT_FALSE(BoardEffect::IsShaking());
    SceneObject* next = engine->CreateObject("Game");
    BoardEffect::PlayPrimaryShake(next);
    EXPECT_TRUE(BoardEffect::IsShaking());
    BoardEffect::PlayPrimaryShake(nullptr); // no root: nothing
}

// The board's teardown ends a shake of its root.
TEST_F(ShakeEffectsTest, BoardTeardownEndsItsShake)
{
    Build("R Y B");
    SceneObject* game = view->RootParent();
    const Vector3 p = game->LocalPosition();
    // Started the way commands do it, without naming a root; the view supplies its own.
    CommandView::Get().PlayPrimaryShake();
    EXPECT_TRUE(BoardEffect::IsShaking());
    Run(2);
    // The root object outlives the view, which is why its position can still be read below.
    view.reset();
    EXPECT_FALSE(BoardEffect::IsShaking());
    EXPECT_NEAR(game->LocalPosition().y, p.y, 1e-5f);
}

} // namespace
} // namespace Testing
