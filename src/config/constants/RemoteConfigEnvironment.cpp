/*
 * Answers what the remote configuration asks about addresses, environment and device. A reader
 * calls its provider from the shared table when one is set, and otherwise works out a default from
 * the built-in data or the running engine. Readers build on one another, so assigning
 * environmentName also changes which addresses IsTransportAllowed accepts.
 */
#include "config/constants/RemoteConfigEnvironment.h"

#include "config/BuiltinDataComponent.h"
#include "platform/core/AddressPolicy.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"

#include <atomic>

namespace Orvik
{
RemoteConfigEnvironment& RemoteConfigEnvironment::Current()
{
    static RemoteConfigEnvironment s_Environment;
    // Listed at first use in each composition; every provider is the composition root's to fill.
    static std::atomic<uint64_t> listedIn{0};
    // exchange stores the present generation and returns the one before it, so of several callers
    // in the same generation one alone registers the table.
    if (const uint64_t now = Platform::SeamAudit::Generation(); listedIn.exchange(now) != now)
    {
        Platform::SeamAudit::RegisterTable([]() -> const RemoteConfigEnvironment& { return s_Environment; });
    }
    return s_Environment;
}

void RemoteConfigEnvironment::Reset()
{
    // Assigns over the shared object, so references already handed out by Current stay valid and
    // see the emptied providers.
    Current() = RemoteConfigEnvironment();
}

std::string RemoteConfigEnvironment::BuildServerUrl()
{
    return BuiltinDataComponent::ServerUrlOf(BuiltinDataComponent::Shared());
}

std::string RemoteConfigEnvironment::ServerUrl() const
{
    if (serverUrl) return serverUrl();
    return BuildServerUrl();
}

std::string RemoteConfigEnvironment::EnvironmentName() const
{
    if (environmentName) return environmentName();
    return AppConfigEnvironment();
}

std::string RemoteConfigEnvironment::AppConfigEnvironment()
{
    const BuiltinDataComponent* data = BuiltinDataComponent::Shared();
    // No component, no app configuration and an unset env all end as empty text.
    if (data == nullptr || !data->GetAppConfig()) return {};
    return data->GetAppConfig()->env.value_or("");
}

bool RemoteConfigEnvironment::IsTransportAllowed(const std::string& url) const
{
    const std::string env = EnvironmentName();
    // Outside these two environments the address is not examined at all.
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
    // Looked up on every call, so the answer follows the engine that is current; do not keep the
    // pointer beyond its use.
    Platform::Engine* engine = Platform::Engine::Current();
    return engine ? &engine->Device() : nullptr;
}
} // namespace

int32_t RemoteConfigEnvironment::AppPlatform() const
{
    return appPlatform ? appPlatform() : DeviceAppPlatform();
}

int32_t RemoteConfigEnvironment::DeviceAppPlatform()
{
    const Platform::DeviceInfo* device = Device();
    // Without an engine the answer is the same as for a platform that is neither iOS nor Android.
    if (device == nullptr) return 3;
    if (device->platform == Platform::RuntimePlatform::IPhonePlayer) return 1;
    if (device->platform == Platform::RuntimePlatform::Android) return 2;
    return 3;
}

bool RemoteConfigEnvironment::IsIOS() const
{
    return isIOS ? isIOS() : DeviceIsIOS();
}

bool RemoteConfigEnvironment::DeviceIsIOS()
{
    const Platform::DeviceInfo* device = Device();
    return device != nullptr && device->platform == Platform::RuntimePlatform::IPhonePlayer;
}

std::string RemoteConfigEnvironment::DeviceUniqueIdentifier() const
{
    return deviceUniqueIdentifier ? deviceUniqueIdentifier() : DeviceIdentifier();
}

std::string RemoteConfigEnvironment::DeviceIdentifier()
{
    const Platform::DeviceInfo* device = Device();
    return device ? device->uniqueIdentifier : std::string();
}

std::string RemoteConfigEnvironment::ProtocolUrl() const
{
    // The order is protocolUrl, then serverUrl, then the address from the build information.
    if (protocolUrl) return protocolUrl();
    return ServerUrl();
}
} // namespace Orvik
