/*
 * Checks skeleton animation and particle effects from their JSON sources to the parts they draw.
 * Most skeleton tests share one small figure: its source is read into data, the data joins the
 * engine's motion library, and a component finds it there by template path. Tests on the engine
 * move time by running frames at 60 a second, so expected positions, events and completions are
 * worked out from frame counts; the others call the decoder, the library or the particle functions
 * directly. Source lengths are in pixels and bone positions in world units, 100 pixels to the
 * unit.
 */
#include "platform/engine/Motion.h"

#include "EngineFixture.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using namespace Platform;
using Testing::EngineTest;

namespace
{
// A waving arm: the hand sits 50 px out on the arm, which turns 90 degrees in "wave".
constexpr const char* Waver = R"({
  "templates": ["Test/Waver.prefab"],
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "at": [10, 0]},
            {"name": "hand", "parent": "arm", "at": [50, 0]}],
  "slots": [{"name": "body", "bone": "root", "art": "@template"},
            {"name": "hand", "bone": "hand", "art": "Art/hand.png", "size": [20, 20]}],
  "skins": {"gloved": {"hand": "Art/glove.png"}},
  "animations": {
    "wave": {"duration": 1.0, "ease": "linear", "bones": {"arm": {"rotate": [[0, 0], [1, 90]]}},
             "events": [{"name": "hi", "time": 0.5, "int": 7}]},
    "idle": {"duration": 0.25, "loop": true, "events": [{"name": "tick", "time": 0.1}]},
    "fade": {"duration": 0.5, "ease": "linear", "slots": {"hand": {"alpha": [[0, 1], [0.5, 0]]}}}
  }
})";

// Uses EXPECT because gtest's ASSERT macros need a function that returns void. After a failed read
// the test goes on with whatever data holds, so the first failure reported is the one to look at.
SkeletonData WaverData()
{
    SkeletonData data;
    std::string error;
    EXPECT_TRUE(ReadSkeletonSource(nlohmann::ordered_json::parse(Waver), data, &error)) << error;
    return data;
}

ParticleRecipe Recipe(const char* json)
{
    ParticleRecipe r;
    std::string error;
    EXPECT_TRUE(ReadParticleSource(nlohmann::ordered_json::parse(json), r, &error)) << error;
    return r;
}

// The data goes into the library before the component names its asset, and the path must equal an
// entry in the source's "templates". The object is left at the origin, so bone positions can be
// compared without an offset.
SkeletonAnimation* MakeWaver(Engine& engine)
{
    engine.Motion().Add(WaverData());
    auto* s = engine.CreateObject("waver")->AddComponent<SkeletonAnimation>();
    s->SetDataAsset("Test/Waver.prefab");
    return s;
}
} // namespace

TEST_F(EngineTest, ASkeletonPlaysItsKeyFramesAndFiresEachEventOnceAtItsKey)
{
    SkeletonAnimation* s = MakeWaver(*engine);
    ASSERT_NE(s->Data(), nullptr);
    EXPECT_TRUE(s->HasAnimation("wave"));
    EXPECT_FLOAT_EQ(s->AnimationDuration("wave"), 1.0f);
    std::vector<int64_t> events, completes;
    // Both handlers are in place before the animation starts, so nothing it fires can be missed.
    s->AddEventHandler(
        [&](TrackEntry&, const AnimationEventInfo& e)
        {
            EXPECT_EQ(e.intValue, 7);
            events.push_back(engine->Clock().FrameCount());
        });
    s->AddCompleteHandler([&](TrackEntry&) { completes.push_back(engine->Clock().FrameCount()); });
    s->SetAnimation(0, "wave", false);
    // Before it moves the hand is 60 px to the right of the origin: 0.6 units in the world.
    EXPECT_NEAR(s->BonePosition("hand")->x, 0.6f, 1e-4f);
    engine->RunFrames(30); // 0.5 s: the arm has turned 45 degrees
    // The arm's joint is 10 px out and the hand 50 px beyond it. At 45 degrees that gives x = 0.1
    // + 0.5 * 0.7071 = 0.4536 and y = 0.3536, with y growing upwards.
    const Vector2 half = *s->BonePosition("hand");
    EXPECT_NEAR(half.x, 0.1f + 0.5f * std::cos(3.14159265f / 4), 1e-3f);
    EXPECT_NEAR(half.y, 0.5f * std::sin(3.14159265f / 4), 1e-3f);
    // This makes 90 frames, or 1.5 s, well past the end of the wave: an event or completion that
    // fired again while the last pose is held would show in the lists.
    engine->RunFrames(60);
    EXPECT_EQ(events, (std::vector<int64_t>{30}));
    ASSERT_EQ(completes.size(), 1u); // at 1 s: the 60th frame's clock, give or take its rounding
    EXPECT_NEAR(static_cast<double>(completes[0]), 60.5, 0.5);
    // Held at its end: the hand straight up from the arm.
    EXPECT_NEAR(s->BonePosition("hand")->x, 0.1f, 1e-3f);
    EXPECT_NEAR(s->BonePosition("hand")->y, 0.5f, 1e-3f);
    // An unknown bone gives an empty optional, so the unchecked dereferences above rely on "hand"
    // being in the data.
    EXPECT_FALSE(s->BonePosition("tail").has_value());
}

TEST_F(EngineTest, ASkeletonQueuesLoopsAndScalesItsTime)
{
    SkeletonAnimation* s = MakeWaver(*engine);
    int ticks = 0;
    std::vector<std::string> completed;
    s->AddEventHandler([&](TrackEntry&, const AnimationEventInfo& e) { ticks += e.name == "tick"; });
    s->AddCompleteHandler([&](TrackEntry& t) { completed.push_back(t.AnimationName()); });
    s->SetAnimation(0, "wave", false);
    s->AddAnimation(0, "idle", true);
    s->SetTimeScale(2.0f);
    // 31 frames at double speed are 31 / 60 * 2 = 1.033 s. The spare frame gets past the wave's 1
    // s end whatever the rounding, yet stays well short of the first tick, 0.1 s into "idle".
    engine->RunFrames(31); // over 1 s of the animation at twice the speed: the wave is done
    EXPECT_EQ(completed, (std::vector<std::string>{"wave"}));
    EXPECT_EQ(s->CurrentAnimationName(), "idle");
    engine->RunFrames(30); // about 1 s of "idle" at twice the speed: a tick 0.1 s into each of 4 loops
    EXPECT_EQ(ticks, 4);
    // A looping animation completes once per loop. The ends fall at 0.25, 0.5, 0.75 and 1.0 s of
    // "idle"; the fourth is so close to the end of the run that only three are demanded.
    EXPECT_GE(std::count(completed.begin(), completed.end(), "idle"), 3);
    // Time scale 0 freezes it.
    s->SetTimeScale(0.0f);
    engine->RunFrames(30);
    EXPECT_EQ(ticks, 4);
}

TEST_F(EngineTest, ASkinChangesTheArtOfItsSlotsAndASlotFadesByItsKeys)
{
    SkeletonAnimation* s = MakeWaver(*engine);
    std::vector<MotionPart> parts;
    // Pose refills the vector instead of adding to it, which is why one vector serves the whole
    // test. Its positions are in pixels: 10 + 50 = 60 here, where BonePosition would say 0.6.
    s->Pose(parts);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(*parts[0].art, TemplateArt);
    EXPECT_EQ(*parts[1].art, "Art/hand.png");
    EXPECT_FLOAT_EQ(parts[1].at.x, 60.0f);
    s->SetSkin("gloved");
    s->Pose(parts);
    EXPECT_EQ(*parts[1].art, "Art/glove.png");
    s->SetAnimation(0, "fade", false);
    // No frames run in this test, so time moves only by these calls. A quarter second into a 0.5 s
    // fade from 1 to 0 leaves alpha at 0.5; the next call goes past the end, where alpha is held
    // at 0.
    s->Advance(0.25f); // manual advance
    s->Pose(parts);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_NEAR(parts[1].color.a, 0.5f, 1e-4f);
    s->Advance(0.5f);
    s->Pose(parts);
    EXPECT_EQ(parts.size(), 1u); // faded out: not drawn
}

TEST_F(EngineTest, ABoneFollowerStandsOnTheBoneAsItMoves)
{
    SkeletonAnimation* s = MakeWaver(*engine);
    s->Object()->SetPosition({2, 1, 0});
    SceneObject* star = engine->CreateObject("star");
    auto* follower = star->AddComponent<BoneFollower>();
    follower->SetTarget(s, "hand");
    s->SetAnimation(0, "wave", false);
    engine->RunFrames(60);
    // The hand ends 0.1 across and 0.5 up from an object at (2, 1). The arm turns 1.5 degrees a
    // frame, moving the hand about 0.013 units, so a follower one frame behind would miss the 1e-3
    // tolerance.
    const Vector3 at = star->Position();
    EXPECT_NEAR(at.x, 2.1f, 1e-3f);
    EXPECT_NEAR(at.y, 1.5f, 1e-3f);
    const Vector3 world = s->BoneWorldPosition("hand");
    EXPECT_NEAR(world.x, at.x, 1e-5f);
    EXPECT_NEAR(world.y, at.y, 1e-5f);
}

TEST(MotionFileTest, SkeletonsAndRecipesReadBackAsWritten)
{
    SkeletonData data = WaverData();
    std::vector<SkeletonData> back;
    std::string error;
    ASSERT_TRUE(DecodeSkeletons(EncodeSkeletons({data}), back, &error)) << error;
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].templates, data.templates);
    EXPECT_EQ(back[0].bones.size(), 3u);
    // Parents are stored as indices into the bone list: the hand's is the arm, at index 1.
    EXPECT_EQ(back[0].bones[2].parent, 1);
    EXPECT_EQ(back[0].skins[0].arts[0].second, "Art/glove.png");
    ASSERT_NE(back[0].FindAnimation("wave"), nullptr);
    EXPECT_EQ(back[0].FindAnimation("wave")->info.events[0].name, "hi");

    ParticleRecipe r = Recipe(R"({"templates": ["Fx/A.prefab"], "duration": 0.5,
        "emitters": [{"sprite": "Art/dot.png", "rate": 10, "bursts": [[0, 3]], "lifetime": [0.2, 0.4],
                      "size": [[0, 10], [1, 2]], "color": [[0, "#ff000080"], [1, "#00ff0000"]]}]})");
    std::vector<ParticleRecipe> recipes;
    ASSERT_TRUE(DecodeParticles(EncodeParticles({r}), recipes, &error)) << error;
    ASSERT_EQ(recipes.size(), 1u);
    EXPECT_EQ(recipes[0].emitters[0].bursts[0].second, 3);
    // The last two hex digits are alpha: 80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(recipes[0].emitters[0].color[0].second.a, 128.0f / 255.0f, 1e-6f);
}

TEST(MotionFileTest, FilesThatDoNotHoldTogetherAreRefused)
{
    SkeletonData good = WaverData();
    // True only if decoding fails and also gives a reason; the output list must stay empty as
    // well.
    auto refused = [](std::vector<SkeletonData> list)
    {
        std::vector<SkeletonData> out;
        std::string error;
        const bool ok = DecodeSkeletons(EncodeSkeletons(list), out, &error);
        EXPECT_TRUE(out.empty());
        return !ok && !error.empty();
    };
    SkeletonData loop = good;
    loop.bones[1].parent = 2; // a parent after its child: a loop could form
    SkeletonData slot = good;
    // The figure has three bones, so index 9 points at nothing. The timeline target 5 below is out
    // of range in the same way.
    slot.slots[1].bone = 9;
    SkeletonData timeline = good;
    timeline.animations[0].timelines[0].target = 5;
    // Everything that refers to a bone is cleared too, so that having no bones is the only thing
    // left to refuse.
    SkeletonData none = good;
    none.bones.clear();
    none.slots.clear();
    none.animations.clear();
    none.skins.clear();
    SkeletonData nan = good;
    nan.bones[1].x = std::nanf("");
    for (const SkeletonData& bad : {loop, slot, timeline, none, nan})
        EXPECT_TRUE(refused({bad}));
    std::vector<SkeletonData> out;
    const std::string bytes = EncodeSkeletons({good});
    // Cuts at nothing, one byte, half and all but the last byte: even one missing byte must be
    // noticed. The null error pointer shows that a caller may do without the reason.
    for (size_t cut : {size_t{0}, size_t{1}, bytes.size() / 2, bytes.size() - 1})
        EXPECT_FALSE(DecodeSkeletons(std::string_view(bytes).substr(0, cut), out, nullptr));
    EXPECT_FALSE(DecodeSkeletons(EncodeParticles({}), out, nullptr)); // another kind of file
}

TEST(MotionFileTest, FilesDecodedInTheBackgroundJoinAtTheNextLookUpInTheirOrder)
{
    SkeletonData first = WaverData(), second = WaverData();
    second.templates = {"Test/Other.prefab"};
    MotionLibrary library;
    std::vector<std::string> broken;
    const auto note = [&broken](const std::string& reason) { broken.push_back(reason); };
    library.LoadSkeletonsInBackground(EncodeSkeletons({first}), note);
    library.LoadSkeletonsInBackground(EncodeSkeletons({first}).substr(0, 5), note); // cut short
    library.LoadParticlesInBackground(EncodeSkeletons({first}), note);              // another kind of file
    EXPECT_TRUE(broken.empty()); // heard at the look-up, on its thread
    // Add brings in the pending files first, so both bad ones are reported here, once each, and
    // the good one keeps its place ahead of this skeleton.
    library.Add(second);         // after the kept ones, as if they had been loaded at once
    EXPECT_EQ(broken.size(), 2u);
    ASSERT_EQ(library.SkeletonCount(), 2u);
    ASSERT_NE(library.FindSkeleton("Test/Waver.prefab"), nullptr);
    ASSERT_NE(library.FindSkeleton("Test/Other.prefab"), nullptr);
    EXPECT_EQ(library.ParticleCount(), 0u);
    const uint64_t generation = library.Generation();
    EXPECT_EQ(library.Generation(), generation); // decoded once
    EXPECT_EQ(broken.size(), 2u);
}

// Counts births since the cycle began, not particles still alive. At 0.25 s the rate has given 3
// (at 0, 0.1 and 0.2) and the burst 5, making 8; at 0.5 s it is 6 + 5 + 3 = 14. Past the 1 s cycle
// the total stays at 18, and before time 0 it is 0.
TEST(ParticleTest, RateAndBurstsCountTheParticlesBorn)
{
    ParticleEmitter e;
    e.rate = 10;
    e.bursts = {{0.0f, 5}, {0.5f, 3}};
    struct Case
    {
        float time;
        int born;
    };
    // rate 10 over a 1 s cycle: one at 0, 0.1, ... 0.9 (10); bursts add 5 at 0 and 3 at 0.5
    for (const Case c :
         {Case{.time = -0.1f, .born = 0}, Case{.time = 0.0f, .born = 6}, Case{.time = 0.25f, .born = 8},
          Case{.time = 0.5f, .born = 14}, Case{.time = 0.95f, .born = 18}, Case{.time = 5.0f, .born = 18}})
        EXPECT_EQ(ParticlesBorn(e, 1.0f, c.time), c.born) << c.time;
}

TEST(ParticleTest, ParticlesLiveTheirLifetimeAndTheSystemItsLength)
{
    ParticleRecipe r = Recipe(R"({"duration": 0.5, "emitters": [
        {"sprite": "Art/dot.png", "bursts": [[0, 4]], "lifetime": 0.3, "speed": 100, "angle": 90, "gravity": 0}]})");
    // The 0.5 s of emission plus the 0.3 s lifetime of a particle born at its very end.
    EXPECT_FLOAT_EQ(r.Length(), 0.8f);
    std::vector<MotionPart> parts;
    EvaluateParticles(r, 0.1f, false, 1, parts);
    ASSERT_EQ(parts.size(), 4u);
    for (const MotionPart& p : parts)
        EXPECT_NEAR(p.at.y, 10.0f, 1e-3f); // 0.1 s straight up at 100 px/s
    EvaluateParticles(r, 0.31f, false, 1, parts);
    EXPECT_TRUE(parts.empty());
    // Looping, each cycle bursts again.
    EvaluateParticles(r, 0.6f, true, 1, parts);
    // The second cycle began at 0.5 s, so its burst is 0.1 s old; the first burst died at 0.3 s,
    // hence 4 and not 8.
    EXPECT_EQ(parts.size(), 4u);
    std::vector<MotionPart> again;
    EvaluateParticles(r, 0.6f, true, 1, again);
    ASSERT_EQ(again.size(), parts.size());
    EXPECT_EQ(again[0].at.x, parts[0].at.x); // the same time gives the same particles
}

// A looping recipe whose cycle lasts a few nanoseconds counts more cycles in a lifetime than an
// integer holds: it draws within the limit, its cycle numbers kept in range (the sanitizer pass
// fails on the overflow).
TEST(ParticleTest, ACycleOfNoLengthStillEvaluatesWithinTheLimit)
{
    ParticleRecipe r = Recipe(R"({"duration": 0.5, "emitters": [
        {"sprite": "Art/dot.png", "bursts": [[0, 4]], "lifetime": 60, "speed": 100, "angle": 90, "gravity": 0}]})");
    // A 60 s lifetime over this cycle spans about 6e31 cycles, while a 64-bit integer ends near
    // 9.2e18.
    r.duration = 1e-30f;
    std::vector<MotionPart> parts;
    for (float t : {0.0f, 30.0f, 180.0f})
    {
        EvaluateParticles(r, t, true, 7, parts);
        EXPECT_LE(parts.size(), static_cast<size_t>(MotionLimits::Particles)) << t;
    }
}

TEST_F(EngineTest, AParticleSystemWithARecipeEmitsUntilItsLengthAndFindsItByName)
{
    engine->Motion().Add(Recipe(R"({"templates": ["Assets/GameMain/Particle/Fx/Effect_pop.prefab"], "duration": 0.5,
        "emitters": [{"sprite": "Art/dot.png", "rate": 20, "lifetime": 0.5}]})"));
    auto* ps = engine->CreateObject("Effect_pop")->AddComponent<ParticleSystem>();
    ASSERT_NE(ps->Recipe(), nullptr); // by the object's short name
    EXPECT_FLOAT_EQ(ps->Length(), 1.0f);
    // 14 frames are 0.233 s, between the births at 0.2 and 0.25 s, so rounding cannot change the
    // count. With a 0.5 s lifetime none has died yet.
    engine->RunFrames(14);
    std::vector<MotionPart> parts;
    ps->Particles(parts);
    EXPECT_EQ(parts.size(), 5u); // born at 0, 0.05, ... 0.2 s
    EXPECT_TRUE(ps->IsPlaying());
    // 64 frames in all, 1.067 s, just beyond the 1 s length.
    engine->RunFrames(50);
    EXPECT_FALSE(ps->IsPlaying());
    auto* unnamed = engine->CreateObject("Effect_unknown")->AddComponent<ParticleSystem>();
    EXPECT_EQ(unnamed->Recipe(), nullptr);
}

TEST_F(EngineTest, ACharacterSkeletonPlaysWhatItsAnimatorPlays)
{
    ASSERT_TRUE(engine->Manifest().LoadText(
        R"({"assets": {"Test/Waver.prefab": {"kind": "animator", "defaultState": "idle",
            "states": {"idle": {"duration": 1, "loop": true}, "wave": {"duration": 1}}}}})",
        "test"));
    SkeletonAnimation* s = MakeWaver(*engine);
    auto* animator = engine->CreateObject("model")->AddComponent<Animator>();
    animator->SetController("Test/Waver.prefab");
    s->FollowAnimator(animator);
    engine->RunFrames(2);
    EXPECT_EQ(s->CurrentAnimationName(), "idle");
    EXPECT_TRUE(s->GetCurrent(0)->Loop());
    animator->Play("wave");
    engine->RunFrames(2);
    EXPECT_EQ(s->CurrentAnimationName(), "wave");
    EXPECT_FALSE(s->GetCurrent(0)->Loop());
    // The manifest gives "idle" 1 s and the skeleton's source 0.25 s, so the two can differ; the
    // animator chooses the state and the skeleton's data supplies the movement.
    ASSERT_NE(s->GetCurrent(0)->Motion(), nullptr); // its own key frames, not a manifest timing
}
