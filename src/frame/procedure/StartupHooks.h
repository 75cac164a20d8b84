#pragma once
// What the start-up phases need from the layers above the app frame (build information,
// app configuration, data tables, dictionaries, adverts, level files, the town). The app
// root fills these; a hook left empty is a step that does not run, and a load that does
// not run is never counted as done.

#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
#define STARTUP_HOOKS(X)                                                                                               \
    /* Launch. */                                                                                                      \
    X(initBuildInfo, void())                            /* BuiltinDataComponent::InitBuildInfo */                      \
    X(initAppConfig, void())                            /* BuiltinDataComponent::InitAppConfig */                      \
    X(appLogLevel, std::optional<Platform::LogLevel>()) /* logLevel of the app configuration */                        \
    X(initDefaultDictionary, void())                    /* BuiltinDataComponent::InitDefaultDictionary */              \
    X(initAds, void())                                  /* the advert layer's start (ProcedureLaunch.InitAds) */       \
    X(serverId, int())                                  /* the protocol channel's server id */                         \
    X(systemLanguageCode, std::string())                /* the account SDK's device language code */                   \
    /* Preload. */                                                                                                     \
    X(tableList, const std::vector<std::string>&()) /* the table list, in load order */                                \
    /* Starts one table load; success or failure comes back as the framework's data-table events. */                   \
    X(loadDataTable, void(const std::string& name, const std::string& assetName, const void* userData))                \
    X(setCachedConstantsJson, void(std::optional<std::string>))                                                        \
    X(setCachedAbTestJson, void(std::optional<std::string>))                                                           \
    X(preloadLevelConfigs, void())                     /* the level files, then the mini-game levels */                \
    X(initBigMap, void())                              /* the town root starts loading its map files */                \
    X(startLevelHelper, void())                        /* the normal level helper becomes current */                   \
    X(setMainFont, void(const std::string& fontAsset)) /* the UI forms' main font (developer tool) */
struct StartupHooks
{
    SEAM_TABLE(StartupHooks, STARTUP_HOOKS)

    static void Install(StartupHooks hooks);
    static const StartupHooks& Current();
};
} // namespace Orvik
