// The chat webhook's answer to a media upload (any bytes from the network): either a media id
// with a zero error code, or a refusal that says why; never both, never a crash.

#include "FuzzSupport.h"

#if ORVIK_DEVTOOLS
#include "devtools/DebugWebhook.h"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
#if ORVIK_DEVTOOLS
    std::string why;
    const auto file = Orvik::DebugUpload::ParseUploadAnswer(std::string(OrvikFuzz::AsText(data, size)), why);
    FUZZ_REQUIRE(file.has_value() == why.empty());
    if (file) FUZZ_REQUIRE(file->errcode == 0 && !file->media_id.empty());
#else
    (void)data;
    (void)size;
#endif
    return 0;
}
