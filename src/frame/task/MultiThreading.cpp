/*
 * Runs ThreadFunction on a worker and passes its end to the polling thread through the atomic
 * _isDone. Update joins the worker before calling OnFinished, so that hook runs after the worker
 * has ended.
 */
#include "frame/task/MultiThreading.h"

namespace Orvik
{
MultiThreading::ThreadedJob::~ThreadedJob()
{
    _abort = true;
    if (_thread.joinable()) _thread.join();
}

void MultiThreading::ThreadedJob::Start()
{
    if (_thread.joinable()) return; // one run per job
    SetAffinity();
    _thread = std::thread(
        [this]
        {
            ThreadFunction();
            _isDone = true;
        });
}

void MultiThreading::ThreadedJob::Abort()
{
    _abort = true;
}

bool MultiThreading::ThreadedJob::Update()
{
    if (!_isDone) return false;
    if (_thread.joinable()) _thread.join();
    // Later polls still answer true but skip OnFinished.
    if (!_finished)
    {
        _finished = true;
        OnFinished();
    }
    return true;
}

Platform::RoutineStep MultiThreading::ThreadedJob::WaitFor()
{
    return [this]() -> Platform::Wait
    {
        if (Update()) return Platform::Wait::Done();
        return Platform::Wait::NextFrame();
    };
}
} // namespace Orvik
