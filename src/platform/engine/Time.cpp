/*
 * Keeps the engine's frame time, measures elapsed time and reads the wall clock. Each
 * FrameClock::Advance turns one frame's seconds into scaled and unscaled deltas and totals; the
 * Time functions read them from the current engine, and Stopwatch builds on Time. WallClock stands
 * apart, with overrides shared under one mutex.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace Platform
{

double SteadySeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Starts the clock from zero but carries the time scale and target frame rate over, since these
// are settings and not progress.
void FrameClock::Reset(bool fixedStep)
{
    float scale = m_TimeScale;
    int fps = m_TargetFrameRate;
    *this = FrameClock{};
    m_TimeScale = scale;
    m_TargetFrameRate = fps;
    m_FixedStep = fixedStep;
    m_StartSteady = SteadySeconds();
}

void FrameClock::Advance(double unscaledSeconds)
{
    // Headless every frame is exactly 1/60 s, however long it took.
    double dt = m_FixedStep ? 1.0 / DefaultFrameRate : unscaledSeconds;
    // Keeps the totals from running backward.
    if (dt < 0.0) dt = 0.0;
    // A window that stalled (dragged, debugger) must not make one giant step.
    if (!m_FixedStep && dt > 1.0 / 3.0) dt = 1.0 / 3.0;
    m_UnscaledDeltaTime = static_cast<float>(dt);
    // Only the scaled pair follows the time scale; at scale 0 it stands still while unscaled time
    // and the frame count go on.
    m_DeltaTime = static_cast<float>(dt * m_TimeScale);
    m_UnscaledTime += dt;
    m_Time += dt * m_TimeScale;
    ++m_FrameCount;
}

double FrameClock::RealtimeSinceStartup() const
{
    if (m_FixedStep) return m_UnscaledTime;
    return SteadySeconds() - m_StartSteady;
}

float Time::DeltaTime()
{
    Engine* e = Engine::Current();
    return e ? e->Clock().DeltaTime() : 0.0f;
}
float Time::UnscaledDeltaTime()
{
    Engine* e = Engine::Current();
    return e ? e->Clock().UnscaledDeltaTime() : 0.0f;
}
double Time::TimeSinceStart()
{
    Engine* e = Engine::Current();
    return e ? e->Clock().Time() : 0.0;
}
double Time::UnscaledTime()
{
    Engine* e = Engine::Current();
    return e ? e->Clock().UnscaledTime() : 0.0;
}
double Time::RealtimeSinceStartup()
{
    Engine* e = Engine::Current();
    return e ? e->Clock().RealtimeSinceStartup() : 0.0;
}
int64_t Time::FrameCount()
{
    Engine* e = Engine::Current();
    return e ? e->Clock().FrameCount() : 0;
}
float Time::TimeScale()
{
    Engine* e = Engine::Current();
    return e ? e->Clock().TimeScale() : 1.0f;
}
void Time::SetTimeScale(float scale)
{
    if (Engine* e = Engine::Current()) e->Clock().SetTimeScale(scale);
}

void Stopwatch::Start()
{
    // A second Start must not move the start time, or the seconds already running would be lost.
    if (m_Running) return;
    m_StartedAt = Time::RealtimeSinceStartup();
    m_Running = true;
}

void Stopwatch::Stop()
{
    if (!m_Running) return;
    // Adds this stretch to the earlier ones, so Start after Stop continues the count.
    m_Accumulated += Time::RealtimeSinceStartup() - m_StartedAt;
    m_Running = false;
}

void Stopwatch::Reset()
{
    m_Accumulated = 0.0;
    m_Running = false;
}

int64_t Stopwatch::ElapsedMilliseconds() const
{
    double seconds = m_Accumulated + (m_Running ? Time::RealtimeSinceStartup() - m_StartedAt : 0.0);
    // Rounded, so 1/60 s frames sum to whole milliseconds the same way every run.
    return static_cast<int64_t>(seconds * 1000.0 + 0.5);
}

namespace
{
std::mutex s_WallMutex;
std::function<int64_t()> s_WallOverride;
std::optional<int32_t> s_OffsetOverride;
} // namespace

int64_t WallClock::NowUnixMilliseconds()
{
    {
        std::lock_guard lock(s_WallMutex);
        // The replacement runs with the mutex held, so it must not call back into WallClock.
        if (s_WallOverride) return s_WallOverride();
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int32_t WallClock::LocalOffsetMinutes()
{
    {
        // The lock ends with this block because NowUnixMilliseconds below takes the same mutex,
        // which is not recursive.
        std::lock_guard lock(s_WallMutex);
        if (s_OffsetOverride) return *s_OffsetOverride;
    }
    std::time_t now = static_cast<std::time_t>(NowUnixMilliseconds() / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds, so 19800 becomes 330 minutes.
    return static_cast<int32_t>(local.tm_gmtoff / 60);
}

void WallClock::SetOverride(std::function<int64_t()> nowUnixMilliseconds)
{
    std::lock_guard lock(s_WallMutex);
    s_WallOverride = std::move(nowUnixMilliseconds);
}

void WallClock::SetOffsetOverride(std::optional<int32_t> minutesEastOfUtc)
{
    std::lock_guard lock(s_WallMutex);
    s_OffsetOverride = minutesEastOfUtc;
}

} // namespace Platform
