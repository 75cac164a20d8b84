// The town's "MapInfo" file, decoded as the map root does. What decodes re-encodes to bytes
// that decode to the same record.

#include "FuzzSupport.h"
#include "town/map/MapFileCodec.h"

using namespace Orvik::Town;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    const auto info = MapFileCodec::DecodeMapInfo(std::string(OrvikFuzz::AsText(data, size)));
    FUZZ_REQUIRE(bool(info) == info.error.empty());
    if (!info) return 0;
    const std::string encoded = MapFileCodec::EncodeMapInfo(*info.value);
    const auto again = MapFileCodec::DecodeMapInfo(encoded);
    FUZZ_REQUIRE(again.value.has_value());
    FUZZ_REQUIRE(MapFileCodec::EncodeMapInfo(*again.value) == encoded);
    return 0;
}
