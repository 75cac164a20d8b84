/*
 * Loads the key=value text with the SDK ids on first use and serves the same object from then on.
 * Instance reads the file through the resource component and hands the text to Parse, which
 * depends only on its argument and logs a line it can't use instead of failing.
 */
#include "shop/ads/OrvikConfigManager.h"

#include "frame/core/Framework.h"
#include "platform/framework/ResourceComponent.h"
#include "shop/ads/OrvikSDKLog.h"

namespace OrvikSDK::Runtime::Config
{
using Core::OrvikSDKLog;

OrvikConfigManager& OrvikConfigManager::Instance()
{
    // The lambda runs once, on the first call, and the language guards that against concurrent
    // callers. An empty result stays too, so the resource component must be up before anyone calls
    // this.
    static OrvikConfigManager instance = []
    {
        OrvikConfigManager m;
        std::string text;
        Platform::ResourceComponent* resources = Orvik::Framework::HasResource();
        if (resources != nullptr &&
            resources->Resolver().ReadBytes(std::string("StreamingAssets/") + OrvikConfigPath, text))
            m.m_Config = Parse(text);
        else
            OrvikSDKLog::W("OrvikConfigManager: {0} can not be read; the ids stay empty", OrvikConfigPath);
        return m;
    }();
    return instance;
}

OrvikConfig OrvikConfigManager::Parse(const std::string& text)
{
    OrvikConfig config;
    size_t start = 0;
    // The <= admits one last empty piece after a trailing line break. "a=1\r\n" splits into "a=1",
    // an empty piece between the two break characters and an empty one at the end; both empty ones
    // are skipped.
    while (start <= text.size())
    {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0)
        {
            OrvikSDKLog::E("OrvikConfigManager: line is error ");
            continue;
        }
        // The first '=' splits the line, so "unity=a=b" gives the value "a=b". Spaces are kept on
        // both sides, so "unity =x" is an unknown key.
        const std::string key = line.substr(0, eq);
        std::string value = line.substr(eq + 1);
        // A repeated key overwrites the earlier value. The chartboost and vungle keys are matched
        // only to be dropped without the warning for unknown keys.
        if (key == "bugly") config.BuglyId = std::move(value);
        else if (key == "ironsource") config.IronSource = std::move(value);
        else if (key == "unity") config.Unity = std::move(value);
        else if (key == "thinkingdata_appid") config.ThinkingData_AppId = std::move(value);
        else if (key == "thinkingdata_server") config.ThinkingData_Server = std::move(value);
        else if (key == "sdkVersion") config.SDK_Version = std::move(value);
        else if (key == "chartboost_appid" || key == "chartboost_signature" || key == "vungle_appid") {}
        else OrvikSDKLog::W("OrvikConfigManager: key {0} not support", key);
    }
    return config;
}
} // namespace OrvikSDK::Runtime::Config
