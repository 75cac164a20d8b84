/*
 * Collects the device facts at start: system names from uname and os-release, language from the
 * environment, and an identifier kept in the given folder. Detect reuses a stored identifier only
 * if it has the exact form NewId makes; otherwise it makes and stores another.
 */
#include "platform/engine/DeviceInfo.h"

#include "platform/core/Log.h"
#include "platform/engine/Folders.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sys/utsname.h>

namespace Platform
{
namespace
{
bool IsHexId(const std::string& s)
{
    // Uppercase digits are refused as well.
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string NewId()
{
    std::random_device rd; // identity only, never logic
    static const char* hex = "0123456789abcdef";
    std::string id;
    // Each draw gives one digit from its low four bits: 0x2b & 15 is 11, so 'b'. 32 digits make
    // 128 bits.
    for (int i = 0; i < 32; ++i)
        id.push_back(hex[rd() & 15u]);
    return id;
}

std::string LocaleOfEnvironment()
{
    // The first variable that is set and not empty wins, the usual POSIX precedence: an empty
    // LC_ALL with LANG=de_DE.UTF-8 gives German.
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(v); value && *value) return value;
    return {};
}

std::string OsPrettyName()
{
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("PRETTY_NAME=", 0) == 0)
        {
            // 12 is the length of "PRETTY_NAME=". The surrounding quotes are then cut off, so
            // "Debian GNU/Linux 12" comes back bare.
            std::string v = line.substr(12);
            if (v.size() >= 2 && v.front() == '"') v = v.substr(1, v.size() - 2);
            return v;
        }
    return {};
}
} // namespace

std::string LanguageFromLocale(std::string_view locale)
{
    // substr clamps to the text's length, so a locale shorter than the prefix simply does not
    // match.
    auto starts = [&](std::string_view p) { return locale.substr(0, p.size()) == p; };
    // Must come before the plain "zh" test, which would take zh_TW as Simplified too.
    if (starts("zh_TW") || starts("zh_HK") || starts("zh-TW") || starts("zh_Hant")) return "ChineseTraditional";
    if (starts("zh")) return "ChineseSimplified";
    if (starts("ko")) return "Korean";
    if (starts("ja")) return "Japanese";
    if (starts("de")) return "German";
    if (starts("fr")) return "French";
    if (starts("es")) return "Spanish";
    if (starts("it")) return "Italian";
    // The device language code is "pt" for every Portuguese, which the game plays in
    // European Portuguese.
    if (starts("pt")) return "PortuguesePortugal";
    if (starts("ru")) return "Russian";
    // Also reached by an empty locale and by "C".
    return "English";
}

DeviceInfo DeviceInfo::Detect(const std::filesystem::path& folder, bool developerMode)
{
    DeviceInfo d;
    d.isEditor = developerMode;
#if defined(_WIN32)
    d.platform = RuntimePlatform::WindowsPlayer;
    d.platformName = "windows";
#endif
    utsname u{};
    if (uname(&u) == 0)
    {
        d.model = std::string("PC (") + u.machine + ")";
        d.operatingSystem = std::string(u.sysname) + " " + u.release;
        std::string pretty = OsPrettyName();
        if (!pretty.empty()) d.operatingSystem += " " + pretty;
    }
    else
    {
        d.model = "PC";
        d.operatingSystem = "Linux";
    }
    d.systemLanguage = LanguageFromLocale(LocaleOfEnvironment());

    auto file = folder / "DeviceId.txt";
    std::string stored;
    if (ReadWholeFile(file, stored))
    {
        // Files of older builds were readable by others; the identifier is the device's own.
        std::error_code ec;
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace, ec);
        // The file is written with a trailing newline, which would make 33 characters and fail
        // IsHexId.
        while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r'))
            stored.pop_back();
        if (IsHexId(stored))
            d.uniqueIdentifier = stored;
        else
            Log::Warning("device identifier file {0} is broken; a new identifier is made", file.string());
    }
    // Covers both a file that could not be read, which gives no warning here, and one with broken
    // content.
    if (d.uniqueIdentifier.empty())
    {
        d.uniqueIdentifier = NewId();
        WriteFileAtomic(file, d.uniqueIdentifier + "\n", nullptr, 0600);
    }
    return d;
}

} // namespace Platform
