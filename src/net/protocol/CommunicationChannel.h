#pragma once
// One batch of online requests: sent once as one POST, answered once (or failed once).
// Owned by CommunicationComponent from creation until its outcome has been handled.

#include "net/protocol/ProtocolEnvelope.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvik
{
// What a request of a batch hears back. wholeBatch is set when the failure covers the whole
// batch (transport, head code, unreadable answer), so replays know that nothing was processed.
using ContentSuccess = std::function<void(const TypedResponse& response)>;
using ContentFailed = std::function<void(int code, bool wholeBatch)>;

struct ProtocolRequestContent
{
    std::string Method;
    TypedRequest Data;
    int64_t RequestTime = 0; // Unix ms
    int32_t Sequence = 0;    // 0: numbered when a normal batch is built
    ContentSuccess SuccessCallback;
    ContentFailed FailedCallback;
    bool IgnoreErrorDesc = false;
};

class CommunicationChannel
{
public:
    CommunicationChannel(std::function<void()> finalCallback, bool isLogin)
        : finalCallback(std::move(finalCallback)), isLogin(isLogin)
    {
    }

    std::function<void()> finalCallback;
    const bool isLogin;
    std::vector<ProtocolRequestContent> requests;
    int serialId = 0;
};
} // namespace Orvik
