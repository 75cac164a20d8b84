#pragma once
// An offline request on its way to the local server, which answers by calling exactly one
// of the two callbacks (on the main thread, during the dispatch of the next frame).

#include "net/protocol/ProtocolRegistry.h"
#include "platform/framework/EventArgsBase.h"

#include <functional>
#include <string>

namespace Orvik
{
class MsgSendMessageEventArgs final : public Platform::EventArgsBase
{
public:
    using SuccessCallBack = std::function<void(const TypedResponse& response)>;
    using FailedCallBack = std::function<void(int code)>;

    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }

    static Platform::Pooled<MsgSendMessageEventArgs> Create(std::string messageid, TypedRequest requestBean,
                                                            SuccessCallBack success, FailedCallBack failed)
    {
        auto e = Platform::ReferencePool::Take<MsgSendMessageEventArgs>();
        e->MessageId = std::move(messageid);
        e->MessageRequestBean = std::move(requestBean);
        e->MessageSuccessCallBack = std::move(success);
        e->MessageFailedCallBack = std::move(failed);
        return e;
    }
    void Clear() override
    {
        MessageId.clear();
        MessageRequestBean = TypedRequest{};
        MessageSuccessCallBack = nullptr;
        MessageFailedCallBack = nullptr;
    }

    std::string MessageId;
    TypedRequest MessageRequestBean;
    SuccessCallBack MessageSuccessCallBack;
    FailedCallBack MessageFailedCallBack;
};
} // namespace Orvik
