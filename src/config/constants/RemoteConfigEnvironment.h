#pragma once
// What the remote configuration needs to know about the player, the build and the
// game-server channel. The channel and the player layers sit above this one, so the
// composition root fills every provider once at start-up (the start-up seam check names one
// left empty); the named readers below are the game's own answers it may assign.

#include <cstdint>
#include <functional>
#include <string>

namespace Orvik
{
struct RemoteConfigEnvironment
{
    std::function<std::string()> protocolUrl;    // the game-server channel's protocol URL
    std::function<std::string()> serverUrl;      // base URL that "abTest" is appended to
    std::function<int32_t()> protocolVersionNum; // protocol version number of this build
    std::function<int64_t()> uid;                // player uid
    std::function<std::string()> area;           // player's area text
    std::function<int32_t()> appPlatform;        // 1 iOS, 2 Android, 3 other
    std::function<bool()> isIOS;
    std::function<std::string()> deviceUniqueIdentifier;
    std::function<std::string()> environmentName; // "test", "dev", "qa", "pre", "pro"; default: the app configuration

    // The game's own answers: the build information's server address, the running engine's
    // device, the app configuration's environment.
    static std::string BuildServerUrl();
    static int32_t DeviceAppPlatform();
    static bool DeviceIsIOS();
    static std::string DeviceIdentifier();
    static std::string AppConfigEnvironment();

    static RemoteConfigEnvironment& Current();
    // Restores the defaults (tests).
    static void Reset();

    std::string ProtocolUrl() const;
    std::string ServerUrl() const;
    int32_t ProtocolVersionNum() const { return protocolVersionNum ? protocolVersionNum() : 0; }
    int64_t Uid() const { return uid ? uid() : 0; }
    std::string Area() const { return area ? area() : std::string(); }
    // Default: from the running engine's device (1 iOS, 2 Android, 3 other).
    int32_t AppPlatform() const;
    bool IsIOS() const;
    std::string EnvironmentName() const;
    // Plain http is refused for the pre-production and production environments but to a
    // loopback host (one error logged).
    bool IsTransportAllowed(const std::string& url) const;
    // Default: the running engine's device identifier (empty without an engine).
    std::string DeviceUniqueIdentifier() const;
};
} // namespace Orvik
