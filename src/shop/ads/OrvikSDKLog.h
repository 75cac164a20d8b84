#pragma once
// The ad layer's own log: "OrvikSDK: message", written from the fixed level Info up, so
// verbose and debug lines of the layer cost a level test only.

#include "platform/core/Log.h"

#include <fmt/format.h>

namespace OrvikSDK::Runtime::Core
{
class OrvikSDKLog
{
public:
    enum class Level : int32_t
    {
        Verbose = 0,
        Debug = 1,
        Info = 2,
        Warning = 3,
        Error = 4,
    };
    static Level Current() { return Level::Info; }
    static bool Writes(Level level) { return static_cast<int32_t>(level) >= static_cast<int32_t>(Current()); }

    template <typename... Args> static void D(fmt::format_string<Args...> format, Args&&... args)
    {
        if (Writes(Level::Debug)) Platform::Log::Info("OrvikSDK: {0}", fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args> static void I(fmt::format_string<Args...> format, Args&&... args)
    {
        Platform::Log::Info("OrvikSDK: {0}", fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args> static void W(fmt::format_string<Args...> format, Args&&... args)
    {
        Platform::Log::Warning("OrvikSDK: {0}", fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args> static void E(fmt::format_string<Args...> format, Args&&... args)
    {
        Platform::Log::Error("OrvikSDK: {0}", fmt::format(format, std::forward<Args>(args)...));
    }
};
} // namespace OrvikSDK::Runtime::Core
