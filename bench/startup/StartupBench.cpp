// Whole-process start-up: the game executable run headless for a few frames, timed from the
// spawn to the exit (dynamic loading, static set-up, the start-up phases and the clean-up of
// the temporary data folder). Frame 1 is the launch; by frame 7 the start menu is reached.
// Target: the run to the menu in at most 25 ms. Besides the wall time, the CPU time of the
// runs is reported (cpu_ms), which a busy machine disturbs less.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
// One run of the game; false when it cannot be started or exits non-zero.
bool RunGame(int frames)
{
    const std::string count = std::to_string(frames);
    const char* argv[] = {ORVIK_GAME_EXECUTABLE, "--headless", "--frames", count.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double ChildrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_HeadlessRun(benchmark::State& state)
{
    const int frames = static_cast<int>(state.range(0));
    using Clock = std::chrono::steady_clock;
    const double cpuBefore = ChildrenCpuSeconds();
    for (auto _ : state)
    {
        const auto start = Clock::now();
        if (!RunGame(frames))
        {
            state.SkipWithError("the game did not start or exited with an error");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["cpu_ms"] = (ChildrenCpuSeconds() - cpuBefore) * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeadlessRun)
    ->ArgName("frames")
    ->Arg(1)
    ->Arg(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
} // namespace

BENCHMARK_MAIN();
