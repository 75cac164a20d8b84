#pragma once
// Which platform the app runs on, platform filters of configuration rows, and a
// dictionary refill.

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvik
{
enum class AppPlatform : int32_t
{
    IOS = 1,
    Android = 2,
    PC = 3,
};

class HelpUtility
{
public:
    static AppPlatform GetAppPlatform();
    static std::string GetAppPlatformToString();
    static std::string GetAppPlatformToString(AppPlatform platform);
    // True for an empty list; else a plain case-sensitive substring test.
    static bool isPlat(std::string_view platform, std::string_view platformList);

    template <class Map> static Map& CopyDicToThis(Map& target, const Map& source)
    {
        if (&target == &source)
        {
            target.clear();
            return target;
        }
        target.clear();
        for (const auto& entry : source)
            target.insert(entry);
        return target;
    }
};
} // namespace Orvik
