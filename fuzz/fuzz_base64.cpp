// The three Base64 readers of outside text: the first byte picks one (UTF-8 text of the
// app frame, bytes of MessagePack bodies and caches, level contents), the rest is the
// text. What decodes encodes to a text that decodes to the same bytes; a refusal gives
// nothing.

#include "FuzzSupport.h"
#include "config/constants/BinaryBase64.h"
#include "frame/util/Base64Helper.h"
#include "match/session/level/LevelBase64.h"

using namespace Orvik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    if (size == 0) return 0;
    const std::string_view text = OrvikFuzz::AsText(data + 1, size - 1);
    switch (data[0] % 3)
    {
    case 0:
        if (auto decoded = Base64Helper::DecodeBase64(text))
        {
            FUZZ_REQUIRE(Base64Helper::IsValidUtf8(*decoded));
            FUZZ_REQUIRE(Base64Helper::DecodeBase64(Base64Helper::EncodeBase64(*decoded)) == decoded);
        }
        break;
    case 1:
        if (auto decoded = BinaryBase64::Decode(text))
            FUZZ_REQUIRE(BinaryBase64::Decode(BinaryBase64::Encode(*decoded)) == decoded);
        break;
    default:
    {
        std::string decoded;
        if (LevelBase64::Decode(text, decoded))
        {
            std::string again;
            FUZZ_REQUIRE(LevelBase64::Decode(LevelBase64::Encode(decoded), again));
            FUZZ_REQUIRE(again == decoded);
        }
        else
        {
            FUZZ_REQUIRE(decoded.empty());
        }
        break;
    }
    }
    return 0;
}
