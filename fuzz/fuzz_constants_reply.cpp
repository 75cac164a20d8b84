// The constants reply of the server and its cache file (Base64 text of one MessagePack
// record), decoded as the constants model does. An accepted record encodes to a text that
// decodes to the same record.

#include "FuzzSupport.h"
#include "config/constants/ConstantsHelp.h"
#include "config/constants/ConstantsModel.h"
#include "frame/util/Base64Helper.h"

using namespace Orvik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    std::string error;
    auto config = ConstantsModel::Decode(std::string(OrvikFuzz::AsText(data, size)), error);
    if (!config)
    {
        FUZZ_REQUIRE(!error.empty());
        return 0;
    }
    const std::string packed = ConstantsHelp::EncodeConstantsMsgPack(*config);
    auto again = ConstantsModel::Decode(Base64Helper::Encode(packed), error);
    FUZZ_REQUIRE(again.has_value());
    FUZZ_REQUIRE(ConstantsHelp::EncodeConstantsMsgPack(*again) == packed);
    return 0;
}
