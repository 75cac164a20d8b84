#pragma once
// Logs a player who went offline in again (publisher SDK login on phones, registration or
// the login cache, server login) and, for ProtocolSync, then sends the offline request cache
// in one batch. Each call builds its own chain of one-shot steps; nothing is shared between
// two calls. Every step that waits on the SDK or the network has a time-out, so a chain
// always ends: a re-login step that fails or times out reports code 0. The cache itself is
// kept or dropped only by the protocol component's rules (a transport failure or 11001
// keeps every entry), never by a failure of this chain. Main thread only.

#include "frame/core/Singleton.h"

#include <functional>

namespace Orvik
{
class SyncManager final : public Singleton<SyncManager>
{
public:
    // Seconds a re-login step may wait for the SDK or its web request.
    static constexpr float StepTimeoutSeconds = 15.0f;

    void SyncStart(std::function<void()> success, std::function<void()> failed);
    void ProtocolSync(std::function<void()> success, std::function<void(int code)> failed);

private:
    friend class Singleton<SyncManager>;
    SyncManager() = default;
};
} // namespace Orvik
