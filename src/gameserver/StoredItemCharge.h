#pragma once
// Takes an amount of one item from a player's state kept by the game-server stand-in, or pays
// one in, in one transaction of the store: coins (1001) or a counted item. The team server
// charges a new team and pays a life gift's reward through it, so both are the server's, not
// only the client's.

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

// Pays the giver's reward of one life given (the chat message it answered) into the stored
// state, once: a repeat of the same message and giver pays nothing and still reports true.
// False when nothing could be stored (no such player, an unreadable state, a database error).
bool PayStoredGift(GameServerStore& store, int64_t uid, uint64_t messageId, int32_t itemId, int32_t amount);
} // namespace Orvik::GameServer
