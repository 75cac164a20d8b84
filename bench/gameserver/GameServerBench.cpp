// Handled requests per second through the stand-in, each beside a plain floor on the same bytes:
// - in-process: one "gm addItem" batch handed to the entry (a state write, a replay record and
//   a commit each), beside the same statements run plainly on SQLite with the same state text;
// - over loopback HTTP as orvik-server runs it, one connection, and 4 and 16 connections of as
//   many players at once (every answer decoded and checked, p50 and p99 of the round trips),
//   beside a plain cpp-httplib server answering the same bytes with a fixed answer of the same
//   size; each connection makes its own player's batches, so the clients share no lock.
// Goals: at least 5,000 requests a second in-process and with four connections, a p99 of 5 ms
// there, and more requests a second with 16 connections than with 4. The loopback runs come
// twice, the players' rules at once and (the baseline) one at a time.
// The plain floors do no decryption, no rules and no envelope: they are what the machine gives.

#include "gameserver/GameServerClient.h"
#include "gameserver/OpenGameServer.h"
#include "platform/core/Log.h"
#include "server/LoopbackHttpServer.h"
#include "support/Latencies.h"
#include "support/net/PeerAddress.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <httplib.h>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

namespace
{
using namespace Orvik;
using Clock = std::chrono::steady_clock;

constexpr int RequestsPerConnection = 250; // one benchmark iteration: 250 round trips a connection

// Registered, logged-in players on a stand-in in a fresh data folder.
struct Rig
{
    explicit Rig(int players = 1, bool rulesOneAtATime = false)
    {
        Platform::Log::SetLevel(Platform::LogLevel::Warning);
        GameServer::OpenSettings settings;
        settings.dataFolder = folder;
        settings.env = "test";
        settings.rulesOneAtATime = rulesOneAtATime;
        server = GameServer::OpenGameServer(settings);
        for (int i = 0; i < players; ++i)
        {
            clients.push_back(std::make_unique<Testing::GameServerClient>(*server));
            clients.back()->Register("bench-player-" + std::to_string(i));
            clients.back()->Login();
        }
    }
    // The encrypted batch of one "gm addItem" with the player's next sequence number.
    std::string NextBatch(int player = 0)
    {
        Testing::GameServerClient& client = *clients[static_cast<size_t>(player)];
        Communication::GmRequestBean gm;
        gm.Cmd = "addItem";
        gm.Args =
            Communication::TextArray{std::vector<std::optional<std::string>>{std::string("3001"), std::string("1")}};
        ProtocolRequest request;
        request.Head = client.Head();
        request.BodyList.emplace();
        request.BodyList->push_back({std::string("gm"), ++client.sequence, Testing::Typed(gm), 1});
        return CommunicationConvertor::EncryptConvert(ProtocolEnvelope::EncodeRequest(request).value()).value();
    }
    std::string Path(int player = 0) const
    {
        return "/protocol?uid=" + std::to_string(clients[static_cast<size_t>(player)]->uid);
    }
    ~Rig()
    {
        clients.clear();
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orvik-gameserver-bench-" + std::to_string(::getpid()));
    std::unique_ptr<GameServer::GameServer> server;
    std::vector<std::unique_ptr<Testing::GameServerClient>> clients;
};

// An answer of one body that decodes and succeeded.
bool Succeeded(const std::string& body)
{
    const auto plain = CommunicationConvertor::DecryptConvert(body);
    const auto response = plain ? ProtocolEnvelope::DecodeResponse(*plain) : std::nullopt;
    return response && response->Head && response->Head->ErrorCode == 0 && response->BodyList &&
           response->BodyList->size() == 1 && response->BodyList->front() &&
           response->BodyList->front()->ReturnCode == 0;
}

// Keep-alive connections (one a path) posting at once, each from a loopback address of its own
// as players on other machines would be; the round trips in microseconds, or none when an
// answer did not come or did not pass `check`.
template <class Body, class Check>
std::optional<std::vector<double>> Connections(int port, const std::vector<std::string>& paths, Body body, Check check)
{
    const size_t connections = paths.size();
    std::vector<std::vector<double>> times(connections);
    std::atomic<bool> failed{false};
    std::vector<std::thread> threads;
    for (size_t c = 0; c < connections; ++c)
        threads.emplace_back(
            [&, c]
            {
                httplib::Client client("127.0.0.1", port);
                client.set_interface(Testing::PeerAddress(c));
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                for (int i = 0; i < RequestsPerConnection && !failed; ++i)
                {
                    const std::string sent = body(static_cast<int>(c));
                    const auto start = Clock::now();
                    auto reply = client.Post(paths[static_cast<size_t>(c)], sent, "application/octet-stream");
                    times[c].push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
                    if (!reply || reply->status != 200 || !check(reply->body)) failed = true;
                }
            });
    for (auto& thread : threads)
        thread.join();
    if (failed) return std::nullopt;
    return Bench::Joined(times);
}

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
    const std::string path = rig.Path();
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

void BM_LoopbackConnections(benchmark::State& state)
{
    const int connections = static_cast<int>(state.range(0));
    // 1: the players' rules at once, as the server runs them; 0: one at a time (the baseline)
    Rig rig(connections, state.range(1) == 0);
    Server::LoopbackHttpServer http(*rig.server);
    if (!http.Bind(0))
    {
        state.SkipWithError("cannot bind a loopback port");
        return;
    }
    http.Start();
    std::vector<std::string> paths;
    for (int c = 0; c < connections; ++c)
        paths.push_back(rig.Path(c));
    std::vector<double> all;
    for (auto _ : state)
    {
        // each connection numbers only its own player's batches
        auto times = Connections(
            http.Port(), paths, [&](int c) { return rig.NextBatch(c); }, Succeeded);
        if (!times)
        {
            state.SkipWithError("an answer was missing or not a success");
            break;
        }
        all.insert(all.end(), times->begin(), times->end());
    }
    state.SetItemsProcessed(state.iterations() * connections * RequestsPerConnection);
    Bench::ReportLatencies(state, all);
}
BENCHMARK(BM_LoopbackConnections)
    ->ArgNames({"connections", "rules_at_once"})
    ->ArgsProduct({{4, 16}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// cpp-httplib's server as it comes, but with what orvik-server sets too: a worker for every
// connection, a connection kept for as many requests, and the system's longest queue of
// waiting connections. With the library's own queue of 5 and a connection closed every 5
// requests, 16 clients reconnecting at once overflowed it; a dropped connect came back after
// the system's 1 s retry, and one retried past the client's 5 s read limit was an answer missing.
class PlainServer final : public httplib::Server
{
public:
    explicit PlainServer(int connections)
    {
        const Orvik::Server::HttpLimits limits;
        const size_t workers = std::max(limits.workers, static_cast<size_t>(connections));
        new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
        set_keep_alive_max_count(limits.keepAliveRequests);
    }
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

void BM_PlainHttpConnections(benchmark::State& state)
{
    const int connections = static_cast<int>(state.range(0));
    // The same request bytes, answered with a fixed answer of the size the stand-in gives.
    Rig rig;
    const std::string request = rig.NextBatch();
    const std::string answer(rig.server->Handle({true, rig.Path(), rig.NextBatch(), ""}).body.size(), 'a');
    PlainServer plain(connections);
    plain.set_tcp_nodelay(true);
    plain.Post(".*", [&answer](const httplib::Request&, httplib::Response& res)
               { res.set_content(answer, "application/octet-stream"); });
    const int port = plain.bind_to_any_port("127.0.0.1");
    plain.WidenBacklog();
    std::thread serving([&plain] { plain.listen_after_bind(); });
    const std::vector<std::string> paths(static_cast<size_t>(connections), "/protocol?uid=1");
    std::vector<double> all;
    for (auto _ : state)
    {
        auto times = Connections(
            port, paths, [&request](int) { return request; },
            [&answer](const std::string& body) { return body.size() == answer.size(); });
        if (!times)
        {
            state.SkipWithError("an answer was missing");
            break;
        }
        all.insert(all.end(), times->begin(), times->end());
    }
    plain.stop();
    serving.join();
    state.SetItemsProcessed(state.iterations() * connections * RequestsPerConnection);
    Bench::ReportLatencies(state, all);
}
BENCHMARK(BM_PlainHttpConnections)
    ->ArgName("connections")
    ->Arg(4)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_InProcessHandledRequests(benchmark::State& state)
{
    Rig rig;
    const std::string target = rig.Path();
    for (auto _ : state)
    {
        auto reply = rig.server->Handle({true, target, rig.NextBatch(), ""});
        benchmark::DoNotOptimize(reply.body.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InProcessHandledRequests)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The store's work of one handled request, plainly: the same statements, prepared once, on the
// same tables in WAL mode, with the state text a handled request writes.
void BM_PlainSqliteRequestFloor(benchmark::State& state)
{
    Rig rig;
    rig.server->Handle({true, rig.Path(), rig.NextBatch(), ""});
    const std::string stateText = rig.server->Store().LoadState(rig.clients[0]->playerId).value_or("");
    const std::string answer(64, 'a');
    const int64_t playerId = rig.clients[0]->playerId;
    const int64_t uid = rig.clients[0]->uid;
    int32_t sequence = rig.clients[0]->sequence + 1000;
    rig.server.reset();
    sqlite3* db = nullptr;
    if (sqlite3_open((rig.folder / GameServer::DatabaseFileName).c_str(), &db) != SQLITE_OK)
    {
        state.SkipWithError("cannot open the database");
        sqlite3_close(db);
        return;
    }
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    auto prepare = [db](const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        return statement;
    };
    sqlite3_stmt* begin = prepare("BEGIN IMMEDIATE;");
    sqlite3_stmt* findAnswer =
        prepare("SELECT method, code, data FROM answered WHERE player_id = ?1 AND sequence = ?2;");
    sqlite3_stmt* load = prepare("SELECT state FROM player_state WHERE player_id = ?1;");
    sqlite3_stmt* save = prepare("INSERT INTO player_state (player_id, state) VALUES (?1, ?2) "
                                 "ON CONFLICT(player_id) DO UPDATE SET state = excluded.state;");
    sqlite3_stmt* keep = prepare("INSERT INTO answered (player_id, sequence, method, code, data) "
                                 "VALUES (?1, ?2, 'gm', 0, ?3);");
    sqlite3_stmt* number = prepare("UPDATE account SET sequence = MAX(sequence, ?2) WHERE uid = ?1;");
    sqlite3_stmt* commit = prepare("COMMIT;");
    auto run = [](sqlite3_stmt* statement)
    {
        const int result = sqlite3_step(statement);
        sqlite3_reset(statement);
        return result;
    };
    for (auto _ : state)
    {
        ++sequence;
        run(begin);
        sqlite3_bind_int64(findAnswer, 1, playerId);
        sqlite3_bind_int(findAnswer, 2, sequence);
        run(findAnswer);
        sqlite3_bind_int64(load, 1, playerId);
        sqlite3_step(load);
        benchmark::DoNotOptimize(sqlite3_column_bytes(load, 0));
        sqlite3_reset(load);
        sqlite3_bind_int64(save, 1, playerId);
        sqlite3_bind_text(save, 2, stateText.data(), static_cast<int>(stateText.size()), SQLITE_STATIC);
        run(save);
        sqlite3_bind_int64(keep, 1, playerId);
        sqlite3_bind_int(keep, 2, sequence);
        sqlite3_bind_blob(keep, 3, answer.data(), static_cast<int>(answer.size()), SQLITE_STATIC);
        run(keep);
        sqlite3_bind_int64(number, 1, uid);
        sqlite3_bind_int(number, 2, sequence);
        run(number);
        if (run(commit) != SQLITE_DONE)
        {
            state.SkipWithError("a commit failed");
            break;
        }
    }
    for (sqlite3_stmt* statement : {begin, findAnswer, load, save, keep, number, commit})
        sqlite3_finalize(statement);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainSqliteRequestFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
