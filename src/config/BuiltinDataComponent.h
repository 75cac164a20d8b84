#pragma once
// Holds what the build ships inside itself: the build information, the installation's app
// configuration and the built-in default dictionary. The launch procedure fills it at
// start-up (build info, app configuration, then the default dictionary); read-only after.

#include "config/BuildInfo.h"
#include "platform/engine/Component.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Platform
{
class LocalizationComponent;
}

namespace Orvik
{
class BuiltinDataComponent final : public Platform::Component
{
public:
    static constexpr const char* AppConfigPath = "AppConfig.json";
    // Asset paths of the two built-in text assets.
    static constexpr const char* BuildInfoAssetName = "Assets/GameMain/Configs/BuildInfo.json";
    static constexpr const char* DefaultDictionaryAssetName = "Assets/GameMain/Configs/BuiltinDictionary.xml";

    BuiltinDataComponent();
    ~BuiltinDataComponent() override;

    // The instance the launch filled (the last one created), or null.
    static const BuiltinDataComponent* Shared();

    // The texts of the two built-in assets (read by the app root from the content roots).
    void SetBuildInfoText(std::optional<std::string> text) { m_BuildInfoTextAsset = std::move(text); }
    void SetDefaultDictionaryText(std::optional<std::string> text) { m_DefaultDictionaryTextAsset = std::move(text); }

    void InitBuildInfo();
    // Reads "AppConfig.json" under the streaming assets folder. Outside the editor a
    // missing or broken file logs an error and falls back to the editor defaults.
    void InitAppConfig(const std::filesystem::path& streamingAssetsPath, bool isEditor = false);
    void InitDefaultDictionary(Platform::LocalizationComponent& localization);

    const std::optional<BuildInfo>& GetBuildInfo() const { return m_BuildInfo; }
    const std::optional<AppConfig>& GetAppConfig() const { return m_AppConfig; }
    // The environment of this run only ("--env NAME" or "--dev"). The configuration as shipped
    // stays available: the update check records that one, so a run with another environment
    // does not count as a new installation.
    void OverrideEnv(const std::string& env)
    {
        if (!m_AppConfig) return;
        if (!m_ShippedAppConfig) m_ShippedAppConfig = m_AppConfig;
        m_AppConfig->env = env;
    }
    const std::optional<AppConfig>& GetShippedAppConfig() const
    {
        return m_ShippedAppConfig ? m_ShippedAppConfig : m_AppConfig;
    }

    // The game-server base URL for the configured environment; empty (one error) when unknown.
    static std::string ServerUrlOf(const BuiltinDataComponent* data);

private:
    std::optional<std::string> m_BuildInfoTextAsset;
    std::optional<std::string> m_DefaultDictionaryTextAsset;
    std::optional<BuildInfo> m_BuildInfo;
    std::optional<AppConfig> m_AppConfig;
    std::optional<AppConfig> m_ShippedAppConfig; // set only when the environment was overridden
};
} // namespace Orvik
