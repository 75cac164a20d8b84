// Handled requests per second through the stand-in, each beside a plain floor on the same bytes:
// - in-process: one "gm addItem" batch handed to the entry (a state write, a replay record and
//   a commit each), beside the same statements run plainly on SQLite with the same state text;
// - over loopback HTTP as orvik-server runs it, one connection, and 4, 16 and 64 connections of
//   as many players at once (every answer decoded and checked, p50 and p99 of the round trips),
//   beside a plain cpp-httplib server answering the same bytes with a fixed answer of the same
//   size; each connection makes its own player's batches, so the clients share no lock. The
//   clients are libcurl's, as the game's own requests are.
// Goals: at least 5,000 requests a second in-process and with four connections, a p99 of 5 ms
// there, more requests a second with 16 connections than with 4, at 64 at least the rate of
// 16 with a p99 within three times the plain server's, and at most 100 µs of the server's CPU
// a request. The loopback runs come
// twice, the players' rules at once and (the baseline) one at a time.
// The plain floors do no decryption, no rules and no envelope: they are what the machine gives.
// ORVIK_BENCH_CLIENT_CPUS (a core list such as "7" or "6-7") puts the load's client threads on
// those cores and the server's threads on the rest of the process's, so the figures are the
// server's own and the clients never take its cores; unset, all of them share every core. Each
// connection run reports the server's CPU a request (the process's CPU less the clients'
// threads'), the clients' and the cores the server kept busy, and of its group commits the
// requests each stored and the share of the time the writer held the store, and how many of
// the server's and the clients' cores other processes took meanwhile (a round where they took
// the server's cores says little of the server).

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
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <curl/curl.h>
#include <fstream>
#include <httplib.h>
#include <pthread.h>
#include <sched.h>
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
        settings.logCeilingPages = GameServer::GameServerStore::ServerLogCeilingPages; // as orvik-server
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

double CpuSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The cores named by ORVIK_BENCH_CLIENT_CPUS ("7", "4-5,7"); none when unset or unreadable.
std::optional<cpu_set_t> ClientCores()
{
    const char* text = std::getenv("ORVIK_BENCH_CLIENT_CPUS");
    if (text == nullptr || *text == '\0') return std::nullopt;
    cpu_set_t cores;
    CPU_ZERO(&cores);
    std::string_view rest(text);
    while (!rest.empty())
    {
        const std::string_view item = rest.substr(0, rest.find(','));
        rest.remove_prefix(std::min(rest.size(), item.size() + 1));
        int first = -1;
        int last = -1;
        const auto dash = item.find('-');
        try
        {
            first = std::stoi(std::string(item.substr(0, dash)));
            last = dash == std::string_view::npos ? first : std::stoi(std::string(item.substr(dash + 1)));
        }
        catch (const std::exception&)
        {
            first = -1;
        }
        if (first < 0 || last < first || last >= CPU_SETSIZE)
        {
            std::fprintf(stderr, "ORVIK_BENCH_CLIENT_CPUS: '%s' is not a core list; the clients share all cores\n",
                         text);
            return std::nullopt;
        }
        for (int core = first; core <= last; ++core)
            CPU_SET(core, &cores);
    }
    return cores;
}

// Where the server's threads and the load's clients run. While it lives, the calling thread
// (and every thread it starts: the server's) keeps the process's cores less the clients'.
class Placement
{
public:
    Placement() : m_Clients(ClientCores())
    {
        pthread_getaffinity_np(pthread_self(), sizeof m_Was, &m_Was);
        m_Server = m_Was;
        if (!m_Clients) return;
        cpu_set_t server;
        CPU_ZERO(&server);
        for (int core = 0; core < CPU_SETSIZE; ++core)
            if (CPU_ISSET(core, &m_Was) && !CPU_ISSET(core, &*m_Clients)) CPU_SET(core, &server);
        if (CPU_COUNT(&server) == 0 || pthread_setaffinity_np(pthread_self(), sizeof server, &server) != 0)
        {
            std::fprintf(stderr, "ORVIK_BENCH_CLIENT_CPUS leaves the server no core of this process; sharing\n");
            m_Clients.reset();
            return;
        }
        m_Server = server;
    }
    ~Placement() { pthread_setaffinity_np(pthread_self(), sizeof m_Was, &m_Was); }
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;

    // Called by each client thread as it starts.
    void Client() const
    {
        if (m_Clients) pthread_setaffinity_np(pthread_self(), sizeof *m_Clients, &*m_Clients);
    }
    // The server's cores (every core of the process when the clients share them), and the
    // clients' own (none then).
    const cpu_set_t& ServerCores() const { return m_Server; }
    const std::optional<cpu_set_t>& ClientCoresSet() const { return m_Clients; }

private:
    cpu_set_t m_Was{};
    cpu_set_t m_Server{};
    std::optional<cpu_set_t> m_Clients;
};

// Seconds the cores of a set were busy (user, nice, system and interrupt time: a task's own CPU
// time takes in the interrupts served while it ran), summed from /proc/stat; none when it
// cannot be read.
std::optional<double> BusySeconds(const cpu_set_t& cores)
{
    std::ifstream stat("/proc/stat");
    if (!stat) return std::nullopt;
    const double tick = static_cast<double>(::sysconf(_SC_CLK_TCK));
    double busy = 0;
    std::string name;
    while (stat >> name)
    {
        int core = -1;
        if (name.rfind("cpu", 0) == 0 && name.size() > 3) core = std::atoi(name.c_str() + 3);
        unsigned long long user = 0, nice = 0, system = 0, idle = 0, wait = 0, irq = 0, softIrq = 0;
        if (core >= 0 && core < CPU_SETSIZE && CPU_ISSET(core, &cores) &&
            stat >> user >> nice >> system >> idle >> wait >> irq >> softIrq)
            busy += static_cast<double>(user + nice + system + irq + softIrq) / tick;
        stat.ignore(1 << 12, '\n');
    }
    return busy;
}

// The round trips of a connection run, and the CPU its client threads used.
struct Trips
{
    std::vector<double> times;
    double clientCpu = 0;
};

// Everything a connection benchmark reports beside its requests a second.
class LoadReport
{
public:
    explicit LoadReport(const Placement& placement)
        : m_Placement(placement), m_ServerBusy(BusySeconds(placement.ServerCores())),
          m_ClientBusy(placement.ClientCoresSet() ? BusySeconds(*placement.ClientCoresSet()) : std::nullopt)
    {
    }
    void Add(Trips trips)
    {
        m_Times.insert(m_Times.end(), trips.times.begin(), trips.times.end());
        m_ClientCpu += trips.clientCpu;
    }
    void Report(benchmark::State& state, int64_t requests)
    {
        const double wall = std::chrono::duration<double>(Clock::now() - m_Start).count();
        const double process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - m_ProcessStart;
        if (requests > 0)
        {
            state.counters["server_cpu_us"] = (process - m_ClientCpu) / static_cast<double>(requests) * 1e6;
            state.counters["client_cpu_us"] = m_ClientCpu / static_cast<double>(requests) * 1e6;
        }
        if (wall > 0)
        {
            state.counters["server_cores"] = (process - m_ClientCpu) / wall;
            // clients near all their cores bound the rate themselves: such a round says little of
            // the server's growth
            const double clientCores = m_ClientCpu / wall;
            state.counters["client_cores"] = clientCores;
            if (const auto& own = m_Placement.ClientCoresSet(); own && clientCores > 0.85 * CPU_COUNT(&*own))
                std::fprintf(
                    stderr, "the next row's clients kept %.2f of their %d cores busy: they, not the server, bound it\n",
                    clientCores, CPU_COUNT(&*own));
            // what else ran on the server's cores and on the clients' meanwhile, in cores
            const auto serverBusy = BusySeconds(m_Placement.ServerCores());
            if (serverBusy && m_ServerBusy)
            {
                // sharing every core, the clients are the process's too
                const double own = m_Placement.ClientCoresSet() ? process - m_ClientCpu : process;
                state.counters["others_server_cores"] = (*serverBusy - *m_ServerBusy - own) / wall;
            }
            const auto clientBusy =
                m_Placement.ClientCoresSet() ? BusySeconds(*m_Placement.ClientCoresSet()) : std::nullopt;
            if (clientBusy && m_ClientBusy)
                state.counters["others_client_cores"] = (*clientBusy - *m_ClientBusy - m_ClientCpu) / wall;
        }
        Bench::ReportLatencies(state, m_Times);
    }
    void ReportCommits(benchmark::State& state, const GameServer::GameServer::CommitCounts& before,
                       const GameServer::GameServer::CommitCounts& after) const
    {
        const double wall = std::chrono::duration<double>(Clock::now() - m_Start).count();
        const int64_t groups = after.groups - before.groups;
        if (groups <= 0 || wall <= 0) return;
        state.counters["requests_per_commit"] =
            static_cast<double>(after.requests - before.requests) / static_cast<double>(groups);
        state.counters["writer_held"] = std::chrono::duration<double>(after.held - before.held).count() / wall;
    }

private:
    const Placement& m_Placement;
    std::optional<double> m_ServerBusy;
    std::optional<double> m_ClientBusy;
    std::vector<double> m_Times;
    double m_ClientCpu = 0;
    Clock::time_point m_Start = Clock::now();
    double m_ProcessStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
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

// A player's connection: libcurl, through which the game's own requests go, one easy handle
// kept for its connection and bound to the player's own loopback address. libcurl writes a
// request's head and a small body at once; cpp-httplib's client writes them apart, and the
// server's kernel then acknowledges the head in a packet of its own.
class GameClient
{
public:
    GameClient(int port, const std::string& path, const std::string& address)
        : m_Url("http://127.0.0.1:" + std::to_string(port) + path), m_Address(address)
    {
        m_Headers = curl_slist_append(m_Headers, "Content-Type: application/octet-stream");
        curl_easy_setopt(m_Easy, CURLOPT_URL, m_Url.c_str());
        curl_easy_setopt(m_Easy, CURLOPT_INTERFACE, m_Address.c_str());
        curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_TCP_NODELAY, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_TIMEOUT_MS, 10000L);
        curl_easy_setopt(m_Easy, CURLOPT_POST, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_HTTPHEADER, m_Headers);
        curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, &GameClient::Take);
        curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, &m_Answer);
    }
    ~GameClient()
    {
        curl_easy_cleanup(m_Easy);
        curl_slist_free_all(m_Headers);
    }
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;

    // The answer's body of a 200; none otherwise.
    std::optional<std::string> Post(const std::string& body)
    {
        m_Answer.clear();
        curl_easy_setopt(m_Easy, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(m_Easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        long status = 0;
        if (curl_easy_perform(m_Easy) != CURLE_OK ||
            curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status != 200)
            return std::nullopt;
        return std::move(m_Answer);
    }

private:
    static size_t Take(char* data, size_t size, size_t count, void* into)
    {
        static_cast<std::string*>(into)->append(data, size * count);
        return size * count;
    }
    std::string m_Url;
    std::string m_Address;
    CURL* m_Easy = curl_easy_init();
    curl_slist* m_Headers = nullptr;
    std::string m_Answer;
};

// Keep-alive connections (one a path) posting at once, each from a loopback address of its own
// as players on other machines would be; the round trips in microseconds, or none when an
// answer did not come or did not pass `check`.
template <class Body, class Check>
std::optional<Trips> Connections(const Placement& placement, int port, const std::vector<std::string>& paths, Body body,
                                 Check check)
{
    static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; // before any thread's handle
    if (!curlReady) return std::nullopt;
    const size_t connections = paths.size();
    std::vector<std::vector<double>> times(connections);
    std::vector<double> cpu(connections, 0.0);
    std::atomic<bool> failed{false};
    std::vector<std::thread> threads;
    for (size_t c = 0; c < connections; ++c)
        threads.emplace_back(
            [&, c]
            {
                placement.Client();
                const double cpuStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
                GameClient client(port, paths[c], Testing::PeerAddress(c));
                for (int i = 0; i < RequestsPerConnection && !failed; ++i)
                {
                    const std::string sent = body(static_cast<int>(c));
                    const auto start = Clock::now();
                    const std::optional<std::string> reply = client.Post(sent);
                    times[c].push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
                    if (!reply || !check(*reply)) failed = true;
                }
                cpu[c] = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
            });
    for (auto& thread : threads)
        thread.join();
    if (failed) return std::nullopt;
    Trips trips{Bench::Joined(times), 0};
    for (double each : cpu)
        trips.clientCpu += each;
    return trips;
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
    const Placement placement; // before the server starts a thread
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
    const GameServer::GameServer::CommitCounts before = rig.server->Commits();
    LoadReport report(placement);
    for (auto _ : state)
    {
        // each connection numbers only its own player's batches
        auto trips = Connections(
            placement, http.Port(), paths, [&](int c) { return rig.NextBatch(c); }, Succeeded);
        if (!trips)
        {
            state.SkipWithError("an answer was missing or not a success");
            break;
        }
        report.Add(std::move(*trips));
    }
    state.SetItemsProcessed(state.iterations() * connections * RequestsPerConnection);
    report.Report(state, state.iterations() * connections * RequestsPerConnection);
    report.ReportCommits(state, before, rig.server->Commits());
}
BENCHMARK(BM_LoopbackConnections)
    ->ArgNames({"connections", "rules_at_once"})
    ->ArgsProduct({{4, 16, 64}, {1, 0}})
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
    const Placement placement;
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
    LoadReport report(placement);
    for (auto _ : state)
    {
        auto trips = Connections(
            placement, port, paths, [&request](int) { return request; },
            [&answer](const std::string& body) { return body.size() == answer.size(); });
        if (!trips)
        {
            state.SkipWithError("an answer was missing");
            break;
        }
        report.Add(std::move(*trips));
    }
    plain.stop();
    serving.join();
    state.SetItemsProcessed(state.iterations() * connections * RequestsPerConnection);
    report.Report(state, state.iterations() * connections * RequestsPerConnection);
}
BENCHMARK(BM_PlainHttpConnections)
    ->ArgName("connections")
    ->Arg(4)
    ->Arg(16)
    ->Arg(64)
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
