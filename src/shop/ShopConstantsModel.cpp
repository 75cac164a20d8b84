#include "shop/ShopConstantsModel.h"

#include <set>

namespace Orvik
{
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
} // namespace Orvik
