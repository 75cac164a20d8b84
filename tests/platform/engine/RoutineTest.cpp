/*
 * Pins down in which frame an engine routine takes its steps. A routine is a callable that returns
 * the wait it wants next; its first step runs inside StartRoutine and the later ones while frames
 * run, so a routine waiting for the next frame takes one step more than the frames run. The clock
 * moves 1/60 s a frame here, which turns waits in seconds into exact frame numbers. Locals are
 * captured by reference and have to outlive the routine's last step.
 */
#include "EngineFixture.h"

using namespace Platform;
using Testing::EngineTest;

namespace
{
// A routine that waits once and records the frame it resumed in.
RoutineStep WaitOnce(Wait wait, int64_t& resumedFrame, Engine& engine)
{
    // The step counter lives in the closure, so a routine keeps its own place between calls.
    // resumedFrame and engine are held by reference and must still exist when the wait ends.
    return [wait = std::move(wait), &resumedFrame, &engine, step = 0]() mutable -> Wait
    {
        // Step 0 is the call made by StartRoutine. The frame is written by the second call, so a
        // start value of -1 that is still there means the wait has not ended.
        if (step++ == 0) return wait;
        resumedFrame = engine.Clock().FrameCount();
        return Wait::Done();
    };
}
} // namespace

TEST_F(EngineTest, FirstStepRunsInsideStart)
{
    SceneObject* host = engine->CreateObject("host");
    int steps = 0;
    RoutineHandle h = engine->StartRoutine(*host,
                                           [&]()
                                           {
                                               ++steps;
                                               return Wait::Done();
                                           });
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(engine->IsRoutineRunning(h));
    engine->StopRoutine(h); // finished: nothing happens
    engine->Tick();
    EXPECT_EQ(steps, 1);
}

// A wait ends in the first frame that reaches it: 0.02 s is 1.2 frames, so it resumes in frame 2,
// while 1/15 s is four frames and must not slip to frame 5 through float rounding.
TEST_F(EngineTest, SecondsWaitsResumeInTheFirstFrameReachingThem)
{
    struct Case
    {
        const char* name;
        float seconds;
        int64_t expectedFrame; // started between frame 0 and frame 1
    };
    const Case cases[] = {
        {.name = "zero wait resumes on a later frame", .seconds = 0.0f, .expectedFrame = 1},
        {.name = "one frame", .seconds = 1.0f / 60.0f, .expectedFrame = 1},
        {.name = "1/30 s", .seconds = 1.0f / 30.0f, .expectedFrame = 2},
        {.name = "1/15 s", .seconds = 1.0f / 15.0f, .expectedFrame = 4},
        {.name = "one second", .seconds = 1.0f, .expectedFrame = 60},
        {.name = "a bit over one frame", .seconds = 0.02f, .expectedFrame = 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new engine for each case starts again at frame 0, so expectedFrame is also the length
        // of the wait in frames.
        auto e = Testing::MakeHeadlessEngine();
        SceneObject* host = e->CreateObject("host");
        int64_t resumed = -1;
        e->StartRoutine(*host, WaitOnce(Wait::Seconds(c.seconds), resumed, *e));
        EXPECT_EQ(resumed, -1) << "never inside the call";
        e->RunFrames(80);
        EXPECT_EQ(resumed, c.expectedFrame);
    }
}

TEST_F(EngineTest, TimeScaleZeroStopsScaledWaitsButNotFrameWaits)
{
    SceneObject* host = engine->CreateObject("host");
    engine->Clock().SetTimeScale(0.0f);
    int64_t secondsResumed = -1;
    int frames = 0;
    engine->StartRoutine(*host, WaitOnce(Wait::Seconds(0.1f), secondsResumed, *engine));
    engine->StartRoutine(*host,
                         [&]()
                         {
                             ++frames;
                             return Wait::NextFrame();
                         });
    engine->RunFrames(30);
    EXPECT_EQ(secondsResumed, -1);
    // One step inside StartRoutine and one in each of the 30 frames.
    EXPECT_EQ(frames, 31);
    engine->Clock().SetTimeScale(1.0f);
    engine->RunFrames(6);
    // Frames 1 to 30 added no scaled time, so the whole 0.1 s, six frames, is still to wait: 30 +
    // 6 = 36.
    EXPECT_EQ(secondsResumed, 36);
}

TEST_F(EngineTest, EndOfFrameAndPredicateWaits)
{
    SceneObject* host = engine->CreateObject("host");
    engine->Tick();
    int64_t endResumed = -1, untilResumed = -1;
    bool done = false;
    engine->StartRoutine(*host, WaitOnce(Wait::EndOfFrame(), endResumed, *engine));
    engine->StartRoutine(*host, WaitOnce(Wait::Until([&] { return done; }), untilResumed, *engine));
    engine->Tick();
    // Started after frame 1, so the end it waits for is that of frame 2. The predicate is still
    // false in that frame and lets its routine go on in frame 3.
    EXPECT_EQ(endResumed, 2);
    EXPECT_EQ(untilResumed, -1);
    done = true;
    engine->Tick();
    EXPECT_EQ(untilResumed, 3);
}

TEST_F(EngineTest, StopAndHostDestructionEndRoutines)
{
    SceneObject* host = engine->CreateObject("host");
    int a = 0, b = 0;
    RoutineHandle ha = engine->StartRoutine(*host,
                                            [&]()
                                            {
                                                ++a;
                                                return Wait::NextFrame();
                                            });
    engine->StartRoutine(*host,
                         [&]()
                         {
                             ++b;
                             return Wait::NextFrame();
                         });
    engine->Tick();
    engine->StopRoutine(ha);
    engine->Tick();
    // a stepped at its start and in frame 1; b also stepped in frame 2, so stopping one routine
    // leaves the other on the same host running.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    engine->Destroy(host);
    engine->Tick(); // destroyed at the end of this frame; its routine still ran in it
    engine->Tick();
    EXPECT_EQ(b, 4);
}

TEST_F(EngineTest, ThrowingRoutineIsStoppedAndOthersGoOn)
{
    SceneObject* host = engine->CreateObject("host");
    int other = 0;
    engine->StartRoutine(*host,
                         [step = 0]() mutable -> Wait
                         {
                             if (step++ == 0) return Wait::NextFrame();
                             // Reached in frame 1. The exception has to stay inside the engine, or
                             // RunFrames below would not return normally.
                             throw std::runtime_error("boom");
                         });
    engine->StartRoutine(*host,
                         [&]()
                         {
                             ++other;
                             return Wait::NextFrame();
                         });
    engine->RunFrames(3);
    EXPECT_EQ(other, 4);
}
