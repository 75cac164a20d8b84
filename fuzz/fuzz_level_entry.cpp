// One level entry (the single-level test file) and the level content it carries, decoded
// as the level store does. Entry and content re-encode to bytes that decode the same.

#include "FuzzSupport.h"
#include "match/session/level/LevelDataCodec.h"
#include "match/session/level/LevelValidator.h"

using namespace Orvik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    const std::string bytes(OrvikFuzz::AsText(data, size));
    auto entry = LevelDataCodec::DecodeLevelEntry(bytes);
    FUZZ_REQUIRE(entry.Ok() == entry.error.empty());
    if (!entry.Ok()) return 0;
    const std::string encoded = LevelDataCodec::EncodeLevelEntry(*entry.value);
    auto again = LevelDataCodec::DecodeLevelEntry(encoded);
    FUZZ_REQUIRE(again.Ok());
    FUZZ_REQUIRE(LevelDataCodec::EncodeLevelEntry(*again.value) == encoded);

    if (!entry.value->detailRaw) return 0;
    auto detail = LevelDataCodec::DecodeLevelDetail(*entry.value->detailRaw);
    if (!detail.Ok()) return 0;
    (void)LevelValidator::FirstProblem(**detail.value);
    const std::string detailBytes = LevelDataCodec::EncodeLevelDetail(**detail.value);
    auto detailAgain = LevelDataCodec::DecodeLevelDetailBytes(detailBytes);
    FUZZ_REQUIRE(detailAgain.Ok());
    FUZZ_REQUIRE(LevelDataCodec::EncodeLevelDetail(**detailAgain.value) == detailBytes);
    return 0;
}
