#pragma once
// Runs one task graph: starts every step that may start, drives running steps once per
// frame from a per-frame pump, applies an overall time limit and reports exactly one
// result per run to its caller. When a run ends with Fail or Timeout, the steps still
// running are cleaned up, so their subscriptions and requests do not outlive the run.

#include "frame/task/Task.h"
#include "frame/timer/CoreCoroutines.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace Orvik
{

class Processor
{
public:
    using CompleteCallback = std::function<void(TaskResult result, const std::string& message)>;

    Processor() = default;
    Processor(const Processor&) = delete;
    Processor& operator=(const Processor&) = delete;
    virtual ~Processor();

    bool IsCompleted = false;
    bool IsCleanup = false;

    virtual int64_t TimeoutInMs() const { return 30000; }

    void SetOnComplete(CompleteCallback callback) { _onComplete = std::move(callback); }
    void Init();
    void Start(std::initializer_list<Task*> tasks);
    void Cleanup();
    // One pump tick; public so a custom runner can drive it.
    void Update();

    const std::vector<Task*>& CurrentTasks() const { return _currentTasks; }
    std::string TypeName() const;

protected:
    virtual void OnInit() = 0;
    virtual void OnCleanup() = 0;
    virtual void OnComplete(TaskResult result, const std::string& message) = 0;

    void Complete(TaskResult result, const std::string& message);

private:
    void TryToStart();
    void OnTaskComplete(Task& task, const std::string& message);
    void AddCurrent(Task* task);
    void KillPump();
    std::string CurrentTasksName() const;

    std::vector<Task*> _currentTasks;
    std::vector<Task*> _runningTasks;
    CompleteCallback _onComplete;
    RoutineHandle _sequence = 0;
    Stopwatch _stopwatch;
};

} // namespace Orvik
