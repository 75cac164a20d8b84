// The version list and the local resource list ("GameResourceVersion.json",
// "GameResourceList.json"), downloaded data: a list is read or refused as broken, and every
// entry it gives names a path that stays under the content folders.

#include "FuzzSupport.h"
#include "platform/engine/Folders.h"
#include "platform/framework/ResourceComponent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    int version = 0;
    const auto entries = Platform::ResourceComponent::ParseList(OrvikFuzz::AsText(data, size), "fuzz", &version);
    for (const auto& entry : entries)
        FUZZ_REQUIRE(Platform::AssetPathResolver::IsSafeAssetPath(entry.name));
    // a list without a version reads as -1; a broken list gives no entries
    if (version == -1) return 0;
    int again = 0;
    FUZZ_REQUIRE(Platform::ResourceComponent::ParseList(OrvikFuzz::AsText(data, size), "fuzz", &again).size() ==
                 entries.size());
    FUZZ_REQUIRE(again == version);
    return 0;
}
