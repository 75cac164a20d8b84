// The team server's own budget inside the game's process: the connections of one player, a
// silent session, the pace of a player's chat and the descriptors it takes from the process.
#include "support/LogCapture.h"
#include "support/team/TeamWireClient.h"
#include "teamserver/TeamServer.h"

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace BudgetTest
{
using Server = Orvik::TeamServer::TeamServer;
using TeamServerOptions = Orvik::TeamServer::TeamServerOptions;
using TeamWorld = Orvik::TeamServer::TeamWorld;
using Testing::RawClient;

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

// The result of one chat line, or none when it was not answered.
std::optional<uint32_t> Chat(RawClient& client, uint64_t sequence, const std::string& text)
{
    ReqSendMessage chat;
    chat.set_content(text);
    if (!client.SendMessage(REQ_ACK_MESSAGE_SEND, sequence, chat.SerializeAsString())) return std::nullopt;
    const auto answer = client.Receive(std::chrono::seconds(10));
    AckSendMessage ack;
    if (!answer || answer->id() != REQ_ACK_MESSAGE_SEND || !ack.ParseFromString(answer->body())) return std::nullopt;
    return ack.result();
}

constexpr const char* Talkers = R"({"teams": [{"team": {"teamId": 3, "name": "Talkers"}}],
                                 "players": [{"uid": "8", "teamId": 3, "role": "LEADER"},
                                             {"uid": "9", "teamId": 3, "role": "NORMAL"}]})";
} // namespace BudgetTest

TEST(TeamServerBudgetTest, OnePlayersLoginPastItsCapClosesItsOldestConnection)
{
    Testing::LogCapture logs;
    BudgetTest::TeamServerOptions options = BudgetTest::Options();
    options.connectionsPerUid = 2;
    BudgetTest::Server server(options);
    ASSERT_TRUE(server.Start());
    std::vector<std::unique_ptr<BudgetTest::RawClient>> mine;
    for (int i = 0; i < 5; ++i)
    {
        mine.push_back(std::make_unique<BudgetTest::RawClient>(server.Port()));
        ASSERT_TRUE(mine.back()->Login(5)) << "login " << i;
    }
    // The three oldest are closed, the two newest served.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(mine[static_cast<size_t>(i)]->ClosedByPeer(std::chrono::seconds(5))) << "connection " << i;
    EXPECT_TRUE(mine[3]->Tick(2));
    EXPECT_TRUE(mine[4]->Tick(2));
    EXPECT_TRUE(BudgetTest::WaitFor([&] { return server.SessionCount() == 2; }));
    // Another player is not counted with them.
    BudgetTest::RawClient other(server.Port());
    ASSERT_TRUE(other.Login(6));
    EXPECT_TRUE(other.Tick(2));
    EXPECT_TRUE(mine[4]->Tick(3));
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Warning, "closing the oldest"));
}

TEST(TeamServerBudgetTest, ALoggedInConnectionThatFallsSilentIsClosed)
{
    Testing::LogCapture logs;
    BudgetTest::TeamServerOptions options = BudgetTest::Options();
    options.idleTimeout = std::chrono::milliseconds(400);
    BudgetTest::Server server(options);
    ASSERT_TRUE(server.Start());
    BudgetTest::RawClient silent(server.Port());
    ASSERT_TRUE(silent.Login(1));
    BudgetTest::RawClient ticking(server.Port());
    ASSERT_TRUE(ticking.Login(2));
    // The ticking one keeps its connection well past the time-out; the silent one loses it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1600);
    for (uint64_t sequence = 2; std::chrono::steady_clock::now() < until; ++sequence)
    {
        ASSERT_TRUE(ticking.Tick(sequence)) << "a connection that keeps ticking was closed";
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    EXPECT_TRUE(silent.ClosedByPeer(std::chrono::seconds(5)));
    EXPECT_TRUE(ticking.Tick(1000));
    EXPECT_TRUE(BudgetTest::WaitFor([&] { return server.SessionCount() == 1; }));
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Warning, "player 1 sent nothing for 400 ms"));
}

TEST(TeamServerBudgetTest, ChatFasterThanItsPaceIsRefusedWithItsCodeAndNotPosted)
{
    Testing::LogCapture logs;
    std::atomic<int64_t> now{1'800'000'000};
    BudgetTest::TeamServerOptions options = BudgetTest::Options();
    options.nowSeconds = [&now] { return now.load(); };
    options.chatBurst = 3;
    options.chatLinesPerMinute = 6; // a line each 10 s
    BudgetTest::Server server(options);
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(server.SeedJson(BudgetTest::Talkers));
    BudgetTest::RawClient talker(server.Port());
    ASSERT_TRUE(talker.Login(8));
    BudgetTest::RawClient mate(server.Port());
    ASSERT_TRUE(mate.Login(9));

    std::vector<uint32_t> results;
    for (uint64_t i = 0; i < 10; ++i)
        results.push_back(BudgetTest::Chat(talker, 2 + i, "line " + std::to_string(i)).value_or(999));
    EXPECT_EQ(results, (std::vector<uint32_t>{0, 0, 0, 124, 124, 124, 124, 124, 124, 124}));
    // A second connection of the same player shares the pace; a team mate has a pace of its own.
    BudgetTest::RawClient second(server.Port());
    ASSERT_TRUE(second.Login(8));
    EXPECT_EQ(BudgetTest::Chat(second, 2, "from the second"), EnumMsg::TEAM_CHAT_TOO_FAST);
    EXPECT_EQ(BudgetTest::Chat(mate, 2, "hello"), EnumMsg::SUCCESS);
    // Ten seconds give one line back.
    now += 10;
    EXPECT_EQ(BudgetTest::Chat(talker, 20, "later"), EnumMsg::SUCCESS);
    EXPECT_EQ(BudgetTest::Chat(talker, 21, "too soon"), EnumMsg::TEAM_CHAT_TOO_FAST);

    int chats = 0;
    server.WithWorld(
        [&chats](BudgetTest::TeamWorld& world)
        {
            for (const auto& record : world.State().teams(0).records())
                if (record.type() == CHAT) ++chats;
        });
    EXPECT_EQ(chats, 5); // three, the mate's and the one after the pause
    // One line for each run of refusals, not one a refused line.
    int told = 0;
    for (const auto& record : logs.Records())
        if (record.message.find("sends chat lines faster") != std::string::npos) ++told;
    EXPECT_EQ(told, 2);
}

TEST(TeamServerBudgetTest, ACrowdOfConnectionsLeavesTheProcessItsDescriptors)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "needs free descriptors for the sanitizer's own probe";
#endif
#endif
    // The server runs in a child process with a small descriptor table and its own budget of
    // it; the crowd comes from here; the child then opens files as the game's saves would.
    int portPipe[2];
    int goPipe[2];
    int donePipe[2];
    ASSERT_EQ(::pipe(portPipe), 0);
    ASSERT_EQ(::pipe(goPipe), 0);
    ASSERT_EQ(::pipe(donePipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::close(portPipe[0]);
        ::close(goPipe[1]);
        ::close(donePipe[1]);
        int code = 0;
        {
            Testing::LogCapture logs;
            BudgetTest::Server server(BudgetTest::Options());
            const int highest = ::dup(0);
            ::close(highest);
            rlimit limit{};
            ::getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(highest + 80);
            if (::setrlimit(RLIMIT_NOFILE, &limit) != 0 || !server.Start()) ::_exit(10);
            if (server.ConnectionBudget() * 4 > limit.rlim_cur) ::_exit(11);
            const int port = server.Port();
            if (::write(portPipe[1], &port, sizeof port) != sizeof port) ::_exit(12);
            char byte = 0;
            if (::read(goPipe[0], &byte, 1) != 1) ::_exit(13);
            // The saves of a game: files opened while the crowd is still there.
            std::vector<int> files;
            for (int i = 0; i < 32; ++i)
                files.push_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
            for (int fd : files)
                if (fd < 0)
                    code = 1;
                else
                    ::close(fd);
            if (server.RefusedConnections() == 0) code = 2;
            if (server.AcceptFailures() != 0) code = 3;
            while (::read(donePipe[0], &byte, 1) > 0)
            {
            }
        }
        ::_exit(code);
    }
    ::close(portPipe[1]);
    ::close(goPipe[0]);
    ::close(donePipe[0]);
    int port = 0;
    ASSERT_EQ(::read(portPipe[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
    ::close(portPipe[0]);
    {
        BudgetTest::RawClient player(port);
        ASSERT_TRUE(player.Login(1));
        std::vector<std::unique_ptr<BudgetTest::RawClient>> crowd;
        for (int i = 0; i < 200; ++i)
            crowd.push_back(std::make_unique<BudgetTest::RawClient>(port));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(player.Tick(2)) << "the logged-in client went unserved under the crowd";
        ASSERT_EQ(::write(goPipe[1], "g", 1), 1);
        ::close(goPipe[1]);
        EXPECT_TRUE(player.Tick(3));
    }
    ::close(donePipe[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a file could not be opened; 2: nothing was refused; 3: the table filled";
}
