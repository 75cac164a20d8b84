// The product-detail answer of the store SDK (a JSON text from the native side). What is
// read writes back to a text that reads to the same products; a refusal gives nothing.

#include "FuzzSupport.h"
#include "player/sdk/ChannelPayloads.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    const auto response = Channels::ProductDetailResponse::Parse(OrvikFuzz::AsText(data, size));
    if (!response) return 0;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& product : response->productDetails)
        list.push_back({{"productId", product.productId},
                        {"currencyCode", product.currencyCode},
                        {"price", product.price},
                        {"priceMicros", product.priceMicros}});
    const nlohmann::json again = {{"productDetails", list}};
    const auto reread = Channels::ProductDetailResponse::Parse(again.dump());
    FUZZ_REQUIRE(reread.has_value());
    FUZZ_REQUIRE(reread->productDetails == response->productDetails);
    return 0;
}
