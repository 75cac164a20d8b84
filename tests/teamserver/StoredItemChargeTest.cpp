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
// Checks that charges and gift rewards change a player's stored state by the right amount or not
// at all. Each test saves a JSON state with coins and items in its own store, runs a table of
// calls against it, and uses Read to load the state again after each call. The cases share that
// one store and run in order, so each starts from the balance the one before left. Charges and
// gifts name the player by uid, while the state is saved and loaded by playerId.
struct Held
{
    int32_t coins;
    int32_t tickets; // item 3001
};

Held Read(GameServer::GameServerStore& store, int64_t playerId)
{
    // A player without a stored state yields an empty object, and at() then throws on the missing
    // key, so the test fails instead of comparing zeros.
    const nlohmann::json state = nlohmann::json::parse(store.LoadState(playerId).value_or("{}"));
    LocalServer::ServerUserInfo user;
    LocalServer::FromJson(state.at(LocalServer::ServerModelKeys::UserKey), user);
    LocalServer::ServerItemInfo items;
    LocalServer::FromJson(state.at(LocalServer::ServerModelKeys::ItemKey), items);
    // Stays 0 when the list has no entry for the item, so an item used up and an item not listed
    // read the same.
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
    // The state has to be saved before the first charge, because the charge works on the store and
    // not on these local objects.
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
    // The coins go from 150 to 50, and the second charge of 100 is then Short. Of the two tickets,
    // a charge of 3 takes nothing and a charge of 2 leaves 0. Short means too little of an item
    // that can be charged; Failed covers an item or a player that cannot be charged at all.
    const Case cases[] = {
        {.name = "coins",
         .uid = account->uid,
         .item = 1001,
         .amount = 100,
         .result = ChargeResult::Charged,
         .after = {50, 2}},
        {.name = "coins short: nothing taken",
         .uid = account->uid,
         .item = 1001,
         .amount = 100,
         .result = ChargeResult::Short,
         .after = {50, 2}},
        {.name = "counted item short",
         .uid = account->uid,
         .item = 3001,
         .amount = 3,
         .result = ChargeResult::Short,
         .after = {50, 2}},
        {.name = "counted item, all of it",
         .uid = account->uid,
         .item = 3001,
         .amount = 2,
         .result = ChargeResult::Charged,
         .after = {50, 0}},
        {.name = "an item not held by count",
         .uid = account->uid,
         .item = 2001,
         .amount = 1,
         .result = ChargeResult::Failed,
         .after = {50, 0}},
        {.name = "no such player",
         .uid = account->uid + 77,
         .item = 1001,
         .amount = 1,
         .result = ChargeResult::Failed,
         .after = {50, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameServer::ChargeStoredItem(store, c.uid, c.item, c.amount), c.result);
        // Reads the real player even when the call named an unknown uid, which shows that a failed
        // charge did not touch this one.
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
        // The player starts with 5 coins and no tickets, and each gift is worth 10. Message 40
        // pays once, giving 15, and its repeat leaves 15; message 41 makes 25. Message 42 pays in
        // tickets, from 0 to 10.
        const char* name;
        int64_t uid;
        uint64_t message;
        int32_t item;
        // True means the gift stands as paid, not that this call added anything: the repeat of
        // message 40 returns true as well.
        bool stored;
        Held after;
    };
    const Case cases[] = {
        {.name = "first gift", .uid = account->uid, .message = 40, .item = 1001, .stored = true, .after = {15, 0}},
        {.name = "the same gift again pays nothing",
         .uid = account->uid,
         .message = 40,
         .item = 1001,
         .stored = true,
         .after = {15, 0}},
        {.name = "another request's gift",
         .uid = account->uid,
         .message = 41,
         .item = 1001,
         .stored = true,
         .after = {25, 0}},
        {.name = "a counted item", .uid = account->uid, .message = 42, .item = 3001, .stored = true, .after = {25, 10}},
        {.name = "an item not held by count",
         .uid = account->uid,
         .message = 43,
         .item = 2001,
         .stored = false,
         .after = {25, 10}},
        {.name = "no such player",
         .uid = account->uid + 77,
         .message = 44,
         .item = 1001,
         .stored = false,
         .after = {25, 10}},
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
    // Message 43 failed in the table with item 2001, so its second try with coins still counts as
    // new and adds 10 to the 25.
    EXPECT_EQ(Read(store, account->playerId).coins, 35);
}
