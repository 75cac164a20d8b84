#pragma once
// What the start-up phases need from the layers above the app frame (build information,
// app configuration, data tables, dictionaries, adverts, level files, the town). The app
// root fills these; a hook left empty is a step that does not run, and a load that does
// not run is never counted as done.

#include "platform/core/Log.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
struct StartupHooks
{
    // Launch.
    std::function<void()> initBuildInfo;                            // BuiltinDataComponent::InitBuildInfo
    std::function<void()> initAppConfig;                            // BuiltinDataComponent::InitAppConfig
    std::function<std::optional<Platform::LogLevel>()> appLogLevel; // logLevel of the app configuration
    std::function<void()> initDefaultDictionary;                    // BuiltinDataComponent::InitDefaultDictionary
    std::function<void()> initAds;                   // the advert layer's start (ProcedureLaunch.InitAds)
    std::function<int()> serverId;                   // the protocol channel's server id
    std::function<std::string()> systemLanguageCode; // the account SDK's device language code

    // Preload.
    std::function<const std::vector<std::string>&()> tableList; // the table list, in load order
    // Starts one table load; success or failure comes back as the framework's data-table events.
    std::function<void(const std::string& name, const std::string& assetName, const void* userData)> loadDataTable;
    std::function<void(std::optional<std::string>)> setCachedConstantsJson;
    std::function<void(std::optional<std::string>)> setCachedAbTestJson;
    std::function<void()> preloadLevelConfigs;                     // the level files, then the mini-game levels
    std::function<void()> initBigMap;                              // the town root starts loading its map files
    std::function<void()> startLevelHelper;                        // the normal level helper becomes current
    std::function<void(const std::string& fontAsset)> setMainFont; // the UI forms' main font (developer tool)

    static void Install(StartupHooks hooks);
    static const StartupHooks& Current();
};
} // namespace Orvik
