#pragma once
// Facts about the device. The unique identifier is generated once and kept in the persistent
// folder ("DeviceId.txt"); log it only through MaskSecret.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Platform
{

enum class NetworkReachability : int32_t
{
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

enum class RuntimePlatform : int32_t
{
    Other = 0,
    Android = 1,
    IPhonePlayer = 2,
    WindowsPlayer = 3,
    WindowsEditor = 4,
};

struct DeviceInfo
{
    std::string uniqueIdentifier; // 32 lowercase hex digits
    std::string model;            // e.g. "PC (x86_64)"
    std::string operatingSystem;  // e.g. "Linux 6.1.0 Debian GNU/Linux 12"
    std::string systemLanguage;   // "ChineseSimplified", "English", ... from $LANG; "English" when unset
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    RuntimePlatform platform = RuntimePlatform::Other; // the build's target: WindowsPlayer on Windows
    std::string platformName = "other";
    bool isEditor = false; // the developer mode (--dev)

    // Reads or creates the identifier in the folder.
    static DeviceInfo Detect(const std::filesystem::path& persistentFolder, bool developerMode);
};

// The language name of a locale such as "it_IT.UTF-8" (from LC_ALL, LC_MESSAGES or LANG);
// "English" for one the game has no language for.
std::string LanguageFromLocale(std::string_view locale);

} // namespace Platform
