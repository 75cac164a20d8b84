// The version description "version.json" as the update check reads it. An accepted one,
// written back as JSON, reads back with the same members.

#include "FuzzSupport.h"
#include "frame/hotupdate/HotUpdateTasks.h"

#include <nlohmann/json.hpp>

using Orvik::VersionInfo;

namespace
{
nlohmann::json Write(const VersionInfo& v)
{
    return {{"ForceUpdateGame", v.ForceUpdateGame},
            {"LatestGameVersion", v.LatestGameVersion},
            {"InternalGameVersion", v.InternalGameVersion},
            {"InternalResourceVersion", v.InternalResourceVersion},
            {"UpdatePrefixUri", v.UpdatePrefixUri},
            {"VersionListLength", v.VersionListLength},
            {"VersionListHashCode", v.VersionListHashCode},
            {"VersionListCompressedLength", v.VersionListCompressedLength},
            {"VersionListCompressedHashCode", v.VersionListCompressedHashCode}};
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    auto version = VersionInfo::Parse(OrvikFuzz::AsText(data, size));
    if (!version) return 0;
    const nlohmann::json written = Write(*version);
    auto again = VersionInfo::Parse(written.dump());
    FUZZ_REQUIRE(again.has_value());
    FUZZ_REQUIRE(Write(*again) == written);
    return 0;
}
