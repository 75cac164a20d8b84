#pragma once
// "clientRefresh" on the stand-in: one (rank, data) pair for every entry the client asked
// about, in its order, so the client never pairs an answer with a model that did not ask.
// A kind with no answerer of its own ranks nothing (rank -1, which the client ignores) and
// reports in data whether the entry's round is over (1: its row closed or a later cycle).
// LifeNum is the lives waiting in the player's team life bag, where the world keeps one (the
// team server of the same process); 0 where it keeps none.

#include "gameserver/GameServerRules.h"
#include "localserver/ServerModel.h"
#include "localserver/ServerWorld.h"

#include <functional>
#include <map>
#include <utility>

namespace Orvik::GameServer
{
using ClientRefreshAnswerer = std::function<std::pair<int32_t, int32_t>(
    const Communication::ActivityDataRef& entry, LocalServer::ServerModel& model, const LocalServer::ServerWorld& world,
    int64_t nowMs)>;
// The events that rank their players register here (by kind), before the server answers.
std::map<LocalServer::ActivityEnum, ClientRefreshAnswerer>& ClientRefreshAnswerers();

RuleAnswer ClientRefresh(const TypedRequest& request, LocalServer::ServerModel& model,
                         const LocalServer::ServerWorld& world, int64_t nowMs);
} // namespace Orvik::GameServer
