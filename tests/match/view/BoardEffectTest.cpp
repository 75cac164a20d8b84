// Board effects of breaking and special pieces: which asset, where it sits under a scaled
// board, how it is turned, and when it goes back.

#include "match/view/effects/BoardEffect.h"

#include "ViewTestSupport.h"
#include "match/view/ViewAssets.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;
using Orvik::Constant::BoardColorType;

// Plays single board effects under a plain root object and checks the asset, the placement under
// the parent and the moment the effect is given back. Pooled effects are followed through the
// pool's HandedOutCount, while the bomb is not pooled and is followed by its id until it no longer
// resolves. Time passes only through Run, at 60 frames a second.
class BoardEffectTest : public ViewTest
{
protected:
    BoardEffectPool& Pool() { return BoardEffectPool::Instance(); }
};

TEST_F(BoardEffectTest, PieceBreakTakesTheColoursParticle)
{
    Platform::SceneObject* root = engine->CreateObject("root");
    // Random has no particle of its own, so the call returns null and takes nothing from the pool.
    EXPECT_EQ(BoardEffect::PlayDestroy(BoardColorType::Random, root, {0, 0, 0}, 1.0f, 0), nullptr);
    EXPECT_EQ(Pool().HandedOutCount(), 0u);
    Platform::SceneObject* blue = BoardEffect::PlayDestroy(BoardColorType::Blue, root, {1, 2, 0}, 1.0f, 0);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(Pool().PoolCount(ViewAssets::Particle("MatchDestroyBg/Effect_qizixiaochu_posui_3")), 1);
    EXPECT_EQ(blue->Parent(), root);
    EXPECT_FLOAT_EQ(blue->LocalPosition().y, 2.0f);
    Run(61);
    EXPECT_EQ(Pool().HandedOutCount(), 0u);
    // The pointer can still be read because a returned effect is parked inactive, not destroyed.
    EXPECT_FALSE(blue->ActiveSelf());
}

// With a delay of 0 the caller still gets a non-null pointer, but to an object that is already
// parked and may be handed to someone else by the next spawn.
TEST_F(BoardEffectTest, NoDelayReturnsTheEffectAtOnce)
{
    Platform::SceneObject* root = engine->CreateObject("root");
    Platform::SceneObject* hit = BoardEffect::PlayEffect("Plane/Effect_feiji_danti_shouji", root, 0.0f, {0, 0, 0});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(Pool().HandedOutCount(), 0u);
    EXPECT_FALSE(hit->ActiveSelf());
}

// The bomb's container follows the board's scale; a pooled particle keeps world scale one.
TEST_F(BoardEffectTest, ScaledBoardEnlargesTheBombButNotTheParticle)
{
    Platform::SceneObject* root = engine->CreateObject("root");
    root->SetLocalScale({2, 2, 1});
    Platform::SceneObject* bomb = BoardEffect::PlayExplode(root, 1.3f, {1, 1, 0});
    ASSERT_EQ(bomb->Name(), "squareAnim");
    const Platform::SceneObjectId bombId = bomb->Id(); // the bomb is gone after its frames
    EXPECT_FLOAT_EQ(bomb->LocalScale().x, 1.0f);
    ASSERT_GE(bomb->ChildCount(), 2);
    EXPECT_FLOAT_EQ(bomb->Child(0)->LocalScale().x, 1.3f);
    Platform::SceneObject* hit = BoardEffect::PlayEffect("Plane/Effect_feiji_danti_shouji", root, 1.0f, {1, 1, 0});
    // Local scale 0.5 under a parent scaled by 2 gives world scale 1. The position is not
    // compensated: local x 1 lands at world x 2.
    EXPECT_FLOAT_EQ(hit->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(hit->Position().x, 2.0f);
    Run(80);
    EXPECT_EQ(engine->Resolve(bombId), nullptr);
    EXPECT_EQ(Pool().HandedOutCount(), 0u);
}

// One swap as its row and column steps, with the expected turn in degrees.
struct TurnCase
{
    int dRow, dCol;
    float angle;
};

TEST_F(BoardEffectTest, ChargeUpTurnsOnlyForAVerticalSwap)
{
    // The diagonal case shows that a row step alone is not enough: the column step must also be 0
    // for the 90 degree turn.
    const TurnCase cases[] = {{.dRow = 0, .dCol = 1, .angle = 0.0f},
                              {.dRow = 1, .dCol = 0, .angle = 90.0f},
                              {.dRow = 1, .dCol = 1, .angle = 0.0f}};
    for (const TurnCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.dRow) + "," + std::to_string(c.dCol));
        // A new root for each case, so that children 0 and 1 belong to this swap and not to an
        // earlier one.
        Platform::SceneObject* root = engine->CreateObject("root");
        BoardEffect::PlayLinearSquareSwapEffect(root, {2, -1, 0}, 0.5f, Int2(c.dRow, c.dCol));
        ASSERT_EQ(root->ChildCount(), 2);
        EXPECT_NEAR(root->Child(0)->LocalEulerAngles().z, c.angle, 1e-3f);
        EXPECT_NEAR(root->Child(1)->LocalEulerAngles().z, 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(root->Child(1)->LocalPosition().x, 2.0f);
    }
    // Effects of all three cases are still running here and must all be back just after half a
    // second.
    Run(31);
    EXPECT_EQ(Pool().HandedOutCount(), 0u);
}

TEST_F(BoardEffectTest, MagnetLinesOfOneFrameAreDistinct)
{
    Platform::SceneObject* root = engine->CreateObject("root");
    Platform::SceneObject* a = BoardEffect::PlayMagnetLine(root, {0, 0, 0});
    Platform::SceneObject* b = BoardEffect::PlayMagnetLine(root, {1, 0, 0});
    EXPECT_NE(a, b);
    EXPECT_EQ(Pool().HandedOutCount(), 2u);
    // Frames 59 and 62 bracket the one second that a line stays out.
    Run(59);
    EXPECT_EQ(Pool().HandedOutCount(), 2u);
    Run(3);
    EXPECT_EQ(Pool().HandedOutCount(), 0u);
}

} // namespace
} // namespace Testing
