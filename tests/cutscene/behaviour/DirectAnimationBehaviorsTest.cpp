// The free-standing skeleton (type 21) and the direct animator play: the skeleton follows the
// cutscene's steps and goes at its end or with its behaviour; bad names do nothing.

#include "cutscene/behaviour/DirectAnimationBehaviors.h"

#include "cutscene/behaviour/BehaviourFixture.h"
#include "cutscene/runner/BehaviorRegistry.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{
using namespace Drama;

class DirectAnimationBehaviorsTest : public BehaviourFixture
{
protected:
    void SetUp() override
    {
        BehaviourFixture::SetUp();
        // The manifest key comes from the behaviour's own naming function, so the entry matches
        // the asset the behaviour asks for.
        const std::string asset = PlaySpineActionBehavior::SkeletonAsset("spark");
        ASSERT_FALSE(asset.empty());
        // The asset name is pasted unescaped into the JSON as a key, so it must hold no quote or
        // backslash. "Rig" serves the animator test; its default state is "Idle", so "Jump" has to
        // come from a play call.
        ASSERT_TRUE(engine->Manifest().LoadText(R"({"assets": {")" + asset +
                                                    R"(": {"kind": "skeleton", "animations": {"play": {"duration": 2}}},
              "Rig": {"kind": "animator", "states": {"Idle": {"duration": 1, "loop": true}, "Jump": {"duration": 1}},
                      "defaultState": "Idle"}}})",
                                                "test"));
    }
    static PlaySpineActionData Spine(std::string name, std::string animation)
    {
        PlaySpineActionData d;
        d.spineAnim = std::move(name);
        d.animationName = std::move(animation);
        d.isLoop = true;
        return d;
    }
};

TEST_F(DirectAnimationBehaviorsTest, TypeTwentyOneMakesTheSkeletonBehaviour)
{
    BehaviorRegistry registry;
    RegisterDramaBehaviors(registry);
    EXPECT_NE(dynamic_cast<PlaySpineActionBehavior*>(registry.Create(eDramaType::PlaySpine).get()), nullptr);
}

TEST_F(DirectAnimationBehaviorsTest, TheSkeletonFollowsTheStepsAndGoesAtTheEnd)
{
    PlaySpineActionData d = Spine("spark", "play");
    PlaySpineActionBehavior b;
    b.Init(d);
    b.Trigger();
    b.Trigger(); // a second trigger makes no second skeleton
    Platform::SceneObject* go = engine->Resolve(b.Created());
    ASSERT_NE(go, nullptr);
    auto* skeleton = go->GetComponent<Platform::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->CurrentAnimationName(0), "play");
    // Moving the track is left to UpdateTime: three engine frames keep it at 0, then one step of
    // 0.25 brings it to exactly 0.25. Were both clocks to drive it, the skeleton would run ahead
    // of the cutscene.
    Frames(3); // the engine's clock leaves it alone
    EXPECT_FLOAT_EQ(skeleton->GetCurrent(0)->TrackTime(), 0.0f);
    b.UpdateTime(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(skeleton->GetCurrent(0)->TrackTime(), 0.25f);
    b.End();
    // The lookups wait for a frame, which leaves the engine room to carry out a destroy that is
    // only queued by End.
    Frames(1);
    EXPECT_EQ(engine->Resolve(b.Created()), nullptr);
    // The search by name also covers an object called "spark" that the remembered id does not
    // point at.
    EXPECT_EQ(engine->Find("spark"), nullptr);
}

TEST_F(DirectAnimationBehaviorsTest, BadSkeletonsDoNothingAndADroppedBehaviourTakesItsSkeleton)
{
    // In order: an empty name, a name that climbs out of its folder, a skeleton the manifest does
    // not list, and a listed skeleton without that animation.
    for (const auto& [name, animation] : {std::pair{"", "play"}, std::pair{"../spark", "play"},
                                          std::pair{"missing", "play"}, std::pair{"spark", "none"}})
    {
        SCOPED_TRACE(name);
        PlaySpineActionData d = Spine(name, animation);
        PlaySpineActionBehavior b;
        b.Init(d);
        b.Trigger();
        // An update after a failed trigger has no skeleton to move and must cope with that.
        b.UpdateTime(0.1f, 0.1f);
        EXPECT_EQ(engine->Resolve(b.Created()), nullptr);
    }
    PlaySpineActionData d = Spine("spark", "play");
    {
        PlaySpineActionBehavior b;
        b.Init(d);
        b.Trigger();
        // Proves the skeleton was there, since the search after the block would also find nothing
        // if none had been made.
        ASSERT_NE(engine->Resolve(b.Created()), nullptr);
    } // skipped: dropped without End
    Frames(1);
    EXPECT_EQ(engine->Find("spark"), nullptr);
}

TEST_F(DirectAnimationBehaviorsTest, TheDirectPlayStartsTheStateOnTheActorsAnimator)
{
    MakeActor(4);
    Platform::SceneObject* rotate = Actor(4, "rotate");
    ASSERT_NE(rotate, nullptr);
    // The animator sits on a child of "rotate", as a loaded model would, so the behaviour has to
    // look below the object that actorRotate returns.
    auto* animator = engine->CreateObject("model", rotate)->AddComponent<Platform::Animator>();
    animator->SetController("Rig");
    AnimatorPlayEventData d;
    d.ActorConfigId = 4;
    d.AnimationName = "Jump";
    AnimatorPlayEventBehavior b;
    b.Init(d);
    b.Trigger();
    EXPECT_EQ(animator->CurrentState().name, "Jump");

    AnimatorPlayEventData none; // an actor without a rotate object: nothing
    // Actor 99 was never made, so actorRotate returns null. The check is simply that Trigger
    // returns.
    none.ActorConfigId = 99;
    none.AnimationName = "Jump";
    AnimatorPlayEventBehavior quiet;
    quiet.Init(none);
    quiet.Trigger();
}
} // namespace
} // namespace Testing
