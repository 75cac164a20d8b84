/*
 * Posts request bodies through the shared web-request service and hands each outcome to the
 * receiver. The constructor subscribes both handlers, Post tags a request with this transport's
 * address, and the handlers keep only events with that tag. The serial id returned by Post comes
 * back with the outcome and ties the two together.
 */
#include "net/protocol/WebRequestTransport.h"

#include "net/protocol/CommunicationComponent.h"
#include "platform/framework/WebRequestComponent.h"
#include "platform/framework/WebRequestEvents.h"

namespace Orvik
{
WebRequestTransport::WebRequestTransport(Platform::WebRequestComponent& web, Platform::EventComponent& events)
    : m_Web(web), m_Events(events)
{
    m_Events.Subscribe(Platform::WebRequestSuccessEventArgs::EventId, this, &WebRequestTransport::OnWebRequestSuccess);
    m_Events.Subscribe(Platform::WebRequestFailureEventArgs::EventId, this, &WebRequestTransport::OnWebRequestFailure);
}

WebRequestTransport::~WebRequestTransport()
{
    // At shutdown the event pool may already have dropped every handler.
    using Success = Platform::WebRequestSuccessEventArgs;
    using Failure = Platform::WebRequestFailureEventArgs;
    if (m_Events.Check(Success::EventId, this, &WebRequestTransport::OnWebRequestSuccess))
        m_Events.Unsubscribe(Success::EventId, this, &WebRequestTransport::OnWebRequestSuccess);
    if (m_Events.Check(Failure::EventId, this, &WebRequestTransport::OnWebRequestFailure))
        m_Events.Unsubscribe(Failure::EventId, this, &WebRequestTransport::OnWebRequestFailure);
}

int WebRequestTransport::Post(const std::string& url, std::string body, float timeoutSeconds)
{
    // The time-out belongs to the whole service, so it is borrowed for one add: with 30 set and 5
    // passed, it goes 30, 5, add, 30.
    const float previous = m_Web.Timeout();
    m_Web.SetTimeout(timeoutSeconds);
    const int serialId = m_Web.AddWebRequest(url, std::vector<uint8_t>(body.begin(), body.end()), this);
    m_Web.SetTimeout(previous);
    return serialId;
}

void WebRequestTransport::OnWebRequestSuccess(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // The cast relies on the subscription: this handler is registered only under the success
    // event's id.
    const auto& args = static_cast<const Platform::WebRequestSuccessEventArgs&>(e);
    // Other users' requests raise the same event. With no receiver set, the outcome is dropped.
    if (args.UserData != this || m_Receiver == nullptr) return;
    const std::vector<uint8_t>& bytes = args.GetWebResponseBytes();
    m_Receiver->OnPostSucceeded(args.SerialId, std::string(bytes.begin(), bytes.end()));
}

void WebRequestTransport::OnWebRequestFailure(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& args = static_cast<const Platform::WebRequestFailureEventArgs&>(e);
    if (args.UserData != this || m_Receiver == nullptr) return;
    m_Receiver->OnPostFailed(args.SerialId, args.ErrorMessage);
}
} // namespace Orvik
