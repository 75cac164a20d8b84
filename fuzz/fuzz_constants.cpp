// The constants configuration "Constants.json" as the constants manager reads it. An
// accepted configuration goes through its MessagePack form and back unchanged.

#include "FuzzSupport.h"
#include "config/constants/ConstantsHelp.h"

using namespace Orvik::ConstantsHelp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    auto config = ParseConstantsJson(OrvikFuzz::AsText(data, size));
    if (!config) return 0;
    const std::string packed = EncodeConstantsMsgPack(*config);
    std::string error;
    auto again = DecodeConstantsMsgPack(packed, error);
    FUZZ_REQUIRE(again.has_value());
    FUZZ_REQUIRE(EncodeConstantsMsgPack(*again) == packed);
    return 0;
}
