#pragma once
// The ad layer's configuration file "orvikconfig.properties" (shipped, read-only): lines of
// key "=" value, split at the first "=" so a value may hold "=" (Base64 padding). Its values
// are outside services' ids and keys: none is ever written to the log.

#include <optional>
#include <string>

namespace OrvikSDK::Runtime::Config
{
struct OrvikConfig
{
    std::string BuglyId;
    std::string IronSource;
    std::string Unity;
    std::string ThinkingData_AppId;
    std::string ThinkingData_Server;
    std::string SDK_Version;
};

class OrvikConfigManager
{
public:
    static constexpr const char* OrvikConfigPath = "orvikconfig.properties";

    // Reads the shipped file on first use; a missing file leaves every field empty.
    static OrvikConfigManager& Instance();
    const OrvikConfig& Config() const { return m_Config; }
    static OrvikConfig Parse(const std::string& text);

private:
    OrvikConfig m_Config;
};
} // namespace OrvikSDK::Runtime::Config
