// The ad layer's "orvikconfig.properties" (key "=" value lines): every value read is one
// line's rest, and the values written out again as such lines read back the same.

#include "FuzzSupport.h"
#include "shop/ads/OrvikConfigManager.h"

#include <string>

using OrvikSDK::Runtime::Config::OrvikConfig;
using OrvikSDK::Runtime::Config::OrvikConfigManager;

namespace
{
// Writes the keys in a fixed order whatever order the input had, so its text can differ from the
// input even when the values agree.
std::string Lines(const OrvikConfig& c)
{
    std::string out;
    auto line = [&out](const char* key, const std::string& value)
    {
        // An empty value gets no line, so the round trip holds only if a key that is absent reads
        // back as empty.
        if (!value.empty()) out += std::string(key) + "=" + value + "\n";
    };
    line("bugly", c.BuglyId);
    line("ironsource", c.IronSource);
    line("unity", c.Unity);
    line("thinkingdata_appid", c.ThinkingData_AppId);
    line("thinkingdata_server", c.ThinkingData_Server);
    line("sdkVersion", c.SDK_Version);
    return out;
}

// A field missing from this comparison could change in the round trip unnoticed.
bool Same(const OrvikConfig& a, const OrvikConfig& b)
{
    return a.BuglyId == b.BuglyId && a.IronSource == b.IronSource && a.Unity == b.Unity &&
           a.ThinkingData_AppId == b.ThinkingData_AppId && a.ThinkingData_Server == b.ThinkingData_Server &&
           a.SDK_Version == b.SDK_Version;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    const OrvikConfig config = OrvikConfigManager::Parse(std::string(OrvikFuzz::AsText(data, size)));
    // A line break inside a value would split it when written: "a\nunity=b" in BuglyId would come
    // out as a bugly line and a unity line.
    for (const std::string* value : {&config.BuglyId, &config.IronSource, &config.Unity, &config.ThinkingData_AppId,
                                     &config.ThinkingData_Server, &config.SDK_Version})
        FUZZ_REQUIRE(value->find_first_of("\r\n") == std::string::npos);
    FUZZ_REQUIRE(Same(OrvikConfigManager::Parse(Lines(config)), config));
    return 0;
}
