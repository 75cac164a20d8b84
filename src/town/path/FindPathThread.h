#pragma once
// The path-finding worker: one real thread with two queues, requests in from the main
// thread and results back. The main thread hands out at most one result per frame
// (Update) to the subscribers of FindPathThreadDefine. A pause empties both queues and
// refuses requests until resumed; results of searches taken before the pause are dropped
// on their way out. OnAbort stops the worker and joins it, so the grid can be rebuilt or
// freed safely afterwards. Everything but the worker loop runs on the main thread.

#include "town/path/PathRoot.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace Orvik::Town
{

struct FindPathInfo
{
    PathNode* StartNode = nullptr;
    PathNode* EndNode = nullptr;
    int32_t nRoleId = 0;
    float Speed = 0; // passed through; 0 stands for the character's own speed
};

struct FindPathCallbackInfo
{
    int32_t nRoleId = 0;
    std::optional<PathNodeList> PathNodes; // none: no path
    float Speed = 0;
};

// A multicast list of callbacks keyed by their owner; main thread only.
template <class... Args> class PathHubAction
{
public:
    using Handler = std::function<void(Args...)>;
    void Add(const void* owner, Handler handler) { m_Handlers.emplace_back(owner, std::move(handler)); }
    void Remove(const void* owner)
    {
        std::erase_if(m_Handlers, [owner](const auto& h) { return h.first == owner; });
    }
    bool IsSet() const { return !m_Handlers.empty(); }
    void Invoke(Args... args) const
    {
        const auto copy = m_Handlers; // a handler may unsubscribe itself
        for (const auto& [owner, handler] : copy)
            handler(args...);
    }
    void Clear() { m_Handlers.clear(); }

private:
    std::vector<std::pair<const void*, Handler>> m_Handlers;
};

// The hub between the requesters, the worker and the consumers.
struct FindPathThreadDefine
{
    static PathHubAction<PathNode*, PathNode*, int32_t, float>& OnActionFindWay();
    static PathHubAction<>& OnActionAbort();
    static PathHubAction<int32_t, const std::optional<PathNodeList>&, float>& OnActionFindPathCallBack();
    // A scripted move computed on the main thread by a cutscene: nodes and segment durations.
    static PathHubAction<int32_t, const PathNodeList&, const std::vector<float>&>& OnActionFindPathTimeMoveCallBack();
    static PathHubAction<bool>& OnActionPause();
};

template <class T> class PathQueue
{
public:
    void Enqueue(T value)
    {
        std::lock_guard lock(m_Mutex);
        m_Items.push_back(std::move(value));
    }
    bool TryDequeue(T& out)
    {
        std::lock_guard lock(m_Mutex);
        if (m_Items.empty()) return false;
        out = std::move(m_Items.front());
        m_Items.pop_front();
        return true;
    }
    void Clear()
    {
        std::lock_guard lock(m_Mutex);
        m_Items.clear();
    }
    size_t Count() const
    {
        std::lock_guard lock(m_Mutex);
        return m_Items.size();
    }

private:
    mutable std::mutex m_Mutex;
    std::deque<T> m_Items;
};

class FindPathThread
{
public:
    static FindPathThread& Instance();
    ~FindPathThread();

    // Starts the worker and subscribes to the hub; nothing when one runs already.
    void OnStart();
    void OnFindWay(PathNode* start, PathNode* end, int32_t roleId, float speed);
    void OnActionPause(bool pause);
    // Stops the worker, waits for it to leave its loop, empties both queues, unsubscribes.
    void OnAbort();
    // Once per frame, before Update: the frame's time. The worker rests one pass interval of
    // frame time after every pass, so a clock that runs faster than the wall (the fixed
    // headless clock) does not outrun it. In lockstep the frame waits for the passes due.
    void Advance(float seconds);
    void SetLockstep(bool lockstep) { m_Lockstep = lockstep; }
    // Once per frame: hands out at most one result.
    void Update();

    bool IsRunning() const { return m_Thread.joinable(); }
    bool IsPaused() const { return m_Pause.load(); }
    size_t PendingRequests() const { return m_Requests.Count(); }
    size_t PendingResults() const { return m_Results.Count(); }
    // The rest after each pass of the worker; 20 ms in the game.
    void SetPassInterval(std::chrono::milliseconds interval) { m_PassInterval = interval; }

private:
    FindPathThread() = default;
    void Run();
    void Stop();

    // A request carries the epoch it was asked in, its result the same: a request asked after a
    // pause is answered however long the worker took to pick it up.
    struct Request
    {
        FindPathInfo info;
        uint32_t epoch = 0;
    };
    struct Result
    {
        FindPathCallbackInfo info;
        uint32_t epoch = 0;
    };

    PathQueue<Request> m_Requests;
    PathQueue<Result> m_Results;
    std::thread m_Thread;
    std::atomic<bool> m_Running = true;
    std::atomic<bool> m_Pause = false;
    std::atomic<uint32_t> m_Epoch = 0; // raised by every pause; older results are stale
    std::mutex m_WakeMutex;
    std::condition_variable m_Wake;
    std::condition_variable m_PassDone;
    std::chrono::milliseconds m_PassInterval{20};
    // Passes granted by frame time and passes run, under m_WakeMutex; an interval of 0 runs
    // passes without waiting for frames.
    uint64_t m_PassesGranted = 0;
    uint64_t m_PassesRun = 0;
    float m_Clock = 0.0f;
    bool m_Lockstep = false;
};

} // namespace Orvik::Town
