#pragma once
// The guides' own timer service: the operations of TimerMgr on a host of its own, so a
// handle of one service is stopped only through the same service. On first use with an
// engine running, a hidden scene object "CoreCoroutines" kept across scene changes ticks
// the host once a frame; without an engine (tests, tools) the caller ticks it.

#include "frame/timer/CoreCoroutines.h"
#include "frame/timer/TimerMgr.h"

namespace Orvik
{

class GuideTimerMgr
{
public:
    using Action = TimerMgr::Action;

    static RoutineHandle Run(std::unique_ptr<IRoutine> routine);
    static void Stop(RoutineHandle handle);
    static bool IsRunning(RoutineHandle handle);

    static RoutineHandle SetTimeout(Action action, float seconds);
    static RoutineHandle NextFrame(Action action);
    static RoutineHandle WaitFrames(Action action, int numFrames);
    // About once a frame until numTimes scaled seconds are used up; never with 0 or less.
    static RoutineHandle WaitTimes(Action action, float numTimes);

    static CoreCoroutines& Host();
    static void Tick(double scaledDelta) { Host().Tick(scaledDelta); }
    // Drops the host with every routine (tests, shutdown).
    static void DestroyHost();
};

} // namespace Orvik
