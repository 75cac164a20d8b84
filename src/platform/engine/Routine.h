#pragma once
// Resumable routines: a routine is a callable the engine steps; each call runs the routine
// up to its next wait and returns that wait (Wait::Done() to finish). State lives in the
// callable (a mutable lambda or a small struct with a step counter).
//
//   engine.StartRoutine(*host, [step = 0]() mutable -> Wait {
//       switch (step++) { case 0: return Wait::Seconds(1.0f); default: Fire(); return Wait::Done(); }
//   });
//
// Timing (see docs/ARCHITECTURE.md "One frame", step 5):
// - the first step runs inside StartRoutine;
// - NextFrame resumes in the routines step of the next frame;
// - Seconds(n) resumes in the first frame at which the scaled frame times summed since the wait
//   began reach n; a zero wait resumes on a later frame, never inside the call; at time scale 0
//   it never resumes while frame waits go on;
// - EndOfFrame resumes after drawing of the current frame (or of the next one when asked for
//   during the end-of-frame step itself);
// - Until(pred) tests pred in the routines step of each later frame and resumes once it is true
//   (web requests, routines waiting for other routines).

#include <cstdint>
#include <functional>

namespace Platform
{

class Wait
{
public:
    enum class Kind : int32_t
    {
        Done = 0,
        NextFrame = 1,
        Seconds = 2,
        UnscaledSeconds = 3,
        EndOfFrame = 4,
        Until = 5,
    };

    static Wait Done() { return Wait(Kind::Done); }
    static Wait NextFrame() { return Wait(Kind::NextFrame); }
    static Wait Seconds(float seconds)
    {
        Wait w(Kind::Seconds);
        w.m_Seconds = seconds;
        return w;
    }
    static Wait UnscaledSeconds(float seconds)
    {
        Wait w(Kind::UnscaledSeconds);
        w.m_Seconds = seconds;
        return w;
    }
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    static Wait Until(std::function<bool()> predicate)
    {
        Wait w(Kind::Until);
        w.m_Predicate = std::move(predicate);
        return w;
    }

    Kind GetKind() const { return m_Kind; }
    float SecondsValue() const { return m_Seconds; }
    const std::function<bool()>& Predicate() const { return m_Predicate; }
    std::function<bool()>& Predicate() { return m_Predicate; }

private:
    explicit Wait(Kind kind) : m_Kind(kind) {}
    Kind m_Kind;
    float m_Seconds = 0.0f;
    std::function<bool()> m_Predicate;
};

using RoutineStep = std::function<Wait()>;

// Opaque handle of a started routine; 0 is none. Stopping a finished routine does nothing.
struct RoutineHandle
{
    uint64_t id = 0;
    constexpr bool IsValid() const { return id != 0; }
    constexpr bool operator==(const RoutineHandle&) const = default;
};

} // namespace Platform
