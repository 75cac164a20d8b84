// The furniture skeletal-action record of cutscene files. A refusal holds no record; what
// reads writes back to bytes that read as the same record.

#include "FuzzSupport.h"
#include "town/furniture/FurnitureSpineActionData.h"

#include <cmath>

using Orvik::FurnitureSpineActionData;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    const auto decoded = FurnitureSpineActionData::Decode(std::string(OrvikFuzz::AsText(data, size)));
    FUZZ_REQUIRE(decoded.ok || !decoded.record);
    if (!decoded.ok) return 0;
    const auto again = FurnitureSpineActionData::Decode(FurnitureSpineActionData::Encode(decoded.record));
    FUZZ_REQUIRE(again.ok);
    FUZZ_REQUIRE(again.record.has_value() == decoded.record.has_value());
    if (decoded.record && !std::isnan(decoded.record->FireTime) && !std::isnan(decoded.record->Duration))
        FUZZ_REQUIRE(*again.record == *decoded.record);
    return 0;
}
