#pragma once
// A job run on its own worker thread, polled from the main thread. Nothing in the game
// derives from it. C++ threads cannot be killed: Abort asks the job to stop
// (AbortRequested) and the job's destructor waits for the thread.

#include "platform/engine/Routine.h"

#include <atomic>
#include <thread>

namespace Orvik
{
class MultiThreading
{
public:
    class ThreadedJob
    {
    public:
        ThreadedJob() = default;
        ThreadedJob(const ThreadedJob&) = delete;
        ThreadedJob& operator=(const ThreadedJob&) = delete;
        virtual ~ThreadedJob();

        // The stand-in has no thread priorities; the worker is always a background thread.
        virtual void SetAffinity() {}
        virtual void Start();
        virtual void Abort();
        virtual void ThreadFunction() {}
        virtual void OnFinished() {}
        // False while the worker runs; once done, OnFinished (main thread) and true.
        virtual bool Update();
        // A routine step that calls Update once per frame and ends when it answers true.
        Platform::RoutineStep WaitFor();

        bool IsDone() const { return _isDone.load(); }

    protected:
        bool AbortRequested() const { return _abort.load(); }

    private:
        std::thread _thread;
        std::atomic<bool> _isDone{false};
        std::atomic<bool> _abort{false};
        bool _finished = false;
    };
};
} // namespace Orvik
