// The Base64 reader of outside text, in its two forms: the first byte picks one (UTF-8
// text of the registration steps, or any bytes: MessagePack bodies, caches, level
// contents), the rest is the text. What decodes encodes to a text that decodes to the same
// bytes; a refusal gives nothing.

#include "FuzzSupport.h"
#include "frame/util/Base64Helper.h"

using namespace Orvik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    if (size == 0) return 0;
    const std::string_view text = OrvikFuzz::AsText(data + 1, size - 1);
    if (data[0] % 2 == 0)
    {
        if (auto decoded = Base64Helper::DecodeBase64(text))
        {
            FUZZ_REQUIRE(Base64Helper::IsValidUtf8(*decoded));
            FUZZ_REQUIRE(Base64Helper::DecodeBase64(Base64Helper::EncodeBase64(*decoded)) == decoded);
        }
    }
    else if (auto decoded = Base64Helper::Decode(text))
    {
        FUZZ_REQUIRE(Base64Helper::Decode(Base64Helper::Encode(*decoded)) == decoded);
    }
    return 0;
}
