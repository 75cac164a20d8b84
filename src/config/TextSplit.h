#pragma once
// Splits a config text at every separator; empty parts are kept ("a,,b" gives three).

#include <string>
#include <vector>

namespace Orvik
{
inline std::vector<std::string> SplitConfigText(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true)
    {
        size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}
} // namespace Orvik
