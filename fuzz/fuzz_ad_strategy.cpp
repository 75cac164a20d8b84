// The ad strategy JSON ("/newAdConfig" answers, the stored copy and the shipped files).
// An accepted strategy goes into both ad type configurations without trouble.

#include "FuzzSupport.h"
#include "shop/ads/OrvikAdsStrategyConfig.h"
#include "shop/ads/OrvikAdsStrategyData.h"

using namespace OrvikSDK::Runtime::Ad;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    std::string error;
    auto strategy = OrvikAdsStrategyData_V2::ParseStrategy(std::string(OrvikFuzz::AsText(data, size)), error);
    if (!strategy)
    {
        FUZZ_REQUIRE(!error.empty());
        return 0;
    }
    OrvikAdsStrategyConfig config;
    for (const auto& entry : strategy->adver)
    {
        config.Init(entry);
        FUZZ_REQUIRE(config.MaxParallelRequestCount() >= 1);
        FUZZ_REQUIRE(config.RequestTime() >= 10.0f);
    }
    return 0;
}
