#pragma once
// Actions from any thread, run on the main thread once per frame in the order queued.
// The queue is the only state the agents share across threads; an action that throws is
// logged and the rest still run.

#include <functional>
#include <mutex>
#include <vector>

namespace OrvikSDK::Runtime::Platforms
{
class OrvikMainThreadDispatcher
{
public:
    static OrvikMainThreadDispatcher& Instance();
    void Enqueue(std::function<void()> action);
    // Main thread: runs what was queued before the call; actions queued meanwhile wait.
    void RunPending();
    void Clear();
    size_t PendingCount();

private:
    std::mutex m_Lock;
    std::vector<std::function<void()>> m_Queue;
};
} // namespace OrvikSDK::Runtime::Platforms
