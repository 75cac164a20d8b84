#include "config/constants/RemoteConfigEnvironment.h"

#include "config/BuiltinDataComponent.h"
#include "platform/core/Log.h"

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

std::string RemoteConfigEnvironment::EnvironmentName() const
{
    if (environmentName) return environmentName();
    const BuiltinDataComponent* data = BuiltinDataComponent::Shared();
    if (data == nullptr || !data->GetAppConfig()) return {};
    return data->GetAppConfig()->env.value_or("");
}

bool RemoteConfigEnvironment::IsTransportAllowed(const std::string& url) const
{
    const std::string env = EnvironmentName();
    const bool secureEnv = env == AppConfig::EnvProduction || env == AppConfig::EnvPreProduction;
    if (!secureEnv || url.rfind("https://", 0) == 0) return true;
    Platform::Log::Error("Refusing an unencrypted request in environment {0}: {1}", env, url);
    return false;
}

std::string RemoteConfigEnvironment::ProtocolUrl() const
{
    if (protocolUrl) return protocolUrl();
    return ServerUrl();
}
} // namespace Orvik
