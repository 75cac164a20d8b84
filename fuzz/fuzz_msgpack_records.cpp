// The MessagePack records of the configuration replies: the first byte picks the record
// (even: constants, odd: shop products), the rest is the record. What decodes encodes to
// bytes that decode and encode the same.

#include "FuzzSupport.h"
#include "config/constants/ConstantsHelp.h"

using namespace Orvik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    if (size == 0) return 0;
    const std::string_view bytes = OrvikFuzz::AsText(data + 1, size - 1);
    std::string error;
    if (data[0] % 2 == 0)
    {
        auto config = ConstantsHelp::DecodeConstantsMsgPack(bytes, error);
        if (!config)
        {
            FUZZ_REQUIRE(!error.empty());
            return 0;
        }
        const std::string packed = ConstantsHelp::EncodeConstantsMsgPack(*config);
        auto again = ConstantsHelp::DecodeConstantsMsgPack(packed, error);
        FUZZ_REQUIRE(again.has_value());
        FUZZ_REQUIRE(ConstantsHelp::EncodeConstantsMsgPack(*again) == packed);
    }
    else
    {
        auto config = ShopConstantsHelp::DecodeShopConstantsMsgPack(bytes, error);
        if (!config)
        {
            FUZZ_REQUIRE(!error.empty());
            return 0;
        }
        const std::string packed = ShopConstantsHelp::EncodeShopConstantsMsgPack(*config);
        auto again = ShopConstantsHelp::DecodeShopConstantsMsgPack(packed, error);
        FUZZ_REQUIRE(again.has_value());
        FUZZ_REQUIRE(ShopConstantsHelp::EncodeShopConstantsMsgPack(*again) == packed);
    }
    return 0;
}
