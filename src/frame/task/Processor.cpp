/*
 * Drives a graph of tasks from a frame timer. Init starts the pump and calls OnInit; each Update
 * then starts available tasks, updates the running ones and checks the overall time limit. A
 * successful task is replaced in _currentTasks by its successors, and the run succeeds when that
 * list is empty; another result ends the run at once. IsCompleted and IsCleanup are tested
 * throughout because task callbacks can end the run in the middle of a loop.
 */
#include "frame/task/Processor.h"

#include "frame/timer/TimerMgr.h"
#include "frame/util/TypeName.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <exception>

namespace Orvik
{

Processor::~Processor()
{
    KillPump();
}

std::string Processor::TypeName() const
{
    return ShortTypeName(typeid(*this));
}

void Processor::KillPump()
{
    if (_sequence != 0)
    {
        TimerMgr::Stop(_sequence);
        _sequence = 0;
    }
}

void Processor::Init()
{
    IsCompleted = false;
    IsCleanup = false;
    // Stopping the old pump first keeps a repeated Init from leaving two timers calling Update.
    KillPump();
    _sequence = TimerMgr::LoopFrames([this] { Update(); });
    _stopwatch.Restart();
    try
    {
        OnInit();
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("Processor Init failed {0}", e.what());
        Complete(TaskResult::Fail, e.what());
    }
    catch (...)
    {
        Platform::Log::Error("Processor Init failed {0}", "unknown error");
        Complete(TaskResult::Fail, "unknown error");
    }
}

void Processor::AddCurrent(Task* task)
{
    if (task == nullptr) return;
    // A task that waits for two others is offered once by each of them; the search keeps it in the
    // list once.
    if (std::find(_currentTasks.begin(), _currentTasks.end(), task) == _currentTasks.end())
        _currentTasks.push_back(task);
}

void Processor::Start(std::initializer_list<Task*> tasks)
{
    if (IsCleanup) return;
    for (Task* t : tasks)
        AddCurrent(t);
}

std::string Processor::CurrentTasksName() const
{
    std::string names;
    try
    {
        for (const Task* t : _currentTasks)
        {
            if (!names.empty()) names += ' ';
            names += t->TypeName();
        }
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("Processor GetCurrentTasksName error {0}", e.what());
        names.clear();
    }
    return names;
}

void Processor::Update()
{
    if (IsCleanup || IsCompleted) return;
    if (!_currentTasks.empty()) TryToStart();
    // A task may complete inside its Update, which edits _currentTasks through OnTaskComplete, so
    // the loop walks a copy.
    const std::vector<Task*> snapshot = _currentTasks;
    for (Task* t : snapshot)
    {
        if (IsCleanup) return;
        if (t->IsStarted && !t->IsCompleted) t->Update();
    }
    if (IsCompleted || IsCleanup) return;
    if (_stopwatch.ElapsedMilliseconds() >= TimeoutInMs())
        Complete(TaskResult::Timeout, fmt::format("Tasks {0} timeout {1}", CurrentTasksName(), TimeoutInMs()));
}

void Processor::TryToStart()
{
    // Starting can also complete a task immediately. Its successors join _currentTasks but not
    // this copy, so they start on the next tick.
    _runningTasks = _currentTasks;
    StartAvailable(
        _runningTasks, IsCleanup, "Processor",
        [this](Task& task, const std::string& message) { OnTaskComplete(task, message); },
        [this](const std::string& what) { Complete(TaskResult::Fail, what); });
}

void Processor::OnTaskComplete(Task& task, const std::string& message)
{
    if (IsCleanup) return;
    if (task.Result != TaskResult::Success)
    {
        Complete(task.Result, message);
        return;
    }
    std::erase(_currentTasks, &task);
    for (Task* next : task.GetSubsequentTasks())
        AddCurrent(next);
    // Tasks still waiting for predecessors count as current, so an empty list means that nothing
    // is left to run or wait for.
    if (_currentTasks.empty()) Complete(TaskResult::Success, std::string());
}

void Processor::Complete(TaskResult result, const std::string& message)
{
    if (IsCompleted) return;
    // Set before any hook runs, so a nested Complete returns at once and the caller gets no second
    // result.
    IsCompleted = true;
    try
    {
        OnComplete(result, message);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("Processor OnComplete failed {0}", e.what());
    }
    // Steps still running would keep their subscriptions and requests alive.
    if (result != TaskResult::Success)
    {
        const std::vector<Task*> snapshot = _currentTasks;
        for (Task* t : snapshot)
            if (t->IsStarted && !t->IsCompleted) t->Cleanup();
    }
    if (_onComplete)
    {
        // The copy keeps the function alive if the callback calls Cleanup, which clears
        // _onComplete.
        auto callback = _onComplete;
        callback(result, message);
    }
    KillPump();
    _stopwatch.Stop();
}

void Processor::Cleanup()
{
    // Raised first because StartAvailable and Update watch this flag to stop their loops. Cleanup
    // itself reports no result to the caller.
    IsCleanup = true;
    try
    {
        OnCleanup();
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("Processor OnCleanup failed {0}", e.what());
    }
    for (Task* t : _currentTasks)
        t->Cleanup();
    _currentTasks.clear();
    _onComplete = nullptr;
    KillPump();
}

} // namespace Orvik
