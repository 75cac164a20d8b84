#pragma once
// The cached server constants: "ConstantCache.dat" in the persistent data folder holds the
// body of the last good download (Base64 of one MessagePack ConstantsConfig), saved as UTF-8
// with a byte-order mark; a file without the mark reads as well. A body that does not
// decode is refused and the previous cache stays.

#include "config/constants/ConfigCache.h"
#include "config/constants/ConstantsHelp.h"

#include <optional>
#include <string>

namespace Orvik
{
class ConstantsModel final : public CachedConfigModel<ConstantsModel, ConstantsHelp::ConstantsConfig>
{
public:
    static constexpr const char* CacheFileName = "ConstantCache.dat";
    static constexpr const char* OwnerName = "ConstantsModel";

    // The check of a body and of the cache file: Base64, one record, sizes in bounds.
    static std::optional<ConstantsHelp::ConstantsConfig> Decode(const std::string& text, std::string& error);
};
} // namespace Orvik
