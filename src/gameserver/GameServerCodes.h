#pragma once
// Failure codes the stand-in answers with. The rule codes are the ones the offline handlers
// use, so the client treats both servers alike.

#include "net/protocol/ProtocolCodes.h"

#include <cstdint>

namespace Orvik::GameServer::Codes
{
constexpr int32_t LogicError = 110;  // a request the rules cannot apply (or a store failure)
constexpr int32_t ConfigError = 111; // a table row the request names does not exist
constexpr int32_t CoinNotEnough = 20112;
constexpr int32_t DamagedData = 108; // login: unknown account or session key
constexpr int32_t PropNotEnough = 20107;
constexpr int32_t EnergyNotEnough = 20113;
constexpr int32_t LevelMismatch = 20160;
constexpr int32_t UnknownMethod = 404; // no handler for the method
constexpr int32_t GmRefused = 403;     // "gm" in the production environment
constexpr int32_t BadSession = 401;    // head: the unique key is not the one login handed out
// "order" without the store's valid, unused receipt of this player's purchase of the product
// (the client's texts know the rules' code)
constexpr int32_t ReceiptRefused = LogicError;
// "order" on a receipt this player's goods were booked on before: nothing granted again
constexpr int32_t OrderGrantedBefore = ProtocolCodes::OrderGrantedBefore;
// A repeat of a number too far behind the newest for its answer to be kept: it was answered
// before, and nothing is granted twice
constexpr int32_t StaleRequest = LogicError;
// The code a refusal is answered with: a local handler's failure of code 0 (an offline refusal
// without a code of its own) is no success on the wire.
constexpr int32_t Refusal(int32_t code)
{
    return code != 0 ? code : LogicError;
}
} // namespace Orvik::GameServer::Codes
