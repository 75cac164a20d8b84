// The art build's image notes are content (hot-updatable): any bytes give a list of
// well-formed entries, each within the limits the renderer relies on.
#include "FuzzSupport.h"
#include "platform/engine/ArtInfo.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& [path, info] : Platform::ParseArtInfo(text, "fuzz"))
    {
        if (path.empty()) OrvikFuzz::Fail("an entry without a path");
        if (!(info.density >= 0.25f && info.density <= 8.0f)) OrvikFuzz::Fail("density out of range");
        for (float v : {info.left, info.top, info.right, info.bottom})
            if (!(v >= 0.0f && v <= 1024.0f)) OrvikFuzz::Fail("inset out of range");
    }
    return 0;
}
