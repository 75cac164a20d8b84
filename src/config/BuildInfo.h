#pragma once
// Build information (shipped JSON text asset) and the installation's app configuration
// ("AppConfig.json" in the streaming assets). Plain records read with the JSON reader.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvik
{
struct BuildInfo
{
    std::string GameVersion;
    int32_t InternalGameVersion = 0;
    std::string CheckVersionUrl;
    std::string WindowsAppUrl;
    std::string MacOSAppUrl;
    std::string IOSAppUrl;
    std::string AndroidAppUrl;
    std::string ProtocolUrlDev;
    std::string ProtocolUrlStage;
    std::string ProtocolUrlProduct;
    std::string RegisterUrlDev;
    std::string RegisterUrlStage;
    std::string RegisterUrlProduct;
    std::string RegisterUrlOrvik;
    std::string ServerOrvEnvTest;
    std::string ServerOrvEnvDev;
    std::string ServerOrvEnvQA;
    std::string ServerOrvEnvPre;
    std::string ServerOrvEnvProduct;
    std::string ServerVBEnvDev;
    std::string ServerVBEnvQA;
    std::string ServerVBEnvPre;
    std::string ServerVBEnvProduct;

    // nullopt when the text is not a JSON object or a property has the wrong type.
    static std::optional<BuildInfo> Parse(std::string_view json);
    // The game-server base URL of an environment ("test", "dev", "qa", "pre", "pro"); nullopt otherwise.
    std::optional<std::string> ServerUrlForEnv(std::string_view env) const;
};

struct AppConfig
{
    static constexpr const char* EnvTest = "test";
    static constexpr const char* EnvDev = "dev";
    static constexpr const char* EnvQA = "qa";
    static constexpr const char* EnvPreProduction = "pre";
    static constexpr const char* EnvProduction = "pro";

    std::optional<std::string> branch;
    std::optional<std::string> env;
    std::optional<std::string> versionUrl;
    int32_t logLevel = 0; // 0 Debug, 1 Info, 2 Warning, 3 Error, 4 Fatal, 5 Off

    static std::optional<AppConfig> Parse(std::string_view json);

    bool operator==(const AppConfig& other) const
    {
        return branch == other.branch && env == other.env && versionUrl == other.versionUrl &&
               logLevel == other.logLevel;
    }
    // h = hash(branch); h = h*397 ^ hash(env); h = h*397 ^ hash(versionUrl); h = h*397 ^ logLevel.
    int32_t GetHashCode() const;
};
} // namespace Orvik
