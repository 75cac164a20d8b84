// Offline requests answered in-process, the state file written after each one, as the
// game's dispatcher does: a level begun and won, a prop used and given back.
// Goal: at least 5,000 handled requests per second.

#include "localserver/LocalServerMessageControl.h"
#include "localserver/ServerModel.h"
#include "localserver/ServerWorld.h"
#include "net/protocol/MsgSendMessageEventArgs.h"
#include "net/protocol/ProtocolRecords.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using namespace Orvik;
using namespace Orvik::LocalServer;

// Drives the offline server by events: each request is wrapped with its type, fired, and answered
// by LocalServerMessageControl from the ServerModel and the tables of this world. A pass fires
// four requests, runs one event update and then moves the server clock. The model, its state file
// and the one booster it holds last through all passes, so begin, use, give back and end must keep
// their order.
struct BenchWorld : NullServerWorld
{
    std::vector<TaskRow> Tasks() const override { return {{101, 1, {}}, {102, 1, {}}, {103, 1, {}}}; }
    std::vector<ActivityRow> Activities() const override { return {{1, 1, 0, 604800}, {3, 4, 0, 604800}}; }
    std::optional<int32_t> ItemType(int32_t itemId) const override
    {
        return itemId == 3004 ? std::optional<int32_t>(1) : std::nullopt;
    }
};

// Hides the request behind a shared pointer and stores its type beside it, so requests of
// different types travel in one event. Req must be the exact request type, since that is what
// typeid records.
template <class Req> TypedRequest Typed(Req request)
{
    return TypedRequest{std::make_shared<Req>(std::move(request)), typeid(Req)};
}

void BM_HandledRequestsWithStateWrite(benchmark::State& state)
{
    Platform::Log::SetConsoleEnabled(false);
    // On Linux /dev/shm is held in memory, so the state writes are timed without waiting for a
    // disk; elsewhere the temp folder serves. The process id in the folder name keeps parallel
    // runs apart.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path folder = base / ("localserver_bench." + std::to_string(getpid()));
    fs::create_directories(folder);
    BenchWorld world;
    ServerModel model;
    model.SetFilePath(folder / ServerModel::ServerModelName);
    model.Initial(world);
    // One booster is enough for any number of passes, because each pass gives back the one it
    // uses.
    model.AddCommonItem({3004, 1});
    int64_t now = 1767268800000;
    // The clock lambda holds now by reference, so the step at the end of each pass reaches the
    // server.
    LocalServerMessageControl control(model, world, [&now] { return now; });
    Platform::EventComponent events;
    control.Initial(events);
    int answered = 0;
    // Successes and failures add to the same count, so the items processed are answers of either
    // kind, four a pass when each request gets one.
    auto success = [&answered](const TypedResponse&) { ++answered; };
    auto failed = [&answered](int) { ++answered; };
    int32_t level = 1;
    for (auto _ : state)
    {
        events.Fire(nullptr,
                    MsgSendMessageEventArgs::Create(
                        "beginLevel", Typed(Communication::BeginLevelRequestBean{.LevelId = level}), success, failed));
        // The booster is used and given back while the level is open, so each round holds it again.
        events.Fire(nullptr,
                    MsgSendMessageEventArgs::Create(
                        "useItems", Typed(Communication::UseItemsRequestBean{{}, 0, std::vector<int32_t>{3004}, 0}),
                        success, failed));
        events.Fire(nullptr, MsgSendMessageEventArgs::Create(
                                 "rebackItems",
                                 Typed(Communication::RebackItemsRequestBean{{}, level, std::vector<int32_t>{3004}}),
                                 success, failed));
        Communication::EndLevelRequestBean end;
        // Begin, give back and end name the same level; the increment comes after the last use, so
        // the next pass opens the following one.
        end.LevelId = level++;
        events.Fire(nullptr, MsgSendMessageEventArgs::Create("endLevel", Typed(end), success, failed));
        events.Update(0.016f, 0.016f);
        now += 1000;
    }
    state.SetItemsProcessed(answered);
    // Cleared while the events, the model and the world still exist, and before the state folder
    // is removed.
    control.Clear();
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_HandledRequestsWithStateWrite)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
