// An idle game in a window: the game at its start menu, in the town, on a level waiting for a
// move and with a panel open (the reward panel, its rays turning) on a virtual display (Xvfb,
// no GPU, so SDL's renderers draw on the CPU), and the CPU share of its whole process (every
// thread, the GL driver's included) once the screen has settled, over ORVIK_BENCH_IDLE_SECONDS
// (60 by default); `peak_mb` is the process's peak resident memory. Target: at most 0.05 of a
// core. ORVIK_BENCH_GAME runs another build's game (the baseline of an alternating round).
// Beside it, plain SDL windows on the same display:
//  - PlainPresent: a window that presents an unchanged frame every 1/60 s with SDL's default
//    renderer, what a loop that always presents costs;
//  - PlainWait: a window that sleeps in SDL_WaitEvent, the floor.
// Needs Xvfb (Debian's xvfb package); without it each benchmark is skipped with the reason.

#include "support/GameProcess.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <thread>
#include <vector>

namespace
{
namespace fs = std::filesystem;

std::string g_Self;

// CPU seconds (user and system, every thread) of a running process.
double ProcessCpuSeconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')'); // the name may hold spaces
    if (close == std::string::npos) return -1.0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0.0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i == 14 || i == 15) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env)
{
    std::vector<const char*> argv;
    for (const auto& a : args)
        argv.push_back(a.c_str());
    std::vector<std::string> all(env);
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0) all.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : all)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    return OrvikBench::SpawnQuietly(argv, envp.data());
}

void Stop(pid_t pid)
{
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 50 && waitpid(pid, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (waitpid(pid, &status, WNOHANG) == 0)
    {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}

// A virtual display of its own, on a number no other display holds.
struct VirtualDisplay
{
    pid_t pid = -1;
    std::string name;
    VirtualDisplay()
    {
        for (int number = 140 + static_cast<int>(getpid() % 50); number < 400; ++number)
        {
            if (fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) continue;
            name = ":" + std::to_string(number);
            pid = Spawn({"Xvfb", name, "-screen", "0", "640x1000x24", "-nolisten", "tcp"}, {});
            break;
        }
        // ready once its socket is there
        const fs::path socket = "/tmp/.X11-unix/X" + name.substr(1);
        for (int i = 0; i < 100 && pid > 0 && !fs::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (pid > 0 && !fs::exists(socket))
        {
            Stop(pid);
            pid = -1;
        }
    }
    ~VirtualDisplay() { Stop(pid); }
};

double LoadAverage()
{
    double load[1] = {0.0};
    return getloadavg(load, 1) == 1 ? load[0] : -1.0;
}

// A field of /proc/PID/status in megabytes (VmHWM: the peak resident memory).
double StatusMegabytes(pid_t pid, const std::string& field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return -1.0;
}

int MeasureSeconds()
{
    const char* text = std::getenv("ORVIK_BENCH_IDLE_SECONDS");
    const int seconds = text != nullptr ? std::atoi(text) : 0;
    return seconds > 0 ? seconds : 60;
}

// Runs a program in a window on a display of its own; its CPU share once it has settled.
void MeasureIdle(benchmark::State& state, const std::vector<std::string>& args)
{
    VirtualDisplay display;
    if (display.pid <= 0)
    {
        state.SkipWithError("no virtual display: Xvfb did not start (apt-get install xvfb)");
        return;
    }
    double share = 0.0, peak = 0.0;
    for (auto _ : state)
    {
        const pid_t pid = Spawn(args, {"DISPLAY=" + display.name, "SDL_AUDIODRIVER=dummy"});
        if (pid <= 0)
        {
            state.SkipWithError("the program did not start");
            return;
        }
        std::this_thread::sleep_for(std::chrono::seconds(8)); // start-up, login, the menu drawn
        const auto start = std::chrono::steady_clock::now();
        const double before = ProcessCpuSeconds(pid);
        std::this_thread::sleep_for(std::chrono::seconds(MeasureSeconds()));
        const double after = ProcessCpuSeconds(pid);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        peak = std::max(peak, StatusMegabytes(pid, "VmHWM"));
        Stop(pid);
        if (before < 0.0 || after < 0.0)
        {
            state.SkipWithError("the program ended before it was measured");
            return;
        }
        share += (after - before) / seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["cores"] = share / static_cast<double>(state.iterations());
    state.counters["peak_mb"] = peak;
    state.counters["load"] = LoadAverage();
}

// The game in a 540x960 window on a fresh data folder, started where `where` says.
void MeasureGame(benchmark::State& state, const std::vector<std::string>& where)
{
    const fs::path folder = fs::temp_directory_path() / ("orvik-idle-bench-" + std::to_string(getpid()));
    std::vector<std::string> args{OrvikBench::GameExecutable(ORVIK_GAME_EXECUTABLE), "--data-dir", folder.string(),
                                  "--size", "540x960"};
    args.insert(args.end(), where.begin(), where.end());
    MeasureIdle(state, args);
    std::error_code ec;
    fs::remove_all(folder, ec);
}

void BM_Idle_GameMenu(benchmark::State& state)
{
    MeasureGame(state, {});
}

// The town as a new player finds it: its characters walking, the buttons' timers.
void BM_Idle_Town(benchmark::State& state)
{
    MeasureGame(state, {"--town"});
}

// A level's board waiting for a move (the level scene a window opens for a level).
void BM_Idle_Level(benchmark::State& state)
{
    MeasureGame(state, {"--level", "1"});
}

// A panel left open: the reward panel, its rays turning and its confetti falling.
void BM_Idle_Panel(benchmark::State& state)
{
    MeasureGame(state, {"--panel", "CommonGetRewardPanel"});
}

// The journeys' steps as the game reads them: a clearing entry "@name" stands for the list
// of that name in pop_ups.json beside them (as the journeys' runner expands it).
fs::path ExpandedSteps(const std::string& steps, const fs::path& into)
{
    const fs::path dir = ORVIK_JOURNEYS_DIR;
    const nlohmann::json named = nlohmann::json::parse(std::ifstream(dir / "pop_ups.json"), nullptr, false);
    std::ifstream in(dir / steps);
    std::ofstream out(into);
    for (std::string line; std::getline(in, line);)
    {
        nlohmann::json step = nlohmann::json::parse(line, nullptr, false);
        if (step.is_object() && step.contains("clearing") && step["clearing"].is_array())
        {
            nlohmann::json clearing = nlohmann::json::array();
            for (const auto& entry : step["clearing"])
                if (entry.is_string() && entry.get<std::string>().starts_with("@") && named.is_object() &&
                    named.contains(entry.get<std::string>().substr(1)))
                    for (const auto& each : named[entry.get<std::string>().substr(1)])
                        clearing.push_back(each);
                else
                    clearing.push_back(entry);
            step["clearing"] = clearing;
            line = step.dump();
        }
        out << line << '\n';
    }
    return into;
}

// The first hour as a new player plays it (the journeys' first-hour taps, the bot on the
// boards) in a 540x960 window until the run's last frame: the peak resident memory of the
// whole process, sampled each second and read from VmHWM at the end. Target: under 200 MB.
// The plain windows' peak_mb beside it is the floor of a window at all.
void BM_Window_FirstHour(benchmark::State& state)
{
    VirtualDisplay display;
    if (display.pid <= 0)
    {
        state.SkipWithError("no virtual display: Xvfb did not start (apt-get install xvfb)");
        return;
    }
    const fs::path folder = fs::temp_directory_path() / ("orvik-hour-bench-" + std::to_string(getpid()));
    double peak = 0.0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid =
            Spawn({OrvikBench::GameExecutable(ORVIK_GAME_EXECUTABLE), "--data-dir", folder.string(), "--size",
                   "540x960", "--frames", "24000", "--input", std::string(ORVIK_JOURNEYS_DIR) + "/first_hour.jsonl",
                   "--bot-board", "--team-port", "0"},
                  {"DISPLAY=" + display.name, "SDL_AUDIODRIVER=dummy"});
        if (pid <= 0)
        {
            state.SkipWithError("the program did not start");
            return;
        }
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0)
        {
            peak = std::max(peak, StatusMegabytes(pid, "VmHWM"));
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    state.counters["peak_mb"] = peak;
    state.counters["load"] = LoadAverage();
}

void BM_Idle_PlainPresent(benchmark::State& state)
{
    MeasureIdle(state, {g_Self, "--plain-present"});
}

void BM_Idle_PlainWait(benchmark::State& state)
{
    MeasureIdle(state, {g_Self, "--plain-wait"});
}

BENCHMARK(BM_Idle_GameMenu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Idle_Town)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Idle_Level)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Idle_Panel)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Window_FirstHour)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Idle_PlainPresent)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Idle_PlainWait)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The plain windows, run as this program with an option.
int PlainWindow(bool present)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("plain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return 1;
    for (bool running = true; running;)
    {
        SDL_Event e;
        if (!present) SDL_WaitEvent(nullptr);
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = false;
        if (!present) continue;
        const Uint64 start = SDL_GetTicks64();
        SDL_SetRenderDrawColor(renderer, 40, 120, 200, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        const Uint64 spent = SDL_GetTicks64() - start;
        if (spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    g_Self = fs::canonical("/proc/self/exe").string();
    if (argc > 1 && std::strcmp(argv[1], "--plain-present") == 0) return PlainWindow(true);
    if (argc > 1 && std::strcmp(argv[1], "--plain-wait") == 0) return PlainWindow(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
