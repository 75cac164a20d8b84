// One table of requests, answers and stored state, run the same way against the entry in this
// process and against the orvik-server program over loopback HTTP: both servers follow one
// set of rules.

#include "gameserver/GameServerClient.h"
#include "gameserver/GameServerCodes.h"
#include "gameserver/GameServerStore.h"
#include "gameserver/OpenGameServer.h"
#include "localserver/ServerActivity.h"
#include "localserver/TableServerWorld.h"
#include "localserver/eMessageCode.h"
#include "net/protocol/ProtocolRecords.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

namespace
{
using namespace Orvik::GameServer;
using namespace Orvik::Communication;
using nlohmann::json;
using Testing::GameServerClient;
using Testing::Typed;

// A player's balances: item id to count (1001 coins, 1002 task coins, 1003 diamonds, every other
// id a counted item). Lives are left out: they come back with time.
using Ledger = std::map<int32_t, int64_t>;

struct Row
{
    const char* name;
    const char* method;
    Orvik::TypedRequest request;
    int code;                                     // the answer's code, 0 when done
    std::function<void(const json& state)> check; // the stored state afterwards
    // When given, the stored balances change by exactly this, every other balance not at all.
    std::optional<Ledger> paid = std::nullopt;
    // The server's clock for this row on; none: the machine's.
    std::optional<int64_t> clockMs = std::nullopt;
};

// A row judged by what it pays alone.
Row Pays(const char* name, const char* method, Orvik::TypedRequest request, int code, Ledger paid,
         std::optional<int64_t> clockMs = std::nullopt)
{
    return Row{.name = name,
               .method = method,
               .request = std::move(request),
               .code = code,
               .paid = std::move(paid),
               .clockMs = clockMs};
}

// A step the rows after it need, answered 0.
Row Step(const char* name, const char* method, Orvik::TypedRequest request)
{
    return Row{.name = name, .method = method, .request = std::move(request), .code = 0};
}

Ledger Balances(const json& state)
{
    Ledger ledger;
    const json& user = state["ServerUserInfo"];
    ledger[1001] = user.value("Coin", 0);
    ledger[1002] = user.value("TaskCoin", 0);
    ledger[1003] = user.value("Diamond", 0);
    const json& items = state["ServerItemInfo"];
    if (items.is_object() && items.contains("CommonItemList"))
        for (const json& item : items["CommonItemList"])
            ledger[item.value("ItemId", 0)] += item.value("Num", 0);
    return ledger;
}

void ExpectPaid(const json& before, const json& after, const Ledger& paid)
{
    const Ledger was = Balances(before);
    const Ledger now = Balances(after);
    std::set<int32_t> ids;
    for (const auto* ledger : {&was, &now, &paid})
        for (const auto& [id, count] : *ledger)
            ids.insert(id);
    for (int32_t id : ids)
    {
        const auto at = [id](const Ledger& l) { return l.count(id) != 0 ? l.at(id) : int64_t{0}; };
        EXPECT_EQ(at(now) - at(was), at(paid)) << "balance of item " << id;
    }
}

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
        {.name = "the events are opened",
         .method = "init",
         .request = Typed(InitRequestBean{}),
         .code = 0,
         .check = [](const json& s) {}},
        {.name = "the next level begins",
         .method = "beginLevel",
         .request = Typed(begin),
         .code = 0,
         .check = [](const json& s) {}},
        {.name = "a won level stores the wheel's day",
         .method = "endLevel",
         .request = Typed(won),
         .code = 0,
         .check = [base](const json& s) { *base = Coins(s); }},
        {.name = "an ordinary spin with none left is refused",
         .method = "wheelSpin",
         .request = spin(0, slot0, std::vector<int32_t>{1}, 50),
         .code = Codes::LogicError,
         .check = [base](const json& s) { EXPECT_EQ(Coins(s), *base); }},
        {.name = "coins instead of an offer no spin hit are refused",
         .method = "wheelSpin",
         .request = spin(2, std::nullopt, std::nullopt, 30),
         .code = Codes::LogicError,
         .check = [base](const json& s) { EXPECT_EQ(Coins(s), *base); }},
        {.name = "an advert spin pays its slot",
         .method = "wheelSpin",
         .request = spin(1, slot0, std::vector<int32_t>{1}, 50),
         .code = 0,
         .check = [base](const json& s) { EXPECT_EQ(Coins(s), *base + 50); }},
        {.name = "its win doubles once",
         .method = "wheelSpin",
         .request = spin(1, slot0, std::vector<int32_t>{1}, 50),
         .code = 0,
         .check = [base](const json& s) { EXPECT_EQ(Coins(s), *base + 100); }},
        {.name = "a second doubling is refused",
         .method = "wheelSpin",
         .request = spin(1, slot0, std::vector<int32_t>{1}, 50),
         .code = Codes::LogicError,
         .check = [base](const json& s) { EXPECT_EQ(Coins(s), *base + 100); }},
        {.name = "the day's second advert spin pays",
         .method = "wheelSpin",
         .request = spin(1, slot0, std::vector<int32_t>{2}, 80),
         .code = 0,
         .check = [base](const json& s) { EXPECT_EQ(Coins(s), *base + 180); }},
        {.name = "a third advert spin of the day is refused",
         .method = "wheelSpin",
         .request = spin(1, slot0, std::vector<int32_t>{3}, 120),
         .code = Codes::LogicError,
         .check =
             [base](const json& s)
         {
             EXPECT_EQ(Coins(s), *base + 180);
             *base = Coins(s);
         }},
    };
}

// The last chest of the chain the server took (its paid chests; the chain's record needs the
// event's entry, which this table's player never asked for); -1 without one.
int32_t TakenChest(const json& state, int32_t chain)
{
    const json& paid = state["ServerUserActionInfo"]["PaidChests"];
    int32_t taken = -1;
    if (paid.is_array())
        for (const json& c : paid)
            if (c.value("ActivityId", 0) == chain) taken = std::max(taken, c.value("Index", -1));
    return taken;
}

// The open chain of the shipped chests (activity 3 or 4, whose first chests are alike); 0 when
// neither is open now and for the next minutes.
int32_t OpenChain()
{
    int64_t now = 0;
    if (RowOpenAWhile("3", now)) return 3;
    if (RowOpenAWhile("4", now)) return 4;
    return 0;
}

// The first chest of the open chain is free and holds 50 coins; the second is bought (product
// 141, row 14: 800 coins and one 3001), its contents 3004 and 80 coins. The chain's record
// lives under the open chain's id: the other chain's is refused.
std::vector<Row> ChestRows(int32_t chain, const std::shared_ptr<int32_t>& base, int64_t player)
{
    EndlessTreasureRequestBean chest;
    chest.Index = 1;
    chest.Rewards = std::vector<std::optional<RewardRef>>{RewardRef{1001, 50, 0}};
    chest.ActivityId = chain;
    EndlessTreasureRequestBean greedyChest = chest;
    greedyChest.Rewards = std::vector<std::optional<RewardRef>>{RewardRef{1001, 50000, 0}};
    EndlessTreasureRequestBean otherChain = chest;
    otherChain.ActivityId = chain == 3 ? 4 : 3;
    EndlessTreasureRequestBean bought = chest;
    bought.Index = 2;
    bought.Rewards = std::vector<std::optional<RewardRef>>{RewardRef{3004, 1, 0}, RewardRef{1001, 80, 0}};
    EndlessTreasureRequestBean taken = bought;
    taken.Rewards.reset();
    const OrderRequestBean chestOrder = Testing::PaidOrder(player, 14, "ST-chest-2");
    const auto coins = [base](int32_t more)
    { return [base, more](const json& s) { EXPECT_EQ(Coins(s), *base + more); }; };
    return {
        {.name = "a chest naming more than its table row is refused",
         .method = "endlessTreasure",
         .request = Typed(greedyChest),
         .code = Codes::LogicError,
         .check = coins(0)},
        {.name = "a chest of the chain that is not open is refused",
         .method = "endlessTreasure",
         .request = Typed(otherChain),
         .code = Codes::LogicError,
         .check =
             [base](const json& s)
         {
             EXPECT_EQ(Coins(s), *base);
             EXPECT_FALSE(s["ServerUserActionInfo"].contains("PaidChests"));
         }},
        {.name = "a free chest pays its table row",
         .method = "endlessTreasure",
         .request = Typed(chest),
         .code = 0,
         .check = coins(50)},
        {.name = "a chest pays once",
         .method = "endlessTreasure",
         .request = Typed(chest),
         .code = Codes::LogicError,
         .check = coins(50)},
        {.name = "a bought chest without its order stays closed",
         .method = "endlessTreasure",
         .request = Typed(bought),
         .code = Codes::LogicError,
         .check = coins(50)},
        {.name = "the chest's paid order takes the chest",
         .method = "order",
         .request = Typed(chestOrder),
         .code = 0,
         .check =
             [base, chain](const json& s)
         {
             EXPECT_EQ(Coins(s), *base + 850);
             EXPECT_EQ(TakenChest(s, chain), 2);
             EXPECT_TRUE(s["ServerUserActionInfo"]["PaidOrders"][1].value("OpensChest", false));
         }},
        {.name = "the same order settled at a later start changes nothing",
         .method = "order",
         .request = Typed(chestOrder),
         .code = Codes::OrderGrantedBefore,
         .check =
             [base, chain](const json& s)
         {
             EXPECT_EQ(Coins(s), *base + 850);
             EXPECT_EQ(TakenChest(s, chain), 2);
             EXPECT_EQ(s["ServerUserActionInfo"]["PaidOrders"].size(), 2u);
         }},
        {.name = "the panel's take after its order changes nothing",
         .method = "endlessTreasure",
         .request = Typed(taken),
         .code = 0,
         .check =
             [base, chain](const json& s)
         {
             EXPECT_EQ(Coins(s), *base + 850);
             EXPECT_EQ(ItemCount(s, 3004), 0);
             EXPECT_EQ(TakenChest(s, chain), 2);
             EXPECT_EQ(s["ServerUserActionInfo"]["PaidChests"].size(), 2u);
         }},
        {.name = "its contents are not paid again",
         .method = "endlessTreasure",
         .request = Typed(bought),
         .code = Codes::LogicError,
         .check =
             [base](const json& s)
         {
             EXPECT_EQ(Coins(s), *base + 850);
             EXPECT_EQ(ItemCount(s, 3004), 0);
             *base = Coins(s);
         }},
    };
}

// The status of shipped mini-game id in the stored list; -1 when it is not listed.
int32_t MiniGameStatus(const json& state, int32_t id)
{
    const json& part = state["strServerMiniGameInfoKey"];
    if (!part.is_object() || !part.contains("MiniGameList")) return -1;
    for (const json& game : part["MiniGameList"])
        if (game.value("Id", 0) == id) return game.value("Status", -1);
    return -1;
}

// Shipped mini-game 1 plays level 1 (which the main road has passed) and pays 50 coins and one
// 3004; the coins come with its won level, once, and a game is opened before it ends, once.
std::vector<Row> MiniGameRows(const std::shared_ptr<int32_t>& base)
{
    const auto status = [](int32_t id, int32_t s) { return Typed(MiniGameRequestBean{{}, id, s, {}}); };
    BeginLevelRequestBean begin;
    begin.LevelId = 1;
    EndLevelRequestBean won;
    won.LevelId = 1;
    won.Coin = 50;
    const auto game = [base](int32_t more, int32_t stored)
    {
        return [base, more, stored](const json& s)
        {
            EXPECT_EQ(Coins(s), *base + more);
            EXPECT_EQ(MiniGameStatus(s, 1), stored);
        };
    };
    return {
        {.name = "a mini-game the table does not hold is refused",
         .method = "miniGame",
         .request = status(99, 0),
         .code = Codes::LogicError,
         .check = [](const json& s) { EXPECT_EQ(MiniGameStatus(s, 99), -1); }},
        {.name = "a mini-game never opened does not end",
         .method = "miniGame",
         .request = status(1, 2),
         .code = Codes::LogicError,
         .check = game(0, -1)},
        {.name = "a mini-game is opened",
         .method = "miniGame",
         .request = status(1, 0),
         .code = 0,
         .check = game(0, 0)},
        {.name = "a status the table does not know is refused",
         .method = "miniGame",
         .request = status(1, 7),
         .code = Codes::LogicError,
         .check = game(0, 0)},
        {.name = "its level begins", .method = "beginLevel", .request = Typed(begin), .code = 0, .check = game(0, 0)},
        {.name = "its won level pays its coins",
         .method = "endLevel",
         .request = Typed(won),
         .code = 0,
         .check = game(50, 0)},
        {.name = "its level pays once",
         .method = "endLevel",
         .request = Typed(won),
         .code = Codes::LogicError,
         .check = game(50, 0)},
        {.name = "it is completed", .method = "miniGame", .request = status(1, 2), .code = 0, .check = game(50, 2)},
        {.name = "a completed game does not end again",
         .method = "miniGame",
         .request = status(1, 1),
         .code = Codes::LogicError,
         .check = game(50, 2)},
        {.name = "a played game is not opened again",
         .method = "miniGame",
         .request = status(1, 0),
         .code = 0,
         .check =
             [base](const json& s)
         {
             EXPECT_EQ(Coins(s), *base + 50);
             EXPECT_EQ(MiniGameStatus(s, 1), 2);
             *base = Coins(s);
         }},
    };
}

// The player's score on the stored weekly board; -1 without one.
int32_t OwnBoardScore(const json& state, int64_t uid)
{
    const json& text = state["ServerUserInfo"]["LeaderBoards"];
    if (!text.is_string()) return -1;
    const auto board =
        Orvik::LocalServer::ServerActivity::Decode<RecordArray<LeaderboardUserRef>>(text.get<std::string>());
    for (const auto& row : board.value_or(std::vector<std::optional<LeaderboardUserRef>>{}))
        if (row && row->Uid == uid) return row->Score;
    return -1;
}

// The weekly board (activity 5) in its round open now: the player's own score is at most the
// board pieces the round's won levels brought, as the server booked them.
std::vector<Row> BoardRows(int32_t cycle, int32_t nextLevel, int64_t uid)
{
    const auto board = [cycle, uid](int32_t own)
    {
        return Typed(UpdateLeaderboardRequestBean{
            {},
            5,
            cycle,
            std::vector<std::optional<LeaderboardUserRef>>{LeaderboardUserRef{uid, "Me", own, {}, {}},
                                                           LeaderboardUserRef{7, "Vera", 4, {}, {}}}});
    };
    BeginLevelRequestBean begin;
    begin.LevelId = nextLevel;
    EndLevelRequestBean won;
    won.LevelId = nextLevel;
    won.PegTop = 12;
    const auto stored = [uid](int32_t own)
    { return [uid, own](const json& s) { EXPECT_EQ(OwnBoardScore(s, uid), own); }; };
    return {
        {.name = "the next level begins",
         .method = "beginLevel",
         .request = Typed(begin),
         .code = 0,
         .check = [](const json& s) {}},
        {.name = "a won level books its board pieces",
         .method = "endLevel",
         .request = Typed(won),
         .code = 0,
         .check =
             [cycle](const json& s)
         {
             const json& rounds = s["ServerUserActionInfo"]["BoardRounds"];
             ASSERT_TRUE(rounds.is_array() && rounds.size() == 1u);
             EXPECT_EQ(rounds[0].value("Cycle", 0), cycle);
             EXPECT_EQ(rounds[0].value("Pieces", 0), 12);
         }},
        {.name = "the board keeps no more of the player's score than the won level brought",
         .method = "updateLeaderboard",
         .request = board(5000),
         .code = 0,
         .check = stored(12)},
        {.name = "a score with no level won since stays where it was",
         .method = "updateLeaderboard",
         .request = board(20),
         .code = 0,
         .check = stored(12)},
        {.name = "a lower score is taken",
         .method = "updateLeaderboard",
         .request = board(10),
         .code = 0,
         .check = stored(10)},
        {.name = "and the round's pieces stay booked",
         .method = "updateLeaderboard",
         .request = board(13),
         .code = 0,
         .check = stored(12)},
    };
}

// The round of the shipped weekly board open now and for the next minutes; 0 when none is.
int32_t OpenBoardCycle()
{
    int64_t now = 0;
    const auto row = RowOpenAWhile("5", now);
    return row ? Orvik::LocalServer::ActivityCycle(*row, now) : 0;
}

// The round of the shipped race (activity 9) open now and for the next minutes; 0 when none is.
int32_t OpenRaceCycle()
{
    int64_t now = 0;
    const auto row = RowOpenAWhile("9", now);
    return row ? Orvik::LocalServer::ActivityCycle(*row, now) : 0;
}

// Levels `level` on, begun and won.
std::vector<Row> WonLevels(int32_t level, int32_t count)
{
    std::vector<Row> rows;
    for (int32_t l = level; l < level + count; ++l)
    {
        BeginLevelRequestBean begin;
        begin.LevelId = l;
        EndLevelRequestBean won;
        won.LevelId = l;
        rows.push_back(Step("a level begins", "beginLevel", Typed(begin)));
        rows.push_back(Step("and is won", "endLevel", Typed(won)));
    }
    return rows;
}

// A race round won and its prize claimed: a race joined at a stage not reached starts at the
// first; its streak is the levels won in a row (levels `level` to `level` + 2), not the score
// the client names; the server pays the race table's first stage (100 coins and one 3004),
// once, and refuses a claim naming other rewards.
std::vector<Row> RaceRows(int32_t cycle, int32_t level)
{
    WinStreakRewardRequestBean claim;
    claim.Id = 9;
    claim.Rewards = std::vector<std::optional<RewardRef>>{RewardRef{1001, 100, 0}, RewardRef{3004, 1, 0}};
    WinStreakRewardRequestBean greedy = claim;
    greedy.Rewards = std::vector<std::optional<RewardRef>>{RewardRef{1001, 100000, 0}};
    const auto standings = [cycle](int32_t score, int32_t goal) {
        return Typed(WinStreakUsersGetRequestBean{{}, 9, cycle, goal, score});
    };
    std::vector<Row> rows = {
        Step("the race is joined at a stage not reached", "winStreakBegin",
             Typed(WinStreakBeginRequestBean{{}, 9, cycle, 3})),
        Pays("a race not yet won pays nothing", "winStreakReward", Typed(claim), Codes::LogicError, {}),
        Step("the client calls its race won", "winStreakUsersGet", standings(3, 1)),
        Pays("a race the levels have not won pays nothing", "winStreakReward", Typed(claim), Codes::LogicError, {}),
    };
    for (Row& row : WonLevels(level, 3))
        rows.push_back(std::move(row));
    for (Row row : {
             Step("three levels won in a row win the race", "winStreakUsersGet", standings(3, 3)),
             Pays("a race claim of rewards the table does not give is refused", "winStreakReward", Typed(greedy),
                  Codes::LogicError, {}),
             Pays("the won race pays its first stage from the server's table", "winStreakReward", Typed(claim), 0,
                  {{1001, 100}, {3004, 1}}),
             Pays("the race pays once", "winStreakReward", Typed(claim), Codes::LogicError, {}),
         })
        rows.push_back(std::move(row));
    return rows;
}

// The shipped offer row 2 pays 50 coins a view, three views a server day.
std::vector<Row> AdvertRows(const std::shared_ptr<int32_t>& base)
{
    const auto coins = [base](int32_t more)
    { return [base, more](const json& s) { EXPECT_EQ(Coins(s), *base + more); }; };
    const auto view = Typed(AdvertRewardRequestBean{{}, 2, {}});
    return {
        {.name = "an offer's first view pays its row",
         .method = "advertReward",
         .request = view,
         .code = 0,
         .check = coins(50)},
        {.name = "its second view", .method = "advertReward", .request = view, .code = 0, .check = coins(100)},
        {.name = "its third view, the row's count",
         .method = "advertReward",
         .request = view,
         .code = 0,
         .check = coins(150)},
        {.name = "a view past the row's count is refused",
         .method = "advertReward",
         .request = view,
         .code = Codes::LogicError,
         .check =
             [base](const json& s)
         {
             EXPECT_EQ(Coins(s), *base + 150);
             *base = Coins(s);
         }},
    };
}

// Level `level` begun with one bought 3001 (goods 11002, 200 coins): only what the begin took
// comes back, and never an id the item table does not hold. The level is then given up.
std::vector<Row> RebackRows(int32_t level, const std::shared_ptr<int32_t>& base)
{
    BeginLevelRequestBean begin;
    begin.LevelId = level;
    begin.Items = std::vector<int32_t>{3001};
    RebackItemsRequestBean twice;
    twice.LevelId = level;
    twice.Items = std::vector<int32_t>{3001, 3001};
    RebackItemsRequestBean unknown;
    unknown.LevelId = level;
    unknown.Items = std::vector<int32_t>{999999, -5};
    EndLevelRequestBean givenUp;
    givenUp.LevelId = level;
    givenUp.State = 1;
    // The 3001 held before the purchase; other groups may have brought some.
    const auto before = std::make_shared<int32_t>(0);
    const auto held = [before](int32_t more)
    { return [before, more](const json& s) { EXPECT_EQ(ItemCount(s, 3001), *before + more); }; };
    return {
        {.name = "a booster is bought",
         .method = "buy",
         .request = Typed(BuyRequestBean{{}, 11002, 1, 0, 0}),
         .code = 0,
         .check =
             [base, before](const json& s)
         {
             *before = ItemCount(s, 3001) - 1;
             EXPECT_GE(*before, 0);
             *base = Coins(s);
         }},
        {.name = "the level begins with it",
         .method = "beginLevel",
         .request = Typed(begin),
         .code = 0,
         .check = held(0)},
        {.name = "a give-back returns no more than the begin took",
         .method = "rebackItems",
         .request = Typed(twice),
         .code = 0,
         .check = held(1)},
        {.name = "it comes back once",
         .method = "rebackItems",
         .request = Typed(twice),
         .code = Codes::LogicError,
         .check = held(1)},
        {.name = "ids the item table does not hold are refused",
         .method = "rebackItems",
         .request = Typed(unknown),
         .code = Codes::LogicError,
         .check =
             [](const json& s)
         {
             EXPECT_EQ(ItemCount(s, 999999), 0);
             EXPECT_EQ(ItemCount(s, -5), 0);
         }},
        {.name = "the level is given up", .method = "endLevel", .request = Typed(givenUp), .code = 0, .check = held(1)},
    };
}

// A level's end needs its own open begin, and ends once: levels `level` and the one after it.
std::vector<Row> EndRows(int32_t level, const std::shared_ptr<int32_t>& base)
{
    BeginLevelRequestBean begin;
    begin.LevelId = level;
    EndLevelRequestBean won;
    won.LevelId = level;
    won.Coin = 100;
    EndLevelRequestBean next = won;
    next.LevelId = level + 1;
    const auto unpaid = [base](int32_t top)
    {
        return [base, top](const json& s)
        {
            EXPECT_EQ(Coins(s), *base);
            EXPECT_EQ(s["ServerBaseInfo"].value("TopLevel", -1), top);
        };
    };
    return {
        {.name = "a level's end with no begin is refused",
         .method = "endLevel",
         .request = Typed(won),
         .code = Codes::LogicError,
         .check = unpaid(level - 1)},
        {.name = "the level begins",
         .method = "beginLevel",
         .request = Typed(begin),
         .code = 0,
         .check = unpaid(level - 1)},
        {.name = "its end pays",
         .method = "endLevel",
         .request = Typed(won),
         .code = 0,
         .check =
             [base, level](const json& s)
         {
             EXPECT_EQ(Coins(s), *base + 100);
             EXPECT_EQ(s["ServerBaseInfo"].value("TopLevel", -1), level);
             *base = Coins(s);
         }},
        {.name = "the next level's end with no begin of its own is refused",
         .method = "endLevel",
         .request = Typed(next),
         .code = Codes::LogicError,
         .check = unpaid(level)},
    };
}

std::vector<std::optional<RewardRef>> Claim(int32_t item, int32_t count)
{
    return {RewardRef{item, count, 0}};
}

// The first chapter's first stage: tasks 101, 102 and 103 cost 5 task coins each (103 also
// 100 coins); the stage pays 200 coins once all three are done, whatever the claim names. Won
// levels from `level` on bring the task coins.
std::vector<Row> ChapterRows(int32_t level)
{
    const auto task = [](int32_t id) { return Typed(FinishTaskRequestBean{{}, id, {}, {}, {}, {}, {}, {}}); };
    ChapterRewardRequestBean greedy{{}, 9, 5, Claim(1001, 100000), 1};
    std::vector<Row> rows = {
        Pays("a task the table does not hold is refused", "finishTask", task(999), Codes::ConfigError, {}),
        Pays("a task costs its table row", "finishTask", task(101), 0, {{1002, -5}}),
        Pays("a task done is not charged again", "finishTask", task(101), 0, {}),
        Pays("a stage whose tasks are not all done pays nothing", "chapterReward", Typed(greedy), Codes::LogicError,
             {}),
    };
    for (Row& row : WonLevels(level, 3)) // for their task coins
        rows.push_back(std::move(row));
    for (Row row : {
             Pays("the stage's second task", "finishTask", task(102), 0, {{1002, -5}}),
             Pays("its third", "finishTask", task(103), 0, {{1002, -5}, {1001, -100}}),
             Pays("the done stage pays its table row, not the claim", "chapterReward", Typed(greedy), 0, {{1001, 200}}),
             Pays("the next stage's tasks are not done: it pays nothing", "chapterReward", Typed(greedy),
                  Codes::LogicError, {}),
         })
        rows.push_back(std::move(row));
    return rows;
}

// Grants that need no open event: the shop's goods, the mailbox, the league's end, gifts that
// this server does not give, and claims of events that are not what the request names.
std::vector<Row> GrantRows(int32_t boardCycle)
{
    MailReadRequestBean mail{{}, std::string("conf-mail"), Claim(1001, 5000)};
    MailReadRequestBean unknownMail{{}, std::string("no-such-mail"), Claim(1001, 5000)};
    GmRequestBean sendMail;
    sendMail.Cmd = "addMail";
    sendMail.Args = std::vector<std::optional<std::string>>{"conf-mail", "A gift", "For you", "1001,40,0", "3004,1,0"};
    WinStreakRewardRequestBean noRace;
    noRace.Id = 5;
    noRace.Rewards = Claim(1001, 100);
    const auto board = [boardCycle](int32_t id, RecordArray<RewardRef> rewards) {
        return Typed(LeaderboardRewardRequestBean{{}, id, boardCycle, std::move(rewards), 0});
    };
    return {
        Pays("goods cost their row's coins and give its items", "buy", Typed(BuyRequestBean{{}, 11002, 1, 0, 0}), 0,
             {{1001, -200}, {3001, 1}}),
        Pays("goods the table does not hold are refused", "buy", Typed(BuyRequestBean{{}, 99999, 1, 0, 0}),
             Codes::ConfigError, {}),
        Pays("no goods are refused", "buy", Typed(BuyRequestBean{{}, 11002, 0, 0, 0}), Codes::LogicError, {}),
        Step("the server's mailbox gets a mail", "gm", Typed(sendMail)),
        Pays("a read mail pays the server's record of it, not the claim", "mailRead", Typed(mail), 0,
             {{1001, 40}, {3004, 1}}),
        Pays("a mail pays once", "mailRead", Typed(mail), Codes::LogicError, {}),
        Pays("a mail the mailbox does not hold pays nothing", "mailRead", Typed(unknownMail), Codes::LogicError, {}),
        Pays("the bag's names grant nothing", "getEnergyBag", Typed(GetEnergyBagRequestBean{}), 0, {}),
        Pays("no gift codes", "giftCode", Typed(GiftCodeRequestBean{{}, std::string("FREE"), std::string("HK")}),
             Codes::ConfigError, {}),
        Pays("no paid chapter videos", "vbChapterReward", Typed(VbChapterRewardRequestBean{{}, 1}), Codes::ConfigError,
             {}),
        Pays("no chapters for sale", "unlockChapter", Typed(UnlockChapterRequestBean{}), Codes::ConfigError, {}),
        Pays("a race claim of an event that is no race is refused", "winStreakReward", Typed(noRace), Codes::LogicError,
             {}),
        Pays("a board reward of a round not ended is refused", "leaderboardReward", board(5, Claim(1001, 500)),
             Codes::LogicError, {}),
        Pays("a board reward of an event that is no board is refused", "leaderboardReward", board(6, Claim(1001, 500)),
             Codes::LogicError, {}),
        Pays("going on from a board round not ended changes nothing", "leaderboardReward", board(5, std::nullopt), 0,
             {}),
        Pays("the end of another league round is refused", "islandLeagueEnd",
             Typed(IslandLeagueEndRequestBean{{}, 99, 1}), Codes::LogicError, {}),
        Pays("a league ended before its round's end pays nothing", "islandLeagueEnd",
             Typed(IslandLeagueEndRequestBean{{}, 1, 1}), 0, {}),
        Pays("a league ends once", "islandLeagueEnd", Typed(IslandLeagueEndRequestBean{{}, 1, 1}), Codes::LogicError,
             {}),
    };
}

// The battle pass (activity 6) in its season open now, also for a player whose state has no
// entry of it yet: level 1 of the free track needs no keys and pays 3004 once; level 2 needs 10 keys; the
// premium track needs the pass; a running season does not end.
std::vector<Row> PassRows(int32_t cycle)
{
    const auto level = [cycle](int32_t id, std::vector<int32_t> free, std::vector<int32_t> vip)
    {
        BattlePassRewardRequestBean claim;
        claim.ActivityId = id;
        claim.Cycle = cycle;
        if (!free.empty()) claim.Index = free;
        if (!vip.empty()) claim.VipIndex = vip;
        claim.Rewards = Claim(1001, 100000);
        return Typed(claim);
    };
    BattlePassEndRequestBean end;
    end.ActivityId = 6;
    end.Cycle = cycle;
    return {
        Pays("a pass reward of an event that is not the open pass is refused", "battlePassReward", level(5, {1}, {}),
             Codes::LogicError, {}),
        Pays("a pass reward of both tracks at once is refused", "battlePassReward", level(6, {1}, {1}),
             Codes::LogicError, {}),
        Pays("a pass level the keys have not reached is refused", "battlePassReward", level(6, {2}, {}),
             Codes::LogicError, {}),
        Pays("the premium track without the pass is refused", "battlePassReward", level(6, {}, {1}), Codes::LogicError,
             {}),
        Pays("a pass level pays its table row, not the claim", "battlePassReward", level(6, {1}, {}), 0, {{3004, 1}}),
        Pays("a pass level pays once", "battlePassReward", level(6, {1}, {}),
             Codes::Refusal(Orvik::LocalServer::PassAlreadyClaimedCode), {}),
        Pays("a season still running does not end", "battlePassEnd", Typed(end), Codes::LogicError, {}),
    };
}

// The one-hour match (activity 7) in its round open now: a count comes with a level won in it
// (level `level`), one for each, and no more than a level can bring; the end pays only the first
// place of a match whose hour is over, once.
std::vector<Row> OneHourRows(int32_t cycle, int32_t level)
{
    const auto count = [cycle](int32_t n)
    {
        SyncActivityDataRequestBean sync;
        sync.ActivityData =
            std::vector<std::optional<ActivityDataRef>>{ActivityDataRef{7, cycle, std::vector<int32_t>{n}}};
        return Typed(sync);
    };
    const auto end = Typed(OneHourMatchEndRequestBean{{}, 7, cycle, 1});
    std::vector<Row> rows = {
        Pays("the end of a match not joined is refused", "oneHourMatchEnd", end, Codes::LogicError, {}),
        Step("the match is joined", "oneHourMatchBegin", Typed(OneHourMatchBeginRequestBean{{}, 7, cycle})),
        Pays("a count with no level won is refused", "syncActivityData", count(5), Codes::LogicError, {}),
    };
    for (Row& row : WonLevels(level, 1))
        rows.push_back(std::move(row));
    for (Row row : {
             Pays("a count above the match's bound is refused", "syncActivityData", count(5000), Codes::LogicError, {}),
             Pays("the won level's count is taken", "syncActivityData", count(5), 0, {}),
             Pays("a second count for it is refused", "syncActivityData", count(5), Codes::LogicError, {}),
             Pays("the end of a match whose hour is not over pays nothing", "oneHourMatchEnd", end, 0, {}),
             Pays("a match ends once", "oneHourMatchEnd", end, Codes::LogicError, {}),
         })
        rows.push_back(std::move(row));
    return rows;
}

// The collection event open now (activity 1 collects pieces of kind 0, activity 2 of kind 2):
// the tiers the won levels' pieces reach pay their table rows, each once; a level naming more
// pieces than any tier needs pays the remaining tiers and no more. Levels `level` and the next.
std::vector<Row> CollectionRows(int32_t activity, int32_t level)
{
    const int32_t kind = activity == 1 ? 0 : 2;
    const auto won = [kind](int32_t id, int32_t pieces)
    {
        EndLevelRequestBean end;
        end.LevelId = id;
        end.ClearPiece = std::vector<std::optional<LevelPieceRef>>{LevelPieceRef{kind, pieces}};
        return Typed(end);
    };
    const auto begin = [](int32_t id)
    {
        BeginLevelRequestBean b;
        b.LevelId = id;
        return Typed(b);
    };
    const auto refresh = Typed(RefreshLevelActivityRequestBean{});
    // Tiers 2 to 5 of the event's rows (the timed items are not counted balances).
    const Ledger rest = activity == 1 ? Ledger{{3004, 1}, {1001, 100}, {3001, 1}, {3002, 1}}
                                      : Ledger{{3004, 1}, {1001, 400}, {3001, 1}};
    return {
        Step("the events are opened", "init", Typed(InitRequestBean{})),
        Pays("a collection with no pieces pays nothing", "refreshLevelActivity", refresh, 0, {}),
        Step("a level begins", "beginLevel", begin(level)),
        Step("and is won with 12 pieces", "endLevel", won(level, 12)),
        Pays("the first tier reached pays its row", "refreshLevelActivity", refresh, 0, {{1001, 50}}),
        Pays("a tier pays once", "refreshLevelActivity", refresh, 0, {}),
        Step("the next level begins", "beginLevel", begin(level + 1)),
        Step("and names a million pieces", "endLevel", won(level + 1, 1'000'000)),
        Pays("the tiers left pay their rows and no more", "refreshLevelActivity", refresh, 0, rest),
        Pays("and nothing again", "refreshLevelActivity", refresh, 0, {}),
    };
}

// The daily sign-in and gifts by the server's clock, from the machine's `now` on: day 1 of the Sign table
// pays 50 coins, day 2 50 coins and one 3004, one claim a date and in turn; gift row 1 pays 100
// coins once a server day, offer row 2 50 coins a view three times a day (today's were watched).
// A clock set back claims nothing.
std::vector<Row> ClockRows(int64_t now)
{
    constexpr int64_t Day = 86'400'000;
    const auto sign = [](int32_t day) { return Typed(SignRequestBean{{}, day, Claim(1001, 9999)}); };
    const auto gift = [](int32_t id) { return Typed(GiftRewardRequestBean{{}, id}); };
    const auto advert = Typed(AdvertRewardRequestBean{{}, 2, {}});
    return {
        Pays("a sign-in day out of turn is refused", "sign", sign(3), Codes::LogicError, {}, now),
        Pays("the first sign-in pays day 1 of the table, not the claim", "sign", sign(1), 0, {{1001, 50}}, now),
        Pays("a second sign-in the same date is refused", "sign", sign(2), Codes::LogicError, {}, now),
        Pays("a gift pays its row", "giftReward", gift(1), 0, {{1001, 100}}, now),
        Pays("a gift pays once a day", "giftReward", gift(1), Codes::LogicError, {}, now),
        Pays("a gift the table does not hold is refused", "giftReward", gift(99), Codes::LogicError, {}, now),
        Pays("the day's advert views are used", "advertReward", advert, Codes::LogicError, {}, now),
        Pays("the next date's sign-in out of turn is refused", "sign", sign(3), Codes::LogicError, {}, now + Day),
        Pays("the next date pays day 2", "sign", sign(2), 0, {{1001, 50}, {3004, 1}}, now + Day),
        Pays("the next day's gift pays", "giftReward", gift(1), 0, {{1001, 100}}, now + Day),
        Pays("the next day's advert view pays", "advertReward", advert, 0, {{1001, 50}}, now + Day),
        Pays("a sign-in with the clock set back is refused", "sign", sign(3), Codes::LogicError, {}, now - Day),
        Pays("a gift with the clock set back is refused", "giftReward", gift(1), Codes::LogicError, {}, now - Day),
        Pays("an advert view with the clock set back is refused", "advertReward", advert, Codes::LogicError, {},
             now - Day),
        Pays("and back on today's date no sign-in pays again", "sign", sign(3), Codes::LogicError, {}, now),
        Pays("nor does the gift", "giftReward", gift(1), Codes::LogicError, {}, now),
        Pays("nor an advert view", "advertReward", advert, Codes::LogicError, {}, now),
    };
}

// The store's receipts: only a valid one of this player's purchase of this product, unused,
// grants; a forged, reused or foreign one, or none, is refused and grants nothing.
std::vector<Row> ReceiptRows(int64_t player)
{
    const auto unchanged = [](const json& s)
    {
        EXPECT_EQ(Coins(s), 1000);
        EXPECT_EQ(s["ServerUserActionInfo"]["PaidOrders"].size(), 1u);
    };
    OrderRequestBean none;
    none.ShopId = 1;
    // Signed by a key that is not the store's.
    OrderRequestBean forged = none;
    {
        const auto other = Orvik::GameServer::StoreSigningKey::Generate();
        forged.Receipt = other->Sign({"ST-forged", "1", player, 1'800'000'000'000});
    }
    // The store's payload with another product written in, its signature kept.
    OrderRequestBean altered = Testing::PaidOrder(player, 1, "ST-altered");
    {
        const std::string text = *altered.Receipt;
        const std::string payload = *Orvik::Base64Helper::Decode(text.substr(0, text.find('.')));
        json fields = json::parse(payload);
        fields["product"] = "7";
        altered.Receipt = Orvik::Base64Helper::Encode(fields.dump()) + text.substr(text.find('.'));
    }
    OrderRequestBean granted = Testing::PaidOrder(player, 1, "ST-receipt-once");
    OrderRequestBean foreign = Testing::PaidOrder(player + 1, 1);
    OrderRequestBean otherProduct = Testing::PaidOrder(player, 7);
    otherProduct.ShopId = 1;
    return {
        {.name = "an order without a receipt is refused",
         .method = "order",
         .request = Typed(none),
         .code = Codes::ReceiptRefused,
         .check = [](const json& s) { EXPECT_EQ(Coins(s), 0); }},
        {.name = "a forged receipt is refused",
         .method = "order",
         .request = Typed(forged),
         .code = Codes::ReceiptRefused,
         .check = [](const json& s) { EXPECT_EQ(Coins(s), 0); }},
        {.name = "an altered receipt is refused",
         .method = "order",
         .request = Typed(altered),
         .code = Codes::ReceiptRefused,
         .check = [](const json& s) { EXPECT_EQ(Coins(s), 0); }},
        {.name = "another player's receipt is refused",
         .method = "order",
         .request = Typed(foreign),
         .code = Codes::ReceiptRefused,
         .check = [](const json& s) { EXPECT_EQ(Coins(s), 0); }},
        {.name = "a receipt of another product is refused",
         .method = "order",
         .request = Typed(otherProduct),
         .code = Codes::ReceiptRefused,
         .check = [](const json& s) { EXPECT_EQ(Coins(s), 0); }},
        {.name = "a valid receipt books its goods",
         .method = "order",
         .request = Typed(granted),
         .code = 0,
         .check =
             [](const json& s)
         {
             EXPECT_EQ(Coins(s), 1000);
             ASSERT_EQ(s["ServerUserActionInfo"]["PaidOrders"].size(), 1u);
             EXPECT_EQ(s["ServerUserActionInfo"]["PaidOrders"][0].value("StoreOrder", ""), "ST-receipt-once");
         }},
        {.name = "the same receipt again is answered as granted before and grants nothing",
         .method = "order",
         .request = Typed(granted),
         .code = Codes::OrderGrantedBefore,
         .check = unchanged},
        {.name = "a take-back of an order never granted takes nothing",
         .method = "payFailed",
         .request = Typed(PayFailedRequestBean{{}, std::string("ST-receipt-once")}),
         .code = 0,
         .check = unchanged},
    };
}

std::vector<Row> Table(int64_t player)
{
    EndLevelRequestBean won;
    won.LevelId = 1;
    won.State = 0;
    won.Coin = 50; // level 1 books at most 10 + the bonus cap: 35
    EndLevelRequestBean ahead = won;
    ahead.LevelId = 5;
    BeginLevelRequestBean begin;
    begin.LevelId = 1;
    ExchangeEnergyRequestBean lives;
    lives.Index = std::vector<int32_t>{0, 1};
    std::vector<Row> rows = ReceiptRows(player);
    std::vector<Row> rest = {
        {.name = "an unsold product is refused",
         .method = "order",
         .request = Typed(Testing::PaidOrder(player, 999)),
         .code = Codes::ConfigError,
         .check = [](const json& s) { EXPECT_EQ(Coins(s), 1000); }},
        {.name = "a level begins",
         .method = "beginLevel",
         .request = Typed(begin),
         .code = 0,
         .check = [](const json& s) {}},
        {.name = "a won level books its bonus and task coins",
         .method = "endLevel",
         .request = Typed(won),
         .code = 0,
         .check =
             [](const json& s)
         {
             EXPECT_EQ(Coins(s), 1035);
             EXPECT_EQ(s["ServerUserInfo"].value("TaskCoin", -1), 5);
             EXPECT_EQ(s["ServerBaseInfo"].value("TopLevel", -1), 1);
         }},
        {.name = "a level ahead is refused",
         .method = "endLevel",
         .request = Typed(ahead),
         .code = Codes::LogicError,
         .check = [](const json& s) { EXPECT_EQ(Coins(s), 1035); }},
        {.name = "coins instead of an offer the server never saw are refused",
         .method = "wheelSpin",
         .request = Typed(WheelSpinRequestBean{{},
                                               0,
                                               2,
                                               std::nullopt,
                                               std::nullopt,
                                               std::vector<std::optional<RewardRef>>{RewardRef{1001, 30, 0}},
                                               0,
                                               8}),
         .code = Codes::LogicError,
         .check = [](const json& s) { EXPECT_EQ(Coins(s), 1035); }},
        {.name = "gifted lives no bag of this server holds are refused",
         .method = "exchangeEnergy",
         .request = Typed(lives),
         .code = Codes::LogicError,
         .check = [](const json& s) { EXPECT_EQ(Coins(s), 1035); },
         .paid = Ledger{}},
        {.name = "the league is joined",
         .method = "islandLeagueBegin",
         .request = Typed(IslandLeagueBeginRequestBean{}),
         .code = 0,
         .check = [](const json& s) { EXPECT_TRUE(s["ServerUserInfo"]["IslandLeagueDataRef"].is_string()); }},
        {.name = "no gift codes",
         .method = "giftCode",
         .request = Typed(GiftCodeRequestBean{}),
         .code = Codes::ConfigError,
         .check = nullptr,
         .paid = Ledger{}},
        {.name = "a race of a stale round",
         .method = "winStreakBegin",
         .request = Typed(WinStreakBeginRequestBean{{}, 9, 1, 1}),
         .code = Codes::LogicError,
         .check = [](const json& s) {}},
    };
    for (Row& row : rest)
        rows.push_back(std::move(row));
    return rows;
}

// Sets the server's clock (none: the machine's) and logs the client in again.
using SetClock = std::function<void(std::optional<int64_t> clockMs)>;

// Runs the table through a client; stateOf reads the player's stored state.
void RunTable(GameServerClient& client, const std::function<std::string(int64_t playerId)>& stateOf,
              const SetClock& setClock)
{
    ASSERT_EQ(client.Register("device-1").value("result", 0), 1);
    ASSERT_EQ(client.Login(), 0);
    std::vector<Row> rows = Table(client.playerId);
    // Each group's coins follow the ones before it.
    auto coins = std::make_shared<int32_t>(1035);
    const auto add = [&rows](std::vector<Row> group)
    {
        for (Row& row : group)
            rows.push_back(std::move(row));
    };
    if (const int32_t chain = OpenChain(); chain != 0)
        add(ChestRows(chain, coins, client.playerId));
    else
        std::printf("No chest chain is open now: its rows are left out\n");
    // Before any "init": the pass has no entry in the player's state yet.
    if (int64_t now = 0; const auto row = RowOpenAWhile("6", now))
        add(PassRows(Orvik::LocalServer::ActivityCycle(*row, now)));
    else
        std::printf("The battle pass is closed now: its rows are left out\n");
    add(MiniGameRows(coins));
    add(AdvertRows(coins));
    int32_t nextLevel = 2;
    if (int64_t now = 0; RowOpenAWhile("8", now))
    {
        add(WheelRows(coins));
        nextLevel = 3;
    }
    else
        std::printf("The wheel is closed now: its rows are left out\n");
    if (const int32_t cycle = OpenBoardCycle(); cycle > 0)
    {
        add(BoardRows(cycle, nextLevel, client.uid));
        ++nextLevel;
    }
    else
        std::printf("No round of the weekly board is open now: its rows are left out\n");
    if (const int32_t cycle = OpenRaceCycle(); cycle > 0)
    {
        add(RaceRows(cycle, nextLevel));
        nextLevel += 3;
    }
    else
        std::printf("No round of the race is open now: its rows are left out\n");
    add(RebackRows(nextLevel, coins));
    add(EndRows(nextLevel, coins));
    nextLevel += 1;
    add(ChapterRows(nextLevel));
    nextLevel += 3;
    add(GrantRows(OpenBoardCycle()));
    if (int64_t now = 0; const auto row = RowOpenAWhile("7", now))
    {
        add(OneHourRows(Orvik::LocalServer::ActivityCycle(*row, now), nextLevel));
        nextLevel += 1;
    }
    else
        std::printf("No one-hour match is open now: its rows are left out\n");
    if (int64_t now = 0; RowOpenAWhile("1", now))
        add(CollectionRows(1, nextLevel));
    else if (RowOpenAWhile("2", now))
        add(CollectionRows(2, nextLevel));
    else
        std::printf("No collection event is open now: its rows are left out\n");
    add(ClockRows(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count()));
    std::optional<int64_t> clock;
    const auto state = [&]
    {
        json parsed = json::parse(stateOf(client.playerId), nullptr, false);
        EXPECT_TRUE(parsed.is_object());
        return parsed;
    };
    for (Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        if (row.clockMs != clock) setClock(clock = row.clockMs);
        const json before = state();
        EXPECT_EQ(client.Call(row.method, row.request).first, row.code);
        const json after = state();
        if (!after.is_object()) return;
        if (row.check) row.check(after);
        if (row.paid) ExpectPaid(before, after, *row.paid);
    }
    if (clock) setClock(std::nullopt);
}

// Request numbers across 2^31, then around to the numbers the table used first: every level is
// booked once, a replay across the wrap is answered again and changes nothing, and a login hands
// back the newest number, past the wrap too.
void RunWrap(GameServerClient& client, const std::function<std::string(int64_t playerId)>& stateOf)
{
    const auto top = [&]
    {
        const json state = json::parse(stateOf(client.playerId), nullptr, false);
        return state.is_object() ? state["ServerBaseInfo"].value("TopLevel", -1) : -1;
    };
    const auto play = [&](int32_t level)
    {
        SCOPED_TRACE(level);
        EXPECT_EQ(client.Begin(level), 0);
        EXPECT_EQ(client.End(level, 0), 0);
        EXPECT_EQ(top(), level);
    };
    int32_t level = top() + 1;
    ASSERT_GT(level, 0);
    client.sequence = std::numeric_limits<int32_t>::max() - 2;                   // as if this many were sent
    play(level++);                                                               // numbered 2^31 - 2 and 2^31 - 1
    play(level++);                                                               // numbered -2^31 and -2^31 + 1
    EXPECT_EQ(client.End(level - 2, 0, std::numeric_limits<int32_t>::max()), 0); // answered again
    EXPECT_EQ(top(), level - 1);
    ASSERT_EQ(client.Login(), 0);
    EXPECT_EQ(client.sequence, std::numeric_limits<int32_t>::min() + 1);
    // Half a lap on: the numbers the table's first requests had come round again as new ones.
    client.sequence = -3;
    play(level++); // numbered -2 and -1
    play(level++); // numbered 1 and 2
    ASSERT_EQ(client.Login(), 0);
    EXPECT_EQ(client.sequence, 2);
}

OpenSettings Settings(const std::filesystem::path& folder)
{
    OpenSettings settings;
    settings.dataFolder = folder;
    settings.env = "test";
    settings.tablesFolder = std::filesystem::path(ORVIK_CONTENT_DIR) / "tables";
    settings.storeKeyPem = Testing::TestStoreKey().PublicPem();
    return settings;
}

TEST(ConformanceTest, TheEntryInThisProcess)
{
    Testing::TempFolder folder;
    auto server = OpenGameServer(Settings(folder.path));
    ASSERT_TRUE(server);
    GameServerClient client(*server);
    RunTable(
        client, [&](int64_t id) { return server->Store().LoadState(id).value_or(""); },
        [&](std::optional<int64_t> clockMs)
        {
            server->clock =
                clockMs ? std::function<int64_t()>([t = *clockMs] { return t; }) : std::function<int64_t()>();
            ASSERT_EQ(client.Login(), 0);
        });
    RunWrap(client, [&](int64_t id) { return server->Store().LoadState(id).value_or(""); });
}

// A --clock time for a Unix time in ms.
std::string ClockText(int64_t ms)
{
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// The program itself on a free port, its clock starting at clockMs when given; stopped (and
// waited for) at the end.
class ServerProgram
{
public:
    explicit ServerProgram(const std::filesystem::path& folder, std::optional<int64_t> clockMs = std::nullopt)
        : m_Folder(folder)
    {
        const std::string clock = clockMs ? " --clock " + ClockText(*clockMs) : std::string();
        std::filesystem::create_directories(folder);
        // The program takes the tests' store by its public key alone.
        std::ofstream(folder / "store-public.pem") << Testing::TestStoreKey().PublicPem();
        const std::string command = std::string("'") + ORVIK_SERVER_PROGRAM + "' --serve 0 --data-dir '" +
                                    folder.string() + "' --store-key '" + (folder / "store-public.pem").string() +
                                    "' --env test" + clock + " > '" + (folder / "server.log").string() +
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
        if (m_Pid <= 0) return;
        ::kill(m_Pid, SIGTERM);
        // Gone, or a zombie no one here can reap: either has closed its store.
        for (int i = 0; i < 200; ++i)
        {
            std::ifstream stat("/proc/" + std::to_string(m_Pid) + "/stat");
            std::string pid, name, state;
            if (!(stat >> pid >> name >> state) || state == "Z") return;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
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
    auto program = std::make_unique<ServerProgram>(folder.path);
    ASSERT_GT(program->Port(), 0) << "orvik-server did not start";
    auto http = std::make_unique<httplib::Client>("127.0.0.1", program->Port());
    GameServerClient client(GameServerClient::Transport(
        [&http](const HttpExchange& exchange)
        {
            HttpReply reply;
            httplib::Result result =
                exchange.post ? http->Post(exchange.target, exchange.body, "application/x-www-form-urlencoded")
                              : http->Get(exchange.target);
            if (!result) return HttpReply{599, {}, "text/plain"};
            reply.status = result->status;
            reply.body = result->body;
            return reply;
        }));
    // The program's own store, read beside it (the database allows readers while it writes).
    GameServerStore store;
    std::string error;
    ASSERT_TRUE(store.Open((folder.path / DatabaseFileName).string(), &error)) << error;
    RunTable(
        client, [&](int64_t id) { return store.LoadState(id).value_or(""); },
        [&](std::optional<int64_t> clockMs)
        {
            // The program's clock is set where it starts: it starts again on the same store.
            program.reset();
            program = std::make_unique<ServerProgram>(folder.path, clockMs);
            ASSERT_GT(program->Port(), 0) << "orvik-server did not start again";
            http = std::make_unique<httplib::Client>("127.0.0.1", program->Port());
            ASSERT_EQ(client.Login(), 0);
        });
    RunWrap(client, [&](int64_t id) { return store.LoadState(id).value_or(""); });
}
} // namespace
