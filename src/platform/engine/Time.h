#pragma once
// Frame clock. Scaled and unscaled game time come from it; headless (fixed step) every frame
// advances exactly 1/60 s and "real time since start" follows the frame clock too, so time-outs
// are deterministic. In a window real time is the steady clock since start.
// Wall clocks (UTC now) are the system clock, replaceable in tests.

#include <cstdint>
#include <functional>
#include <optional>

namespace Platform
{

class FrameClock
{
public:
    static constexpr int DefaultFrameRate = 60;

    // Seconds of the last frame, times the time scale.
    float DeltaTime() const { return m_DeltaTime; }
    float UnscaledDeltaTime() const { return m_UnscaledDeltaTime; }
    // Scaled seconds summed over all frames.
    double Time() const { return m_Time; }
    double UnscaledTime() const { return m_UnscaledTime; }
    // Seconds since start: frame clock when fixed-step, steady clock otherwise.
    double RealtimeSinceStartup() const;
    // Frames begun so far; the first frame is 1 while it runs.
    int64_t FrameCount() const { return m_FrameCount; }
    float TimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale < 0.0f ? 0.0f : scale; }
    int TargetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(int fps) { m_TargetFrameRate = fps > 0 ? fps : DefaultFrameRate; }
    bool IsFixedStep() const { return m_FixedStep; }

    // Engine side.
    void Reset(bool fixedStep);
    // Begins a frame of `unscaledSeconds` (ignored in fixed-step mode, which uses 1/60).
    void Advance(double unscaledSeconds);

private:
    float m_DeltaTime = 0.0f;
    float m_UnscaledDeltaTime = 0.0f;
    double m_Time = 0.0;
    double m_UnscaledTime = 0.0;
    int64_t m_FrameCount = 0;
    float m_TimeScale = 1.0f;
    int m_TargetFrameRate = DefaultFrameRate;
    bool m_FixedStep = true;
    double m_StartSteady = 0.0;
};

// Reads of the current engine's clock (Engine::Current()); zero when no engine runs.
struct Time
{
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double TimeSinceStart(); // scaled
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
};

// System wall clock in Unix milliseconds (UTC); tests may replace it.
struct WallClock
{
    static int64_t NowUnixMilliseconds();
    // Minutes east of UTC of local time now.
    static int32_t LocalOffsetMinutes();
    static void SetOverride(std::function<int64_t()> nowUnixMilliseconds); // empty restores
    // A fixed zone for LocalOffsetMinutes (a run whose clock is fixed); none restores the system's.
    static void SetOffsetOverride(std::optional<int32_t> minutesEastOfUtc);
};

// Milliseconds since Start(), on Time::RealtimeSinceStartup: the frame clock headless (so
// time-outs measured with it are deterministic), the steady clock in a window.
class Stopwatch
{
public:
    void Start();
    void Stop();
    void Reset();
    void Restart()
    {
        Reset();
        Start();
    }
    bool IsRunning() const { return m_Running; }
    int64_t ElapsedMilliseconds() const;

private:
    double m_StartedAt = 0.0;
    double m_Accumulated = 0.0;
    bool m_Running = false;
};

// Steady clock in seconds (for benchmarks and the windowed frame pacing).
double SteadySeconds();

} // namespace Platform
