#pragma once
// The pure entry of the local server's rules: one request in, one answer out, the state
// changed in memory. Nothing here touches a file, an event or a clock, so the game's
// component (which saves and calls back around it) and the game-server stand-in (which
// keeps its own state per player) run the very same rules.

#include "net/protocol/ProtocolRegistry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvik::LocalServer
{
class ServerModel;
class ServerWorld;

// Exactly one answer per message: a response record, or a failure code.
struct MessageAnswer
{
    bool success = false;
    TypedResponse response; // success only
    int code = 0;           // failure only

    static MessageAnswer Failure(int code) { return MessageAnswer{false, {}, code}; }
    template <class Resp> static MessageAnswer Success(Resp response)
    {
        MessageAnswer a;
        a.success = true;
        a.response.data = std::make_shared<Resp>(std::move(response));
        a.response.type = typeid(Resp);
        return a;
    }
};

struct MessageContext
{
    ServerModel& model;
    ServerWorld& world;
    int64_t nowMs = 0; // Unix milliseconds, UTC
};

// Handles one message of a method of the dispatch table. A method without a handler, a
// request of the wrong record type and any error inside a handler are answered with a
// code; a handler may leave state changed before the error, never half a grant.
MessageAnswer HandleMessage(std::string_view method, const TypedRequest& request, MessageContext& context);

// The dispatch table: method name and handler class ("LocalServer.C2X_GetUserInfo") of each
// method of the method list the device answers, in the list's order.
const std::vector<std::pair<std::string, std::string>>& MessageClassTable();
bool HasMessageHandler(std::string_view method);
} // namespace Orvik::LocalServer
