// The team server under hostile peers: each attack comes from a small client of its own, and a
// well-behaved client is served meanwhile.
#include "support/LogCapture.h"
#include "support/team/TeamWireClient.h"
#include "teamserver/TeamServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using Orvik::TeamServer::TeamServer;
using Orvik::TeamServer::TeamServerOptions;
using Testing::RawClient;

namespace
{
TeamServerOptions Options()
{
    TeamServerOptions options;
    options.checkLogin = [](int64_t uid, const std::string& key) { return uid > 0 && key == "key"; };
    return options;
}

template <class Predicate>
bool WaitFor(Predicate predicate, std::chrono::milliseconds within = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < end)
    {
        if (predicate()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return predicate();
}
} // namespace

TEST(TeamServerAttackTest, NothingButTheLoginIsAnsweredBeforeIt)
{
    Testing::LogCapture logs;
    TeamServer server(Options());
    ASSERT_TRUE(server.Start());
    RawClient anonymous(server.Port());
    ASSERT_TRUE(anonymous.Ok());
    ::ReqLiveTick tick;
    ASSERT_TRUE(anonymous.SendMessage(::REQ_ACK_LIVE_TICK, 1, tick.SerializeAsString()));
    EXPECT_FALSE(anonymous.Receive(std::chrono::milliseconds(300))) << "a live tick was answered before the login";
    // A peer that goes on without logging in is closed; the login itself is still answered.
    for (uint64_t i = 2; i < 40; ++i)
        if (!anonymous.SendMessage(::REQ_ACK_LIVE_TICK, i, tick.SerializeAsString())) break;
    EXPECT_TRUE(anonymous.ClosedByPeer(std::chrono::seconds(5)));

    RawClient player(server.Port());
    ASSERT_TRUE(player.Login(7));
    EXPECT_TRUE(player.Tick(2));
}

TEST(TeamServerAttackTest, AConnectionThatNeverLogsInIsClosedAtTheDeadline)
{
    Testing::LogCapture logs;
    TeamServerOptions options = Options();
    options.loginDeadline = std::chrono::milliseconds(200);
    TeamServer server(options);
    ASSERT_TRUE(server.Start());
    RawClient idle(server.Port());
    ASSERT_TRUE(idle.Ok());
    EXPECT_TRUE(idle.ClosedByPeer(std::chrono::seconds(5)));
    EXPECT_TRUE(WaitFor([&] { return server.SessionCount() == 0; }));
    RawClient player(server.Port());
    ASSERT_TRUE(player.Login(3));
    std::this_thread::sleep_for(std::chrono::milliseconds(400)); // past the deadline: logged in, kept
    EXPECT_TRUE(player.Tick(2));
}

TEST(TeamServerAttackTest, AReaderThatDoesNotReadIsClosedWhileOthersAreServed)
{
    Testing::LogCapture logs;
    TeamServerOptions options = Options();
    options.maxQueuedBytes = 64 * 1024;
    TeamServer server(options);
    ASSERT_TRUE(server.Start());
    RawClient player(server.Port());
    ASSERT_TRUE(player.Login(1));

    RawClient flood(server.Port());
    flood.SmallReceiveBuffer();
    ASSERT_TRUE(flood.Login(2));
    // Ticks without ever reading the answers, until the server closes it (the send fails).
    ::ReqLiveTick tick;
    const std::string body = tick.SerializeAsString();
    bool refused = false;
    for (uint64_t i = 2; i < 2000000 && !refused; ++i)
    {
        if (!flood.SendMessage(::REQ_ACK_LIVE_TICK, i, body))
            refused = true;
        else if (i % 1000 == 0 && server.SessionCount() < 2)
            refused = true;
        if (i % 5000 == 0) EXPECT_TRUE(player.Tick(i)) << "the good client was not served during the flood";
    }
    EXPECT_TRUE(refused);
    EXPECT_TRUE(WaitFor([&] { return server.SessionCount() == 1; })) << "the non-reader was not closed";
    EXPECT_TRUE(player.Tick(3000000));
}

TEST(TeamServerAttackTest, TheListenerOutlivesAFullDescriptorTable)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    // The sanitizer build checks dynamic types with a probe that needs a free descriptor; with
    // the table full on purpose it reports every object as broken. The plain build runs this.
    GTEST_SKIP() << "needs free descriptors for the sanitizer's own probe";
#endif
#endif
    // The server runs in a child process with a small descriptor table; the crowd comes from here.
    int portPipe[2];
    int donePipe[2];
    ASSERT_EQ(::pipe(portPipe), 0);
    ASSERT_EQ(::pipe(donePipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::close(portPipe[0]);
        ::close(donePipe[1]);
        int code = 0;
        {
            Testing::LogCapture logs;
            // Past its own budget the server closes new connections at once; a table filled by
            // the rest of the process is what this run is about, so its budget is out of reach.
            TeamServerOptions options = Options();
            options.maxConnections = 100000;
            TeamServer server(options);
            const int highest = ::dup(0);
            ::close(highest);
            rlimit limit{};
            ::getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(highest + 48);
            if (::setrlimit(RLIMIT_NOFILE, &limit) != 0 || !server.Start()) ::_exit(10);
            const int port = server.Port();
            if (::write(portPipe[1], &port, sizeof port) != sizeof port) ::_exit(11);
            char byte = 0;
            while (::read(donePipe[0], &byte, 1) > 0)
            {
            }
            code = server.AcceptFailures() > 0 ? 0 : 1;
        }
        ::_exit(code);
    }
    ::close(portPipe[1]);
    ::close(donePipe[0]);
    int port = 0;
    ASSERT_EQ(::read(portPipe[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
    ::close(portPipe[0]);
    {
        RawClient player(port);
        ASSERT_TRUE(player.Login(1));
        for (int round = 0; round < 4; ++round)
        {
            std::vector<std::unique_ptr<RawClient>> crowd;
            for (int i = 0; i < 100; ++i)
                crowd.push_back(std::make_unique<RawClient>(port));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            EXPECT_TRUE(player.Tick(10 + round)) << "the logged-in client went unserved with the table full";
        }
        // The crowds are gone: a new client is accepted and answered.
        RawClient late(port);
        ASSERT_TRUE(late.Ok());
        EXPECT_TRUE(late.Login(2)) << "no client was accepted after the descriptors came back";
        EXPECT_TRUE(late.Tick(5));
    }
    ::close(donePipe[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the server saw no failed accept: the attack did not reach it";
}
