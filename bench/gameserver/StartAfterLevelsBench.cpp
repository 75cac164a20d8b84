// What a start costs the game server after a long session beside a short one: its store opened
// on the data folder a session left (closed, or killed with its log beside it), the player's
// registration, login and "init" answered. Each round opens the folder after one won level and
// the folder after sixty in turn, so both see the same machine; the counters give each one's
// mean and their ratio. Goal: the start after sixty within 10 % of the start after one.

#include "gameserver/GameServerClient.h"
#include "gameserver/OpenGameServer.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace
{
using namespace Orvik;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

GameServer::OpenSettings Settings(const fs::path& folder)
{
    GameServer::OpenSettings settings;
    settings.dataFolder = folder;
    settings.env = "test";
    settings.tablesFolder = fs::path(ORVIK_CONTENT_DIR) / "tables";
    return settings;
}

// A data folder after `levels` won levels: as a clean close leaves it, or as a kill does (the
// store's files copied while it is open).
bool Prepare(const fs::path& folder, int levels, bool killed)
{
    const fs::path live = folder.string() + "-live";
    std::error_code ec;
    fs::remove_all(live, ec);
    fs::remove_all(folder, ec);
    auto server = GameServer::OpenGameServer(Settings(live));
    if (!server) return false;
    Testing::GameServerClient client(*server);
    client.Register("bench-device");
    if (client.Login() != 0) return false;
    for (int level = 1; level <= levels; ++level)
    {
        if (client.Begin(level) != 0 || client.End(level, 0) != 0) return false;
        // A level takes a player a minute or more: the store's copy of its log has long ended.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!killed) server.reset();
    fs::create_directories(folder);
    for (const char* suffix : {"", "-wal", "-shm", ".backup"})
    {
        const fs::path from = live / (std::string(GameServer::DatabaseFileName) + suffix);
        if (fs::exists(from, ec)) fs::copy_file(from, folder / from.filename(), ec);
    }
    server.reset();
    fs::remove_all(live, ec);
    return true;
}

// One start on a copy of the prepared folder; its time.
std::chrono::nanoseconds Start(const fs::path& prepared, const fs::path& scratch)
{
    std::error_code ec;
    fs::remove_all(scratch, ec);
    fs::copy(prepared, scratch, fs::copy_options::recursive, ec);
    const auto begin = Clock::now();
    auto server = GameServer::OpenGameServer(Settings(scratch));
    Testing::GameServerClient client(*server);
    client.Register("bench-device");
    client.Login();
    benchmark::DoNotOptimize(client.Init());
    const auto took = Clock::now() - begin;
    server.reset();
    return took;
}

void BM_StartAfterWonLevels(benchmark::State& state)
{
    Platform::Log::SetLevel(Platform::LogLevel::Warning);
    const bool killed = state.range(0) != 0;
    const fs::path root = fs::temp_directory_path() / ("orvik-start-bench-" + std::to_string(::getpid()));
    const fs::path one = root / "one";
    const fs::path sixty = root / "sixty";
    if (!Prepare(one, 1, killed) || !Prepare(sixty, 60, killed))
    {
        state.SkipWithError("the sessions could not be played");
        return;
    }
    std::chrono::nanoseconds afterOne{0};
    std::chrono::nanoseconds afterSixty{0};
    for (auto _ : state)
    {
        afterOne += Start(one, root / "scratch");
        afterSixty += Start(sixty, root / "scratch");
    }
    const double rounds = static_cast<double>(state.iterations());
    const double oneMs = std::chrono::duration<double, std::milli>(afterOne).count() / rounds;
    const double sixtyMs = std::chrono::duration<double, std::milli>(afterSixty).count() / rounds;
    state.counters["after_1_ms"] = oneMs;
    state.counters["after_60_ms"] = sixtyMs;
    state.counters["ratio"] = oneMs > 0 ? sixtyMs / oneMs : 0;
    std::error_code ec;
    fs::remove_all(root, ec);
}
// 0: the session before closed; 1: it was killed, its log left beside the store.
BENCHMARK(BM_StartAfterWonLevels)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
} // namespace

BENCHMARK_MAIN();
