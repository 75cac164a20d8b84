#pragma once
// The general timer service: run a callback later, repeatedly or every frame on the
// hidden routine host "CoreCoroutines", which lives for the process and is untouched by
// scene changes. Every operation returns the handle of its routine for Stop. Waits
// count scaled game time or frames. Each owner stops its own handles.

#include "frame/timer/CoreCoroutines.h"
#include "platform/core/SourceLocation.h"

#include <functional>
#include <memory>

namespace Orvik
{

class TimerMgr
{
public:
    using Action = std::function<void()>;

    static RoutineHandle Run(std::unique_ptr<IRoutine> routine);
    static void Stop(RoutineHandle handle);

    static RoutineHandle SetTimeout(Action action, float seconds,
                                    Platform::SourceLocation where = Platform::SourceLocation::current());
    static RoutineHandle NextFrame(Action action);
    static RoutineHandle WaitFrames(Action action, int numFrames);
    static RoutineHandle WaitTimes(Action action, float numTimes, Action complete);
    static RoutineHandle CallInterval(Action action, float interval, int times, bool loop);
    static RoutineHandle LoopFrames(Action action);

    // Builders: the routine without starting it.
    static std::unique_ptr<IRoutine> _SetTimeout(Action action, float seconds,
                                                 Platform::SourceLocation where = Platform::SourceLocation::current());
    static std::unique_ptr<IRoutine> _NextFrame(Action action);
    static std::unique_ptr<IRoutine> _WaitFrames(int numFrames, Action action);
    static std::unique_ptr<IRoutine> _WaitTimes(float numTimes, Action action, Action complete);
    static std::unique_ptr<IRoutine> _CallInterval(Action action, float interval, int times, bool loop);
    static std::unique_ptr<IRoutine> _LoopFrames(Action action);

    // The host, created on first use. The app root ticks it once per frame.
    static CoreCoroutines& Host();
    static void Tick(double scaledDelta) { Host().Tick(scaledDelta); }
    // Drops the host with every routine (tests, shutdown).
    static void DestroyHost();
};

} // namespace Orvik
