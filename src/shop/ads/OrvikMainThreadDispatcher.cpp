/*
 * Carries callbacks from the thread that raised them to the main thread: Enqueue appends under
 * m_Lock, and RunPending takes the whole batch and calls it with the lock released.
 */
#include "shop/ads/OrvikMainThreadDispatcher.h"

#include "platform/core/Log.h"

#include <exception>

namespace OrvikSDK::Runtime::Platforms
{
OrvikMainThreadDispatcher& OrvikMainThreadDispatcher::Instance()
{
    static OrvikMainThreadDispatcher instance;
    return instance;
}

void OrvikMainThreadDispatcher::Enqueue(std::function<void()> action)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Queue.push_back(std::move(action));
}

void OrvikMainThreadDispatcher::RunPending()
{
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        if (m_Queue.empty()) return;
        // The swap empties the queue in one step so the actions run outside m_Lock; std::mutex is
        // not recursive, and an action that calls Enqueue would otherwise lock it twice.
        actions.swap(m_Queue);
    }
    for (auto& action : actions)
    {
        try
        {
            // Calling an empty std::function would throw bad_function_call, so it is skipped.
            if (action) action();
        }
        catch (const std::exception& e)
        {
            Platform::Log::Error("OrvikMainThreadDispatcher: {0}", e.what());
        }
        catch (...)
        {
            Platform::Log::Error("OrvikMainThreadDispatcher: unknown exception");
        }
    }
}

void OrvikMainThreadDispatcher::Clear()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    // A batch that RunPending has already swapped out still runs.
    m_Queue.clear();
}

size_t OrvikMainThreadDispatcher::PendingCount()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Queue.size();
}
} // namespace OrvikSDK::Runtime::Platforms
