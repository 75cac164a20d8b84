#pragma once
// Base of the handlers, one class per server method named C2X_ plus a short name. A handler
// object serves one message: it reads the request as its method's record, changes the
// state in the context and gives exactly one answer. Errors are caught here, logged as
// "<handler> error: {0}" and answered with the handler's error code.

#include "localserver/LocalServerMessage.h"
#include "localserver/ServerModel.h"
#include "localserver/ServerWorld.h"
#include "localserver/eMessageCode.h"
#include "platform/core/Log.h"

#include <exception>
#include <typeinfo>

namespace Orvik::LocalServer
{
class Message
{
public:
    virtual ~Message() = default;
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;
    virtual MessageAnswer Handle(const TypedRequest& request, MessageContext& context) = 0;

protected:
    Message() = default;
};

// The handler of one request record: Answer does the work; a request of another record
// type is a logic error.
template <class Req> class TypedMessage : public Message
{
public:
    MessageAnswer Handle(const TypedRequest& request, MessageContext& context) final
    {
        try
        {
            // A request sent as nil reads as a fresh record, as the wire reader gives it.
            if (!request.data) return Answer(Req{}, context);
            if (request.type != typeid(Req)) throw std::runtime_error("the request is not a record of this method");
            return Answer(*static_cast<const Req*>(request.data.get()), context);
        }
        catch (const std::exception& e)
        {
            Platform::Log::Error("{0} error: {1}", Name(), e.what());
            return MessageAnswer::Failure(ErrorCode());
        }
    }

protected:
    virtual const char* Name() const = 0;
    virtual MessageAnswer Answer(const Req& request, MessageContext& context) = 0;
    virtual int ErrorCode() const { return Code(eMessageCode::LogicError); }
};

// A handler class whose whole work is its Answer.
#define ORVIK_LOCAL_HANDLER(Class, Request)                                                                            \
    class Class final : public TypedMessage<Communication::Request>                                                    \
    {                                                                                                                  \
    protected:                                                                                                         \
        const char* Name() const override { return #Class; }                                                           \
        MessageAnswer Answer(const Communication::Request& request, MessageContext& context) override;                 \
    };

// The state parts every handler may rely on; a missing one is a logic error.
ServerUserInfo& UserPart(ServerModel& model);
ServerBaseInfo& BasePart(ServerModel& model);
ServerItemInfo& ItemPart(ServerModel& model);
ServerTaskInfo& TaskPart(ServerModel& model);
ServerHeadInfo& HeadPart(ServerModel& model);
ServerSignInfo& SignPart(ServerModel& model);
ServerSkinInfo& SkinPart(ServerModel& model);
ServerMiniGameInfo& MiniGamePart(ServerModel& model);

// A timed window of the given seconds from now.
BuffDataRef WindowFromNow(int64_t nowMs, int64_t seconds);
// Adds to a wallet field without running past the field's range.
void AddClamped(int32_t& field, int64_t amount);
} // namespace Orvik::LocalServer
