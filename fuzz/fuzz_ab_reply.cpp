// The reply of the online A/B assignment as the A/B manager reads it. An accepted reply,
// written back as JSON, reads back equal.

#include "FuzzSupport.h"
#include "config/abtest/AbTestData.h"

#include <nlohmann/json.hpp>

using Orvik::AbJsonToData;

namespace
{
nlohmann::json Write(const AbJsonToData& d)
{
    return {{"regionId", d.regionId},           {"groups", d.groups},
            {"abTestIds", d.abTestIds},         {"curAbTestNames", d.curAbTestNames},
            {"curGroupNames", d.curGroupNames}, {"newAbTestName", d.newAbTestName}};
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    auto reply = AbJsonToData::Parse(OrvikFuzz::AsText(data, size));
    if (!reply) return 0;
    const nlohmann::json written = Write(*reply);
    auto again = AbJsonToData::Parse(written.dump());
    FUZZ_REQUIRE(again.has_value());
    FUZZ_REQUIRE(Write(*again) == written);
    return 0;
}
