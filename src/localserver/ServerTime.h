#pragma once
// Local-date texts of the sign-in record ("yyyy/MM/dd", digits only, no culture).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvik::LocalServer
{
// The local date of a Unix time in milliseconds.
std::string LocalDateText(int64_t unixMs);
// Local midnight of a "yyyy/MM/dd" text in Unix milliseconds; none when the text is not
// exactly in that form or names no real date.
std::optional<int64_t> LocalMidnightMs(std::string_view text);
} // namespace Orvik::LocalServer
