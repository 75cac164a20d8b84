// Kills the game with SIGKILL at random moments of runs that save (the start-up chain
// saves the settings store and the player preferences several times, a level run saves
// its replay), all on one data folder, and after every kill reads each stored file back
// with the game's own readers. Any file that no longer reads fails the run.
//
//   crash_safety <orvik> <data dir> <kills> [seed]

#include "match/session/replay/ReplayExecutor.h"
#include "platform/core/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/framework/SettingComponent.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace
{
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

pid_t Start(const std::string& orvik, const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(orvik.c_str()));
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
    {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execv(orvik.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

enum class RunEnd
{
    Killed,   // still running when killed
    Finished, // ended by itself with status 0
    Failed,   // ended by itself otherwise (a crash, a sanitizer report, a refused start)
};

RunEnd Ended(int status)
{
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return RunEnd::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? RunEnd::Finished : RunEnd::Failed;
}

RunEnd KillAfter(pid_t pid, std::chrono::microseconds delay)
{
    const auto until = Clock::now() + delay;
    int status = 0;
    while (Clock::now() < until)
    {
        if (waitpid(pid, &status, WNOHANG) == pid) return Ended(status);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return Ended(status);
}

// How long a whole run takes; none when it does not end well.
std::optional<std::chrono::microseconds> RunToEnd(const std::string& orvik, const std::vector<std::string>& args)
{
    const auto start = Clock::now();
    const pid_t pid = Start(orvik, args);
    int status = 0;
    waitpid(pid, &status, 0);
    if (Ended(status) != RunEnd::Finished) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
}

// Every stored file of the folder, read as the game reads it; returns the problems.
std::vector<std::string> CheckFolder(const fs::path& data, const fs::path& scratch)
{
    std::vector<std::string> problems;
    std::error_code ec;
    // readers that set a broken file aside work on a copy
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch);
    for (const auto& entry : fs::recursive_directory_iterator(data, ec))
    {
        if (!entry.is_regular_file()) continue;
        const fs::path path = entry.path();
        const std::string name = path.filename().string();
        if (path.extension() == ".tmp") continue; // an unfinished temporary file is no stored file
        if (name == "Settings.json")
        {
            fs::copy_file(path, scratch / name, fs::copy_options::overwrite_existing, ec);
            Platform::SettingComponent settings;
            settings.SetFilePath(scratch / name);
            if (!settings.Load()) problems.push_back(path.string() + ": the settings store does not load");
        }
        else if (name == "PlayerPrefs.json")
        {
            fs::copy_file(path, scratch / name, fs::copy_options::overwrite_existing, ec);
            Platform::PlayerPrefs prefs;
            if (!prefs.Open(scratch / name)) problems.push_back(path.string() + ": the player preferences do not load");
        }
        else if (name == "DeviceId.txt")
        {
            std::string id = ReadAll(path);
            while (!id.empty() && (id.back() == '\n' || id.back() == '\r'))
                id.pop_back();
            const bool hex = !id.empty() && id.find_first_not_of("0123456789abcdef") == std::string::npos;
            if (!hex) problems.push_back(path.string() + ": the device identifier is broken");
        }
        else if (path.parent_path().filename() == "Replay")
        {
            auto& replay = Orvik::Match::ReplayExecutor::Instance();
            std::string error;
            if (!replay.InitReplay(ReadAll(path), &error))
                problems.push_back(path.string() + ": the replay does not load: " + error);
            replay.Clear();
        }
        else if (name.ends_with(".broken") || name.ends_with(".bad"))
        {
            problems.push_back(path.string() + ": the game found a broken file");
        }
    }
    return problems;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
    {
        std::fprintf(stderr, "usage: crash_safety <orvik> <data dir> <kills> [seed]\n");
        return 2;
    }
    const std::string orvik = argv[1];
    const fs::path data = argv[2];
    const int kills = std::stoi(argv[3]);
    const unsigned seed = argc > 4 ? static_cast<unsigned>(std::stoul(argv[4])) : std::random_device{}();
    Platform::Log::SetConsoleEnabled(false);
    std::error_code ec;
    fs::remove_all(data, ec);
    fs::create_directories(data);
    const fs::path scratch = data.string() + "-check";

    const std::string dataArg = data.string();
    auto startup = [&](int frames) {
        return std::vector<std::string>{"--headless", "--frames", std::to_string(frames), "--data-dir", dataArg};
    };
    auto level = [&](int id) {
        return std::vector<std::string>{"--headless", "--level", std::to_string(id), "--data-dir", dataArg};
    };
    // how long each kind of run takes here, so the kills fall inside the runs
    const auto startupTime = RunToEnd(orvik, startup(900));
    const auto levelTime = RunToEnd(orvik, level(3));
    if (!startupTime || !levelTime)
    {
        std::fprintf(stderr, "a whole run of the game fails without any kill\n");
        return 1;
    }

    std::mt19937 random(seed);
    int landed = 0;
    int failures = 0;
    for (int i = 0; i < kills; ++i)
    {
        const bool isLevel = i % 3 == 2;
        const auto length = isLevel ? *levelTime : *startupTime;
        std::uniform_int_distribution<long> when(0, std::max<long>(1, length.count()));
        const auto args = isLevel ? level(1 + static_cast<int>(random() % 20)) : startup(900);
        const RunEnd end = KillAfter(Start(orvik, args), std::chrono::microseconds(when(random)));
        if (end == RunEnd::Killed) ++landed;
        if (end == RunEnd::Failed)
        {
            // the run after a kill must start from what the kill left
            std::fprintf(stderr, "run %d ended with a failure before its kill\n", i + 1);
            ++failures;
        }
        for (const auto& problem : CheckFolder(data, scratch))
        {
            std::fprintf(stderr, "kill %d: %s\n", i + 1, problem.c_str());
            ++failures;
        }
    }
    fs::remove_all(scratch, ec);
    std::printf("crash safety: %d runs, %d killed mid-run, %d problems (seed %u)\n", kills, landed, failures, seed);
    if (landed == 0)
    {
        std::fprintf(stderr, "no run was killed while it ran; the check proves nothing\n");
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
