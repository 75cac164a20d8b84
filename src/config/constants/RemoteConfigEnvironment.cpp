#include "config/constants/RemoteConfigEnvironment.h"

#include "config/BuiltinDataComponent.h"

namespace Orvik
{
RemoteConfigEnvironment& RemoteConfigEnvironment::Current()
{
    static RemoteConfigEnvironment s_Environment;
    return s_Environment;
}

void RemoteConfigEnvironment::Reset() { Current() = RemoteConfigEnvironment(); }

std::string RemoteConfigEnvironment::ServerUrl() const
{
    if (serverUrl) return serverUrl();
    return BuiltinDataComponent::ServerUrlOf(BuiltinDataComponent::Shared());
}

std::string RemoteConfigEnvironment::ProtocolUrl() const
{
    if (protocolUrl) return protocolUrl();
    return ServerUrl();
}
} // namespace Orvik
