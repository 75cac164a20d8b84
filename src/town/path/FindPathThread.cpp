#include "town/path/FindPathThread.h"

#include <algorithm>

namespace Orvik::Town
{

PathHubAction<PathNode*, PathNode*, int32_t, float>& FindPathThreadDefine::OnActionFindWay()
{
    static PathHubAction<PathNode*, PathNode*, int32_t, float> action;
    return action;
}
PathHubAction<>& FindPathThreadDefine::OnActionAbort()
{
    static PathHubAction<> action;
    return action;
}
PathHubAction<int32_t, const std::optional<PathNodeList>&, float>& FindPathThreadDefine::OnActionFindPathCallBack()
{
    static PathHubAction<int32_t, const std::optional<PathNodeList>&, float> action;
    return action;
}
PathHubAction<int32_t, const PathNodeList&, const std::vector<float>&>&
FindPathThreadDefine::OnActionFindPathTimeMoveCallBack()
{
    static PathHubAction<int32_t, const PathNodeList&, const std::vector<float>&> action;
    return action;
}
PathHubAction<bool>& FindPathThreadDefine::OnActionPause()
{
    static PathHubAction<bool> action;
    return action;
}

FindPathThread& FindPathThread::Instance()
{
    static FindPathThread thread;
    return thread;
}

FindPathThread::~FindPathThread()
{
    Stop();
    if (m_Thread.joinable()) m_Thread.join();
}

void FindPathThread::Stop()
{
    // Under the lock, so the worker cannot miss the stop between its check and its wait.
    std::lock_guard lock(m_WakeMutex);
    m_Running = false;
    m_Wake.notify_all();
    m_PassDone.notify_all();
}

void FindPathThread::OnStart()
{
    if (m_Thread.joinable()) return;
    m_Running = true;
    m_Thread = std::thread([this] { Run(); });
    FindPathThreadDefine::OnActionFindWay().Add(this, [this](PathNode* s, PathNode* e, int32_t id, float speed)
                                                { OnFindWay(s, e, id, speed); });
    FindPathThreadDefine::OnActionAbort().Add(this, [this] { OnAbort(); });
    FindPathThreadDefine::OnActionPause().Add(this, [this](bool pause) { OnActionPause(pause); });
}

void FindPathThread::OnFindWay(PathNode* start, PathNode* end, int32_t roleId, float speed)
{
    if (m_Pause.load()) return; // dropped: no result will come for it
    m_Requests.Enqueue(Request{FindPathInfo{start, end, roleId, speed}, m_Epoch.load()});
    m_Wake.notify_one();
}

void FindPathThread::OnActionPause(bool pause)
{
    if (pause)
    {
        m_Pause = true;
        ++m_Epoch;
        m_Requests.Clear();
        m_Results.Clear();
        return;
    }
    m_Pause = false;
    m_Wake.notify_one();
}

void FindPathThread::OnAbort()
{
    if (!m_Thread.joinable()) return;
    Stop();
    m_Thread.join(); // the grid may be rebuilt or freed once this returns
    m_Thread = std::thread();
    ++m_Epoch;
    m_Requests.Clear();
    m_Results.Clear();
    FindPathThreadDefine::OnActionFindWay().Remove(this);
    FindPathThreadDefine::OnActionAbort().Remove(this);
    FindPathThreadDefine::OnActionPause().Remove(this);
}

void FindPathThread::Run()
{
    PathSearchScratch scratch; // the worker's own: main-thread searches use theirs
    while (m_Running.load())
    {
        Request request;
        if (!m_Pause.load() && m_Requests.TryDequeue(request))
        {
            const FindPathInfo& asked = request.info;
            Result result{
                {asked.nRoleId, PathRoot::Instance().FindWay(asked.StartNode, asked.EndNode, &scratch), asked.Speed},
                request.epoch};
            if (m_Epoch.load() == request.epoch) m_Results.Enqueue(std::move(result));
        }
        std::unique_lock lock(m_WakeMutex);
        ++m_PassesRun;
        m_PassDone.notify_all();
        // The rest after a pass is frame time, not wall time: a wall-clock sleep left every
        // character but the first waiting for its path while a fast clock ran on.
        m_Wake.wait(lock, [this]
                    { return !m_Running.load() || m_PassInterval.count() == 0 || m_PassesGranted > m_PassesRun; });
    }
}

void FindPathThread::Advance(float seconds)
{
    if (!m_Thread.joinable() || m_PassInterval.count() == 0) return;
    std::unique_lock lock(m_WakeMutex);
    const float interval = static_cast<float>(m_PassInterval.count()) / 1000.0f;
    m_Clock += std::max(seconds, 0.0f);
    const auto due = static_cast<uint64_t>(m_Clock / interval);
    m_Clock -= static_cast<float>(due) * interval;
    // No credit piles up while the worker is behind: at most the passes of this frame.
    m_PassesGranted = std::max(m_PassesGranted, m_PassesRun) + due;
    m_Wake.notify_one();
    if (!m_Lockstep || due == 0) return;
    // Bounded: a worker that does not answer never stops the frame for long.
    m_PassDone.wait_for(lock, std::chrono::seconds(2),
                        [this] { return m_PassesRun >= m_PassesGranted || !m_Running.load(); });
}

void FindPathThread::Update()
{
    Result result;
    if (!m_Results.TryDequeue(result)) return;
    if (result.epoch != m_Epoch.load()) return; // searched before a pause or an abort
    auto& callback = FindPathThreadDefine::OnActionFindPathCallBack();
    if (callback.IsSet()) callback.Invoke(result.info.nRoleId, result.info.PathNodes, result.info.Speed);
}

} // namespace Orvik::Town
