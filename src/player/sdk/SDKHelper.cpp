/*
 * Asks static methods of one Java class for device facts. A missing bridge, a throw or an answer
 * of the wrong kind reaches the caller as none. Both text questions go through AskText, which
 * keeps the answer in the member it is handed.
 */
#include "player/sdk/SDKHelper.h"

#include "platform/core/Log.h"
#include "player/sdk/bridge/JavaBridge.h"

#include <exception>

namespace Orvik
{
using Channels::Bridge::JavaValue;
using Platform::Log;

// The bridge is read once, when the singleton is made; one installed later is reached only through
// SetBridge.
SDKHelper::SDKHelper() : m_AndroidHelper(Channels::Bridge::InstalledAndroidBridge()) {}

std::optional<int32_t> SDKHelper::GetVersionCode()
{
    if (m_AndroidHelper == nullptr) return std::nullopt;
    try
    {
        const JavaValue value = m_AndroidHelper->CallStatic(DeviceHelperClass, "getVersionCode", {});
        // Null counts as a wrong answer here and is logged, while AskText takes it silently.
        if (const auto* code = std::get_if<int32_t>(&value)) return *code;
        Log::Error("SDKHelper: getVersionCode did not answer a number");
    }
    catch (const std::exception& e)
    {
        Log::Error("Error {0}", e.what());
    }
    return std::nullopt;
}

std::optional<std::string> SDKHelper::AskText(std::string_view method, std::optional<std::string>& cache)
{
    if (cache) return cache;
    if (m_AndroidHelper == nullptr) return std::nullopt;
    try
    {
        const JavaValue value = m_AndroidHelper->CallStatic(DeviceHelperClass, method, {});
        // cache is the caller's member, so this assignment is what lets later calls return at the
        // top.
        if (const auto* text = std::get_if<std::string>(&value))
            cache = *text;
        else if (!std::holds_alternative<std::monostate>(value))
            Log::Error("SDKHelper: {0} did not answer a text", method);
    }
    catch (const std::exception& e)
    {
        Log::Error("Error {0}", e.what());
    }
    return cache;
}

std::optional<std::string> SDKHelper::GetChipsetName()
{
    return AskText("getChipset", m_ChipsetName);
}

std::optional<std::string> SDKHelper::GetSystemLanguage()
{
    return AskText("getCurrentLanguage", m_SystemLanguage);
}

} // namespace Orvik
