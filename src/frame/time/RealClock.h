#pragma once
// Real time since start, in seconds. The app root points it at the engine's clock
// (headless that clock follows the frame clock, so time-outs are deterministic);
// tests drive it by hand. Stopwatch measures real milliseconds on it.

#include <cstdint>
#include <functional>

namespace Orvik
{

class RealClock
{
public:
    static double SecondsSinceStart();
    static void SetSource(std::function<double()> source); // empty restores the steady clock
};

class Stopwatch
{
public:
    void Start(); // resumes; a running watch keeps running
    void Stop();
    void Reset();   // stopped, 0
    void Restart(); // 0, running
    bool IsRunning() const { return m_Running; }
    int64_t ElapsedMilliseconds() const;

private:
    double m_StartedAt = 0.0;
    double m_Accumulated = 0.0;
    bool m_Running = false;
};

} // namespace Orvik
