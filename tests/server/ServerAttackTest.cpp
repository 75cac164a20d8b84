// orvik-server's HTTP layer under hostile peers, each from a loopback address of its own
// (127.0.0.2 and up), while a well-behaved client on 127.0.0.1 is served.
#include "gameserver/GameServerClient.h"
#include "gameserver/OpenGameServer.h"
#include "net/protocol/CommunicationConvertor.h"
#include "net/protocol/ProtocolEnvelope.h"
#include "net/protocol/ProtocolFacade.h"
#include "server/LoopbackHttpServer.h"
#include "support/LogCapture.h"
#include "support/net/PeerAddress.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Orvik::GameServer;
using Orvik::Server::HttpLimits;
using Orvik::Server::LoopbackHttpServer;

namespace
{
// A plain TCP connection from a chosen loopback address.
class RawConnection
{
public:
    RawConnection(const char* from, int port)
    {
        m_Fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &local.sin_addr);
        sockaddr_in remote{};
        remote.sin_family = AF_INET;
        remote.sin_port = htons(static_cast<uint16_t>(port));
        remote.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_Fd < 0 || ::bind(m_Fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            ::connect(m_Fd, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0)
        {
            if (m_Fd >= 0) ::close(m_Fd);
            m_Fd = -1;
        }
    }
    ~RawConnection()
    {
        if (m_Fd >= 0) ::close(m_Fd);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Ok() const { return m_Fd >= 0; }
    bool Send(const std::string& bytes) { return ::send(m_Fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }
    // Everything until the server closes, or none when it is still open after `within`.
    std::optional<std::string> ReadToClose(std::chrono::milliseconds within)
    {
        std::string all;
        const auto end = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < end)
        {
            pollfd p{m_Fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::recv(m_Fd, buffer, sizeof buffer, 0);
            if (n <= 0) return all;
            all.append(buffer, static_cast<size_t>(n));
        }
        return std::nullopt;
    }

private:
    int m_Fd = -1;
};

std::string Post(const std::string& path, const std::string& type, const std::string& body)
{
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

int StatusOf(const std::string& reply)
{
    return reply.size() > 12 && reply.compare(0, 9, "HTTP/1.1 ") == 0 ? std::atoi(reply.c_str() + 9) : 0;
}

std::string Batch(size_t bodies)
{
    Orvik::ProtocolFacade::Initialize();
    Orvik::ProtocolRequest request;
    request.Head.emplace();
    request.Head->SessionKey = "whatever";
    request.BodyList.emplace();
    for (size_t i = 0; i < bodies; ++i)
        request.BodyList->push_back({std::string("init"), static_cast<int32_t>(i + 1), {}, 1});
    return Orvik::CommunicationConvertor::EncryptConvert(Orvik::ProtocolEnvelope::EncodeRequest(request).value())
        .value();
}

struct Rig
{
    explicit Rig(HttpLimits limits = {})
    {
        OpenSettings settings;
        settings.dataFolder = folder.path;
        settings.env = "test";
        server = OpenGameServer(settings);
        http = std::make_unique<LoopbackHttpServer>(*server, limits);
        bound = http->Bind(0);
        http->Start();
    }
    // A well-behaved client (on 127.0.0.1 unless told): served within a second.
    bool Served(const std::string& from = {})
    {
        httplib::Client client("127.0.0.1", http->Port());
        if (!from.empty()) client.set_interface(from);
        // Generous: a loaded machine (sanitizers, tests side by side) may wait for a worker.
        client.set_connection_timeout(3);
        client.set_read_timeout(3);
        const auto reply = client.Get("/config/constant");
        return reply && reply->status == 304;
    }
    Testing::LogCapture logs;
    Testing::TempFolder folder;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<LoopbackHttpServer> http;
    bool bound = false;
};
} // namespace

TEST(ServerAttackTest, HeadersThatNeverEndAreCutOffAndOthersAreServed)
{
    HttpLimits limits;
    limits.requestTime = std::chrono::milliseconds(800);
    limits.workers = 8;
    limits.connectionsPerAddress = 4;
    Rig rig(limits);
    ASSERT_TRUE(rig.bound);
    // Many more slow connections than the server has workers, one header byte at a time.
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 20; ++i)
    {
        const std::string from = "127.0.0." + std::to_string(2 + i % 5);
        slow.push_back(std::make_unique<RawConnection>(from.c_str(), rig.http->Port()));
        ASSERT_TRUE(slow.back()->Ok());
        slow.back()->Send("G");
    }
    const auto start = std::chrono::steady_clock::now();
    for (int beat = 0; beat < 6; ++beat)
    {
        for (auto& connection : slow)
            connection->Send("E");
        EXPECT_TRUE(rig.Served()) << "beat " << beat;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // Every slow connection is closed, long before its headers could have ended.
    for (auto& connection : slow)
        EXPECT_TRUE(connection->ReadToClose(std::chrono::seconds(3)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(ServerAttackTest, OneAddressHoldsAFewConnectionsAtMost)
{
    HttpLimits limits;
    limits.connectionsPerAddress = 3;
    Rig rig(limits);
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 3; ++i)
    {
        held.push_back(std::make_unique<RawConnection>("127.0.0.9", rig.http->Port()));
        held.back()->Send("GET /");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    RawConnection extra("127.0.0.9", rig.http->Port());
    ASSERT_TRUE(extra.Ok());
    const auto reply = extra.ReadToClose(std::chrono::seconds(3));
    ASSERT_TRUE(reply) << "a fourth connection of one address was kept open";
    EXPECT_TRUE(reply->empty());
    EXPECT_TRUE(rig.Served());
}

TEST(ServerAttackTest, OversizedBodiesAndBatchesAreRefusedWithTheirCode)
{
    HttpLimits limits;
    limits.maxBatchBodies = 64;
    Rig rig(limits);
    struct Case
    {
        const char* name;
        std::string request;
        int status;
    };
    const std::vector<Case> cases = {
        {.name = "a body above the size cap",
         .request = Post("/protocol?uid=1", "application/octet-stream", std::string(3u << 20, 'x')),
         .status = 413},
        {.name = "a batch of many bodies",
         .request = Post("/protocol?uid=1", "application/octet-stream", Batch(100000)),
         .status = 413},
        {.name = "a batch at the cap",
         .request = Post("/protocol?uid=1", "application/octet-stream", Batch(64)),
         .status = 200},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RawConnection connection("127.0.0.3", rig.http->Port());
        ASSERT_TRUE(connection.Ok());
        std::thread writer([&] { connection.Send(c.request); });
        const auto reply = connection.ReadToClose(std::chrono::seconds(20));
        writer.join();
        ASSERT_TRUE(reply);
        EXPECT_EQ(StatusOf(*reply), c.status);
        EXPECT_TRUE(rig.Served());
    }
}

TEST(ServerAttackTest, RegistrationsArePacedPerAddress)
{
    HttpLimits limits;
    limits.registrationsPerMinute = 5;
    Rig rig(limits);
    int accepted = 0;
    int refused = 0;
    for (int i = 0; i < 40; ++i)
    {
        RawConnection connection("127.0.0.4", rig.http->Port());
        connection.Send(
            Post("/regist", "application/x-www-form-urlencoded", Testing::RegisterForm("flood-" + std::to_string(i))));
        const auto reply = connection.ReadToClose(std::chrono::seconds(5));
        ASSERT_TRUE(reply);
        if (StatusOf(*reply) == 200) ++accepted;
        if (StatusOf(*reply) == 429)
        {
            ++refused;
            EXPECT_NE(reply->find("\"result\":0"), std::string::npos);
        }
    }
    EXPECT_EQ(accepted, 5);
    EXPECT_EQ(refused, 35);
    // Another address registers as before.
    httplib::Client client("127.0.0.1", rig.http->Port());
    const auto reply =
        client.Post("/regist", Testing::RegisterForm("someone-else"), "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_TRUE(rig.Served());
}

TEST(ServerAttackTest, OnePlayersFullBatchHoldsNoOtherPlayer)
{
    Rig rig;
    // Players of this server, spoken to as the game does (registration in-process, the rest
    // over HTTP).
    auto overHttp = [&rig]
    {
        return Testing::GameServerClient::Transport(
            [&rig](const HttpExchange& exchange)
            {
                httplib::Client client("127.0.0.1", rig.http->Port());
                client.set_read_timeout(60);
                const auto reply = client.Post(exchange.target, exchange.body, "application/octet-stream");
                return reply ? HttpReply{reply->status, reply->body, "application/octet-stream"} : HttpReply{0, {}, {}};
            });
    };
    Testing::GameServerClient heavy(*rig.server);
    Testing::GameServerClient light(*rig.server);
    heavy.Register("heavy");
    light.Register("light");
    Testing::GameServerClient heavyHttp(overHttp());
    Testing::GameServerClient lightHttp(overHttp());
    for (auto [from, to] : {std::pair{&heavy, &heavyHttp}, std::pair{&light, &lightHttp}})
    {
        to->sk = from->sk, to->uid = from->uid, to->playerId = from->playerId;
        ASSERT_EQ(to->Login(), 0);
    }
    // A batch at the cap, every body a write.
    Orvik::Communication::GmRequestBean gm;
    gm.Cmd = "addItem";
    gm.Args = Orvik::Communication::TextArray{std::vector<std::optional<std::string>>{"3001", "1"}};
    Orvik::ProtocolRequest batch;
    batch.Head = heavyHttp.Head();
    batch.BodyList.emplace();
    for (size_t i = 0; i < rig.http->Limits().maxBatchBodies; ++i)
        batch.BodyList->push_back(
            {std::string("gm"), static_cast<int32_t>(heavyHttp.sequence + 1 + i), Testing::Typed(gm), 1});
    std::atomic<bool> heavyAnswered{false};
    std::atomic<int> bodiesDone{0};
    rig.server->onAnswered = [&bodiesDone](const std::string& method, int)
    {
        if (method == "gm") ++bodiesDone;
    };
    std::thread writer(
        [&]
        {
            const auto response = heavyHttp.Post(batch);
            EXPECT_TRUE(response.BodyList && response.BodyList->size() == batch.BodyList->size());
            heavyAnswered = true;
        });
    // Once the batch is in, the other player is answered while it is still being handled.
    while (bodiesDone == 0 && !heavyAnswered)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(lightHttp.Gm("addItem", {"3001", "1"}), 0);
    EXPECT_FALSE(heavyAnswered);
    writer.join();
    EXPECT_TRUE(heavyAnswered);
}

TEST(ServerAttackTest, TheConnectionCapHoldsForEachAddressOnItsOwn)
{
    HttpLimits limits;
    limits.connectionsPerAddress = 3;
    Rig rig(limits);
    ASSERT_TRUE(rig.bound);
    // Two addresses each hold as many unfinished requests as the cap lets one address hold.
    const std::string first = Testing::PeerAddress(20);
    const std::string second = Testing::PeerAddress(21);
    std::vector<std::unique_ptr<RawConnection>> held;
    for (const std::string& from : {first, second})
        for (int i = 0; i < 3; ++i)
        {
            held.push_back(std::make_unique<RawConnection>(from.c_str(), rig.http->Port()));
            ASSERT_TRUE(held.back()->Ok());
            held.back()->Send("GET /config/cons");
        }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The first address's next one is closed unanswered; the second address kept all of its own.
    RawConnection extra(first.c_str(), rig.http->Port());
    ASSERT_TRUE(extra.Ok());
    const auto refused = extra.ReadToClose(std::chrono::seconds(3));
    ASSERT_TRUE(refused) << "a fourth connection of one address was kept open";
    EXPECT_TRUE(refused->empty());
    for (size_t i = 3; i < held.size(); ++i)
    {
        held[i]->Send("tant HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        const auto reply = held[i]->ReadToClose(std::chrono::seconds(5));
        ASSERT_TRUE(reply) << "connection " << i;
        EXPECT_EQ(StatusOf(*reply), 304) << "connection " << i << " of the second address was not served";
    }
    // A third address and 127.0.0.1 are served while the first address is at its cap.
    EXPECT_TRUE(rig.Served(Testing::PeerAddress(22)));
    EXPECT_TRUE(rig.Served());
}

TEST(ServerAttackTest, OneAddresssFloodOfSilentConnectionsLocksOutNoOtherAddress)
{
    // The cap of one address is what keeps its silent connections from taking every worker.
    Rig rig;
    ASSERT_TRUE(rig.bound);
    const std::string flooder = Testing::PeerAddress(30);
    std::vector<std::unique_ptr<RawConnection>> flood;
    for (size_t i = 0; i < 3 * rig.http->Limits().workers; ++i)
    {
        flood.push_back(std::make_unique<RawConnection>(flooder.c_str(), rig.http->Port()));
        ASSERT_TRUE(flood.back()->Ok());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (size_t peer = 31; peer < 35; ++peer)
        EXPECT_TRUE(rig.Served(Testing::PeerAddress(peer))) << Testing::PeerAddress(peer);
    EXPECT_TRUE(rig.Served());
    EXPECT_TRUE(rig.logs.Contains(Platform::LogLevel::Warning, flooder + " already holds"));
}

TEST(ServerAttackTest, EachAddressRegistersItsOwnFewAccountsAMinute)
{
    HttpLimits limits;
    limits.registrationsPerMinute = 3;
    Rig rig(limits);
    ASSERT_TRUE(rig.bound);
    for (size_t peer = 40; peer < 44; ++peer)
    {
        const std::string from = Testing::PeerAddress(peer);
        SCOPED_TRACE(from);
        std::vector<int> statuses;
        for (int i = 0; i < 5; ++i)
        {
            httplib::Client client("127.0.0.1", rig.http->Port());
            client.set_interface(from);
            const auto reply = client.Post("/regist", Testing::RegisterForm(from + "-device-" + std::to_string(i)),
                                           "application/x-www-form-urlencoded");
            statuses.push_back(reply ? reply->status : 0);
        }
        EXPECT_EQ(statuses, (std::vector<int>{200, 200, 200, 429, 429}));
    }
    // An address that registered nothing yet is not held back by the others.
    httplib::Client client("127.0.0.1", rig.http->Port());
    client.set_interface(Testing::PeerAddress(44));
    const auto reply = client.Post("/regist", Testing::RegisterForm("newcomer"), "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
}

namespace
{
// A kept-alive connection that made one request and now says nothing.
std::unique_ptr<httplib::Client> IdleAfterOneRequest(const std::string& from, int port)
{
    auto client = std::make_unique<httplib::Client>("127.0.0.1", port);
    client->set_interface(from);
    client->set_keep_alive(true);
    const auto reply = client->Get("/config/constant");
    return reply ? std::move(client) : nullptr;
}
} // namespace

TEST(ServerAttackTest, IdleKeptAliveConnectionsHoldNoWorker)
{
    HttpLimits limits;
    limits.workers = 2;
    limits.keepAliveIdle = std::chrono::seconds(60); // far beyond the check below
    Rig rig(limits);
    ASSERT_TRUE(rig.bound);
    // Three times as many idle kept-alive connections as workers, each from its own address.
    std::vector<std::unique_ptr<httplib::Client>> idle;
    for (size_t i = 0; i < 3 * limits.workers; ++i)
    {
        idle.push_back(IdleAfterOneRequest(Testing::PeerAddress(40 + i), rig.http->Port()));
        ASSERT_NE(idle.back(), nullptr) << "connection " << i;
    }
    EXPECT_TRUE(rig.Served());
    // and each idle one is served again when it speaks
    for (auto& client : idle)
        EXPECT_TRUE(client->Get("/config/constant"));
}

// The answer tells the peer the server's own limits, not the library's defaults.
TEST(ServerAttackTest, AnIdleKeptAliveConnectionIsClosedAfterTheIdleLimitItsAnswerNamed)
{
    HttpLimits limits;
    limits.keepAliveIdle = std::chrono::seconds(1);
    limits.keepAliveRequests = 7;
    Rig rig(limits);
    ASSERT_TRUE(rig.bound);
    RawConnection connection("127.0.0.9", rig.http->Port());
    ASSERT_TRUE(connection.Ok());
    connection.Send("GET /config/constant HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const auto reply = connection.ReadToClose(std::chrono::seconds(5));
    ASSERT_TRUE(reply) << "an idle connection was kept past its limit";
    EXPECT_EQ(StatusOf(*reply), 304);
    EXPECT_NE(reply->find("Keep-Alive: timeout=1, max=7\r\n"), std::string::npos) << *reply;
}
