#include "localserver/ServerTime.h"

#include <fmt/format.h>

#include <ctime>

namespace Orvik::LocalServer
{
std::string LocalDateText(int64_t unixMs)
{
    const time_t seconds = static_cast<time_t>(unixMs / 1000 - (unixMs % 1000 < 0 ? 1 : 0));
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{0:04}/{1:02}/{2:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::optional<int64_t> LocalMidnightMs(std::string_view text)
{
    if (text.size() != 10 || text[4] != '/' || text[7] != '/') return std::nullopt;
    int parts[3] = {0, 0, 0};
    const size_t starts[3] = {0, 5, 8};
    const size_t lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (size_t i = 0; i < lengths[p]; ++i)
        {
            const char c = text[starts[p] + i];
            if (c < '0' || c > '9') return std::nullopt;
            parts[p] = parts[p] * 10 + (c - '0');
        }
    std::tm local{};
    local.tm_year = parts[0] - 1900;
    local.tm_mon = parts[1] - 1;
    local.tm_mday = parts[2];
    local.tm_isdst = -1;
    const time_t seconds = mktime(&local);
    // mktime normalises 2024/02/31 into March: such a text names no date.
    if (seconds == static_cast<time_t>(-1) || local.tm_mday != parts[2] || local.tm_mon != parts[1] - 1)
        return std::nullopt;
    return static_cast<int64_t>(seconds) * 1000;
}
} // namespace Orvik::LocalServer
