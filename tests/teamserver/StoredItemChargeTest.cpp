// The price of a new team taken from the player's state in the game-server stand-in's store.

#include "gameserver/StoredItemCharge.h"

#include "gameserver/GameServerStore.h"
#include "localserver/ServerModelJson.h"
#include "localserver/ServerModelKeys.h"
#include "localserver/ServerModelParts.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Orvik;
using GameServer::ChargeResult;

namespace
{
struct Held
{
    int32_t coins;
    int32_t tickets; // item 3001
};

Held Read(GameServer::GameServerStore& store, int64_t playerId)
{
    const nlohmann::json state = nlohmann::json::parse(store.LoadState(playerId).value_or("{}"));
    LocalServer::ServerUserInfo user;
    LocalServer::FromJson(state.at(LocalServer::ServerModelKeys::UserKey), user);
    LocalServer::ServerItemInfo items;
    LocalServer::FromJson(state.at(LocalServer::ServerModelKeys::ItemKey), items);
    int32_t tickets = 0;
    for (const auto& e : items.CommonItemList)
        if (e.ItemId == 3001) tickets = e.Num;
    return {user.Coin, tickets};
}
} // namespace

TEST(StoredItemChargeTest, ThePriceIsTakenOnlyFromABalanceThatCoversIt)
{
    Testing::LogCapture logs;
    GameServer::GameServerStore store;
    ASSERT_TRUE(store.Open(":memory:"));
    const auto account = store.CreateAccount("key");
    ASSERT_TRUE(account);
    LocalServer::ServerUserInfo user;
    user.Coin = 150;
    LocalServer::ServerItemInfo items;
    items.CommonItemList = {{3001, 2}};
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    state[LocalServer::ServerModelKeys::UserKey] = LocalServer::ToJson(user);
    state[LocalServer::ServerModelKeys::ItemKey] = LocalServer::ToJson(items);
    ASSERT_TRUE(store.SaveState(account->playerId, state.dump()));

    struct Case
    {
        const char* name;
        int64_t uid;
        int32_t item;
        int32_t amount;
        ChargeResult result;
        Held after;
    };
    const Case cases[] = {
        {"coins", account->uid, 1001, 100, ChargeResult::Charged, {50, 2}},
        {"coins short: nothing taken", account->uid, 1001, 100, ChargeResult::Short, {50, 2}},
        {"counted item short", account->uid, 3001, 3, ChargeResult::Short, {50, 2}},
        {"counted item, all of it", account->uid, 3001, 2, ChargeResult::Charged, {50, 0}},
        {"an item not held by count", account->uid, 2001, 1, ChargeResult::Failed, {50, 0}},
        {"no such player", account->uid + 77, 1001, 1, ChargeResult::Failed, {50, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameServer::ChargeStoredItem(store, c.uid, c.item, c.amount), c.result);
        const Held held = Read(store, account->playerId);
        EXPECT_EQ(held.coins, c.after.coins);
        EXPECT_EQ(held.tickets, c.after.tickets);
    }
}

TEST(StoredItemChargeTest, ALifeGiftsRewardIsPaidOncePerMessageAndGiver)
{
    Testing::LogCapture logs;
    GameServer::GameServerStore store;
    ASSERT_TRUE(store.Open(":memory:"));
    const auto account = store.CreateAccount("key");
    ASSERT_TRUE(account);
    LocalServer::ServerUserInfo user;
    user.Coin = 5;
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    state[LocalServer::ServerModelKeys::UserKey] = LocalServer::ToJson(user);
    state[LocalServer::ServerModelKeys::ItemKey] = LocalServer::ToJson(LocalServer::ServerItemInfo{});
    ASSERT_TRUE(store.SaveState(account->playerId, state.dump()));

    struct Case
    {
        const char* name;
        int64_t uid;
        uint64_t message;
        int32_t item;
        bool stored;
        Held after;
    };
    const Case cases[] = {
        {"first gift", account->uid, 40, 1001, true, {15, 0}},
        {"the same gift again pays nothing", account->uid, 40, 1001, true, {15, 0}},
        {"another request's gift", account->uid, 41, 1001, true, {25, 0}},
        {"a counted item", account->uid, 42, 3001, true, {25, 10}},
        {"an item not held by count", account->uid, 43, 2001, false, {25, 10}},
        {"no such player", account->uid + 77, 44, 1001, false, {25, 10}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameServer::PayStoredGift(store, c.uid, c.message, c.item, 10), c.stored);
        const Held held = Read(store, account->playerId);
        EXPECT_EQ(held.coins, c.after.coins);
        EXPECT_EQ(held.tickets, c.after.tickets);
    }
    // a gift that failed to pay is not marked paid: paid when it can be
    EXPECT_TRUE(GameServer::PayStoredGift(store, account->uid, 43, 1001, 10));
    EXPECT_EQ(Read(store, account->playerId).coins, 35);
}
