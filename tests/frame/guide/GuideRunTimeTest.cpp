/*
 * Exercises the per-frame callback hub and the static timer manager by driving their ticks by
 * hand, so no real time passes. The hub tests register lambdas under an owner address and a
 * number, call Tick, and read what the lambdas left in captured locals. The timer tests share one
 * static host, which the fixture destroys around each of them.
 */
#include "frame/guide/GuideRunTime.h"

#include "frame/guide/GuideTimerMgr.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Orvik
{
namespace
{
// Empty because only its address matters: it is the key given to Register and UnRegister.
struct Owner
{
};

TEST(GuideRunTimeTest, CallbacksRunInOrderAndChangesDuringAFrameTakeEffectNextFrame)
{
    GuideRunTime hub;
    std::vector<std::string> calls;
    Owner a, b, c, d;
    hub.Register(&a, 1,
                 [&]
                 {
                     calls.push_back("a");
                     hub.UnRegister(&a, 1); // removes itself: still this frame's caller order
                     // Added while the frame is running, so "c" is missing from the first Tick and
                     // comes after "b" in the second.
                     hub.Register(&c, 1, [&] { calls.push_back("c"); });
                 });
    hub.Register(&b, 1,
                 [&]
                 {
                     calls.push_back("b");
                     hub.UnRegister(&d, 1); // a later callback taken out: its owner may be gone
                 });
    hub.Register(&d, 1, [&] { calls.push_back("d"); });
    hub.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    hub.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "c"}));
}

TEST(GuideRunTimeTest, TwiceRegisteredRunsTwiceAndOneRemovalTakesTheLast)
{
    GuideRunTime hub;
    Owner a;
    int n = 0;
    hub.Register(&a, 7, [&] { n += 1; });
    hub.Register(&a, 7, [&] { n += 10; });
    hub.Tick();
    EXPECT_EQ(n, 11);
    // Takes out the +10 entry, the later of the two, so the next Tick adds only 1: 11 + 1 = 12.
    hub.UnRegister(&a, 7);
    hub.UnRegister(&a, 99); // not registered: nothing changes
    hub.Tick();
    EXPECT_EQ(n, 12);
    EXPECT_EQ(hub.Count(), 1u);
}

TEST(GuideRunTimeTest, AFailingCallbackDoesNotStopTheOthers)
{
    GuideRunTime hub;
    Owner a, b;
    bool ran = false;
    hub.Register(&a, 1, [] { throw std::runtime_error("boom"); });
    hub.Register(&b, 1, [&] { ran = true; });
    hub.Tick();
    EXPECT_TRUE(ran);
}

class GuideTimerMgrTest : public ::testing::Test
{
protected:
    void SetUp() override { GuideTimerMgr::DestroyHost(); }
    void TearDown() override { GuideTimerMgr::DestroyHost(); }
};

TEST_F(GuideTimerMgrTest, TimeoutsAndFrameWaitsOnTheirOwnHost)
{
    int fired = 0;
    GuideTimerMgr::SetTimeout([&] { ++fired; }, 0.5f);
    int frames = -1;
    int tick = 0;
    // The lambda reads the loop counter when it fires, so frames == 2 means the second Tick; -1
    // would mean it never ran.
    GuideTimerMgr::WaitFrames([&] { frames = tick; }, 2);
    bool now = false;
    GuideTimerMgr::WaitFrames([&] { now = true; }, 0);
    EXPECT_TRUE(now) << "zero frames: at once";
    // Due well within the 40 ticks (about 0.67 s), so a Stop without effect would show as 101.
    const RoutineHandle stopped = GuideTimerMgr::SetTimeout([&] { fired += 100; }, 0.2f);
    GuideTimerMgr::Stop(stopped);
    for (tick = 1; tick <= 40; ++tick)
        GuideTimerMgr::Tick(1.0 / 60.0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(frames, 2);
}

TEST_F(GuideTimerMgrTest, WaitTimesRunsAboutOnceAFrameForItsDuration)
{
    int calls = 0;
    // 0.1 s at 60 ticks a second is six frames; the bounds of 5 and 7 leave room for rounding at
    // either end.
    GuideTimerMgr::WaitTimes([&] { ++calls; }, 0.1f);
    // A single call from this zero-length wait would push the count far past the upper bound.
    GuideTimerMgr::WaitTimes([&] { calls += 1000; }, 0.0f);
    for (int i = 0; i < 30; ++i)
        GuideTimerMgr::Tick(1.0 / 60.0);
    EXPECT_GE(calls, 5);
    EXPECT_LE(calls, 7);
}

} // namespace
} // namespace Orvik
