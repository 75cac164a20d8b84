// Handled requests per second through the stand-in: over loopback HTTP to the server as
// orvik-server runs it (one request per batch, a state write, a replay record and a commit
// each), and the same batches handed to it in-process.

#include "gameserver/GameServerClient.h"
#include "gameserver/OpenGameServer.h"
#include "platform/core/Log.h"
#include "server/LoopbackHttpServer.h"

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <httplib.h>

namespace
{
using namespace Orvik;

// One registered, logged-in player on a stand-in in a fresh data folder.
struct Rig
{
    Rig()
    {
        Platform::Log::SetLevel(Platform::LogLevel::Warning);
        GameServer::OpenSettings settings;
        settings.dataFolder = folder;
        settings.env = "test";
        server = GameServer::OpenGameServer(settings);
        client = std::make_unique<Testing::GameServerClient>(*server);
        client->Register("bench-player");
        client->Login();
    }
    // The encrypted batch of one "gm addItem" with the next sequence number.
    std::string NextBatch()
    {
        Communication::GmRequestBean gm;
        gm.Cmd = "addItem";
        gm.Args =
            Communication::TextArray{std::vector<std::optional<std::string>>{std::string("3001"), std::string("1")}};
        ProtocolRequest request;
        request.Head = client->Head();
        request.BodyList.emplace();
        request.BodyList->push_back({std::string("gm"), ++client->sequence, Testing::Typed(gm), 1});
        return CommunicationConvertor::EncryptConvert(ProtocolEnvelope::EncodeRequest(request).value()).value();
    }
    ~Rig()
    {
        client.reset();
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orvik-gameserver-bench-" + std::to_string(::getpid()));
    std::unique_ptr<GameServer::GameServer> server;
    std::unique_ptr<Testing::GameServerClient> client;
};

void BM_LoopbackHandledRequests(benchmark::State& state)
{
    Rig rig;
    Server::LoopbackHttpServer http(*rig.server);
    if (!http.Bind(0))
    {
        state.SkipWithError("cannot bind a loopback port");
        return;
    }
    http.Start();
    httplib::Client client("127.0.0.1", http.Port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const std::string path = "/protocol?uid=" + std::to_string(rig.client->uid);
    for (auto _ : state)
    {
        auto reply = client.Post(path, rig.NextBatch(), "application/octet-stream");
        if (!reply || reply->status != 200)
        {
            state.SkipWithError("a request was not answered");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoopbackHandledRequests)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_InProcessHandledRequests(benchmark::State& state)
{
    Rig rig;
    const std::string target = "/protocol?uid=" + std::to_string(rig.client->uid);
    for (auto _ : state)
    {
        auto reply = rig.server->Handle({true, target, rig.NextBatch(), ""});
        benchmark::DoNotOptimize(reply.body.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InProcessHandledRequests)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
