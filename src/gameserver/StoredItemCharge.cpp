#include "gameserver/StoredItemCharge.h"

#include "gameserver/GameServerStore.h"
#include "localserver/ServerModel.h"
#include "localserver/ServerModelJson.h"
#include "localserver/ServerModelKeys.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Orvik::GameServer
{
using LocalServer::ServerItemInfo;
using LocalServer::ServerUserInfo;

ChargeResult ChargeStoredItem(GameServerStore& store, int64_t uid, int32_t itemId, int32_t amount)
{
    if (amount <= 0) return ChargeResult::Charged;
    const auto account = store.FindAccountByUid(uid);
    if (!account) return ChargeResult::Failed;
    GameServerStore::Transaction transaction(store);
    if (!transaction.Ok()) return ChargeResult::Failed;
    nlohmann::ordered_json state =
        nlohmann::ordered_json::parse(store.LoadState(account->playerId).value_or(std::string()), nullptr, false);
    if (!state.is_object())
    {
        Platform::Log::Error("Game server: the state of player {0} does not read; nothing is charged",
                             account->playerId);
        return ChargeResult::Failed;
    }
    if (itemId == 1001)
    {
        ServerUserInfo user;
        if (state.contains(LocalServer::ServerModelKeys::UserKey))
            LocalServer::FromJson(nlohmann::json(state[LocalServer::ServerModelKeys::UserKey]), user);
        if (user.Coin < amount) return ChargeResult::Short;
        user.Coin -= amount;
        state[LocalServer::ServerModelKeys::UserKey] = LocalServer::ToJson(user);
    }
    else if (LocalServer::ItemClass(itemId) == '3')
    {
        ServerItemInfo items;
        if (state.contains(LocalServer::ServerModelKeys::ItemKey))
            LocalServer::FromJson(nlohmann::json(state[LocalServer::ServerModelKeys::ItemKey]), items);
        auto held = std::find_if(items.CommonItemList.begin(), items.CommonItemList.end(),
                                 [&](const LocalServer::ServerCommonItem& e) { return e.ItemId == itemId; });
        if (held == items.CommonItemList.end() || held->Num < amount) return ChargeResult::Short;
        held->Num -= amount;
        if (held->Num < 1) items.CommonItemList.erase(held);
        state[LocalServer::ServerModelKeys::ItemKey] = LocalServer::ToJson(items);
    }
    else
    {
        Platform::Log::Error("Game server: item {0} is not held by count; it cannot be charged", itemId);
        return ChargeResult::Failed;
    }
    if (!store.SaveState(account->playerId, state.dump()) || !transaction.Commit()) return ChargeResult::Failed;
    return ChargeResult::Charged;
}
} // namespace Orvik::GameServer
