/*
 * Turns each typed facade operation into one type-erased send. The operations expanded from the
 * method list forward to a single template, which wraps the request record and both callbacks and
 * hands them to the communication component. When the answer comes back its type is compared with
 * the expected one before the cast. Initialize expands the same list to tell the registry which
 * records belong to each name.
 */
#include "net/protocol/ProtocolFacade.h"

#include "frame/core/Framework.h"
#include "net/protocol/CommunicationComponent.h"
#include "net/protocol/ProtocolCodes.h"
#include "net/protocol/ProtocolRegistry.h"
#include "platform/core/Log.h"

namespace Orvik::Communication
{
namespace
{
template <class Req, class Resp>
int Send(const char* method, const Req& requestBean, Success<Resp> success, Failed failed)
{
    CommunicationComponent* component = Framework::HasCommunication();
    if (component == nullptr)
    {
        Platform::Log::Error("ProtocolFacade {0}: no communication component", method);
        if (failed) failed(ProtocolCodes::NoAnswer);
        return 0;
    }
    // Copied into shared ownership, so the caller's record may go out of scope once the call
    // returns.
    TypedRequest request{std::make_shared<Req>(requestBean), typeid(Req)};
    // method is captured as a bare pointer; it stays valid because the operations pass string
    // literals from the list.
    ContentSuccess onSuccess = [method, success, failed](const TypedResponse& response)
    {
        // Guards the static_cast below. A nil answer has no data, so its type is not compared.
        if (response.data && response.type != typeid(Resp))
        {
            Platform::Log::Error("ProtocolFacade {0}: answer of another record type", method);
            if (failed) failed(ProtocolCodes::NoAnswer);
            return;
        }
        if (!success) return;
        if (response.data)
            success(*static_cast<const Resp*>(response.data.get()));
        else
            success(Resp{});
    };
    ContentFailed onFailed = [failed](int code, bool)
    {
        if (failed) failed(code);
    };
    return component->SendRequest(method, std::move(request), std::move(onSuccess), std::move(onFailed));
}
} // namespace

void ProtocolFacade::Initialize()
{
    static bool done = false;
    if (done) return;
    done = true;
    ProtocolRegistry& registry = ProtocolRegistry::Instance();
// The macro ignores the arguments after name: a registration needs only the name and its two
// record types.
#define ORVIK_PROTOCOL_REGISTER(Op, name, type, trait, Handler, Rule)                                                  \
    registry.Register<Op##RequestBean, Op##ResponseBean>(name);
    ORVIK_PROTOCOL_METHODS(ORVIK_PROTOCOL_REGISTER)
#undef ORVIK_PROTOCOL_REGISTER
}

#define ORVIK_PROTOCOL_OPERATION(Op, name, type, trait, Handler, Rule)                                                 \
    int ProtocolFacade::Op(const Op##RequestBean& requestBean, Success<Op##ResponseBean> success, Failed failed)       \
    {                                                                                                                  \
        return Send(name, requestBean, std::move(success), std::move(failed));                                         \
    }
ORVIK_PROTOCOL_METHODS(ORVIK_PROTOCOL_OPERATION)
#undef ORVIK_PROTOCOL_OPERATION
} // namespace Orvik::Communication
