/*
 * Moves a hand-held clock value that the real clock reads through a callback into this object, so
 * the destructor must replace that callback before the object goes.
 */
#include "support/frame/FrameStepper.h"

#include "frame/time/RealClock.h"
#include "frame/timer/TimerMgr.h"

namespace Testing
{
FrameStepper::FrameStepper()
{
    // Drops a host left by earlier code, so its timers cannot fire here.
    Orvik::TimerMgr::DestroyHost();
    Orvik::RealClock::SetSource([this] { return m_Now; });
}

FrameStepper::~FrameStepper()
{
    Orvik::TimerMgr::DestroyHost();
    Orvik::RealClock::SetSource({});
}

void FrameStepper::Step(double scaledDelta, double realDelta)
{
    m_Now += realDelta;
    ++m_Frames;
    Orvik::TimerMgr::Tick(scaledDelta);
}

void FrameStepper::AdvanceClock(double realDelta)
{
    m_Now += realDelta;
    ++m_Frames;
}

void FrameStepper::TickTimers(double scaledDelta)
{
    Orvik::TimerMgr::Tick(scaledDelta);
}

void FrameStepper::Steps(int frames, double scaledDelta)
{
    for (int i = 0; i < frames; ++i)
        Step(scaledDelta);
}
} // namespace Testing
