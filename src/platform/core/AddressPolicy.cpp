/*
 * Decides whether a URL may be used in a given environment. https passes in each of them, other
 * schemes than http in none, and plain http passes freely unless the environment is exactly "pre"
 * or "pro", where the host must be this machine: localhost, [::1] or a 127.x.x.x address.
 */
#include "platform/core/AddressPolicy.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace Platform
{
bool IsAddressAllowed(const std::string& url, const std::string& env)
{
    auto startsWith = [&url](std::string_view prefix)
    {
        if (url.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    if (startsWith("https://")) return true;
    if (!startsWith("http://")) return false;
    if (env != "pre" && env != "pro") return true;
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string_view rest = std::string_view(lower).substr(7);
    const size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    std::string_view host = authority;
    // A bracketed IPv6 host contains colons itself, so it is cut at ']' and not at the first ':'.
    if (!host.empty() && host.front() == '[')
        host = host.substr(0, host.find(']') + 1);
    else if (const size_t colon = host.find(':'); colon != std::string_view::npos)
        host = host.substr(0, colon);
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8, written as four decimal parts
    if (host.rfind("127.", 0) != 0) return false;
    int parts = 0;
    // The bound includes size(), so a trailing dot yields an empty last part and is refused.
    // "127.1" has only two parts and fails the final count.
    for (size_t start = 0; start <= host.size();)
    {
        size_t dot = host.find('.', start);
        std::string_view part =
            host.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        int value = -1;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || ec != std::errc() || ptr != part.data() + part.size() || value > 255) return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts == 4;
}
} // namespace Platform
