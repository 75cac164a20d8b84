#pragma once
// One request answered by the local server and kept for replay to the game server.

#include <cstdint>
#include <optional>
#include <string>

namespace Orvik
{
struct OfflineCacheProtocol
{
    static constexpr const char* KeyRequestTime = "t";
    static constexpr const char* KeyMethodName = "m";
    static constexpr const char* KeyRequestRaw = "r";
    static constexpr const char* KeySequence = "s";

    int64_t requestTime = 0; // Unix ms, when it was answered locally
    std::string methodName;
    std::optional<std::string> requestRaw; // Base64 of the record's MessagePack bytes; none: no record
    int32_t sequence = 0;                  // 0 until its first replay numbers it

    // Not stored: identifies the entry in this process, so removal never hits an entry that
    // was cached while a replay of others was under way.
    uint64_t localId = 0;
    bool inFlight = false; // sent in a batch whose answer has not come yet
};
} // namespace Orvik
