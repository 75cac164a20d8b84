// One table of requests, answers and stored state, run the same way against the entry in this
// process and against the orvik-server program over loopback HTTP: both servers follow one
// set of rules.

#include "gameserver/GameServerClient.h"
#include "gameserver/GameServerCodes.h"
#include "gameserver/GameServerStore.h"
#include "gameserver/OpenGameServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace
{
using namespace Orvik::GameServer;
using namespace Orvik::Communication;
using nlohmann::json;
using Testing::GameServerClient;
using Testing::Typed;

struct Row
{
    const char* name;
    const char* method;
    Orvik::TypedRequest request;
    int code;
    std::function<void(const json& state)> check; // the stored state afterwards
};

int32_t Coins(const json& state)
{
    return state["ServerUserInfo"].value("Coin", -1);
}

std::vector<Row> Table()
{
    EndLevelRequestBean won;
    won.LevelId = 1;
    won.State = 0;
    won.Coin = 50;
    EndLevelRequestBean ahead = won;
    ahead.LevelId = 5;
    BeginLevelRequestBean begin;
    begin.LevelId = 1;
    return {
        {"an order books its goods", "order", Typed(OrderRequestBean{{}, 1}), 0,
         [](const json& s)
         {
             EXPECT_EQ(Coins(s), 1000);
             EXPECT_EQ(s["ServerUserActionInfo"]["PaidOrders"].size(), 1u);
         }},
        {"an unsold product is refused", "order", Typed(OrderRequestBean{{}, 999}), Codes::ConfigError,
         [](const json& s) { EXPECT_EQ(Coins(s), 1000); }},
        {"a level begins", "beginLevel", Typed(begin), 0, [](const json& s) {}},
        {"a won level books its bonus and task coins", "endLevel", Typed(won), 0,
         [](const json& s)
         {
             EXPECT_EQ(Coins(s), 1050);
             EXPECT_EQ(s["ServerUserInfo"].value("TaskCoin", -1), 5);
             EXPECT_EQ(s["ServerBaseInfo"].value("TopLevel", -1), 1);
         }},
        {"a level ahead is refused", "endLevel", Typed(ahead), Codes::LogicError,
         [](const json& s) { EXPECT_EQ(Coins(s), 1050); }},
        {"the league is joined", "islandLeagueBegin", Typed(IslandLeagueBeginRequestBean{}), 0,
         [](const json& s) { EXPECT_TRUE(s["ServerUserInfo"]["IslandLeagueDataRef"].is_string()); }},
        {"no gift codes", "giftCode", Typed(GiftCodeRequestBean{}), Codes::ConfigError, [](const json& s) {}},
        {"a race of a stale round", "winStreakBegin", Typed(WinStreakBeginRequestBean{{}, 9, 1, 1}), Codes::LogicError,
         [](const json& s) {}},
    };
}

// Runs the table through a client; stateOf reads the player's stored state.
void RunTable(GameServerClient& client, const std::function<std::string(int64_t playerId)>& stateOf)
{
    ASSERT_EQ(client.Register("device-1").value("result", 0), 1);
    ASSERT_EQ(client.Login(), 0);
    for (Row& row : Table())
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(client.Call(row.method, row.request).first, row.code);
        const json state = json::parse(stateOf(client.playerId), nullptr, false);
        ASSERT_TRUE(state.is_object());
        row.check(state);
    }
}

OpenSettings Settings(const std::filesystem::path& folder)
{
    OpenSettings settings;
    settings.dataFolder = folder;
    settings.env = "test";
    settings.tablesFolder = std::filesystem::path(ORVIK_CONTENT_DIR) / "tables";
    return settings;
}

TEST(ConformanceTest, TheEntryInThisProcess)
{
    Testing::TempFolder folder;
    auto server = OpenGameServer(Settings(folder.path));
    ASSERT_TRUE(server);
    GameServerClient client(*server);
    RunTable(client, [&](int64_t id) { return server->Store().LoadState(id).value_or(""); });
}

// The program itself on a free port; stopped at the end of the test.
class ServerProgram
{
public:
    explicit ServerProgram(const std::filesystem::path& folder) : m_Folder(folder)
    {
        std::filesystem::create_directories(folder);
        const std::string command = std::string("'") + ORVIK_SERVER_PROGRAM + "' --serve 0 --data-dir '" +
                                    folder.string() + "' --env test > '" + (folder / "server.log").string() +
                                    "' 2>&1 & echo $! > '" + (folder / "server.pid").string() + "'";
        if (std::system(command.c_str()) != 0) return;
        for (int i = 0; i < 100 && m_Port == 0; ++i)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::ifstream log(folder / "server.log");
            std::stringstream text;
            text << log.rdbuf();
            std::smatch match;
            const std::string all = text.str();
            if (std::regex_search(all, match, std::regex("listening on 127\\.0\\.0\\.1:([0-9]+)")))
                m_Port = std::stoi(match[1]);
        }
        std::ifstream(folder / "server.pid") >> m_Pid;
    }
    ~ServerProgram()
    {
        if (m_Pid > 0) ::kill(m_Pid, SIGTERM);
    }
    int Port() const { return m_Port; }

private:
    std::filesystem::path m_Folder;
    int m_Port = 0;
    pid_t m_Pid = 0;
};

TEST(ConformanceTest, TheServerProgramOverLoopbackHttp)
{
    Testing::TempFolder folder;
    ServerProgram program(folder.path);
    ASSERT_GT(program.Port(), 0) << "orvik-server did not start";
    httplib::Client http("127.0.0.1", program.Port());
    GameServerClient client(GameServerClient::Transport(
        [&http](const HttpExchange& exchange)
        {
            HttpReply reply;
            httplib::Result result =
                exchange.post ? http.Post(exchange.target, exchange.body, "application/x-www-form-urlencoded")
                              : http.Get(exchange.target);
            if (!result) return HttpReply{599, {}, "text/plain"};
            reply.status = result->status;
            reply.body = result->body;
            return reply;
        }));
    // The program's own store, read beside it (the database allows readers while it writes).
    GameServerStore store;
    std::string error;
    ASSERT_TRUE(store.Open((folder.path / DatabaseFileName).string(), &error)) << error;
    RunTable(client, [&](int64_t id) { return store.LoadState(id).value_or(""); });
}
} // namespace
