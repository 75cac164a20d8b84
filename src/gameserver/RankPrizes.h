#pragma once
// The prizes of the ranked events that the client only shows: paid by the server from the
// tables. The one-hour match's first place gets the Basic row "onehourmatch_reward_one"; an
// island league's rank the first Islandleaguereward row of that rank. Without a row nothing
// is paid.

#include "localserver/ServerModel.h"

#include <cstdint>
#include <optional>

namespace Orvik::GameServer
{
// The match's length (the Basic row "onehourmatch_active", seconds); none without a number.
std::optional<int64_t> OneHourLengthMs();
// True when a prize row was found (and paid).
bool PayOneHourFirstPlace(LocalServer::ServerModel& model, int64_t nowMs);
// True when the rank has a row (and it was paid).
bool PayLeagueRank(LocalServer::ServerModel& model, int32_t rank, int64_t nowMs);
} // namespace Orvik::GameServer
