#pragma once
// What the remote configuration needs to know about the player, the build and the
// game-server channel. The channel and the player layers sit above this one, so the
// composition root fills every provider once at start-up (the start-up seam check names one
// left empty); the named readers below are the game's own answers it may assign.

#include "platform/core/SeamAudit.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Orvik
{
#define REMOTE_CONFIG_ENVIRONMENT(X)                                                                                   \
    X(protocolUrl, std::string())    /* the game-server channel's protocol URL */                                      \
    X(serverUrl, std::string())      /* base URL that "abTest" is appended to */                                       \
    X(protocolVersionNum, int32_t()) /* protocol version number of this build */                                       \
    X(uid, int64_t())                /* player uid */                                                                  \
    X(area, std::string())           /* player's area text */                                                          \
    X(appPlatform, int32_t())        /* 1 iOS, 2 Android, 3 other */                                                   \
    X(isIOS, bool())                                                                                                   \
    X(deviceUniqueIdentifier, std::string())                                                                           \
    X(environmentName, std::string()) /* "test", "dev", "qa", "pre", "pro"; default: the app configuration */
struct RemoteConfigEnvironment
{
    SEAM_TABLE(RemoteConfigEnvironment, REMOTE_CONFIG_ENVIRONMENT)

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
