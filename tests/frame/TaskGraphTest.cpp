/*
 * Runs small task graphs through a Processor and checks when tasks start, how results are reported
 * and what is cleaned up. A test builds its graph in a callback that Init calls, then moves time
 * on with a frame stepper of 1/60 s a step and completes the tasks by hand. The processor starts
 * available tasks on its ticks, adds the subsequents of finished ones, and reports one outcome per
 * run: success when no task is left, or the first failure or timeout.
 */
#include "frame/task/Processor.h"
#include "frame/task/Task.h"
#include "support/LogCapture.h"
#include "support/frame/FrameStepper.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Orvik
{
namespace
{
// A step the test completes by hand; it records its hooks.
class ManualTask : public Task
{
public:
    // The journal is borrowed and may be null, in which case the hooks are counted but not written
    // down.
    explicit ManualTask(std::vector<std::string>* journal = nullptr, int64_t timeout = 30000)
        : m_Journal(journal), m_Timeout(timeout)
    {
    }
    int64_t TimeoutInMs() const override { return m_Timeout; }
    // Completes the task from inside OnStart, the case of a step that finishes in the tick that
    // started it.
    bool completeOnStart = false;
    bool throwOnStart = false;
    int cleanups = 0;
    int completes = 0;

protected:
    void OnPrepare() override { Note("prepare"); }
    void OnCleanup() override
    {
        ++cleanups;
        Note("cleanup");
    }
    void OnStart() override
    {
        Note("start");
        if (throwOnStart) throw std::runtime_error("bad start");
        if (completeOnStart) Complete(TaskResult::Success, "");
    }
    void OnComplete(TaskResult, const std::string&) override { ++completes; }

private:
    void Note(const char* what)
    {
        if (m_Journal) m_Journal->push_back(what);
    }
    std::vector<std::string>* m_Journal;
    int64_t m_Timeout;
};

// Behaves like its base; it exists because timeout messages print the type name, so two tasks need
// different types to be told apart.
class OtherTask final : public ManualTask
{
};

// Opens up Start, which the build callback needs from outside the class, and lets a test set the
// overall limit.
class TestProcessor final : public Processor
{
public:
    // Called on each Init, so a second run builds its graph again. Left empty, the processor has
    // no tasks at all.
    std::function<void(TestProcessor&)> build;
    int64_t limit = 30000;
    int64_t TimeoutInMs() const override { return limit; }
    using Processor::Start;

protected:
    void OnInit() override
    {
        if (build) build(*this);
    }
    void OnCleanup() override {}
    void OnComplete(TaskResult, const std::string&) override {}
};

// The result starts as Success, so it proves nothing by itself: check calls as well to tell a
// reported success from no report.
struct Outcome
{
    int calls = 0;
    TaskResult result = TaskResult::Success;
    std::string message;
};

class TaskGraphTest : public ::testing::Test
{
protected:
    Testing::FrameStepper frames;
    Testing::LogCapture log;
    TestProcessor processor;
    Outcome outcome;

    // Init only prepares the graph; tasks start when the frames are stepped. The outcome is not
    // reset, so calls adds up over several runs.
    void Run()
    {
        processor.SetOnComplete(
            [this](TaskResult r, const std::string& m)
            {
                ++outcome.calls;
                outcome.result = r;
                outcome.message = m;
            });
        processor.Init();
    }
};

TEST_F(TaskGraphTest, RootsStartAtTheFirstTickAndSubsequentsOnTheNext)
{
    ManualTask a, b;
    a.completeOnStart = true;
    // The dependency is set on the later task. Only a is handed to Start, and b enters the run
    // through a.
    b.WhenAll({&a});
    processor.build = [&](TestProcessor& p) { p.Start({&a}); };
    Run();
    EXPECT_FALSE(a.IsStarted) << "nothing starts inside Init";
    frames.Step();
    EXPECT_TRUE(a.IsCompleted);
    EXPECT_FALSE(b.IsStarted) << "a subsequent starts on a later tick";
    frames.Step();
    EXPECT_TRUE(b.IsStarted);
    // The last completion is reported at once, without another step.
    b.Complete(TaskResult::Success, "");
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, TaskResult::Success);
    EXPECT_EQ(outcome.message, "");
}

TEST_F(TaskGraphTest, WhenAllWaitsForBothRoots)
{
    ManualTask a, b, c;
    c.WhenAll({&a, &b});
    processor.build = [&](TestProcessor& p) { p.Start({&a, &b}); };
    Run();
    frames.Step();
    a.Complete(TaskResult::Success, "");
    // When a completes, its subsequent c joins the current tasks straight away, though it cannot
    // start until b has completed too.
    EXPECT_EQ(processor.CurrentTasks(), (std::vector<Task*>{&b, &c}));
    frames.Step();
    EXPECT_FALSE(c.IsStarted);
    b.Complete(TaskResult::Success, "");
    EXPECT_EQ(processor.CurrentTasks(), (std::vector<Task*>{&c})) << "c is added once";
    frames.Step();
    EXPECT_TRUE(c.IsStarted);
    c.Complete(TaskResult::Success, "");
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, TaskResult::Success);
}

TEST_F(TaskGraphTest, WhenAnyNeedsOnePrecedent)
{
    // IsAvailable is tested without a processor; b is started and completed directly.
    ManualTask a, b, c;
    EXPECT_TRUE(c.IsAvailable()) << "All with no precedents is available";
    c.WhenAny({&a, &b});
    EXPECT_FALSE(c.IsAvailable());
    b.Start();
    b.Complete(TaskResult::Success, "");
    EXPECT_TRUE(c.IsAvailable());
    ManualTask lone;
    EXPECT_TRUE(lone.IsAvailable());
}

TEST_F(TaskGraphTest, AFailureReportsOnceAndCleansUpTheOthers)
{
    ManualTask a, b;
    processor.build = [&](TestProcessor& p) { p.Start({&a, &b}); };
    Run();
    frames.Step();
    a.Complete(TaskResult::Fail, "a broke");
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, TaskResult::Fail);
    EXPECT_EQ(outcome.message, "a broke");
    EXPECT_EQ(b.cleanups, 1) << "a running step does not outlive the failed run";
    // The cleaned-up task may still complete late, for example from a callback. That must not
    // produce a second report.
    b.Complete(TaskResult::Success, "");
    EXPECT_EQ(outcome.calls, 1);
}

TEST_F(TaskGraphTest, StepTimeoutMessage)
{
    ManualTask a(nullptr, 100);
    processor.build = [&](TestProcessor& p) { p.Start({&a}); };
    Run();
    // The task starts on the first step, so its own time is one step short: about 83 ms after six
    // steps and 117 ms after eight, on either side of the 100 ms limit.
    frames.Steps(6);
    EXPECT_EQ(outcome.calls, 0);
    frames.Steps(2);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, TaskResult::Timeout);
    EXPECT_EQ(outcome.message, "Task ManualTask timeout 100");
}

TEST_F(TaskGraphTest, ProcessorTimeoutNamesTheCurrentSteps)
{
    // With no limit on a and the default 30 s on b, only the processor's own 1000 ms can end this
    // run.
    ManualTask a(nullptr, kNoTimeLimitMs);
    OtherTask b;
    processor.limit = 1000;
    processor.build = [&](TestProcessor& p) { p.Start({&a, &b}); };
    Run();
    // The processor counts from Init: 59 steps are about 983 ms, and the 60th reaches 1000 ms.
    frames.Steps(59);
    EXPECT_EQ(outcome.calls, 0);
    frames.Steps(1);
    ASSERT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, TaskResult::Timeout);
    EXPECT_EQ(outcome.message, "Tasks ManualTask OtherTask timeout 1000");
}

// With no tasks there is no completion to report success, so the run waits out its limit: 30 steps
// for 500 ms.
TEST_F(TaskGraphTest, EmptyGraphEndsOnlyByItsLimit)
{
    processor.limit = 500;
    Run();
    frames.Steps(29);
    EXPECT_EQ(outcome.calls, 0);
    frames.Steps(1);
    EXPECT_EQ(outcome.result, TaskResult::Timeout);
    // The two spaces are expected: the list of task names between them is empty.
    EXPECT_EQ(outcome.message, "Tasks  timeout 500");
}

TEST_F(TaskGraphTest, CompleteTwiceAndCleanupRules)
{
    std::vector<std::string> journal;
    ManualTask a(&journal);
    // Cleanup does nothing before a start and runs once after it, whether through Complete or by a
    // direct call. The first result stands, and a second Complete is ignored.
    a.Cleanup();
    EXPECT_TRUE(journal.empty()) << "cleanup of a step that never started";
    a.Start();
    a.Complete(TaskResult::Success, "");
    a.Complete(TaskResult::Fail, "again");
    EXPECT_EQ(a.Result, TaskResult::Success);
    EXPECT_EQ(a.cleanups, 1);
    EXPECT_EQ(a.completes, 1);
    a.Cleanup();
    EXPECT_EQ(a.cleanups, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"prepare", "start", "cleanup"}));
}

TEST_F(TaskGraphTest, ThrowingStartFailsTheStepWithTheMessage)
{
    ManualTask a;
    a.throwOnStart = true;
    processor.build = [&](TestProcessor& p) { p.Start({&a}); };
    Run();
    frames.Step();
    EXPECT_EQ(outcome.result, TaskResult::Fail);
    EXPECT_EQ(outcome.message, "bad start");
    // One log line serves both hooks, so it names OnPrepare even though OnStart threw.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Task OnPrepare OnStart failed bad start"));
}

TEST_F(TaskGraphTest, ThrowingInitFails)
{
    processor.build = [](TestProcessor&) { throw std::runtime_error("no graph"); };
    Run();
    // The exception does not leave Init; the failure is reported before Init returns, with no step
    // needed.
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, TaskResult::Fail);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Processor Init failed no graph"));
}

TEST_F(TaskGraphTest, InitAgainRerunsTheSameStep)
{
    ManualTask a;
    processor.build = [&](TestProcessor& p)
    {
        // The flag stays set from the previous run, so it is cleared here, before the task is
        // handed to Start again.
        a.IsStarted = false;
        p.Start({&a});
    };
    Run();
    frames.Step();
    a.Complete(TaskResult::Fail, "first");
    EXPECT_EQ(outcome.calls, 1);
    Run();
    frames.Step();
    EXPECT_TRUE(a.IsStarted);
    a.Complete(TaskResult::Success, "");
    // One report from each run.
    EXPECT_EQ(outcome.calls, 2);
    EXPECT_EQ(outcome.result, TaskResult::Success);
}

TEST_F(TaskGraphTest, CleanupSilencesTheProcessor)
{
    ManualTask a;
    processor.build = [&](TestProcessor& p) { p.Start({&a}); };
    Run();
    frames.Step();
    // Cleaning up the processor also cleans up its running task, and from then on neither late
    // completions nor further ticks are reported.
    processor.Cleanup();
    EXPECT_EQ(a.cleanups, 1);
    a.Complete(TaskResult::Success, "");
    frames.Steps(3);
    EXPECT_EQ(outcome.calls, 0);
}

} // namespace
} // namespace Orvik
