// Level files (a MessagePack array of entries) as the level store reads them, with the
// first entries' contents decoded and checked as a lookup does. What decodes re-encodes to
// bytes that decode to the same file again.

#include "FuzzSupport.h"
#include "match/session/level/LevelDataCodec.h"
#include "match/session/level/LevelValidator.h"

using namespace Orvik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    const std::string bytes(OrvikFuzz::AsText(data, size));
    auto decoded = LevelDataCodec::DecodeLevelFile(bytes);
    FUZZ_REQUIRE(decoded.Ok() == decoded.error.empty());
    if (!decoded.Ok()) return 0;
    const std::string encoded = LevelDataCodec::EncodeLevelFile(*decoded.value);
    auto again = LevelDataCodec::DecodeLevelFile(encoded);
    FUZZ_REQUIRE(again.Ok());
    FUZZ_REQUIRE(again.value->size() == decoded.value->size());
    FUZZ_REQUIRE(LevelDataCodec::EncodeLevelFile(*again.value) == encoded);
    for (size_t i = 0; i < decoded.value->size() && i < 4; ++i)
    {
        const auto& raw = (*decoded.value)[i].detailRaw;
        if (!raw) continue;
        auto detail = LevelDataCodec::DecodeLevelDetail(*raw);
        FUZZ_REQUIRE(detail.Ok() == detail.error.empty());
        if (detail.Ok()) (void)LevelValidator::FirstProblem(**detail.value);
    }
    return 0;
}
