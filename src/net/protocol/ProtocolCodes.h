#pragma once
// Failure codes as callers see them. Server codes pass through unchanged; the client's own
// reasons all map to NoAnswer, which never opens the error panel.

#include <cstdint>

namespace Orvik::ProtocolCodes
{
// Transport failure, time-out, HTTP error, refused address, unreadable or mismatched answer,
// failed reconnect, or an offline method the local server does not answer.
constexpr int32_t NoAnswer = 0;
constexpr int32_t ServerNetworkError = 100; // head code: "Server Report Network Error"
constexpr int32_t DamagedData = 108;        // login: the stored game data is rejected
constexpr int32_t RetryInit = 207;          // "init": try once more; never shows the panel
constexpr int32_t SyncKeepCache = 11001;    // "syncEnd": the cache stays for the next attempt
// "order": the store's receipt was granted to this player before (its goods are in the state
// the server answers); nothing is granted now, and no panel shows.
constexpr int32_t OrderGrantedBefore = 20180;
} // namespace Orvik::ProtocolCodes
