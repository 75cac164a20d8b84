#pragma once
// The stand-in's rules of the live events only a server can run (the sailing race, the
// one-hour match and the island league) and of the other methods the client may send that
// hold nothing of the player's to change on this server. One rule set, in the player's state,
// shared by the in-process server and orvik-server.

#include "gameserver/GameServerRules.h"
#include "gameserver/ServerRule.h"
#include "localserver/ServerModel.h"
#include "localserver/ServerWorld.h"
#include "net/protocol/records/LevelBeans.h"

#include <optional>
#include <string>

namespace Orvik::GameServer
{
// None: not one of these rules, or a request the device's handler answers.
std::optional<RuleAnswer> HandleLiveEvent(ServerRule rule, const std::string& method, const TypedRequest& request,
                                          LocalServer::ServerModel& model, LocalServer::ServerWorld& world,
                                          const RuleContext& context);

// A level end the rules booked: the race joined counts its streak from it, and a won level in
// the joined one-hour match lets one count of it in.
void CountLevelEnd(const Communication::EndLevelRequestBean& end, LocalServer::ServerModel& model,
                   LocalServer::ServerWorld& world, int64_t nowMs);

// Rivals of the rankings: their ids lie below every player id the servers hand out.
constexpr int64_t RivalIdFirst = 1;
constexpr int64_t RivalIdLast = 99'999;
} // namespace Orvik::GameServer
