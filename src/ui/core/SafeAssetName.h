#pragma once
// Names that come from the server or from other players (head pictures, badges, styles)
// become part of an asset path only when they are plain: 1 to 64 of A-Z, a-z, 0-9, "_" and
// "-". Anything else could leave the content folders.

#include <string_view>

namespace Orvik
{
inline bool IsSafeAssetName(std::string_view name)
{
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}
} // namespace Orvik
