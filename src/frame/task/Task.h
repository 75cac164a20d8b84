#pragma once
// One step of a task graph: it starts, does its work (usually by waiting for a callback
// of the framework or the network) and completes once with a TaskResult. Every hook is
// guarded: an exception is logged with a fixed prefix and becomes a failed step.

#include "frame/time/RealClock.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace Orvik
{

enum class TaskMode : int32_t
{
    All = 0,
    Any = 1,
};

enum class TaskResult : int32_t
{
    Success = 0,
    Fail = 1,
    Timeout = 2,
};

inline constexpr int64_t kNoTimeLimitMs = std::numeric_limits<int64_t>::max();

class Task
{
public:
    using CompleteCallback = std::function<void(Task& task, const std::string& message)>;

    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    bool IsStarted = false;
    bool IsCompleted = false;
    bool IsCleanup = false;
    TaskResult Result = TaskResult::Success;

    virtual int64_t TimeoutInMs() const { return 30000; }

    void WhenAll(std::initializer_list<Task*> tasks);
    void WhenAny(std::initializer_list<Task*> tasks);
    void AddSubsequentTask(Task* task) { _subsequentTasks.push_back(task); }
    void AddPrecedentTask(Task* task) { _precedentTasks.push_back(task); }
    const std::vector<Task*>& GetPrecedentTasks() const { return _precedentTasks; }
    const std::vector<Task*>& GetSubsequentTasks() const { return _subsequentTasks; }

    bool IsAvailable() const;
    void Start();
    void Complete(TaskResult result, const std::string& message);
    void Cleanup();
    virtual void Update();
    virtual void Retry() {}
    void SetOnComplete(CompleteCallback callback) { _onComplete = std::move(callback); }

    int64_t ElapsedMilliseconds() const { return ElapsedTime.ElapsedMilliseconds(); }
    std::string TypeName() const;

protected:
    virtual void OnPrepare() = 0;
    virtual void OnCleanup() = 0;
    virtual void OnStart() = 0;
    virtual void OnComplete(TaskResult result, const std::string& message) {}

    Stopwatch ElapsedTime;

private:
    TaskMode _taskMode = TaskMode::All;
    std::vector<Task*> _precedentTasks;
    std::vector<Task*> _subsequentTasks;
    CompleteCallback _onComplete;
};

// Starts, in order, each of tasks that has not started and can run, its end going to onComplete.
// A start that throws is logged as "<owner> TryToStart failed <what>" and handed to onThrow.
// Stops as soon as stopped is true: a start may clean its owner up.
void StartAvailable(const std::vector<Task*>& tasks, const bool& stopped, const char* owner,
                    const Task::CompleteCallback& onComplete,
                    const std::function<void(const std::string& what)>& onThrow);

} // namespace Orvik
