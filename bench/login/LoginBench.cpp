// Launch to the end of login: the game run headless with --login against a loopback game
// server, timed from the spawn to the exit, which comes once the login and the level
// configuration load have ended (the run prints its result line). The account is
// registered by one untimed run first, so every timed run finds it in "LoginCache.dat".
// Target: at most 1 s per run.

#include "support/net/LoopbackGameServer.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
// One run; true when it printed a successful login line.
bool RunLogin(const std::string& server, const std::filesystem::path& data)
{
    const std::filesystem::path out = data.parent_path() / "login-line.txt";
    const std::string dataDir = data.string();
    const char* argv[] = {ORVIK_GAME_EXECUTABLE, "--headless", "--login", "--frames",   "3000",          "--server",
                          server.c_str(),        "--env",      "test",    "--data-dir", dataDir.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::filesystem::path log = data.parent_path() / "login-log.txt";
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    std::ifstream in(out);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.find("{\"result\":\"Success\"") != std::string::npos;
}

void BM_LoginCachedAccount(benchmark::State& state)
{
    Testing::LoopbackGameServer server;
    Testing::LoopbackScript script;
    script.registerSk.clear(); // the key sent comes back, so the cache finds the account
    server.SetScript(script);
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("orvik-login-bench-" + std::to_string(::getpid()));
    const std::filesystem::path data = root / "data";
    std::filesystem::create_directories(data);
    if (!RunLogin(server.BaseUrl(), data))
    {
        state.SkipWithError(("the first login did not succeed; see " + (root / "login-line.txt").string()).c_str());
        return;
    }
    using Clock = std::chrono::steady_clock;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        if (!RunLogin(server.BaseUrl(), data))
        {
            state.SkipWithError("a login did not succeed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["registrations"] = server.RegisterCount();
    std::error_code ec;
    if (!getenv("ORVIK_KEEP_BENCH")) std::filesystem::remove_all(root, ec);
}
BENCHMARK(BM_LoginCachedAccount)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
} // namespace

BENCHMARK_MAIN();
