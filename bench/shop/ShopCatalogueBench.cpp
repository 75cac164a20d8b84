// Decoding the cached shop catalogue (Base64 of MessagePack, checked, then the product map)
// must stay within 200 µs for a catalogue of the shipped size.
#include "frame/util/Base64Helper.h"
#include "platform/core/Log.h"
#include "shop/ShopConstantsMgr.h"
#include "shop/ShopConstantsModel.h"

#include <benchmark/benchmark.h>
#include <string>

// Builds and encodes the catalogue once, then times the way back: text to config, config to
// product map.
static void BM_DecodeShopCatalogueCache(benchmark::State& state)
{
    Platform::Log::SetLevel(Platform::LogLevel::Error);
    Orvik::ShopConstantsHelp::ShopConstantsConfig config;
    config.version = 3;
    std::vector<Orvik::ShopConstantsHelp::ShopConstantData> products;
    // Forty products with ids 1 to 40 and shop ids 100 to 139, so no two share an id. The type
    // cycles through 0 to 3, ten products each, and prices run from 0.99 to 39.99.
    for (int32_t i = 0; i < 40; ++i)
    {
        Orvik::ShopConstantsHelp::ShopConstantData p;
        p.id = i + 1;
        p.shopId = 100 + i;
        p.order = i;
        p.description = "Shop.Package_" + std::to_string(i);
        p.type = i % 4;
        p.time = "2024-01-01 00:00:00,2030-01-01 00:00:00";
        p.price = 0.99f + static_cast<float>(i);
        p.claimItem = "1001,500|3004,1|3005,1|2001,0,3600";
        p.googleplayid = "prod_" + std::to_string(p.shopId);
        p.appstoreid = p.googleplayid;
        p.shopSwitch = 1;
        p.name = "product_" + std::to_string(i);
        products.push_back(p);
    }
    config.shop = products;
    // MessagePack on the inside, Base64 on the outside, matching what Decode takes apart. It stays
    // outside the loop because only decoding has a target.
    const std::string text = Orvik::Base64Helper::Encode(Orvik::ShopConstantsHelp::EncodeShopConstantsMsgPack(config));
    for (auto _ : state)
    {
        std::string error;
        auto decoded = Orvik::ShopConstantsModel::Decode(text, error);
        auto map = Orvik::ShopConstantsMgr::generateConstants(decoded);
        // Marks the finished map as used, so the compiler cannot discard the work that built it.
        benchmark::DoNotOptimize(map);
    }
}
BENCHMARK(BM_DecodeShopCatalogueCache)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
