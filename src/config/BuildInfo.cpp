/*
 * Turns two JSON texts into records, all or nothing: each parser fills a local record and returns
 * it only when every read succeeded, so callers never receive a half-filled one. BuildInfo then
 * maps an environment name to a server URL, and AppConfig folds its fields into one 32-bit hash.
 */
#include "config/BuildInfo.h"

#include "config/JsonFields.h"

#include <functional>
#include <nlohmann/json.hpp>

namespace Orvik
{
namespace
{
using JsonFields::ReadInt;
using JsonFields::ReadString;

// A stable string hash (the platform's own would differ between runs).
int32_t StringHash(const std::optional<std::string>& s)
{
    // An absent string hashes to 0, while a present but empty one yields the start value below,
    // -2128831035 as a signed number, so the two stay distinct.
    if (!s) return 0;
    // 32-bit FNV-1a: xor the byte, then multiply. Unsigned arithmetic makes the overflow wrap, and
    // reading bytes as unsigned char keeps those above 127 from being sign-extended.
    uint32_t h = 2166136261u;
    for (unsigned char c : *s)
        h = (h ^ c) * 16777619u;
    return static_cast<int32_t>(h);
}
} // namespace

std::optional<BuildInfo> BuildInfo::Parse(std::string_view json)
{
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    BuildInfo b;
    // The chain stops at the first failed read and the partly filled record is dropped. A new
    // field must join this chain, or it silently keeps its default.
    bool ok =
        ReadString(j, "GameVersion", b.GameVersion) && ReadInt(j, "InternalGameVersion", b.InternalGameVersion) &&
        ReadString(j, "CheckVersionUrl", b.CheckVersionUrl) && ReadString(j, "WindowsAppUrl", b.WindowsAppUrl) &&
        ReadString(j, "MacOSAppUrl", b.MacOSAppUrl) && ReadString(j, "IOSAppUrl", b.IOSAppUrl) &&
        ReadString(j, "AndroidAppUrl", b.AndroidAppUrl) && ReadString(j, "ProtocolUrlDev", b.ProtocolUrlDev) &&
        ReadString(j, "ProtocolUrlStage", b.ProtocolUrlStage) &&
        ReadString(j, "ProtocolUrlProduct", b.ProtocolUrlProduct) &&
        ReadString(j, "RegisterUrlDev", b.RegisterUrlDev) && ReadString(j, "RegisterUrlStage", b.RegisterUrlStage) &&
        ReadString(j, "RegisterUrlProduct", b.RegisterUrlProduct) &&
        ReadString(j, "RegisterUrlOrvik", b.RegisterUrlOrvik) &&
        ReadString(j, "ServerOrvEnvTest", b.ServerOrvEnvTest) && ReadString(j, "ServerOrvEnvDev", b.ServerOrvEnvDev) &&
        ReadString(j, "ServerOrvEnvQA", b.ServerOrvEnvQA) && ReadString(j, "ServerOrvEnvPre", b.ServerOrvEnvPre) &&
        ReadString(j, "ServerOrvEnvProduct", b.ServerOrvEnvProduct) &&
        ReadString(j, "ServerVBEnvDev", b.ServerVBEnvDev) && ReadString(j, "ServerVBEnvQA", b.ServerVBEnvQA) &&
        ReadString(j, "ServerVBEnvPre", b.ServerVBEnvPre) && ReadString(j, "ServerVBEnvProduct", b.ServerVBEnvProduct);
    if (!ok) return std::nullopt;
    return b;
}

std::optional<std::string> BuildInfo::ServerUrlForEnv(std::string_view env) const
{
    // The comparison is exact, so "Dev" matches nothing. nullopt means an unknown name; a known
    // environment whose URL is empty still returns a string.
    if (env == AppConfig::EnvTest) return ServerOrvEnvTest;
    if (env == AppConfig::EnvDev) return ServerOrvEnvDev;
    if (env == AppConfig::EnvQA) return ServerOrvEnvQA;
    if (env == AppConfig::EnvPreProduction) return ServerOrvEnvPre;
    if (env == AppConfig::EnvProduction) return ServerOrvEnvProduct;
    return std::nullopt;
}

std::optional<AppConfig> AppConfig::Parse(std::string_view json)
{
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    AppConfig c;
    // One failed read rejects the whole configuration; InitAppConfig then substitutes its default.
    if (!ReadString(j, "branch", c.branch) || !ReadString(j, "env", c.env) ||
        !ReadString(j, "versionUrl", c.versionUrl) || !ReadInt(j, "logLevel", c.logLevel))
        return std::nullopt;
    return c;
}

int32_t AppConfig::GetHashCode() const
{
    // Covers the same four fields as operator==, so equal configurations hash alike; a field added
    // to one belongs in both. Multiplying between steps makes the order count. With all three
    // strings absent and logLevel 3, h stays 0 until the last step and the result is 3.
    uint32_t h = static_cast<uint32_t>(StringHash(branch));
    h = (h * 397u) ^ static_cast<uint32_t>(StringHash(env));
    h = (h * 397u) ^ static_cast<uint32_t>(StringHash(versionUrl));
    h = (h * 397u) ^ static_cast<uint32_t>(logLevel);
    return static_cast<int32_t>(h);
}
} // namespace Orvik
