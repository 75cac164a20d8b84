// The shop catalogue as it arrives: the body of "/config/shop" and the cache file
// "ShopConstantsCache.dat" (Base64 of MessagePack), and the default "Shop.json". An accepted
// catalogue has unique shop ids and builds a map with one product per id.

#include "FuzzSupport.h"
#include "shop/ShopConstantsMgr.h"
#include "shop/ShopConstantsModel.h"

using namespace Orvik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    const std::string text(OrvikFuzz::AsText(data, size));
    std::string error;
    if (auto config = ShopConstantsModel::Decode(text, error))
    {
        const auto map = ShopConstantsMgr::generateConstants(config);
        FUZZ_REQUIRE(map.size() == (config->shop ? config->shop->size() : 0u));
    }
    if (auto json = ShopConstantsHelp::ParseShopConstantsJson(text))
    {
        const auto map = ShopConstantsMgr::generateConstants(json);
        FUZZ_REQUIRE(map.size() <= (json->shop ? json->shop->size() : 0u));
    }
    return 0;
}
