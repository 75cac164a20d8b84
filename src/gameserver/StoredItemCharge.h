#pragma once
// Takes an amount of one item from a player's state kept by the game-server stand-in, in one
// transaction of the store: coins (1001) or a counted item. The team server pays for a new
// team through it, so the price is the server's, not only the client's.

#include <cstdint>

namespace Orvik::GameServer
{
class GameServerStore;

enum class ChargeResult
{
    Charged,
    Short,  // the balance is below the amount; nothing taken
    Failed, // no such player, an unreadable state or an item that is not held by count
};

ChargeResult ChargeStoredItem(GameServerStore& store, int64_t uid, int32_t itemId, int32_t amount);
} // namespace Orvik::GameServer
