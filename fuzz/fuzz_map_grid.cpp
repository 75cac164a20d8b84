// The town's "MapGrid" file, decoded as the map root does. An accepted grid holds exactly
// as many cells as its two lengths say, and re-encodes to bytes that decode the same.

#include "FuzzSupport.h"
#include "town/map/MapFileCodec.h"

using namespace Orvik::Town;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    const auto grid = MapFileCodec::DecodeMapGridInfo(std::string(OrvikFuzz::AsText(data, size)));
    FUZZ_REQUIRE(bool(grid) == grid.error.empty());
    if (!grid) return 0;
    const auto& cells = grid.value->MapGrids;
    FUZZ_REQUIRE(cells.Elements.size() == size_t(cells.Length0) * size_t(cells.Length1));
    const std::string encoded = MapFileCodec::EncodeMapGridInfo(*grid.value);
    const auto again = MapFileCodec::DecodeMapGridInfo(encoded);
    FUZZ_REQUIRE(again.value.has_value());
    FUZZ_REQUIRE(*again.value == *grid.value);
    return 0;
}
