#pragma once
// The game as a child process, for the benchmarks that time whole runs as a script starts them.

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace OrvikBench
{
// The game to run: ORVIK_BENCH_GAME names another build's executable (the baseline of an
// alternating round, the same benchmark timing both), else the one built beside the benchmark.
inline const char* GameExecutable(const char* built)
{
    const char* other = std::getenv("ORVIK_BENCH_GAME");
    return other != nullptr && *other != '\0' ? other : built;
}

// A program started with its output thrown away, with the given environment (none: this
// process's) and found on the PATH; its process id, or -1 when it cannot be started.
inline pid_t SpawnQuietly(std::vector<const char*> argv, char** env = nullptr)
{
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned =
        posix_spawnp(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv.data()), env != nullptr ? env : environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

// One run with its output thrown away; false when it cannot be started or exits non-zero.
inline bool RunQuietly(std::vector<const char*> argv)
{
    const pid_t pid = SpawnQuietly(std::move(argv));
    if (pid <= 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// CPU seconds (user and system) of every child waited for so far.
inline double ChildrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
} // namespace OrvikBench
