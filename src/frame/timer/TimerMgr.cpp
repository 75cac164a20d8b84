/*
 * Builds timers from small routine classes stepped by one shared CoreCoroutines host. The public
 * timer methods make a routine through the underscore-named factories and pass it to Run; a
 * factory called alone returns a routine that has not started. Run performs the first Step at
 * once, so a routine has to return a wait before any work meant for later. DestroyHost drops the
 * host with its routines, and the next Host call makes a new one whose handles begin at 1 again,
 * so old handles must not be kept across it.
 */
#include "frame/timer/TimerMgr.h"

#include "platform/core/Log.h"

#include <exception>
#include <string>
#include <string_view>

namespace Orvik
{
namespace
{
// The slot may be empty. Stop looks here directly, while Host fills the slot when needed.
std::unique_ptr<CoreCoroutines>& HostSlot()
{
    static std::unique_ptr<CoreCoroutines> host;
    return host;
}

// "void Orvik::Foo::Bar(int)" -> {"Orvik::Foo", "Bar"}.
std::pair<std::string, std::string> SplitFunctionName(std::string_view full)
{
    const size_t paren = full.find('(');
    // Without a parenthesis paren is npos, and substr then keeps the whole name.
    std::string_view head = full.substr(0, paren);
    const size_t space = head.rfind(' ');
    // The last space before the parameter list ends the return type; what follows is the qualified
    // name.
    if (space != std::string_view::npos) head = head.substr(space + 1);
    const size_t colon = head.rfind("::");
    // An empty first part tells LogFailure that the name carries no class.
    if (colon == std::string_view::npos) return {std::string(), std::string(head)};
    return {std::string(head.substr(0, colon)), std::string(head.substr(colon + 2))};
}

// Waits once, runs the action and ends. It catches the action's exceptions itself so that the log
// can name the function the timer came from, which the host's own message does not contain.
class SetTimeoutRoutine final : public IRoutine
{
public:
    SetTimeoutRoutine(TimerMgr::Action action, float seconds, Platform::SourceLocation where)
        : m_Action(std::move(action)), m_Seconds(seconds), m_Where(where)
    {
    }
    RoutineWait Step() override
    {
        // Even a time of 0 returns a wait, so the action does not run inside SetTimeout but in a
        // later tick.
        if (m_Step++ == 0) return RoutineWait::ForSeconds(m_Seconds);
        if (!m_Action) return RoutineWait::Finish();
        try
        {
            m_Action();
        }
        catch (const std::exception& e)
        {
            LogFailure(e.what());
        }
        catch (...)
        {
            LogFailure("unknown error");
        }
        return RoutineWait::Finish();
    }

private:
    void LogFailure(const char* what) const
    {
        const auto [type, method] = SplitFunctionName(m_Where.function_name());
        if (!type.empty()) Platform::Log::Error("SetTimeout Invoke error , Method : {0}.{1}", type, method);
        // a build whose caller names carry no class still says where the timer came from
        else if (!Platform::kQualifiedFunctionNames)
            Platform::Log::Error("SetTimeout Invoke error , Method : {0}", method);
        Platform::Log::Error("{0}", what);
    }
    TimerMgr::Action m_Action;
    float m_Seconds;
    Platform::SourceLocation m_Where;
    int m_Step = 0;
};

// Runs the action in the tick after the start. An exception from the action passes out of Step,
// and the host logs it and ends the routine.
class NextFrameRoutine final : public IRoutine
{
public:
    explicit NextFrameRoutine(TimerMgr::Action action) : m_Action(std::move(action)) {}
    RoutineWait Step() override
    {
        if (m_Step++ == 0) return RoutineWait::Frame();
        if (m_Action) m_Action();
        return RoutineWait::Finish();
    }

private:
    TimerMgr::Action m_Action;
    int m_Step = 0;
};

// Counts down one frame per step and runs the action at 0. With 3 frames, the step inside Start
// leaves 2, the next two ticks leave 1 and 0, and the third tick runs the action. With 0 or fewer
// the action runs during the starting call, before the caller has a handle.
class WaitFramesRoutine final : public IRoutine
{
public:
    WaitFramesRoutine(int frames, TimerMgr::Action action) : m_Frames(frames), m_Action(std::move(action)) {}
    RoutineWait Step() override
    {
        if (m_Frames <= 0)
        {
            if (m_Action) m_Action();
            return RoutineWait::Finish();
        }
        --m_Frames;
        return RoutineWait::Frame();
    }

private:
    int m_Frames;
    TimerMgr::Action m_Action;
};

// Repeats the action frame by frame until the given seconds are used up, then calls complete. With
// 0.05 s and steady frames of 0.02 s, the remainder goes 0.03, 0.01, -0.01; the action runs in
// three ticks, and complete follows in the third.
class WaitTimesRoutine final : public IRoutine
{
public:
    WaitTimesRoutine(float seconds, TimerMgr::Action action, TimerMgr::Action complete)
        : m_Remaining(seconds), m_Action(std::move(action)), m_Complete(std::move(complete))
    {
    }
    RoutineWait Step() override
    {
        // Runs before the remainder is checked, so the last step calls both the action and
        // complete.
        if (!m_First && m_Action) m_Action();
        m_First = false;
        // A starting time of 0 or less skips the action and calls complete during the starting
        // call.
        if (m_Remaining > 0.0f)
        {
            // The length of the latest tick is both taken off the remainder and used as the next
            // wait. While it is 0, as when the time scale is 0, the remainder stands still but the
            // action still runs each tick.
            const float frame = static_cast<float>(TimerMgr::Host().LastDelta());
            m_Remaining -= frame;
            return RoutineWait::ForSeconds(frame);
        }
        if (m_Complete) m_Complete();
        return RoutineWait::Finish();
    }

private:
    float m_Remaining;
    TimerMgr::Action m_Action;
    TimerMgr::Action m_Complete;
    bool m_First = true;
};

// Calls the action after each interval, the first call coming one interval after the start. With
// times 3 the count goes 2, 1, 0 and the third call is the last; loop makes the count irrelevant.
// Negative times without loop end at the first step with no call.
class CallIntervalRoutine final : public IRoutine
{
public:
    CallIntervalRoutine(TimerMgr::Action action, float interval, int times, bool loop)
        : m_Action(std::move(action)), m_Interval(interval), m_Times(times), m_Loop(loop)
    {
    }
    RoutineWait Step() override
    {
        if (m_First)
        {
            m_First = false;
            // Fixed before the count is lowered, because a count of 0 means endless only when
            // given at the start; one that runs down to 0 ends the routine.
            m_Endless = m_Times == 0;
        }
        else
        {
            --m_Times;
            // An exception from the action leaves Step, and the host then ends the routine, so no
            // more calls follow.
            if (m_Action) m_Action();
        }
        if (m_Loop || m_Endless || m_Times > 0) return RoutineWait::ForSeconds(m_Interval);
        return RoutineWait::Finish();
    }

private:
    TimerMgr::Action m_Action;
    float m_Interval;
    int m_Times;
    bool m_Loop;
    bool m_First = true;
    bool m_Endless = false;
};

// Runs the action once per tick, beginning with the tick after the start. It does not finish by
// itself: it goes on until it is stopped, the action throws or the host is destroyed.
class LoopFramesRoutine final : public IRoutine
{
public:
    explicit LoopFramesRoutine(TimerMgr::Action action) : m_Action(std::move(action)) {}
    RoutineWait Step() override
    {
        if (m_First)
            m_First = false;
        else if (m_Action)
            m_Action();
        return RoutineWait::Frame();
    }

private:
    TimerMgr::Action m_Action;
    bool m_First = true;
};
} // namespace

CoreCoroutines& TimerMgr::Host()
{
    auto& host = HostSlot();
    if (!host) host = std::make_unique<CoreCoroutines>();
    // The reference is good only until DestroyHost, so fetch it anew rather than keep it.
    return *host;
}

void TimerMgr::DestroyHost()
{
    // Frees the entries at once, so this must not be called from within a routine's step, where
    // the host is still using them.
    HostSlot().reset();
}

RoutineHandle TimerMgr::Run(std::unique_ptr<IRoutine> routine)
{
    return Host().Start(std::move(routine));
}

void TimerMgr::Stop(RoutineHandle handle)
{
    // Handle 0 and a missing host are ignored. Going through the slot avoids creating a host just
    // to stop something in it.
    if (handle != 0 && HostSlot()) HostSlot()->Stop(handle);
}

std::unique_ptr<IRoutine> TimerMgr::_SetTimeout(Action action, float seconds, Platform::SourceLocation where)
{
    return std::make_unique<SetTimeoutRoutine>(std::move(action), seconds, where);
}
std::unique_ptr<IRoutine> TimerMgr::_NextFrame(Action action)
{
    return std::make_unique<NextFrameRoutine>(std::move(action));
}
std::unique_ptr<IRoutine> TimerMgr::_WaitFrames(int numFrames, Action action)
{
    return std::make_unique<WaitFramesRoutine>(numFrames, std::move(action));
}
std::unique_ptr<IRoutine> TimerMgr::_WaitTimes(float numTimes, Action action, Action complete)
{
    return std::make_unique<WaitTimesRoutine>(numTimes, std::move(action), std::move(complete));
}
std::unique_ptr<IRoutine> TimerMgr::_CallInterval(Action action, float interval, int times, bool loop)
{
    return std::make_unique<CallIntervalRoutine>(std::move(action), interval, times, loop);
}
std::unique_ptr<IRoutine> TimerMgr::_LoopFrames(Action action)
{
    return std::make_unique<LoopFramesRoutine>(std::move(action));
}

RoutineHandle TimerMgr::SetTimeout(Action action, float seconds, Platform::SourceLocation where)
{
    return Run(_SetTimeout(std::move(action), seconds, where));
}
RoutineHandle TimerMgr::NextFrame(Action action)
{
    return Run(_NextFrame(std::move(action)));
}
RoutineHandle TimerMgr::WaitFrames(Action action, int numFrames)
{
    // The action comes first here but second in _WaitFrames; WaitTimes and _WaitTimes differ in
    // the same way.
    return Run(_WaitFrames(numFrames, std::move(action)));
}
RoutineHandle TimerMgr::WaitTimes(Action action, float numTimes, Action complete)
{
    return Run(_WaitTimes(numTimes, std::move(action), std::move(complete)));
}
RoutineHandle TimerMgr::CallInterval(Action action, float interval, int times, bool loop)
{
    return Run(_CallInterval(std::move(action), interval, times, loop));
}
RoutineHandle TimerMgr::LoopFrames(Action action)
{
    return Run(_LoopFrames(std::move(action)));
}

} // namespace Orvik
