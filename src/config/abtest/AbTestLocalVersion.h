#pragma once
// The device-side A/B draw: a weighted choice of region and of one test per group, seeded
// from the device identifier (same device and configuration: same draws), with label rules
// that can steer a group to a set of tests.

#include "config/abtest/AbTestData.h"

#include <map>
#include <string>
#include <vector>

namespace Orvik
{
class AbTestLocalVersion
{
public:
    // Stored user labels: label group -> label type -> value.
    using LabelStore = std::map<std::string, std::map<std::string, std::string>>;

    struct Result
    {
        int32_t regionId = 0;
        std::vector<int32_t> groups;
        std::vector<int32_t> abTestIds;
    };

    // Works on the configuration itself (weights and ignore flags change for this draw).
    static Result Draw(AbRegionData& config, int32_t savedRegionId, const std::vector<int32_t>& assignedGroups,
                       int32_t protocolVersion, const std::string& deviceUniqueIdentifier, const LabelStore& labels);

    static bool CheckRule(const RuleData& rule, int32_t opt, const LabelStore& labels);
    // Stable 32-bit hash of a text (the seed of the draw).
    static int32_t HashSeed(const std::string& text);
    // Reads "LabelSave1" from the settings store in either stored shape.
    static LabelStore LoadLabels();
    // Not used: a rule item's type read as an integer, always met.
    static bool RuleComp(const RuleItemData& item);
};
} // namespace Orvik
