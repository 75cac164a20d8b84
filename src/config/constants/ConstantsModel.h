#pragma once
// The cached server constants: "ConstantCache.dat" in the persistent data folder holds the
// body of the last good download (Base64 of one MessagePack ConstantsConfig), saved as UTF-8
// with a byte-order mark; a file without the mark reads as well. A body that does not
// decode is refused and the previous cache stays.

#include "config/constants/ConfigCache.h"
#include "config/constants/ConstantsHelp.h"
#include "frame/core/ModelComponent.h"
#include "frame/core/Singleton.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Orvik
{
class ConstantsModel final : public IModelBase, public ModelSingle<ConstantsModel>
{
public:
    static constexpr const char* CacheFileName = "ConstantCache.dat";

    void Initial() override;
    void Clear() override;

    // Folder of the cache file; the app root sets the persistent data folder.
    static void SetCacheFolder(std::filesystem::path folder);
    static std::filesystem::path CachePath();

    void RemoveCache();
    // Decodes and, when it is a valid record, keeps it and saves the text unchanged.
    bool WriteCache(const std::string& text);
    // The check of a body and of the cache file: Base64, one record, sizes in bounds.
    static std::optional<ConstantsHelp::ConstantsConfig> Decode(const std::string& text, std::string& error);

    const std::optional<ConstantsHelp::ConstantsConfig>& ConstantsConfig() const { return cache.config; }
    bool HasCache() const { return cache.hasCache; }
    int32_t V() const { return cache.v; }

private:
    void ReadCache();

    CachedConfig<ConstantsHelp::ConstantsConfig> cache;
};
} // namespace Orvik
