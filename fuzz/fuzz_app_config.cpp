// "AppConfig.json" as the built-in data component reads it. An accepted configuration,
// written back as JSON, reads back equal (with the same hash the update check compares).

#include "FuzzSupport.h"
#include "config/BuildInfo.h"

#include <nlohmann/json.hpp>

using Orvik::AppConfig;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    auto config = AppConfig::Parse(OrvikFuzz::AsText(data, size));
    if (!config) return 0;
    nlohmann::json j = nlohmann::json::object();
    if (config->branch) j["branch"] = *config->branch;
    if (config->env) j["env"] = *config->env;
    if (config->versionUrl) j["versionUrl"] = *config->versionUrl;
    j["logLevel"] = config->logLevel;
    auto again = AppConfig::Parse(j.dump());
    FUZZ_REQUIRE(again.has_value());
    FUZZ_REQUIRE(*again == *config);
    FUZZ_REQUIRE(again->GetHashCode() == config->GetHashCode());
    return 0;
}
