#include "config/constants/RemoteConfigEnvironment.h"

#include "config/BuiltinDataComponent.h"
#include "platform/core/AddressPolicy.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace Orvik
{
RemoteConfigEnvironment& RemoteConfigEnvironment::Current()
{
    static RemoteConfigEnvironment s_Environment;
    return s_Environment;
}

void RemoteConfigEnvironment::Reset()
{
    Current() = RemoteConfigEnvironment();
}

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
    // the same rule as the protocol's: a loopback server may be plain http
    if (!secureEnv || Platform::IsAddressAllowed(url, env)) return true;
    Platform::Log::Error("Refusing an unencrypted request in environment {0}: {1}", env, url);
    return false;
}

namespace
{
const Platform::DeviceInfo* Device()
{
    Platform::Engine* engine = Platform::Engine::Current();
    return engine ? &engine->Device() : nullptr;
}
} // namespace

int32_t RemoteConfigEnvironment::AppPlatform() const
{
    if (appPlatform) return appPlatform();
    const Platform::DeviceInfo* device = Device();
    if (device == nullptr) return 3;
    if (device->platform == Platform::RuntimePlatform::IPhonePlayer) return 1;
    if (device->platform == Platform::RuntimePlatform::Android) return 2;
    return 3;
}

bool RemoteConfigEnvironment::IsIOS() const
{
    if (isIOS) return isIOS();
    const Platform::DeviceInfo* device = Device();
    return device != nullptr && device->platform == Platform::RuntimePlatform::IPhonePlayer;
}

std::string RemoteConfigEnvironment::DeviceUniqueIdentifier() const
{
    if (deviceUniqueIdentifier) return deviceUniqueIdentifier();
    const Platform::DeviceInfo* device = Device();
    return device ? device->uniqueIdentifier : std::string();
}

std::string RemoteConfigEnvironment::ProtocolUrl() const
{
    if (protocolUrl) return protocolUrl();
    return ServerUrl();
}
} // namespace Orvik
