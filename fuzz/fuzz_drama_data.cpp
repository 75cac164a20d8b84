// Cutscene script files, decoded as the runner does. A refusal carries its reason; what
// decodes re-encodes to bytes that decode and re-encode to the same bytes.

#include "FuzzSupport.h"
#include "cutscene/format/DramaDataCodec.h"

using namespace Drama;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    const auto script = DramaDataCodec::Decode(OrvikFuzz::AsText(data, size));
    FUZZ_REQUIRE(bool(script) == script.error.empty());
    if (!script) return 0;
    const std::string encoded = DramaDataCodec::Encode(*script.value);
    const auto again = DramaDataCodec::Decode(encoded);
    FUZZ_REQUIRE(again.value.has_value());
    FUZZ_REQUIRE(DramaDataCodec::Encode(*again.value) == encoded);
    (void)DramaDataCodec::FindFurniturePngChange(encoded);
    return 0;
}
