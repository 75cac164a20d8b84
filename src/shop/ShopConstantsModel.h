#pragma once
// The cached shop catalogue: "ShopConstantsCache.dat" in the persistent data folder holds the
// body of the last good download (Base64 of one MessagePack ShopConstantsConfig), saved
// unchanged. A body that does not decode, or that repeats a shop id, is refused and the
// previous cache stays; a damaged file at start-up reads as no cache.

#include "config/constants/ConfigCache.h"
#include "config/constants/ConstantsHelp.h"

#include <optional>
#include <string>

namespace Orvik
{
class ShopConstantsModel final : public CachedConfigModel<ShopConstantsModel, ShopConstantsHelp::ShopConstantsConfig>
{
public:
    static constexpr const char* CacheFileName = "ShopConstantsCache.dat";
    static constexpr const char* OwnerName = "ShopConstantsModel";

    // Base64, one catalogue, sizes in bounds, unique shop ids.
    static std::optional<ShopConstantsHelp::ShopConstantsConfig> Decode(const std::string& text, std::string& error);
};
} // namespace Orvik
