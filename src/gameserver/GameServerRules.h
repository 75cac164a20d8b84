#pragma once
// The seam between the stand-in's plumbing (envelope, accounts, store, replays) and the rules
// that change a player's state. The state is the rules' own text, stored as it is.

#include "net/protocol/ProtocolRegistry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Orvik::GameServer
{
class RuleEffects;

struct RuleAnswer
{
    int32_t code = 0;   // 0: success with data; else a failure code, and the state change is dropped
    TypedResponse data; // the method's response record
};

struct RuleContext
{
    int64_t uid = 0;
    int64_t playerId = 0;
    int64_t nowMs = 0; // server time, Unix ms
    std::string env;   // "test", "dev", "qa", "pre" or "pro"
    // Where the request's effects outside the state wait for its stored outcome; none: they
    // happen when the rules answer success.
    RuleEffects* effects = nullptr;
};

class IGameServerRules
{
public:
    virtual ~IGameServerRules() = default;
    // The state of a player who has just registered.
    virtual std::string NewPlayerState(const RuleContext& context) = 0;
    // Applies one request to state (changed in place). None: the rules have no handler for it.
    virtual std::optional<RuleAnswer> Handle(const std::string& method, const TypedRequest& request, std::string& state,
                                             const RuleContext& context) = 0;
    // True for rules that may be called from several threads at once (they hold their own
    // lock where they must); false: the server calls them one at a time.
    virtual bool LocksItself() const { return false; }
};
} // namespace Orvik::GameServer
