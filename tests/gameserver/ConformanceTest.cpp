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
#include <limits>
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
    const auto coins = [base](int32_t more)
    { return [base, more](const json& s) { EXPECT_EQ(Coins(s), *base + more); }; };
    return {
        {"a chest naming more than its table row is refused", "endlessTreasure", Typed(greedyChest), Codes::LogicError,
         coins(0)},
        {"a chest of the chain that is not open is refused", "endlessTreasure", Typed(otherChain), Codes::LogicError,
         [base](const json& s)
         {
             EXPECT_EQ(Coins(s), *base);
             EXPECT_FALSE(s["ServerUserActionInfo"].contains("PaidChests"));
         }},
        {"a free chest pays its table row", "endlessTreasure", Typed(chest), 0, coins(50)},
        {"a chest pays once", "endlessTreasure", Typed(chest), Codes::LogicError, coins(50)},
        {"a bought chest without its order stays closed", "endlessTreasure", Typed(bought), Codes::LogicError,
         coins(50)},
        {"the chest's product is ordered", "order", Typed(Testing::PaidOrder(player, 14)), 0, coins(850)},
        {"the bought chest moves the chain on its order", "endlessTreasure", Typed(taken), 0,
         [base](const json& s)
         {
             EXPECT_EQ(Coins(s), *base + 850);
             EXPECT_EQ(ItemCount(s, 3004), 0);
             EXPECT_TRUE(s["ServerUserActionInfo"]["PaidOrders"][1].value("OpensChest", false));
         }},
        {"its contents are not paid again", "endlessTreasure", Typed(bought), Codes::LogicError,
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
        {"a mini-game the table does not hold is refused", "miniGame", status(99, 0), Codes::LogicError,
         [](const json& s) { EXPECT_EQ(MiniGameStatus(s, 99), -1); }},
        {"a mini-game never opened does not end", "miniGame", status(1, 2), Codes::LogicError, game(0, -1)},
        {"a mini-game is opened", "miniGame", status(1, 0), 0, game(0, 0)},
        {"a status the table does not know is refused", "miniGame", status(1, 7), Codes::LogicError, game(0, 0)},
        {"its level begins", "beginLevel", Typed(begin), 0, game(0, 0)},
        {"its won level pays its coins", "endLevel", Typed(won), 0, game(50, 0)},
        {"its level pays once", "endLevel", Typed(won), Codes::LogicError, game(50, 0)},
        {"it is completed", "miniGame", status(1, 2), 0, game(50, 2)},
        {"a completed game does not end again", "miniGame", status(1, 1), Codes::LogicError, game(50, 2)},
        {"a played game is not opened again", "miniGame", status(1, 0), 0,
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
        {"the next level begins", "beginLevel", Typed(begin), 0, [](const json& s) {}},
        {"a won level books its board pieces", "endLevel", Typed(won), 0,
         [cycle](const json& s)
         {
             const json& rounds = s["ServerUserActionInfo"]["BoardRounds"];
             ASSERT_TRUE(rounds.is_array() && rounds.size() == 1u);
             EXPECT_EQ(rounds[0].value("Cycle", 0), cycle);
             EXPECT_EQ(rounds[0].value("Pieces", 0), 12);
         }},
        {"the board keeps no more of the player's score than the won level brought", "updateLeaderboard", board(5000),
         0, stored(12)},
        {"a score with no level won since stays where it was", "updateLeaderboard", board(20), 0, stored(12)},
        {"a lower score is taken", "updateLeaderboard", board(10), 0, stored(10)},
        {"and the round's pieces stay booked", "updateLeaderboard", board(13), 0, stored(12)},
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

// The shipped offer row 2 pays 50 coins a view, three views a server day.
std::vector<Row> AdvertRows(const std::shared_ptr<int32_t>& base)
{
    const auto coins = [base](int32_t more)
    { return [base, more](const json& s) { EXPECT_EQ(Coins(s), *base + more); }; };
    const auto view = Typed(AdvertRewardRequestBean{{}, 2, {}});
    return {
        {"an offer's first view pays its row", "advertReward", view, 0, coins(50)},
        {"its second view", "advertReward", view, 0, coins(100)},
        {"its third view, the row's count", "advertReward", view, 0, coins(150)},
        {"a view past the row's count is refused", "advertReward", view, Codes::LogicError,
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
        {"a booster is bought", "buy", Typed(BuyRequestBean{{}, 11002, 1, 0, 0}), 0,
         [base, before](const json& s)
         {
             *before = ItemCount(s, 3001) - 1;
             EXPECT_GE(*before, 0);
             *base = Coins(s);
         }},
        {"the level begins with it", "beginLevel", Typed(begin), 0, held(0)},
        {"a give-back returns no more than the begin took", "rebackItems", Typed(twice), 0, held(1)},
        {"it comes back once", "rebackItems", Typed(twice), Codes::LogicError, held(1)},
        {"ids the item table does not hold are refused", "rebackItems", Typed(unknown), Codes::LogicError,
         [](const json& s)
         {
             EXPECT_EQ(ItemCount(s, 999999), 0);
             EXPECT_EQ(ItemCount(s, -5), 0);
         }},
        {"the level is given up", "endLevel", Typed(givenUp), 0, held(1)},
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
        {"a level's end with no begin is refused", "endLevel", Typed(won), Codes::LogicError, unpaid(level - 1)},
        {"the level begins", "beginLevel", Typed(begin), 0, unpaid(level - 1)},
        {"its end pays", "endLevel", Typed(won), 0,
         [base, level](const json& s)
         {
             EXPECT_EQ(Coins(s), *base + 100);
             EXPECT_EQ(s["ServerBaseInfo"].value("TopLevel", -1), level);
             *base = Coins(s);
         }},
        {"the next level's end with no begin of its own is refused", "endLevel", Typed(next), Codes::LogicError,
         unpaid(level)},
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
        {"an order without a receipt is refused", "order", Typed(none), Codes::ReceiptRefused,
         [](const json& s) { EXPECT_EQ(Coins(s), 0); }},
        {"a forged receipt is refused", "order", Typed(forged), Codes::ReceiptRefused,
         [](const json& s) { EXPECT_EQ(Coins(s), 0); }},
        {"an altered receipt is refused", "order", Typed(altered), Codes::ReceiptRefused,
         [](const json& s) { EXPECT_EQ(Coins(s), 0); }},
        {"another player's receipt is refused", "order", Typed(foreign), Codes::ReceiptRefused,
         [](const json& s) { EXPECT_EQ(Coins(s), 0); }},
        {"a receipt of another product is refused", "order", Typed(otherProduct), Codes::ReceiptRefused,
         [](const json& s) { EXPECT_EQ(Coins(s), 0); }},
        {"a valid receipt books its goods", "order", Typed(granted), 0,
         [](const json& s)
         {
             EXPECT_EQ(Coins(s), 1000);
             ASSERT_EQ(s["ServerUserActionInfo"]["PaidOrders"].size(), 1u);
             EXPECT_EQ(s["ServerUserActionInfo"]["PaidOrders"][0].value("StoreOrder", ""), "ST-receipt-once");
         }},
        {"the same receipt again is refused", "order", Typed(granted), Codes::ReceiptRefused, unchanged},
        {"a take-back of an order never granted takes nothing", "payFailed",
         Typed(PayFailedRequestBean{{}, std::string("ST-receipt-once")}), 0, unchanged},
    };
}

std::vector<Row> Table(int64_t player)
{
    EndLevelRequestBean won;
    won.LevelId = 1;
    won.State = 0;
    won.Coin = 50;
    EndLevelRequestBean ahead = won;
    ahead.LevelId = 5;
    BeginLevelRequestBean begin;
    begin.LevelId = 1;
    ExchangeEnergyRequestBean lives;
    lives.Index = std::vector<int32_t>{0, 1};
    std::vector<Row> rows = ReceiptRows(player);
    std::vector<Row> rest = {
        {"an unsold product is refused", "order", Typed(Testing::PaidOrder(player, 999)), Codes::ConfigError,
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
        {"coins instead of an offer the server never saw are refused", "wheelSpin",
         Typed(WheelSpinRequestBean{{},
                                    0,
                                    2,
                                    std::nullopt,
                                    std::nullopt,
                                    std::vector<std::optional<RewardRef>>{RewardRef{1001, 30, 0}},
                                    0,
                                    8}),
         Codes::LogicError, [](const json& s) { EXPECT_EQ(Coins(s), 1050); }},
        {"gifted lives no bag of this server holds are refused", "exchangeEnergy", Typed(lives), Codes::LogicError,
         [](const json& s) { EXPECT_EQ(Coins(s), 1050); }},
        {"the league is joined", "islandLeagueBegin", Typed(IslandLeagueBeginRequestBean{}), 0,
         [](const json& s) { EXPECT_TRUE(s["ServerUserInfo"]["IslandLeagueDataRef"].is_string()); }},
        {"no gift codes", "giftCode", Typed(GiftCodeRequestBean{}), Codes::ConfigError, [](const json& s) {}},
        {"a race of a stale round", "winStreakBegin", Typed(WinStreakBeginRequestBean{{}, 9, 1, 1}), Codes::LogicError,
         [](const json& s) {}},
    };
    for (Row& row : rest)
        rows.push_back(std::move(row));
    return rows;
}

// Runs the table through a client; stateOf reads the player's stored state.
void RunTable(GameServerClient& client, const std::function<std::string(int64_t playerId)>& stateOf)
{
    ASSERT_EQ(client.Register("device-1").value("result", 0), 1);
    ASSERT_EQ(client.Login(), 0);
    std::vector<Row> rows = Table(client.playerId);
    // Each group's coins follow the ones before it.
    auto coins = std::make_shared<int32_t>(1050);
    const auto add = [&rows](std::vector<Row> group)
    {
        for (Row& row : group)
            rows.push_back(std::move(row));
    };
    if (const int32_t chain = OpenChain(); chain != 0)
        add(ChestRows(chain, coins, client.playerId));
    else
        std::printf("No chest chain is open now: its rows are left out\n");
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
        for (Row& row : RaceRows(cycle, coins))
            rows.push_back(std::move(row));
    else
        std::printf("No round of the race is open now: its rows are left out\n");
    add(RebackRows(nextLevel, coins));
    add(EndRows(nextLevel, coins));
    for (Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(client.Call(row.method, row.request).first, row.code);
        const json state = json::parse(stateOf(client.playerId), nullptr, false);
        ASSERT_TRUE(state.is_object());
        row.check(state);
    }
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
    RunTable(client, [&](int64_t id) { return server->Store().LoadState(id).value_or(""); });
    RunWrap(client, [&](int64_t id) { return server->Store().LoadState(id).value_or(""); });
}

// The program itself on a free port; stopped at the end of the test.
class ServerProgram
{
public:
    explicit ServerProgram(const std::filesystem::path& folder) : m_Folder(folder)
    {
        std::filesystem::create_directories(folder);
        // The program takes the tests' store by its public key alone.
        std::ofstream(folder / "store-public.pem") << Testing::TestStoreKey().PublicPem();
        const std::string command = std::string("'") + ORVIK_SERVER_PROGRAM + "' --serve 0 --data-dir '" +
                                    folder.string() + "' --store-key '" + (folder / "store-public.pem").string() +
                                    "' --env test > '" + (folder / "server.log").string() + "' 2>&1 & echo $! > '" +
                                    (folder / "server.pid").string() + "'";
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
    RunWrap(client, [&](int64_t id) { return store.LoadState(id).value_or(""); });
}
} // namespace
