#include "gameserver/GameServerClient.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <regex>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
// orvik-server as a child process whose output the test reads line by line.
class ServerProcess
{
public:
    explicit ServerProcess(const std::filesystem::path& dataDir, std::vector<std::string> extra = {})
    {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const std::string dir = dataDir.string();
        std::vector<const char*> argv = {ORVIK_SERVER_PROGRAM, "--serve", "0",   "--data-dir",
                                         dir.c_str(),          "--env",   "pro", "--log-answers"};
        for (const std::string& e : extra)
            argv.push_back(e.c_str());
        argv.push_back(nullptr);
        if (posix_spawn(&m_Pid, ORVIK_SERVER_PROGRAM, &actions, nullptr, const_cast<char**>(argv.data()), environ) != 0)
            m_Pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        m_Out = fds[0];
    }
    ~ServerProcess()
    {
        Stop();
        if (m_Out >= 0) close(m_Out);
    }
    // The next line of output; empty after 10 s without one (a hang guard, not a timing).
    std::string ReadLine()
    {
        while (true)
        {
            const size_t newline = m_Buffer.find('\n');
            if (newline != std::string::npos)
            {
                std::string line = m_Buffer.substr(0, newline);
                m_Buffer.erase(0, newline + 1);
                return line;
            }
            pollfd p{m_Out, POLLIN, 0};
            if (poll(&p, 1, 10000) <= 0) return {};
            char chunk[512];
            const ssize_t n = read(m_Out, chunk, sizeof chunk);
            if (n <= 0) return {};
            m_Buffer.append(chunk, static_cast<size_t>(n));
        }
    }
    int Stop()
    {
        if (m_Pid <= 0) return m_Status;
        kill(m_Pid, SIGTERM);
        waitpid(m_Pid, &m_Status, 0);
        m_Pid = -1;
        return m_Status;
    }

private:
    pid_t m_Pid = -1;
    int m_Out = -1;
    int m_Status = -1;
    std::string m_Buffer;
};

int PortOf(const std::string& line)
{
    std::smatch m;
    static const std::regex pattern("listening on 127\\.0\\.0\\.1:(\\d+)");
    return std::regex_search(line, m, pattern) ? std::stoi(m[1].str()) : 0;
}

// The game server's port from its first line; then the team server beside it, announced on a
// port of its own (0 when it is not).
int PortOf(ServerProcess& server, int* teamPort = nullptr)
{
    const int port = PortOf(server.ReadLine());
    static const std::regex announced("orvik-server team server on 127\\.0\\.0\\.1:(\\d+)");
    for (int i = 0; i < 4; ++i)
    {
        const std::string line = server.ReadLine();
        std::smatch m;
        if (!std::regex_search(line, m, announced)) continue;
        if (teamPort != nullptr) *teamPort = std::stoi(m[1].str());
        return port;
    }
    ADD_FAILURE() << "no team server was announced";
    return port;
}

TEST(ServerProgramTest, ServesOnLoopbackLogsEachAnswerAndKeepsItsData)
{
    Testing::TempFolder folder;
    std::string secret; // the account key the first run handed out
    for (bool first : {true, false})
    {
        SCOPED_TRACE(first ? "first run" : "second run");
        ServerProcess server(folder.path);
        int teamPort = 0;
        const int port = PortOf(server, &teamPort);
        ASSERT_GT(port, 0);
        EXPECT_GT(teamPort, 0) << "the team server beside it, on a port the system gives";
        EXPECT_NE(teamPort, port);
        httplib::Client client("127.0.0.1", port);
        auto reply = client.Post("/regist", Testing::RegisterForm(first ? "device-1" : secret),
                                 "application/x-www-form-urlencoded");
        ASSERT_TRUE(reply);
        auto answer = nlohmann::json::parse(reply->body);
        EXPECT_EQ(answer["result"], 1);
        EXPECT_EQ(answer["isNew"].get<bool>(), first);
        if (first) secret = answer["sk"].get<std::string>();
        EXPECT_EQ(answer["sk"], secret);
        EXPECT_NE(server.ReadLine().find("regist 200"), std::string::npos);
        {
            // The program answers the protocol on its own: nothing else in its process has
            // registered the records it writes.
            Orvik::ProtocolFacade::Initialize();
            Orvik::ProtocolRequest login;
            login.Head.emplace();
            login.Head->ClientVersion = 10002;
            login.Head->ClientOS = 2;
            login.Head->SessionKey = secret;
            login.Head->Platform = "GooglePlay";
            login.BodyList.emplace();
            login.BodyList->push_back({std::string("login"), 0, {}, 1});
            const std::string body =
                Orvik::CommunicationConvertor::EncryptConvert(Orvik::ProtocolEnvelope::EncodeRequest(login).value())
                    .value();
            auto sent = client.Post("/protocol?uid=" + std::to_string(answer["uid"].get<int64_t>()), body,
                                    "application/octet-stream");
            ASSERT_TRUE(sent);
            auto plain = Orvik::CommunicationConvertor::DecryptConvert(sent->body);
            ASSERT_TRUE(plain);
            auto decoded = Orvik::ProtocolEnvelope::DecodeResponse(*plain);
            ASSERT_TRUE(decoded && decoded->BodyList && !decoded->BodyList->empty() && decoded->BodyList->front());
            EXPECT_EQ(decoded->BodyList->front()->ReturnCode, 0);
            EXPECT_NE(server.ReadLine().find("login 0"), std::string::npos);
        }
        auto patch = client.Get("/levelResUpdate?uid=1&v=10002&rv=0&ct=3");
        ASSERT_TRUE(patch);
        EXPECT_EQ(patch->status, 304);
        EXPECT_NE(server.ReadLine().find("levelResUpdate 304"), std::string::npos);
        const int status = server.Stop();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_TRUE(std::filesystem::exists(folder.path / "GameServer.db"));
    // The folder it made and the database of the accounts' secrets are the owner's only.
    struct stat st
    {
    };
    ASSERT_EQ(::stat(folder.path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((folder.path / "GameServer.db").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}
// --clock: the answers carry the server's time from the given moment on, not the machine's.
TEST(ServerProgramTest, TheClockOptionSetsTheTimeTheAnswersCarry)
{
    Testing::TempFolder folder;
    ServerProcess server(folder.path, {"--clock", "2030-06-01T12:00:00+02:00"});
    int port = 0;
    for (int i = 0; i < 5 && port == 0; ++i)
        port = PortOf(server.ReadLine());
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    auto reply = client.Post("/regist", Testing::RegisterForm("device-1"), "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    const auto answer = nlohmann::json::parse(reply->body);
    Orvik::ProtocolFacade::Initialize();
    Orvik::ProtocolRequest login;
    login.Head.emplace();
    login.Head->ClientVersion = 10002;
    login.Head->ClientOS = 2;
    login.Head->SessionKey = answer["sk"].get<std::string>();
    login.Head->Platform = "GooglePlay";
    login.BodyList.emplace();
    login.BodyList->push_back({std::string("login"), 0, {}, 1});
    const std::string body =
        Orvik::CommunicationConvertor::EncryptConvert(Orvik::ProtocolEnvelope::EncodeRequest(login).value()).value();
    auto sent =
        client.Post("/protocol?uid=" + std::to_string(answer["uid"].get<int64_t>()), body, "application/octet-stream");
    ASSERT_TRUE(sent);
    auto plain = Orvik::CommunicationConvertor::DecryptConvert(sent->body);
    ASSERT_TRUE(plain);
    auto decoded = Orvik::ProtocolEnvelope::DecodeResponse(*plain);
    ASSERT_TRUE(decoded && decoded->Head);
    const int64_t start = 1906538400000; // 2030-06-01 10:00:00 UTC
    EXPECT_GE(decoded->Head->TimeStamp, start);
    EXPECT_LT(decoded->Head->TimeStamp, start + 600000); // the clock runs on from there
    server.Stop();
}

TEST(ServerProgramTest, APeersLongNamesWriteOnlyShortLinesIntoTheLog)
{
    Testing::TempFolder folder;
    ServerProcess server(folder.path);
    const int port = PortOf(server);
    ASSERT_GT(port, 0);
    Testing::GameServerClient player(Testing::GameServerClient::Transport(
        [port](const Orvik::GameServer::HttpExchange& exchange)
        {
            httplib::Client client("127.0.0.1", port);
            const auto reply = exchange.post ? client.Post(exchange.target, exchange.body, "application/octet-stream")
                                             : client.Get(exchange.target);
            return reply ? Orvik::GameServer::HttpReply{reply->status, reply->body, "application/octet-stream"}
                         : Orvik::GameServer::HttpReply{0, {}, {}};
        }));
    ASSERT_EQ(player.Register("long-names").value("result", 0), 1);
    ASSERT_EQ(player.Login(), 0);
    // The game's own encoder writes only the methods it knows: the long name goes in by hand.
    Orvik::ProtocolRequest request;
    request.Head = player.Head();
    request.BodyList.emplace();
    request.BodyList->push_back({std::string("init"), player.sequence + 1, {}, 1});
    std::string bytes = Orvik::ProtocolEnvelope::EncodeRequest(request).value();
    const size_t at = bytes.find("\xA4init");
    ASSERT_NE(at, std::string::npos);
    const uint32_t length = 100000;
    std::string name = "\xDB";
    for (int shift = 24; shift >= 0; shift -= 8)
        name += static_cast<char>((length >> shift) & 0xFF);
    name += std::string(length, 'm');
    bytes.replace(at, 5, name);
    httplib::Client client("127.0.0.1", port);
    const auto answered =
        client.Post("/protocol?uid=" + std::to_string(player.uid),
                    Orvik::CommunicationConvertor::EncryptConvert(bytes).value(), "application/octet-stream");
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 200) << "a method the server does not know is answered with its code";
    const auto missing = client.Get("/" + std::string(6000, 'p'));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    // Every line until both answers are told is short, and tells how long the name was.
    bool methodTold = false;
    bool pathTold = false;
    while (!methodTold || !pathTold)
    {
        const std::string line = server.ReadLine();
        ASSERT_FALSE(line.empty()) << "the answers were not logged";
        EXPECT_LT(line.size(), 300u) << line.substr(0, 200);
        methodTold = methodTold || line.find("mmm... (100000 bytes)") != std::string::npos;
        pathTold = pathTold || line.find("ppp... (6001 bytes) 404") != std::string::npos;
    }
}
} // namespace
