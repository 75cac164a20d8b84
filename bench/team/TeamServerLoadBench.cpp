// The team server under 100 logged-in clients in 4 teams of 25, each sending chat lines on a
// beat (each line pushed to the 25 members of its team): the round trip of a line to its
// answer, p50 and p99, with the state kept in memory, saved to the game-server store together
// (as the server runs), and saved after every change (as it ran before). Beside it a plain
// asio server on one thread doing the same wire work without any rules: it answers each line
// and pushes the same bytes to the team. The offered rate is not fixed: the plain fan-out's
// ceiling on this machine is found first (the fastest rate it keeps up with, doubling from
// 1,000 lines a second), and every run offers half of it, so the figure is never the machine's
// own limit. Goal: p99 within 10 ms.

#include "gameserver/GameServerStore.h"
#include "platform/core/Log.h"
#include "support/Latencies.h"
#include "support/team/TeamWireClient.h"
#include "teamserver/TeamServer.h"

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <thread>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

constexpr int Clients = 100;
constexpr int Teams = 4;
constexpr int LinesPerClient = 20; // one benchmark iteration: 2,000 lines
constexpr double GoalP99Us = 10'000;

int TeamOf(int64_t uid)
{
    return static_cast<int>((uid - 1) % Teams) + 1;
}

std::string Seed()
{
    std::string json = R"({"teams": [)";
    for (int t = 1; t <= Teams; ++t)
        json += (t > 1 ? "," : "") + std::string(R"({"team": {"teamId": )") + std::to_string(t) + R"(, "name": "Team)" +
                std::to_string(t) + R"(", "maxNum": 30}})";
    json += R"(], "players": [)";
    for (int uid = 1; uid <= Clients; ++uid)
        json += (uid > 1 ? "," : "") + std::string(R"({"uid": ")") + std::to_string(uid) + R"(", "teamId": )" +
                std::to_string(TeamOf(uid)) + R"(, "role": ")" + (uid <= Teams ? "LEADER" : "NORMAL") + R"("})";
    return json + "]}";
}

// Every client logs in, then sends its lines on the beat (all clients together offer
// linesPerSecond); the round trips in microseconds, or none when an answer did not come.
struct Round
{
    std::vector<double> times;
    double seconds = 0; // from the first line's beat to the last answer
};

std::optional<Round> ChatRound(int port, double linesPerSecond)
{
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(Clients) / linesPerSecond));
    std::vector<std::unique_ptr<Testing::RawClient>> clients;
    for (int uid = 1; uid <= Clients; ++uid)
    {
        clients.push_back(std::make_unique<Testing::RawClient>(port));
        if (!clients.back()->Ok() || !clients.back()->Login(uid)) return std::nullopt;
    }
    std::vector<std::vector<double>> times(Clients);
    std::atomic<bool> failed{false};
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    for (int c = 0; c < Clients; ++c)
        threads.emplace_back(
            [&, c]
            {
                ReqSendMessage chat;
                chat.set_content("Anyone up for the next level? I need two more lives, thanks team!");
                const std::string body = chat.SerializeAsString();
                // spread over the beat, so the lines do not all come at once
                auto next = start + period * c / Clients;
                for (int i = 0; i < LinesPerClient && !failed; ++i)
                {
                    std::this_thread::sleep_until(next);
                    next += period;
                    const auto sent = Clock::now();
                    const uint64_t sequence = 2 + static_cast<uint64_t>(i);
                    auto answer = clients[static_cast<size_t>(c)]->SendMessage(REQ_ACK_MESSAGE_SEND, sequence, body)
                                      ? clients[static_cast<size_t>(c)]->Receive(std::chrono::seconds(10))
                                      : std::nullopt;
                    if (!answer || answer->id() != REQ_ACK_MESSAGE_SEND || answer->sequence() != sequence)
                        failed = true;
                    times[static_cast<size_t>(c)].push_back(
                        std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
                }
            });
    for (auto& thread : threads)
        thread.join();
    if (failed) return std::nullopt;
    return Round{Orvik::Bench::Joined(times), std::chrono::duration<double>(Clock::now() - start).count()};
}

double OfferedRate();

void Report(benchmark::State& state, std::vector<double>& all)
{
    state.SetItemsProcessed(static_cast<int64_t>(all.size()));
    state.counters["offered_lines_per_s"] = OfferedRate();
    state.counters["ceiling_lines_per_s"] = 2 * OfferedRate();
    Orvik::Bench::ReportLatencies(state, all);
}

enum class Saves
{
    None,
    Coalesced,
    EveryChange
};

void BM_TeamChat100Clients(benchmark::State& state)
{
    Platform::Log::SetLevel(Platform::LogLevel::Error);
    const auto saves = static_cast<Saves>(state.range(0));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orvik-team-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Orvik::GameServer::GameServerStore store;
    if (!store.Open((folder / "GameServer.db").string()))
    {
        state.SkipWithError("the store does not open");
        return;
    }
    Orvik::TeamServer::TeamServerOptions options;
    options.checkLogin = [](int64_t uid, const std::string& key) { return uid > 0 && key == "key"; };
    options.rules.capacity = 30;
    // the load is a line every 50 ms from each client, far past a player's pace: unpaced here,
    // so every line is posted and pushed
    options.chatBurst = 1e9;
    options.chatLinesPerMinute = 1e9;
    if (saves != Saves::None)
        options.saveState = [&store](const std::string& bytes) { return store.SaveTeamState(bytes); };
    if (saves == Saves::EveryChange) options.saveEvery = std::chrono::milliseconds(0);
    std::vector<double> all;
    for (auto _ : state)
    {
        Orvik::TeamServer::TeamServer server(options);
        if (!server.Start() || !server.SeedJson(Seed()))
        {
            state.SkipWithError("the team server did not start");
            break;
        }
        auto round = ChatRound(server.Port(), OfferedRate());
        if (!round)
        {
            state.SkipWithError("a line was not answered");
            break;
        }
        all.insert(all.end(), round->times.begin(), round->times.end());
    }
    Report(state, all);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_TeamChat100Clients)
    ->ArgName("saves")
    ->Arg(static_cast<int>(Saves::None))
    ->Arg(static_cast<int>(Saves::Coalesced))
    ->Arg(static_cast<int>(Saves::EveryChange))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The floor: one asio thread, frames read, each line answered and its bytes pushed to the team.
class PlainFanOut
{
public:
    PlainFanOut() : m_Acceptor(m_Io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0))
    {
        Accept();
        m_Thread = std::thread([this] { m_Io.run(); });
    }
    ~PlainFanOut()
    {
        asio::post(m_Io, [this] { m_Io.stop(); });
        m_Thread.join();
    }
    int Port() const { return m_Acceptor.local_endpoint().port(); }

private:
    struct Peer : std::enable_shared_from_this<Peer>
    {
        Peer(asio::ip::tcp::socket s, PlainFanOut& server) : socket(std::move(s)), owner(server) {}
        void Read()
        {
            socket.async_read_some(asio::buffer(buffer),
                                   [self = shared_from_this()](const asio::error_code& error, size_t size)
                                   {
                                       if (error) return;
                                       self->reader.Feed(self->buffer.data(), size);
                                       while (self->reader.Next() == Orvik::TeamWire::FrameReader::Result::Frame)
                                           self->owner.OnFrame(*self, self->reader.Payload());
                                       self->Read();
                                   });
        }
        void Write(std::shared_ptr<const std::string> frame)
        {
            writes.push_back(std::move(frame));
            if (writes.size() == 1) WriteNext();
        }
        void WriteNext()
        {
            asio::async_write(socket, asio::buffer(*writes.front()),
                              [self = shared_from_this()](const asio::error_code& error, size_t)
                              {
                                  if (error) return;
                                  self->writes.pop_front();
                                  if (!self->writes.empty()) self->WriteNext();
                              });
        }
        asio::ip::tcp::socket socket;
        PlainFanOut& owner;
        std::array<char, 4096> buffer{};
        Orvik::TeamWire::FrameReader reader;
        std::deque<std::shared_ptr<const std::string>> writes;
        int64_t uid = 0;
    };
    static std::shared_ptr<const std::string> Frame(uint32_t id, uint64_t sequence, const std::string& body)
    {
        MessageWrapper wrapper;
        wrapper.set_id(id);
        wrapper.set_sequence(sequence);
        wrapper.set_body(body);
        return std::make_shared<const std::string>(Orvik::TeamWire::EncodeFrame(wrapper.SerializeAsString()).value());
    }
    void Accept()
    {
        m_Acceptor.async_accept(
            [this](const asio::error_code& error, asio::ip::tcp::socket socket)
            {
                if (error) return;
                socket.set_option(asio::ip::tcp::no_delay(true));
                auto peer = std::make_shared<Peer>(std::move(socket), *this);
                m_Peers.push_back(peer);
                peer->Read();
                Accept();
            });
    }
    void OnFrame(Peer& peer, const std::string& payload)
    {
        MessageWrapper wrapper;
        if (!wrapper.ParseFromString(payload)) return;
        if (wrapper.id() == REQ_ACK_LOGIN)
        {
            ReqLogin login;
            login.ParseFromString(wrapper.body());
            peer.uid = login.uid();
            peer.Write(Frame(REQ_ACK_LOGIN, wrapper.sequence(), AckLogin().SerializeAsString()));
            return;
        }
        AckSendMessage ack;
        ack.set_result(EnumMsg::SUCCESS);
        peer.Write(Frame(wrapper.id(), wrapper.sequence(), ack.SerializeAsString()));
        NtfMessage push;
        push.mutable_message()->mutable_chat()->set_content(wrapper.body());
        const auto frame = Frame(NTF_MESSAGE, 0, push.SerializeAsString());
        for (const auto& other : m_Peers)
            if (TeamOf(other->uid) == TeamOf(peer.uid)) other->Write(frame);
    }

    asio::io_context m_Io;
    asio::ip::tcp::acceptor m_Acceptor;
    std::vector<std::shared_ptr<Peer>> m_Peers;
    std::thread m_Thread;
};

void BM_PlainFanOut100Clients(benchmark::State& state)
{
    std::vector<double> all;
    for (auto _ : state)
    {
        PlainFanOut server;
        auto round = ChatRound(server.Port(), OfferedRate());
        if (!round)
        {
            state.SkipWithError("a line was not answered");
            break;
        }
        all.insert(all.end(), round->times.begin(), round->times.end());
    }
    Report(state, all);
}

double P99(std::vector<double> times)
{
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    return times[std::min(times.size() - 1, times.size() * 99 / 100)];
}

// Whether the plain fan-out answers an offered rate within 10 % of it, with a p99 within the goal.
bool FanOutKeepsUp(double rate)
{
    PlainFanOut server;
    const auto round = ChatRound(server.Port(), rate);
    return round && static_cast<double>(round->times.size()) / round->seconds >= 0.9 * rate &&
           P99(round->times) <= GoalP99Us;
}

// The plain fan-out's ceiling: the fastest offered rate it keeps up with, doubling from 1,000
// lines a second (halving below it on a machine too loaded for that). Found once a run.
double FanOutCeiling()
{
    double kept = 0;
    for (double rate = 1000; rate <= 256'000 && FanOutKeepsUp(rate); rate *= 2)
        kept = rate;
    for (double rate = 500; kept == 0 && rate >= 50; rate /= 2)
        if (FanOutKeepsUp(rate)) kept = rate;
    if (kept == 0) kept = 50;
    std::fprintf(stderr, "the plain fan-out keeps up with %.0f lines a second here; %.0f are offered\n", kept,
                 kept / 2);
    return kept;
}

double OfferedRate()
{
    static const double offered = FanOutCeiling() / 2;
    return offered;
}
BENCHMARK(BM_PlainFanOut100Clients)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
} // namespace

BENCHMARK_MAIN();
