#pragma once
// The host of the frame's resumable routines. A routine is stepped up to its next wait;
// its first step runs inside Start. Waits: the next frame, or N seconds of scaled game
// time (resumed in the first frame at which N seconds have passed since the wait began).
// Tick runs once per frame, in the routines phase, stepping routines in start order.
// A routine that throws ends; the error is logged and reaches no caller.

#include <cstdint>
#include <memory>
#include <vector>

namespace Orvik
{

struct RoutineWait
{
    enum class Kind : int32_t
    {
        Finished = 0,
        NextFrame = 1,
        Seconds = 2,
    };
    Kind kind = Kind::Finished;
    double seconds = 0.0;

    static RoutineWait Finish() { return {Kind::Finished, 0.0}; }
    static RoutineWait Frame() { return {Kind::NextFrame, 0.0}; }
    static RoutineWait ForSeconds(double s) { return {Kind::Seconds, s}; }
};

class IRoutine
{
public:
    virtual ~IRoutine() = default;
    virtual RoutineWait Step() = 0;
};

// Opaque handle of a started routine; 0 is no routine.
using RoutineHandle = uint64_t;

class CoreCoroutines
{
public:
    RoutineHandle Start(std::unique_ptr<IRoutine> routine);
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;
    void StopAll();

    // scaledDelta: the frame's scaled seconds (0 while the time scale is 0).
    void Tick(double scaledDelta);
    double LastDelta() const { return m_LastDelta; }
    size_t Count() const;

private:
    struct Entry
    {
        RoutineHandle handle = 0;
        std::unique_ptr<IRoutine> routine;
        RoutineWait wait;
        double resumeAt = 0.0;
        uint64_t startedInTick = 0;
        bool alive = true;
    };
    bool Advance(Entry& entry); // false when the routine has ended

    std::vector<std::unique_ptr<Entry>> m_Entries;
    RoutineHandle m_NextHandle = 1;
    double m_Time = 0.0;
    double m_LastDelta = 0.0;
    uint64_t m_TickCount = 0;
    int m_TickDepth = 0;
};

} // namespace Orvik
