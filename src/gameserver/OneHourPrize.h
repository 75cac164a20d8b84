#pragma once
// The first place's prize of an ended one-hour match: paid by the server, from the Basic row
// "onehourmatch_reward_one", where the client only shows it. Without the row nothing is paid.

#include "localserver/ServerModel.h"

#include <cstdint>
#include <optional>

namespace Orvik::GameServer
{
// The match's length (the Basic row "onehourmatch_active", seconds); none without a number.
std::optional<int64_t> OneHourLengthMs();
// True when a prize row was found (and paid).
bool PayOneHourFirstPlace(LocalServer::ServerModel& model, int64_t nowMs);
} // namespace Orvik::GameServer
