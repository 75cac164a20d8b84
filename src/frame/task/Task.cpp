/*
 * Implements the life of one task: linked to others, started when its predecessors allow it, then
 * ended by Complete or Cleanup. The links are raw pointers stored on both sides, so linked tasks
 * must outlive their use in the graph. IsCleanup is shared by both endings, which makes OnCleanup
 * run once per start. StartAvailable is the entry the owner uses to start what is ready.
 */
#include "frame/task/Task.h"

#include "frame/util/TypeName.h"
#include "platform/core/Log.h"

#include <exception>

namespace Orvik
{
namespace
{
// Answers false after an exception and copies its text to errorText when given, which lets Start
// turn it into a failed result.
template <class F> bool Guard(const char* prefix, F&& f, std::string* errorText = nullptr)
{
    try
    {
        f();
        return true;
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("{0}{1}", prefix, e.what());
        if (errorText) *errorText = e.what();
    }
    catch (...)
    {
        Platform::Log::Error("{0}{1}", prefix, "unknown error");
        if (errorText) *errorText = "unknown error";
    }
    return false;
}
} // namespace

std::string Task::TypeName() const
{
    return ShortTypeName(typeid(*this));
}

void Task::WhenAll(std::initializer_list<Task*> tasks)
{
    // The mode covers the whole predecessor list, so a later WhenAny also changes how tasks linked
    // earlier are counted.
    _taskMode = TaskMode::All;
    for (Task* t : tasks)
    {
        t->AddSubsequentTask(this);
        AddPrecedentTask(t);
    }
}

void Task::WhenAny(std::initializer_list<Task*> tasks)
{
    _taskMode = TaskMode::Any;
    for (Task* t : tasks)
    {
        t->AddSubsequentTask(this);
        AddPrecedentTask(t);
    }
}

bool Task::IsAvailable() const
{
    // With no predecessors, All answers true, which is how the first tasks of a graph can start,
    // while Any answers false.
    switch (_taskMode)
    {
    case TaskMode::All:
        for (const Task* t : _precedentTasks)
            if (!t->IsCompleted) return false;
        return true;
    case TaskMode::Any:
        for (const Task* t : _precedentTasks)
            if (t->IsCompleted) return true;
        return false;
    }
    return false;
}

void Task::Start()
{
    Platform::Log::Info("Task Start {0}", TypeName());
    ElapsedTime.Restart();
    // The state is reset before the hooks because OnStart may call Complete directly; a later
    // reset would erase that result.
    IsCleanup = false;
    IsStarted = true;
    IsCompleted = false;
    Result = TaskResult::Fail;
    std::string error;
    if (!Guard(
            "Task OnPrepare OnStart failed ",
            [this]
            {
                OnPrepare();
                OnStart();
            },
            &error))
    {
        Complete(TaskResult::Fail, error);
    }
}

void Task::Complete(TaskResult result, const std::string& message)
{
    // A late callback that arrives after Cleanup, or a second Complete, ends here without changing
    // Result.
    if (IsCleanup || IsCompleted) return;
    Result = result;
    IsCompleted = true;
    IsCleanup = true;
    ElapsedTime.Stop();
    Platform::Log::Info("Task Cleanup {0}", TypeName());
    // OnCleanup runs before the completion callback, so this task has released its resources
    // before its owner moves on. Each call has its own guard, so a throw in one does not skip the
    // next.
    Guard("Task OnCleanup failed ", [this] { OnCleanup(); });
    Guard("Task OnComplete failed ", [&] { OnComplete(result, message); });
    if (_onComplete)
    {
        // Copy: the callback may replace itself while it runs.
        auto callback = _onComplete;
        Guard("Task _onComplete failed ", [&] { callback(*this, message); });
    }
}

void Task::Cleanup()
{
    if (IsCleanup || !IsStarted) return;
    IsCleanup = true;
    Platform::Log::Info("Task Cleanup {0}", TypeName());
    Guard("Task OnCleanup failed ", [this] { OnCleanup(); });
}

void Task::Update()
{
    if (IsCleanup || IsCompleted) return;
    if (ElapsedTime.ElapsedMilliseconds() >= TimeoutInMs())
        Complete(TaskResult::Timeout, fmt::format("Task {0} timeout {1}", TypeName(), TimeoutInMs()));
}

void StartAvailable(const std::vector<Task*>& tasks, const bool& stopped, const char* owner,
                    const Task::CompleteCallback& onComplete,
                    const std::function<void(const std::string& what)>& onThrow)
{
    for (Task* t : tasks)
    {
        // stopped is a reference, so a flag raised by the previous start is seen here.
        if (stopped) return;
        try
        {
            if (!t->IsStarted && t->IsAvailable())
            {
                t->SetOnComplete(onComplete);
                t->Start();
            }
        }
        catch (const std::exception& e)
        {
            Platform::Log::Error("{0} TryToStart failed {1}", owner, e.what());
            onThrow(e.what());
        }
    }
}
} // namespace Orvik
