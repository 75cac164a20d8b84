// The town's "RoomPoint" file, decoded as the map root does. What decodes re-encodes to
// bytes that decode to the same record.

#include "FuzzSupport.h"
#include "town/map/MapFileCodec.h"

using namespace Orvik::Town;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    const auto points = MapFileCodec::DecodeMapRoomPointInfo(std::string(OrvikFuzz::AsText(data, size)));
    FUZZ_REQUIRE(bool(points) == points.error.empty());
    if (!points) return 0;
    const std::string encoded = MapFileCodec::EncodeMapRoomPointInfo(*points.value);
    const auto again = MapFileCodec::DecodeMapRoomPointInfo(encoded);
    FUZZ_REQUIRE(again.value.has_value());
    FUZZ_REQUIRE(*again.value == *points.value);
    return 0;
}
