/*
 * Drives the static timer functions with a frame stepper and counts how often their actions run.
 * Each test starts routines, advances frames by hand, then compares the counts, so every
 * expectation rests on exact frame numbers. The numbers fit a default step of 1/60 s, while a step
 * of 0.0 stands for stopped time.
 */
#include "frame/timer/TimerMgr.h"

#include "support/LogCapture.h"
#include "support/frame/FrameStepper.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace Orvik
{
namespace
{
class TimerMgrTest : public ::testing::Test
{
protected:
    Testing::FrameStepper frames;
    int calls = 0;
    // The action captures the fixture's pointer, so routines holding it may run only while the
    // fixture lives.
    TimerMgr::Action Count()
    {
        return [this] { ++calls; };
    }
};

TEST_F(TimerMgrTest, WaitFramesCounts)
{
    TimerMgr::WaitFrames(Count(), 0);
    EXPECT_EQ(calls, 1) << "0 frames runs inside the call";
    TimerMgr::WaitFrames(Count(), -2);
    EXPECT_EQ(calls, 2);

    // Both waits start in the same frame: the first ends on step 1, the other adds its 10 on step
    // 3, which makes 11.
    calls = 0;
    TimerMgr::WaitFrames(Count(), 1);
    TimerMgr::WaitFrames([this] { calls += 10; }, 3);
    frames.Step();
    EXPECT_EQ(calls, 1);
    frames.Step();
    EXPECT_EQ(calls, 1);
    frames.Step();
    EXPECT_EQ(calls, 11);
}

TEST_F(TimerMgrTest, SetTimeoutFiresAfterScaledSeconds)
{
    // 0.5 s at 60 frames a second is 30 frames, so step 29 is still too early.
    TimerMgr::SetTimeout(Count(), 0.5f);
    frames.Steps(29);
    EXPECT_EQ(calls, 0);
    frames.Step();
    EXPECT_EQ(calls, 1);
    frames.Steps(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerMgrTest, CallIntervalTimes)
{
    struct Case
    {
        int times;
        bool loop;
        int expectedAfter10;
    };
    // 0.1 s is 6 frames, so 60 frames hold 10 intervals. Zero times means no limit; a negative
    // count runs nothing unless loop is set.
    const Case cases[] = {{.times = 3, .loop = false, .expectedAfter10 = 3},
                          {.times = 0, .loop = false, .expectedAfter10 = 10},
                          {.times = -1, .loop = false, .expectedAfter10 = 0},
                          {.times = -1, .loop = true, .expectedAfter10 = 10}};
    for (const Case& c : cases)
    {
        calls = 0;
        const RoutineHandle h = TimerMgr::CallInterval(Count(), 0.1f, c.times, c.loop);
        frames.Steps(5);
        EXPECT_EQ(calls, 0) << "nothing before the first interval";
        frames.Steps(1);
        EXPECT_EQ(calls, c.expectedAfter10 > 0 ? 1 : 0) << c.times << " " << c.loop;
        frames.Steps(54);
        EXPECT_EQ(calls, c.expectedAfter10) << c.times << " " << c.loop;
        TimerMgr::Stop(h);
        frames.Steps(12);
        EXPECT_EQ(calls, c.expectedAfter10);
    }
}

TEST_F(TimerMgrTest, WaitTimesRunsPerFrameThenCompletes)
{
    int completes = 0;
    TimerMgr::WaitTimes(Count(), 0.0f, [&] { ++completes; });
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(calls, 0);

    frames.Step(); // a known frame time for the next call
    completes = 0;
    // The wait is 0.051 s, which lies between three frames (0.050) and four (0.067), hence four
    // calls. The extra 0.001 keeps float rounding away from the frame border.
    TimerMgr::WaitTimes(Count(), 3.0f / 60.0f + 0.001f, [&] { ++completes; });
    frames.Steps(10);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(completes, 1);
}

TEST_F(TimerMgrTest, TimeScaleZeroStopsScaledWaitsOnly)
{
    int frameCalls = 0, loops = 0, waitTimes = 0;
    TimerMgr::SetTimeout(Count(), 0.1f);
    TimerMgr::CallInterval(Count(), 0.1f, 0, false);
    TimerMgr::NextFrame([&] { ++frameCalls; });
    TimerMgr::WaitFrames([&] { ++frameCalls; }, 2);
    TimerMgr::LoopFrames([&] { ++loops; });
    int completes = 0;
    // Two-frame waits and loops still advance at zero time. This step accounts for the loop's 31st
    // call and makes the frame time zero before WaitTimes starts.
    frames.Step(0.0);
    TimerMgr::WaitTimes([&] { ++waitTimes; }, 1.0f, [&] { ++completes; });
    frames.Steps(30, 0.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(frameCalls, 2);
    EXPECT_EQ(loops, 31);
    EXPECT_EQ(waitTimes, 30);
    EXPECT_EQ(completes, 0);
}

TEST_F(TimerMgrTest, ThrowingTimeoutIsLoggedAndOthersGoOn)
{
    Testing::LogCapture log;
    TimerMgr::SetTimeout([] { throw std::runtime_error("boom"); }, 0.0f);
    TimerMgr::LoopFrames(Count());
    frames.Steps(3);
    // A single throw produces two error entries, and the loop started after it still runs on all
    // three frames.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "SetTimeout Invoke error , Method : "));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "boom"));
    EXPECT_EQ(calls, 3);
}

TEST_F(TimerMgrTest, StopOfAFinishedRoutineDoesNothing)
{
    const RoutineHandle h = TimerMgr::NextFrame(Count());
    frames.Steps(2);
    EXPECT_EQ(calls, 1);
    // The handle is stale here and 0 belongs to no routine; neither may disturb the loop started
    // next.
    TimerMgr::Stop(h);
    TimerMgr::Stop(0);
    const RoutineHandle loop = TimerMgr::LoopFrames(Count());
    frames.Step();
    TimerMgr::Stop(loop);
    frames.Steps(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(TimerMgrTest, RoutinesRunInStartOrder)
{
    std::vector<int> order;
    TimerMgr::NextFrame([&] { order.push_back(1); });
    TimerMgr::NextFrame(
        [&]
        {
            order.push_back(2);
            TimerMgr::NextFrame([&] { order.push_back(4); }); // started inside a tick: next frame
        });
    TimerMgr::NextFrame([&] { order.push_back(3); });
    frames.Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    frames.Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

} // namespace
} // namespace Orvik
