#pragma once
// The weekly leaderboard on the stand-in. The board lives on the device and arrives whole
// ("updateLeaderboard"), but the player's own score in it is at most the pieces the server
// booked for the round's won levels; the server keeps the player's record of the round beside
// it (score, reward taken), under the round's cycle, so that a later login finds a round that
// ended unpaid. "leaderboardReward" pays the rank of the stored board once per round, and only
// after that round has ended; a claim of a round still running or paid before is refused.

#include "gameserver/GameServerRules.h"
#include "localserver/ServerModel.h"
#include "localserver/ServerWorld.h"

#include <optional>
#include <string>

namespace Orvik::GameServer
{
// None: not one of the leaderboard's methods.
std::optional<RuleAnswer> HandleLeaderboard(const std::string& method, const TypedRequest& request,
                                            LocalServer::ServerModel& model, LocalServer::ServerWorld& world,
                                            int64_t nowMs);
} // namespace Orvik::GameServer
