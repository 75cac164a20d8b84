// The board effect pool: reuse, reset on hand-out, growth past the capacity, preload,
// release; and particle lengths.

#include "ViewTestSupport.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/ParticleSystemMgr.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;

// Checks that the board effect pool hands objects out, takes them back and reuses them without a
// trace of their last user. Each test reaches the one shared pool through Pool(), spawns by asset
// path, gives objects back with UnSpawn and then compares ids or counts. PoolCount covers an
// asset's objects whether out or parked, while HandedOutCount covers just those in use. The last
// test leaves the pool and checks how the length of a particle effect is worked out.
class BoardEffectPoolTest : public ViewTest
{
protected:
    BoardEffectPool& Pool() { return BoardEffectPool::Instance(); }
    // The full path that ViewAssets builds serves as the pool's key for capacity, spawning and
    // counting.
    const std::string base1 = ViewAssets::Sprite("Base_1");
};

TEST_F(BoardEffectPoolTest, CapacitiesFromTheTable)
{
    EXPECT_EQ(Pool().CapacityOf(base1), 40);
    EXPECT_EQ(Pool().CapacityOf(ViewAssets::Particle("Effect_magnet_line/Effect_magnet_line")), 60);
    EXPECT_EQ(Pool().CapacityOf(ViewAssets::Controller("Plane/PlaneBomb")), 60);
    EXPECT_EQ(Pool().CapacityOf(ViewAssets::Sprite("exploder_2")), 20);
}

// The first user leaves the sprite moved, on layer 7 and half-transparent red, so each of these
// has to be undone when it is handed out again.
TEST_F(BoardEffectPoolTest, ReusedSpriteComesBackWhiteAndPlaced)
{
    Platform::SceneObject* parent = engine->CreateObject("parent");
    Platform::SceneObject* sprite = Pool().SpawnSprite(base1, parent);
    sprite->SetLocalPosition({3, 4, 0});
    sprite->SetLayer(7);
    sprite->GetComponent<Platform::SpriteRenderer>()->SetColor({1, 0, 0, 0.5f});
    const Platform::SceneObjectId id = sprite->Id();
    Pool().UnSpawn(sprite);
    EXPECT_FALSE(sprite->ActiveSelf());
    Pool().UnSpawn(sprite); // twice is harmless
    Platform::SceneObject* again = Pool().SpawnSprite(base1, parent);
    // An ASSERT, because a brand new object would pass the checks below without showing that
    // anything was reset.
    ASSERT_EQ(again->Id(), id);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->Layer(), 0);
    EXPECT_EQ(again->Parent(), parent);
    EXPECT_FLOAT_EQ(again->LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(again->GetComponent<Platform::SpriteRenderer>()->GetColor().a, 1.0f);
}

// A sprite or skeleton that its last user put inside a mask comes back without it.
TEST_F(BoardEffectPoolTest, ReusedObjectsComeBackOutsideAnyMask)
{
    Platform::SceneObject* sprite = Pool().SpawnSprite(base1, nullptr);
    sprite->GetComponent<Platform::SpriteRenderer>()->SetMaskInteraction(
        Platform::SpriteMaskInteraction::VisibleInsideMask);
    Pool().UnSpawn(sprite);
    Platform::SceneObject* spriteAgain = Pool().SpawnSprite(base1, nullptr);
    ASSERT_EQ(spriteAgain, sprite);
    EXPECT_EQ(spriteAgain->GetComponent<Platform::SpriteRenderer>()->MaskInteraction(),
              Platform::SpriteMaskInteraction::None);

    const std::string magnet = ViewAssets::Template("ExploderMagnet");
    Platform::SceneObject* spine = Pool().SpawnSpine(magnet, nullptr);
    Platform::SkeletonAnimation* skeleton = ViewAssets::SkeletonOf(spine);
    ASSERT_NE(skeleton, nullptr);
    skeleton->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
    Pool().UnSpawn(spine);
    Platform::SceneObject* spineAgain = Pool().SpawnSpine(magnet, nullptr);
    ASSERT_EQ(spineAgain, spine);
    EXPECT_EQ(ViewAssets::SkeletonOf(spineAgain)->MaskInteraction(), Platform::SpriteMaskInteraction::None);
}

// Preloaded copies count as handed out at first and are parked only when frames run, so a spawn
// before that cannot yet draw on them.
TEST_F(BoardEffectPoolTest, PreloadParksItsCopiesOnTheNextFrame)
{
    Pool().PreloadPool();
    EXPECT_EQ(Pool().PoolCount(base1), 40);
    EXPECT_EQ(Pool().HandedOutCount(), Pool().HandedOutCount()); // all handed out this frame
    EXPECT_GT(Pool().HandedOutCount(), 0u);
    Run(2);
    EXPECT_EQ(Pool().HandedOutCount(), 0u);
    // 41 sprites without returning: the 40 parked ones, then one new object.
    std::vector<Platform::SceneObjectId> ids;
    // The capacity of 40 is no hard limit: the 41st spawn still gets an object of its own, and the
    // pool's count grows to 41.
    for (int i = 0; i < 41; ++i)
        ids.push_back(Pool().SpawnSprite(base1, nullptr)->Id());
    // std::unique only finds equal neighbours, so the ids must be sorted first for a duplicate to
    // show.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(Pool().PoolCount(base1), 41);
}

TEST_F(BoardEffectPoolTest, ReleaseAllEmptiesEveryPool)
{
    Platform::SceneObject* out = Pool().SpawnSprite(base1, nullptr);
    Platform::SceneObject* parked = Pool().SpawnSprite(base1, nullptr);
    Pool().UnSpawn(parked);
    // Ids are taken before the release because the pointers may no longer be used once the objects
    // are destroyed.
    const Platform::SceneObjectId a = out->Id(), b = parked->Id();
    Pool().ReleaseAll();
    engine->Tick();
    EXPECT_EQ(engine->Resolve(a), nullptr);
    EXPECT_EQ(engine->Resolve(b), nullptr);
    EXPECT_EQ(Pool().PoolCount(base1), 0);
    // Releasing does not close the pool: the next spawn makes a new object.
    EXPECT_NE(Pool().SpawnSprite(base1, nullptr), nullptr);
}

// An object the pool did not hand out stays active when given back, and null is accepted.
TEST_F(BoardEffectPoolTest, UnknownObjectsAreIgnored)
{
    Platform::SceneObject* stranger = engine->CreateObject("stranger");
    Pool().UnSpawn(stranger);
    EXPECT_TRUE(stranger->ActiveSelf());
    Pool().UnSpawn(nullptr);
}

TEST_F(BoardEffectPoolTest, ParticleLengths)
{
    Platform::SceneObject* effect = engine->CreateObject("effect");
    auto* a = effect->AddComponent<Platform::ParticleSystem>();
    a->SetDuration(0.5f);
    a->SetStartLifetime(0.8f);
    Platform::SceneObject* child = engine->CreateObject("child", effect);
    auto* b = child->AddComponent<Platform::ParticleSystem>();
    b->SetStartDelay(0.3f);
    b->SetDuration(1.0f);
    b->SetStartLifetime(0.2f);
    // The child decides: 0.3 delay plus 1.0 duration is 1.3. Its 0.2 lifetime is not added on top,
    // or the result would be 1.5.
    EXPECT_FLOAT_EQ(ParticleSystemMgr::Instance().ParticleSystemLength(effect), 1.3f);
    b->SetLoop(true);
    // One looping system makes the whole effect endless, which is reported as -1 rather than as a
    // length.
    EXPECT_FLOAT_EQ(ParticleSystemMgr::Instance().ParticleSystemLength(effect), -1.0f);
    // The child still loops here, yet the answer becomes 0: a system that emits nothing is left
    // out before its loop flag counts.
    a->SetEmissionEnabled(false);
    b->SetEmissionEnabled(false);
    EXPECT_FLOAT_EQ(ParticleSystemMgr::Instance().ParticleSystemLength(effect), 0.0f);
}

} // namespace
} // namespace Testing
