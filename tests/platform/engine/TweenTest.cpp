#include "EngineFixture.h"

using namespace Platform;
using Testing::EngineTest;

TEST_F(EngineTest, SequenceTimingAndCallbacks)
{
    SceneObject* o = engine->CreateObject("title");
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->SetColor({1, 1, 1, 0});
    auto& tw = engine->Tweens();
    std::vector<std::string> calls;
    int64_t completedAt = -1;
    // Delay 0.4 s, then move and fade together in 0.2 s, then move on in 0.2 s.
    Tween seq = tw.Sequence();
    seq.AppendInterval(0.4f)
        .Append(tw.MoveLocal(o, {0, 3, 0}, 0.2f).SetEase(Ease::Linear))
        .Join(tw.Fade(sprite, 1.0f, 0.2f).SetEase(Ease::Linear))
        .Append(tw.MoveLocal(o, {0, 3.4f, 0}, 0.2f).SetEase(Ease::Linear))
        .InsertCallback(0.5f, [&] { calls.push_back("mid"); })
        .OnStart([&] { calls.push_back("start"); })
        .OnComplete(
            [&]
            {
                calls.push_back("complete");
                completedAt = engine->Clock().FrameCount();
            });
    EXPECT_FLOAT_EQ(seq.Duration(), 0.8f);
    engine->RunFrames(24); // 0.4 s
    EXPECT_NEAR(o->LocalPosition().y, 0.0f, 1e-5f);
    engine->RunFrames(6); // 0.5 s
    EXPECT_NEAR(o->LocalPosition().y, 1.5f, 1e-4f);
    EXPECT_NEAR(sprite->GetColor().a, 0.5f, 1e-4f);
    engine->RunFrames(30);
    EXPECT_EQ(completedAt, 48);
    EXPECT_NEAR(o->LocalPosition().y, 3.4f, 1e-5f);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "mid", "complete"}));
    EXPECT_FALSE(seq.IsValid());
}

TEST_F(EngineTest, LoopsAndKill)
{
    auto& tw = engine->Tweens();
    float value = 0;
    int steps = 0;
    bool completed = false;
    Tween yoyo = tw.Float(0, 1, 0.5f, [&](float v) { value = v; })
                     .SetEase(Ease::Linear)
                     .SetLoops(2, LoopType::Yoyo)
                     .OnStepComplete([&] { ++steps; })
                     .OnComplete([&] { completed = true; });
    engine->RunFrames(45); // 0.75 s: half way back
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    engine->RunFrames(15);
    EXPECT_TRUE(completed);
    EXPECT_EQ(steps, 2);
    EXPECT_NEAR(value, 0.0f, 1e-5f);

    float inc = 0;
    tw.Float(0, 1, 0.5f, [&](float v) { inc = v; }).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    engine->RunFrames(90);
    EXPECT_NEAR(inc, 3.0f, 1e-4f);

    bool killedCompleted = false;
    Tween k = tw.Float(0, 1, 1.0f, [](float) {}).OnComplete([&] { killedCompleted = true; });
    engine->Tick();
    k.Kill(false);
    EXPECT_FALSE(killedCompleted);
    EXPECT_FALSE(k.IsValid());
    float done = 0;
    Tween c = tw.Float(0, 2, 1.0f, [&](float v) { done = v; }).OnComplete([&] { killedCompleted = true; });
    c.Kill(true);
    EXPECT_TRUE(killedCompleted);
    EXPECT_FLOAT_EQ(done, 2.0f);
}

TEST_F(EngineTest, EndlessEmptySequenceIsAPerFramePump)
{
    auto& tw = engine->Tweens();
    int pumps = 0;
    Tween pump = tw.Sequence().SetLoops(-1).SetId("processor").OnUpdate([&] { ++pumps; });
    engine->RunFrames(10);
    EXPECT_EQ(pumps, 10);
    EXPECT_EQ(tw.KillById("processor"), 1);
    engine->RunFrames(2);
    EXPECT_EQ(pumps, 10);
}

TEST_F(EngineTest, TweensOfADeadTargetStopAndMissingTargetsStartNothing)
{
    auto& tw = engine->Tweens();
    SceneObject* o = engine->CreateObject("o");
    Tween t = tw.MoveLocal(o, {10, 0, 0}, 1.0f);
    engine->RunFrames(3);
    engine->Destroy(o);
    engine->RunFrames(2);
    EXPECT_FALSE(t.IsValid());
    EXPECT_FALSE(tw.MoveLocal(nullptr, {1, 0, 0}, 1.0f).IsValid());

    SceneObject* p = engine->CreateObject("p");
    tw.Scale(p, 2.0f, 1.0f);
    tw.MoveLocal(p, {1, 1, 0}, 1.0f);
    EXPECT_EQ(tw.Kill(p->Id()), 2);
    EXPECT_EQ(tw.ActiveCount(), 0);
}

TEST_F(EngineTest, ATweenInASequenceStopsSettingWhenItsOwnTargetDies)
{
    // The won panel's cells fade by a setter holding the cell's parts, joined into a sequence
    // whose own target is none: the panel may close under it.
    auto& tw = engine->Tweens();
    SceneObject* o = engine->CreateObject("o");
    SceneObject* keeper = engine->CreateObject("keeper");
    int sets = 0, setsAtDeath = 0;
    Tween seq = tw.Sequence();
    seq.Append(tw.MoveLocal(keeper, {10, 0, 0}, 1.0f))
        .Join(tw.Float(0.0f, 1.0f, 1.0f, [&](float) { ++sets; }).SetTarget(o->Id()));
    engine->RunFrames(5);
    EXPECT_GT(sets, 0);
    engine->Destroy(o);
    setsAtDeath = sets;
    engine->RunFrames(120);
    EXPECT_EQ(sets, setsAtDeath);
    EXPECT_FALSE(seq.IsValid()) << "the sequence itself plays to its end";
    EXPECT_FLOAT_EQ(keeper->LocalPosition().x, 10.0f);
}

TEST_F(EngineTest, UnscaledTweenIgnoresTimeScale)
{
    auto& tw = engine->Tweens();
    float scaled = 0, unscaled = 0;
    tw.Float(0, 1, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    tw.Float(0, 1, 1.0f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUnscaled();
    engine->Clock().SetTimeScale(0.0f);
    engine->RunFrames(30);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
}

TEST_F(EngineTest, SequenceLoopsRewindNestedTweensAndPrependShiftsThem)
{
    auto& tw = engine->Tweens();
    SceneObject* o = engine->CreateObject("o");
    int loops = 0;
    Tween seq = tw.Sequence();
    seq.Append(tw.MoveLocalAxis(o, 0, 1.0f, 0.25f).SetEase(Ease::Linear))
        .Prepend(tw.Float(0, 1, 0.25f, [](float) {}))
        .SetLoops(2, LoopType::Restart)
        .OnStepComplete([&] { ++loops; });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    engine->RunFrames(15); // end of the prepended part
    EXPECT_NEAR(o->LocalPosition().x, 0.0f, 1e-5f);
    engine->RunFrames(14);
    EXPECT_NEAR(o->LocalPosition().x, (29.0f / 60.0f - 0.25f) / 0.25f, 1e-4f);
    EXPECT_EQ(loops, 0);
    engine->RunFrames(1); // the first loop ends with this frame
    EXPECT_EQ(loops, 1);
    engine->RunFrames(3); // second loop: rewound to the start value
    EXPECT_NEAR(o->LocalPosition().x, 0.0f, 1e-4f);
    engine->RunFrames(27);
    EXPECT_EQ(loops, 2);
    EXPECT_NEAR(o->LocalPosition().x, 1.0f, 1e-4f);
    EXPECT_FALSE(seq.IsValid());
}

TEST_F(EngineTest, PunchAndShakeEndAtTheStartValue)
{
    auto& tw = engine->Tweens();
    SceneObject* o = engine->CreateObject("o");
    o->SetLocalPosition({1, 2, 0});
    tw.PunchPosition(o, {0, 1, 0}, 0.5f, 4);
    engine->RunFrames(4);
    EXPECT_GT(o->LocalPosition().y, 2.0f) << "swings out along the punch first";
    engine->RunFrames(30);
    EXPECT_EQ(o->LocalPosition(), (Vector3{1, 2, 0}));

    tw.ShakePosition(o, 0.5f, {1, 1, 0});
    bool moved = false;
    for (int i = 0; i < 29; ++i)
    {
        engine->Tick();
        moved = moved || !(o->LocalPosition() == Vector3{1, 2, 0});
        EXPECT_LE(std::fabs(o->LocalPosition().x - 1.0f), 1.0f);
    }
    EXPECT_TRUE(moved);
    engine->RunFrames(2);
    EXPECT_EQ(o->LocalPosition(), (Vector3{1, 2, 0}));
}

TEST_F(EngineTest, PathTweenMovesAtConstantSpeedThroughThePoints)
{
    auto& tw = engine->Tweens();
    SceneObject* o = engine->CreateObject("o");
    int64_t done = -1;
    tw.Path(o, {{3, 0, 0}, {3, 1, 0}}, 0.5f).OnComplete([&] { done = engine->Clock().FrameCount(); });
    engine->RunFrames(15); // half the length of 4: (2, 0)
    EXPECT_NEAR(o->Position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(o->Position().y, 0.0f, 1e-4f);
    engine->RunFrames(15);
    EXPECT_EQ(done, 30);
    EXPECT_EQ(o->Position(), (Vector3{3, 1, 0}));

    SceneObject* c = engine->CreateObject("c");
    tw.Path(c, {{1, 1, 0}, {2, 0, 0}}, 0.5f, TweenManager::PathType::CatmullRom);
    engine->RunFrames(15);
    EXPECT_NEAR(c->Position().x, 1.0f, 0.05f);
    EXPECT_GT(c->Position().y, 0.9f);
    engine->RunFrames(15);
    EXPECT_EQ(c->Position(), (Vector3{2, 0, 0}));

    SceneObject* r = engine->CreateObject("r");
    float seen = 0;
    tw.RotateLocal(r, {0, 0, 720}, 1.0f, true)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { seen = std::max(seen, r->LocalEulerAngles().z); });
    engine->RunFrames(60);
    EXPECT_GT(seen, 300.0f) << "full turns pass through the whole circle";
}

namespace
{
// Seconds on the headless clock after n frames, summed the way the manager sums them.
double After(int frames)
{
    double t = 0.0;
    for (int i = 0; i < frames; ++i)
        t += 1.0f / 60.0f;
    return t;
}
} // namespace

// Two halves of one value, 0 -> 1 then 1 -> 2, looped twice: the value must follow the
// playhead only, with no half writing while the playhead is outside it.
TEST_F(EngineTest, LoopedSequenceWritesOnlyTheTweenUnderThePlayhead)
{
    struct Case
    {
        LoopType type;
        double (*expected)(double t); // t in [0, 1)
        float end;
    };
    const Case cases[] = {
        {.type = LoopType::Restart, .expected = [](double t) { return 4.0 * std::fmod(t, 0.5); }, .end = 2.0f},
        {.type = LoopType::Yoyo, .expected = [](double t) { return t < 0.5 ? 4.0 * t : 4.0 * (1.0 - t); }, .end = 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto& tw = engine->Tweens();
        float x = 0.0f;
        Tween seq = tw.Sequence();
        seq.Append(tw.Float(0, 1, 0.25f, [&](float v) { x = v; }).SetEase(Ease::Linear))
            .Append(tw.Float(1, 2, 0.25f, [&](float v) { x = v; }).SetEase(Ease::Linear))
            .SetLoops(2, c.type);
        for (int frame = 1; frame < 60; ++frame)
        {
            engine->Tick();
            ASSERT_NEAR(x, c.expected(After(frame)), 1e-3) << "frame " << frame;
        }
        engine->Tick();
        EXPECT_FLOAT_EQ(x, c.end);
        EXPECT_FALSE(seq.IsValid());
    }
}

// Tweens at 0.1 and 0.2 s share a value. In later rounds nothing writes it before 0.1 s, and
// the rewind leaves it at the first tween's start, not the second's.
TEST_F(EngineTest, RestartRewindsOnceSoTheEarliestStartWins)
{
    auto& tw = engine->Tweens();
    float x = -1.0f;
    int writes = 0;
    auto set = [&](float v)
    {
        x = v;
        ++writes;
    };
    Tween seq = tw.Sequence();
    seq.Insert(0.1f, tw.Float(0, 1, 0.1f, set).SetEase(Ease::Linear))
        .Insert(0.2f, tw.Float(1, 2, 0.1f, set).SetEase(Ease::Linear))
        .SetLoops(3);
    engine->RunFrames(5);
    EXPECT_FLOAT_EQ(x, -1.0f) << "nothing is reached yet";
    engine->RunFrames(15); // 0.333 s: second round, before 0.1 s
    EXPECT_FLOAT_EQ(x, 0.0f);
    x = 9.0f;
    writes = 0;
    engine->RunFrames(3);
    EXPECT_FLOAT_EQ(x, 9.0f) << "a tween not reached in this round leaves the value alone";
    EXPECT_EQ(writes, 0);
    engine->RunFrames(6); // 0.483 s
    EXPECT_NEAR(x, (After(29) - 0.4) / 0.1, 1e-3);
}

// A nested tween that has ended writes its end value once, then leaves the value to others,
// however it was placed in the sequence.
TEST_F(EngineTest, EndedNestedTweensLeaveTheirValueAlone)
{
    enum class Place
    {
        Append,
        Join,
        Insert,
        InnerSequence,
    };
    for (Place place : {Place::Append, Place::Join, Place::Insert, Place::InnerSequence})
    {
        SCOPED_TRACE(static_cast<int>(place));
        auto& tw = engine->Tweens();
        float x = 0.0f, other = 0.0f;
        int updates = 0, completions = 0;
        Tween t = tw.Float(0, 1, 0.1f, [&](float v) { x = v; })
                      .SetEase(Ease::Linear)
                      .OnUpdate([&] { ++updates; })
                      .OnComplete([&] { ++completions; });
        Tween longer = tw.Float(0, 1, 0.5f, [&](float v) { other = v; });
        Tween seq = tw.Sequence();
        switch (place)
        {
        case Place::Append:
            seq.Append(t).AppendInterval(0.4f);
            break;
        case Place::Join:
            seq.Append(longer).Join(t);
            break;
        case Place::Insert:
            seq.Insert(0.3f, longer).Insert(0.0f, t);
            break;
        case Place::InnerSequence:
        {
            Tween inner = tw.Sequence();
            inner.Append(t);
            seq.Append(inner).AppendInterval(0.4f);
            break;
        }
        }
        engine->RunFrames(8);
        EXPECT_FLOAT_EQ(x, 1.0f);
        EXPECT_EQ(completions, 1);
        const int seen = updates;
        x = 7.0f;
        engine->RunFrames(10);
        EXPECT_FLOAT_EQ(x, 7.0f);
        EXPECT_EQ(updates, seen);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(seq.IsValid());
        seq.Kill(false);
        if (longer.IsValid()) longer.Kill(false);
    }
}

// One long frame that jumps over a nested tween still lands it; a callback at the end of a
// round runs in every round, also when a frame passes the end of a round.
TEST_F(EngineTest, LongFramesLandSkippedTweensAndRoundEndCallbacks)
{
    auto& tw = engine->Tweens();
    float x = 0.0f;
    int completions = 0, roundEnds = 0;
    Tween seq = tw.Sequence();
    seq.AppendInterval(0.1f)
        .Append(tw.Float(0, 1, 0.1f, [&](float v) { x = v; }).OnComplete([&] { ++completions; }))
        .AppendInterval(0.3f)
        .AppendCallback([&] { ++roundEnds; })
        .SetLoops(3);
    engine->Clock().SetTimeScale(15.0f); // 0.25 s a frame
    engine->Tick();
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(completions, 1);
    x = 5.0f;
    engine->Clock().SetTimeScale(18.0f); // 0.3 s a frame
    engine->Tick();                      // 0.55 s: second round at 0.05 s
    EXPECT_EQ(roundEnds, 1);
    EXPECT_FLOAT_EQ(x, 0.0f) << "rewound for the second round";
    engine->Tick(); // 0.85 s: passes the tween of the second round
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(completions, 2);
    engine->Tick(); // 1.15 s: third round at 0.15 s
    EXPECT_EQ(roundEnds, 2);
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 1.0f);
    engine->RunFrames(2); // past the end at 1.5 s
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(roundEnds, 3);
    EXPECT_FALSE(seq.IsValid());
}

// A looping sequence inside a back-and-forth one plays its rounds backward on the way back.
TEST_F(EngineTest, LoopedInnerSequencePlaysBackwardInsideABackAndForthOne)
{
    auto& tw = engine->Tweens();
    float x = -1.0f;
    Tween inner = tw.Sequence();
    inner.Append(tw.Float(0, 1, 0.1f, [&](float v) { x = v; }).SetEase(Ease::Linear)).SetLoops(2);
    Tween outer = tw.Sequence();
    outer.Append(inner).SetLoops(2, LoopType::Yoyo);
    for (int frame = 1; frame < 24; ++frame)
    {
        engine->Tick();
        const double t = After(frame);
        const double local = t < 0.2 ? t : 0.4 - t;
        const double within = std::fmod(local, 0.1);
        if (within < 0.005 || within > 0.095) continue; // too near a jump from 1 to 0
        ASSERT_NEAR(x, within / 0.1, 1e-3) << "frame " << frame;
    }
    engine->RunFrames(1);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FALSE(outer.IsValid());
}

TEST(TweenHandle, CallsAfterTheManagerIsGoneDoNothing)
{
    Tween kept;
    Tween seq;
    {
        TweenManager manager;
        float value = 0.0f;
        kept = manager.Float(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; });
        seq = manager.Sequence();
        ASSERT_TRUE(kept.IsValid());
    }
    // A mover torn down at exit kills its tween after the engine: no crash, no effect.
    EXPECT_FALSE(kept.IsValid());
    kept.Kill();
    kept.Complete();
    kept.SetEase(Ease::Linear).OnComplete([] {}).Pause();
    seq.Append(kept).AppendInterval(1.0f);
    EXPECT_FALSE(seq.IsPlaying());
    EXPECT_FLOAT_EQ(kept.Duration(), 0.0f);
}

TEST(TweenHandle, AnOldHandleNeverReachesANewManager)
{
    Tween old;
    {
        TweenManager first;
        old = first.Float(0.0f, 1.0f, 1.0f, [](float) {});
    }
    // The next manager may reuse the address; its tweens still do not answer to the old id.
    TweenManager second;
    int kills = 0;
    Tween fresh = second.Float(0.0f, 1.0f, 1.0f, [](float) {}).OnKill([&kills] { ++kills; });
    old.Kill();
    EXPECT_TRUE(fresh.IsValid());
    EXPECT_EQ(kills, 0);
    EXPECT_NE(old.Id(), fresh.Id());
}
