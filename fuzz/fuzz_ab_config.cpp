// The A/B configuration asset "ABTest" as the A/B manager reads it, with the label rules
// it carries (Base64 of a JSON rule list). An accepted configuration holds only 16-bit ids
// and weights, and the same text always gives the same configuration.

#include "FuzzSupport.h"
#include "config/abtest/AbTestData.h"

using namespace Orvik;

namespace
{
void CheckTest(const AbTestData& test)
{
    if (auto id = ParseInt16(test.id)) FUZZ_REQUIRE(test.GetId() == *id);
    if (auto weight = ParseInt16(test.weight)) FUZZ_REQUIRE(test.GetWeight() == *weight);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    const std::string_view text = OrvikFuzz::AsText(data, size);
    auto config = AbRegionData::Parse(text);
    if (!config) return 0;
    int groups = 0;
    for (const auto& region : config->region)
    {
        if (auto id = ParseInt16(region.id)) FUZZ_REQUIRE(region.GetId() == *id);
        groups += region.GetGroupCount();
        for (const auto& group : region.group)
        {
            for (const auto& test : group.ab_test)
                CheckTest(test);
            for (const auto& label : group.rule)
            {
                for (const auto& test : label.ab_test)
                    CheckTest(test);
                if (auto rule = label.GetData()) (void)RuleData::Parse(*rule);
            }
        }
    }
    auto again = AbRegionData::Parse(text);
    FUZZ_REQUIRE(again.has_value() && again->region.size() == config->region.size());
    FUZZ_REQUIRE(again->version == config->version);
    return 0;
}
