#pragma once
// The cached shop catalogue: "ShopConstantsCache.dat" in the persistent data folder holds the
// body of the last good download (Base64 of one MessagePack ShopConstantsConfig), saved
// unchanged. A body that does not decode, or that repeats a shop id, is refused and the
// previous cache stays; a damaged file at start-up reads as no cache.

#include "config/constants/ConfigCache.h"
#include "config/constants/ConstantsHelp.h"
#include "frame/core/ModelComponent.h"
#include "frame/core/Singleton.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Orvik
{
class ShopConstantsModel final : public IModelBase, public ModelSingle<ShopConstantsModel>
{
public:
    static constexpr const char* CacheFileName = "ShopConstantsCache.dat";

    void Initial() override;
    void Clear() override;

    static void SetCacheFolder(std::filesystem::path folder);
    static std::filesystem::path FilePath();

    void RemoveCache();
    // Decodes and, when it is a usable catalogue, keeps it and saves the text unchanged.
    bool WriteCache(const std::string& text);
    void ReadCache();
    // Base64, one catalogue, sizes in bounds, unique shop ids.
    static std::optional<ShopConstantsHelp::ShopConstantsConfig> Decode(const std::string& text, std::string& error);

    const std::optional<ShopConstantsHelp::ShopConstantsConfig>& ConstantsConfig() const { return cache.config; }
    bool HasCache() const { return cache.hasCache; }
    int32_t V() const { return cache.v; }

private:
    CachedConfig<ShopConstantsHelp::ShopConstantsConfig> cache;
};
} // namespace Orvik
