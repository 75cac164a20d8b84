#pragma once
// Waits for the team connection's I/O: steps the channel (and whatever else the test passes)
// until a condition holds, sleeping a millisecond between steps. The bound only keeps a broken
// build from hanging; no test measures time with it.

#include <chrono>
#include <functional>
#include <thread>

namespace Testing
{
inline bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done, int boundMs = 20000)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > until) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
} // namespace Testing
