#pragma once
// The game server's own rule of each server method, from the method list: what it does
// instead of, before or after the device's handler.

#include <string_view>

namespace Orvik::GameServer
{
enum class ServerRule
{
    NoServerRule,    // the device's handler answers alone
    ChestOrder,      // a bought chest is refused without its paid order, then the handler
    PassEntry,       // the pass's entry of this season is made, then the handler
    StoredMiniGames, // the handler's login answer carries the stored mini-games
    CountedLevelEnd, // a level end the handler booked counts for the live events
    ActivityCount,   // the one-hour match's count; another record goes to the handler
    SyncEnd,
    Gm,
    Mail,
    Order,
    ClientRefresh,
    PayFailed,
    Leaderboard,
    Race,
    OneHour,
    League,
    AbTest,
    Unchanged, // nothing newer than what the client ships
    NotSold,   // nothing of it for sale on this server
};

// NoServerRule for a name not in the list.
ServerRule ServerRuleOf(std::string_view method);
} // namespace Orvik::GameServer
