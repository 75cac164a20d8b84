#include "shop/ShopConstantsModel.h"

#include "platform/core/Log.h"

#include <set>

namespace Orvik
{
namespace
{
std::filesystem::path& CacheFolder()
{
    static std::filesystem::path s_Folder;
    return s_Folder;
}
} // namespace

void ShopConstantsModel::SetCacheFolder(std::filesystem::path folder)
{
    CacheFolder() = std::move(folder);
}

std::filesystem::path ShopConstantsModel::FilePath()
{
    return std::filesystem::path((CacheFolder() / CacheFileName).generic_string());
}

void ShopConstantsModel::Initial()
{
    ReadCache();
}

void ShopConstantsModel::Clear()
{
    cache.Reset();
}

void ShopConstantsModel::RemoveCache()
{
    std::error_code ec;
    std::filesystem::remove(FilePath(), ec);
}

std::optional<ShopConstantsHelp::ShopConstantsConfig> ShopConstantsModel::Decode(const std::string& text,
                                                                                 std::string& error)
{
    // Limits far above any real catalogue keep a hostile body from filling memory or disk.
    constexpr size_t MaxTextSize = 2u << 20;
    constexpr size_t MaxProducts = 5000;
    constexpr size_t MaxFieldSize = 16u << 10;
    auto bytes = DecodeCacheBody(text, MaxTextSize, error);
    if (!bytes) return std::nullopt;
    auto config = ShopConstantsHelp::DecodeShopConstantsMsgPack(*bytes, error);
    if (!config)
    {
        if (error.empty()) error = "the body is not a catalogue";
        return std::nullopt;
    }
    if (config->shop && config->shop->size() > MaxProducts)
    {
        error = "too many products";
        return std::nullopt;
    }
    std::set<int32_t> ids;
    if (config->shop)
        for (const auto& p : *config->shop)
        {
            for (const std::string* field : {&p.description, &p.time, &p.itemCategories, &p.claimItem, &p.icon,
                                             &p.googleplayid, &p.appstoreid, &p.name, &p.discount})
                if (field->size() > MaxFieldSize)
                {
                    error = "a product field is too large";
                    return std::nullopt;
                }
            // A catalogue that repeats a shop id can not say which product a purchase is.
            if (!ids.insert(p.shopId).second)
            {
                error = "shop id " + std::to_string(p.shopId) + " appears twice";
                return std::nullopt;
            }
        }
    return config;
}

bool ShopConstantsModel::WriteCache(const std::string& text)
{
    return cache.Write(FilePath().string(), text, &Decode, "ShopConstantsModel");
}

void ShopConstantsModel::ReadCache()
{
    cache.Read(FilePath().string(), &Decode, "ShopConstantsModel");
}
} // namespace Orvik
