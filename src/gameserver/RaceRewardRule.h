#pragma once
// The sailing race's prize: the rewards of the race table's row for the stage the player won,
// paid by the server itself. The list the client sends is only checked against that row.

#include "localserver/ServerModel.h"
#include "localserver/ServerWorld.h"
#include "net/protocol/ProtocolRecords.h"

#include <cstdint>

namespace Orvik::GameServer
{
// Grants the stage's rewards into the model; false, with nothing granted, when the table has
// no rewards for the stage or the client's list (when it sends one) names anything else.
bool PayRaceStage(int32_t stage, const Communication::RecordArray<Communication::RewardRef>& claimed,
                  LocalServer::ServerModel& model, const LocalServer::ServerWorld& world, int64_t nowMs);
} // namespace Orvik::GameServer
