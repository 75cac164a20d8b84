#pragma once
// Where the component's POSTs go: the framework's web requests in the game, an in-process
// stand-in in tests and benchmarks. Post returns a serial id (> 0); the outcome comes back
// later, on the main thread, through CommunicationComponent::OnPostSucceeded or
// OnPostFailed with that id, never from inside Post.

#include <string>

namespace Orvik
{
class IProtocolTransport
{
public:
    virtual ~IProtocolTransport() = default;
    virtual int Post(const std::string& url, std::string body, float timeoutSeconds) = 0;
};
} // namespace Orvik
