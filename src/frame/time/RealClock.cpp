/*
 * Reads elapsed seconds from one replaceable function and builds a pausable stopwatch on it. The
 * stopwatch keeps finished spans in m_Accumulated and adds the open span when it is read. A span
 * is the difference of two readings, so both need to come from the same source.
 */
#include "frame/time/RealClock.h"

#include <chrono>
#include <cmath>
#include <mutex>

namespace Orvik
{
namespace
{
const auto g_ProcessStart = std::chrono::steady_clock::now();

double SteadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_ProcessStart).count();
}

// Returned by reference so that SetSource replaces the very function SecondsSinceStart calls.
std::function<double()>& Source()
{
    static std::function<double()> source = SteadySeconds;
    return source;
}
} // namespace

double RealClock::SecondsSinceStart()
{
    return Source()();
}

void RealClock::SetSource(std::function<double()> source)
{
    Source() = source ? std::move(source) : SteadySeconds;
}

void Stopwatch::Start()
{
    // Starting again must not move m_StartedAt, or the open span so far would be lost.
    if (m_Running) return;
    m_StartedAt = RealClock::SecondsSinceStart();
    m_Running = true;
}

void Stopwatch::Stop()
{
    if (!m_Running) return;
    m_Accumulated += RealClock::SecondsSinceStart() - m_StartedAt;
    m_Running = false;
}

void Stopwatch::Reset()
{
    // With the flag down, the old m_StartedAt is not read until Start sets it again.
    m_Running = false;
    m_Accumulated = 0.0;
}

void Stopwatch::Restart()
{
    Reset();
    Start();
}

int64_t Stopwatch::ElapsedMilliseconds() const
{
    double seconds = m_Accumulated;
    if (m_Running) seconds += RealClock::SecondsSinceStart() - m_StartedAt;
    // A hair of rounding slack so 5 s of 1/60 frames reads 5000 ms, not 4999.
    return static_cast<int64_t>(std::floor(seconds * 1000.0 + 1e-6));
}

} // namespace Orvik
