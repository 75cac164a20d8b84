#pragma once
// Every feature reaches the game server only through these operations: one per server
// method, each taking the method's request record, a success callback receiving its
// response record and a failure callback receiving an integer code (ProtocolCodes.h).
// Exactly one of the two runs, once, on the main thread, never before the call returns.
// A nil answer reaches success as a record at its defaults (nested absent parts stay absent).
// The result is the serial id of the web request the call started, or 0 (offline, reconnect,
// or joined a batch being assembled). Stateless; forwards to Framework::Communication().

#include "net/protocol/ProtocolMethodNames.h"
#include "net/protocol/ProtocolRecords.h"

#include <functional>

namespace Orvik::Communication
{
template <class Response> using Success = std::function<void(const Response&)>;
using Failed = std::function<void(int code)>;

class ProtocolFacade
{
public:
    // Registers every method of the list with its records; once per process, later calls do nothing.
    static void Initialize();

    // One operation per method of the list:
    //   static int Op(const OpRequestBean&, Success<OpResponseBean>, Failed);
#define ORVIK_PROTOCOL_OPERATION(Op, name, type, trait, Handler, Rule)                                                 \
    static int Op(const Communication::Op##RequestBean& requestBean, Success<Communication::Op##ResponseBean> success, \
                  Failed failed);
    ORVIK_PROTOCOL_METHODS(ORVIK_PROTOCOL_OPERATION)
#undef ORVIK_PROTOCOL_OPERATION
};
} // namespace Orvik::Communication

namespace Orvik
{
using Communication::ProtocolFacade;
}
