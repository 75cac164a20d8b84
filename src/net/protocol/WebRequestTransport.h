#pragma once
// The game's transport: protocol POSTs through the framework's web requests (libcurl, with
// certificate checks for https), their answers taken from the event pool's web-request
// events that carry this transport as user data. The 5 s time-out applies to protocol
// POSTs only; the service's own setting is restored after each add.

#include "net/protocol/IProtocolTransport.h"
#include "platform/framework/EventComponent.h"

namespace Platform
{
class WebRequestComponent;
}

namespace Orvik
{
class CommunicationComponent;

class WebRequestTransport final : public IProtocolTransport
{
public:
    // web and events are borrowed and outlive this transport.
    WebRequestTransport(Platform::WebRequestComponent& web, Platform::EventComponent& events);
    ~WebRequestTransport() override;
    WebRequestTransport(const WebRequestTransport&) = delete;
    WebRequestTransport& operator=(const WebRequestTransport&) = delete;

    // The component the answers go to; it outlives this transport or is reset first.
    void SetReceiver(CommunicationComponent* receiver) { m_Receiver = receiver; }
    int Post(const std::string& url, std::string body, float timeoutSeconds) override;

private:
    void OnWebRequestSuccess(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnWebRequestFailure(Platform::EventSender sender, const Platform::EventArgsBase& e);

    Platform::WebRequestComponent& m_Web;
    Platform::EventComponent& m_Events;
    CommunicationComponent* m_Receiver = nullptr;
};
} // namespace Orvik
