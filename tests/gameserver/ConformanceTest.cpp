// One table of requests, answers and stored state, run the same way against the entry in this
// process and against the orvik-server program over loopback HTTP: both servers follow one
// set of rules.

#include "gameserver/GameServerClient.h"
#include "gameserver/GameServerCodes.h"
#include "gameserver/GameServerStore.h"
#include "gameserver/OpenGameServer.h"
#include "localserver/ServerActivity.h"
#include "localserver/TableServerWorld.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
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

// Pieces of item id in the stored item part.
int32_t ItemCount(const json& state, int32_t id)
{
    const json& items = state["ServerItemInfo"];
    if (!items.is_object() || !items.contains("CommonItemList")) return -1;
    for (const json& item : items["CommonItemList"])
        if (item.value("ItemId", 0) == id) return item.value("Num", 0);
    return 0;
}

// The shipped row of this id when it is open now (at `now`) and for the next minutes.
std::optional<Orvik::LocalServer::ActivityRow> RowOpenAWhile(const char* id, int64_t& now)
{
    std::ifstream in(std::filesystem::path(ORVIK_CONTENT_DIR) / "tables" / "Activity.txt");
    std::vector<std::string> header;
    for (std::string line; std::getline(in, line);)
    {
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, '\t');)
            cells.push_back(cell);
        if (!cells.empty() && cells[0] == "#")
        {
            header = cells;
            continue;
        }
        auto at = [&](const char* name)
        {
            const auto it = std::find(header.begin(), header.end(), name);
            const size_t i = static_cast<size_t>(it - header.begin());
            return it != header.end() && i < cells.size() ? cells[i] : std::string();
        };
        if (at("Id") != id) continue;
        Orvik::LocalServer::ActivityRow row;
        row.Id = std::atoi(id);
        row.Type = std::atoi(at("Type").c_str());
        row.StartUtcMs = Orvik::LocalServer::ParseUtcDateTimeMs(at("Start_time")).value_or(0);
        row.Period = std::atoi(at("Period").c_str());
        row.Switch = std::atoi(at("Switch").c_str());
        row.Activity_time = std::atoi(at("Activity_time").c_str());
        now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                  .count();
        using Orvik::LocalServer::ServerActivity::IsRowOpen;
        if (!IsRowOpen(row, now) || !IsRowOpen(row, now + 10 * 60 * 1000)) return std::nullopt;
        return row;
    }
    return std::nullopt;
}

// The shipped wheel (activity 8) after the won level stored its day 0 with no spin: slot 0 pays
// 50, 80 and 120 coins by level and doubles; each group gets two advert spins a day; an offer
// slot's coins instead are 30.
std::vector<Row> WheelRows(const std::shared_ptr<int32_t>& base)
{
    auto spin = [](int32_t type, std::optional<std::vector<int32_t>> positions,
                   std::optional<std::vector<int32_t>> levels, int32_t coins)
    {
        return Typed(WheelSpinRequestBean{
            {}, 0, type, positions, levels, std::vector<std::optional<RewardRef>>{RewardRef{1001, coins, 0}}, 0, 8});
    };
    const std::vector<int32_t> slot0{0};
    BeginLevelRequestBean begin;
    begin.LevelId = 2;
    EndLevelRequestBean won;
    won.LevelId = 2;
    return {
        {"the events are opened", "init", Typed(InitRequestBean{}), 0, [](const json& s) {}},
        {"the next level begins", "beginLevel", Typed(begin), 0, [](const json& s) {}},
        {"a won level stores the wheel's day", "endLevel", Typed(won), 0, [base](const json& s) { *base = Coins(s); }},
        {"an ordinary spin with none left is refused", "wheelSpin", spin(0, slot0, std::vector<int32_t>{1}, 50),
         Codes::LogicError, [base](const json& s) { EXPECT_EQ(Coins(s), *base); }},
        {"coins instead of an offer no spin hit are refused", "wheelSpin", spin(2, std::nullopt, std::nullopt, 30),
         Codes::LogicError, [base](const json& s) { EXPECT_EQ(Coins(s), *base); }},
        {"an advert spin pays its slot", "wheelSpin", spin(1, slot0, std::vector<int32_t>{1}, 50), 0,
         [base](const json& s) { EXPECT_EQ(Coins(s), *base + 50); }},
        {"its win doubles once", "wheelSpin", spin(1, slot0, std::vector<int32_t>{1}, 50), 0,
         [base](const json& s) { EXPECT_EQ(Coins(s), *base + 100); }},
        {"a second doubling is refused", "wheelSpin", spin(1, slot0, std::vector<int32_t>{1}, 50), Codes::LogicError,
         [base](const json& s) { EXPECT_EQ(Coins(s), *base + 100); }},
        {"the day's second advert spin pays", "wheelSpin", spin(1, slot0, std::vector<int32_t>{2}, 80), 0,
         [base](const json& s) { EXPECT_EQ(Coins(s), *base + 180); }},
        {"a third advert spin of the day is refused", "wheelSpin", spin(1, slot0, std::vector<int32_t>{3}, 120),
         Codes::LogicError,
         [base](const json& s)
         {
             EXPECT_EQ(Coins(s), *base + 180);
             *base = Coins(s);
         }},
    };
}

// The round of the shipped race (activity 9) open now and for the next minutes; 0 when none is.
int32_t OpenRaceCycle()
{
    int64_t now = 0;
    const auto row = RowOpenAWhile("9", now);
    return row ? Orvik::LocalServer::ActivityCycle(*row, now) : 0;
}

// A race round won and its prize claimed: the server pays the race table's first stage
// (100 coins and one 3004), once, and refuses a claim naming other rewards.
std::vector<Row> RaceRows(int32_t cycle, const std::shared_ptr<int32_t>& base)
{
    WinStreakRewardRequestBean claim;
    claim.Id = 9;
    claim.Rewards = std::vector<std::optional<RewardRef>>{RewardRef{1001, 100, 0}, RewardRef{3004, 1, 0}};
    WinStreakRewardRequestBean greedy = claim;
    greedy.Rewards = std::vector<std::optional<RewardRef>>{RewardRef{1001, 100000, 0}};
    return {
        {"the race is joined", "winStreakBegin", Typed(WinStreakBeginRequestBean{{}, 9, cycle, 1}), 0,
         [](const json& s) {}},
        {"a race not yet won pays nothing", "winStreakReward", Typed(claim), Codes::LogicError,
         [base](const json& s) { EXPECT_EQ(Coins(s), *base); }},
        {"the race is won", "winStreakUsersGet", Typed(WinStreakUsersGetRequestBean{{}, 9, cycle, 3, 3}), 0,
         [](const json& s) {}},
        {"a race claim of rewards the table does not give is refused", "winStreakReward", Typed(greedy),
         Codes::LogicError, [base](const json& s) { EXPECT_EQ(Coins(s), *base); }},
        {"the won race pays its stage from the server's table", "winStreakReward", Typed(claim), 0,
         [base](const json& s)
         {
             EXPECT_EQ(Coins(s), *base + 100);
             EXPECT_EQ(ItemCount(s, 3004), 1);
         }},
        {"the race pays once", "winStreakReward", Typed(claim), Codes::LogicError,
         [base](const json& s)
         {
             EXPECT_EQ(Coins(s), *base + 100);
             EXPECT_EQ(ItemCount(s, 3004), 1);
         }},
    };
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
    // The first chest of the shipped chain (activity 3) is free and holds 50 coins.
    EndlessTreasureRequestBean chest;
    chest.Index = 1;
    chest.Rewards = std::vector<std::optional<RewardRef>>{RewardRef{1001, 50, 0}};
    chest.ActivityId = 3;
    EndlessTreasureRequestBean greedyChest = chest;
    greedyChest.Rewards = std::vector<std::optional<RewardRef>>{RewardRef{1001, 50000, 0}};
    // The second chest is bought (product 141, row 14: 800 coins and one 3001); its contents
    // are 3004 and 80 coins.
    EndlessTreasureRequestBean bought = chest;
    bought.Index = 2;
    bought.Rewards = std::vector<std::optional<RewardRef>>{RewardRef{3004, 1, 0}, RewardRef{1001, 80, 0}};
    EndlessTreasureRequestBean taken = bought;
    taken.Rewards.reset();
    ExchangeEnergyRequestBean lives;
    lives.Index = std::vector<int32_t>{0, 1};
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
        {"a chest naming more than its table row is refused", "endlessTreasure", Typed(greedyChest), Codes::LogicError,
         [](const json& s) { EXPECT_EQ(Coins(s), 1050); }},
        {"a free chest pays its table row", "endlessTreasure", Typed(chest), 0,
         [](const json& s) { EXPECT_EQ(Coins(s), 1100); }},
        {"a chest pays once", "endlessTreasure", Typed(chest), Codes::LogicError,
         [](const json& s) { EXPECT_EQ(Coins(s), 1100); }},
        {"a bought chest without its order stays closed", "endlessTreasure", Typed(bought), Codes::LogicError,
         [](const json& s) { EXPECT_EQ(Coins(s), 1100); }},
        {"the chest's product is ordered", "order", Typed(OrderRequestBean{{}, 14}), 0,
         [](const json& s) { EXPECT_EQ(Coins(s), 1900); }},
        {"the bought chest moves the chain on its order", "endlessTreasure", Typed(taken), 0,
         [](const json& s)
         {
             EXPECT_EQ(Coins(s), 1900);
             EXPECT_EQ(ItemCount(s, 3004), 0);
             EXPECT_TRUE(s["ServerUserActionInfo"]["PaidOrders"][1].value("OpensChest", false));
         }},
        {"its contents are not paid again", "endlessTreasure", Typed(bought), Codes::LogicError,
         [](const json& s)
         {
             EXPECT_EQ(Coins(s), 1900);
             EXPECT_EQ(ItemCount(s, 3004), 0);
         }},
        {"coins instead of an offer the server never saw are refused", "wheelSpin",
         Typed(WheelSpinRequestBean{{},
                                    0,
                                    2,
                                    std::nullopt,
                                    std::nullopt,
                                    std::vector<std::optional<RewardRef>>{RewardRef{1001, 30, 0}},
                                    0,
                                    8}),
         Codes::LogicError, [](const json& s) { EXPECT_EQ(Coins(s), 1900); }},
        {"gifted lives no bag of this server holds are refused", "exchangeEnergy", Typed(lives), Codes::LogicError,
         [](const json& s) { EXPECT_EQ(Coins(s), 1900); }},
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
    std::vector<Row> rows = Table();
    // Where the wheel rows run, the race's coins follow theirs.
    auto coins = std::make_shared<int32_t>(1900);
    if (int64_t now = 0; RowOpenAWhile("8", now))
        for (Row& row : WheelRows(coins))
            rows.push_back(std::move(row));
    else
        std::printf("The wheel is closed now: its rows are left out\n");
    if (const int32_t cycle = OpenRaceCycle(); cycle > 0)
        for (Row& row : RaceRows(cycle, coins))
            rows.push_back(std::move(row));
    else
        std::printf("No round of the race is open now: its rows are left out\n");
    for (Row& row : rows)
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
