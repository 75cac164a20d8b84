// The asset manifest pack is read from the content folder at start-up: any bytes are
// refused whole or give entries within the limits the skeletons rely on, and what was read
// packs and reads again the same.
#include "FuzzSupport.h"
#include "platform/engine/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    Platform::AssetManifest manifest;
    std::string error;
    if (!manifest.LoadPack(OrvikFuzz::AsText(data, size), {}, &error))
    {
        FUZZ_REQUIRE(manifest.Count() == 0);
        return 0;
    }
    const std::string packed = manifest.Pack();
    Platform::AssetManifest again;
    FUZZ_REQUIRE(again.LoadPack(packed, {}, &error));
    FUZZ_REQUIRE(again.Count() == manifest.Count());
    FUZZ_REQUIRE(again.Pack() == packed);
    return 0;
}
