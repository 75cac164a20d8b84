/*
 * Changes one item balance inside a player's stored JSON state, either taking a charge or paying a
 * gift. Both entry points resolve the uid to a player id, open a transaction, and let one shared
 * helper load, adjust and save the state. The helper never commits, so its result counts only once
 * the caller's Commit succeeds.
 */
#include "gameserver/StoredItemCharge.h"

#include "gameserver/GameServerStore.h"
#include "localserver/ServerModel.h"
#include "localserver/ServerModelJson.h"
#include "localserver/ServerModelKeys.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Orvik::GameServer
{
using LocalServer::ServerItemInfo;
using LocalServer::ServerUserInfo;

namespace
{
// Adds delta (below 0: takes) of one item to the player's state inside the caller's transaction.
ChargeResult AdjustStoredItem(GameServerStore& store, int64_t playerId, int32_t itemId, int32_t delta)
{
    // A player with no stored state parses as empty text, which is no object and so ends as
    // Failed. The ordered JSON type keeps the remaining keys in their stored order.
    nlohmann::ordered_json state =
        nlohmann::ordered_json::parse(store.LoadState(playerId).value_or(std::string()), nullptr, false);
    if (!state.is_object())
    {
        Platform::Log::Error("Game server: the state of player {0} does not read; nothing is changed", playerId);
        return ChargeResult::Failed;
    }
    if (itemId == 1001)
    {
        ServerUserInfo user;
        if (state.contains(LocalServer::ServerModelKeys::UserKey))
            LocalServer::FromJson(nlohmann::json(state[LocalServer::ServerModelKeys::UserKey]), user);
        // Widened to 64 bits so the sum cannot overflow: 30 coins with a delta of -50 gives -20
        // and is Short, while -30 leaves exactly 0 and passes.
        if (static_cast<int64_t>(user.Coin) + delta < 0) return ChargeResult::Short;
        user.Coin += delta;
        state[LocalServer::ServerModelKeys::UserKey] = LocalServer::ToJson(user);
    }
    else if (LocalServer::ItemClass(itemId) == '3')
    {
        ServerItemInfo items;
        if (state.contains(LocalServer::ServerModelKeys::ItemKey))
            LocalServer::FromJson(nlohmann::json(state[LocalServer::ServerModelKeys::ItemKey]), items);
        auto held = std::find_if(items.CommonItemList.begin(), items.CommonItemList.end(),
                                 [&](const LocalServer::ServerCommonItem& e) { return e.ItemId == itemId; });
        const int64_t have = held != items.CommonItemList.end() ? held->Num : 0;
        if (have + delta < 0) return ChargeResult::Short;
        // Only a payment gets here, since taking from an item not held was Short above. push_back
        // may move the list, so held is taken again afterwards.
        if (held == items.CommonItemList.end())
        {
            LocalServer::ServerCommonItem added;
            added.ItemId = itemId;
            items.CommonItemList.push_back(added);
            held = items.CommonItemList.end() - 1;
        }
        held->Num += delta;
        // An item used up leaves the list: 3 held and 3 charged removes the entry. held is invalid
        // after the erase.
        if (held->Num < 1) items.CommonItemList.erase(held);
        state[LocalServer::ServerModelKeys::ItemKey] = LocalServer::ToJson(items);
    }
    else
    {
        Platform::Log::Error("Game server: item {0} is not held by count; it cannot be charged or paid", itemId);
        return ChargeResult::Failed;
    }
    return store.SaveState(playerId, state.dump()) ? ChargeResult::Charged : ChargeResult::Failed;
}
} // namespace

ChargeResult ChargeStoredItem(GameServerStore& store, int64_t uid, int32_t itemId, int32_t amount)
{
    // Nothing to take counts as charged, even for an unknown uid, and a negative amount cannot be
    // used to pay in.
    if (amount <= 0) return ChargeResult::Charged;
    const auto account = store.FindAccountByUid(uid);
    if (!account) return ChargeResult::Failed;
    GameServerStore::Transaction transaction(store);
    if (!transaction.Ok()) return ChargeResult::Failed;
    const ChargeResult result = AdjustStoredItem(store, account->playerId, itemId, -amount);
    if (result != ChargeResult::Charged) return result;
    return transaction.Commit() ? ChargeResult::Charged : ChargeResult::Failed;
}

bool PayStoredGift(GameServerStore& store, int64_t uid, uint64_t messageId, int32_t itemId, int32_t amount)
{
    const auto account = store.FindAccountByUid(uid);
    if (!account || amount <= 0) return false;
    GameServerStore::Transaction transaction(store);
    if (!transaction.Ok()) return false;
    // The mark and the payment share one transaction, so neither is committed without the other.
    // An empty result means the mark could not be made, false that it already existed.
    const std::optional<bool> first = store.MarkGiftPaid(static_cast<int64_t>(messageId), uid);
    if (!first) return false;
    if (!*first) return true; // paid before: the repeat pays nothing
    // If the payment fails, Commit is not reached and the mark is not committed either, so a later
    // try can still pay.
    return AdjustStoredItem(store, account->playerId, itemId, amount) == ChargeResult::Charged && transaction.Commit();
}
} // namespace Orvik::GameServer
