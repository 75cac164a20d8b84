/*
 * Draws a region and one test for each open group on the device, by weight. Draw first changes the
 * configuration, then seeds a generator from the hashed device identifier and takes numbers from
 * it in a fixed order: the region first, then the groups as listed. An added, dropped or moved
 * random call therefore changes the assignments that follow it. Label rules can replace a group's
 * own test list; the labels are passed in, so a caller that wants the stored ones runs LoadLabels
 * beforehand.
 */
#include "config/abtest/AbTestLocalVersion.h"

#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/engine/EngineRandom.h"
#include "platform/framework/DataTableText.h"
#include "platform/framework/SettingComponent.h"

#include <algorithm>
#include <limits>

namespace Orvik
{
namespace
{
// The draw takes a 32-bit range; a configuration whose weights sum past it is refused.
bool WeightSumFits(int64_t sum, const char* what)
{
    // The sum is kept in 64 bits so that it can be compared before the narrowing cast. With
    // weights of at most 32767, 65538 full entries still fit.
    if (sum <= std::numeric_limits<int32_t>::max()) return true;
    Platform::Log::Error("AbTestLocalVersion: the {0} weights sum to {1}, more than a draw can take; nothing is drawn.",
                         what, sum);
    return false;
}

// Returns a pointer into tests, valid only while that vector is unchanged. It is null for an empty
// list or one without a positive weight, and no random number is used then. Weights 10, 0 and 30
// sum to 40: r = 9 takes the first entry, r = 10 to 39 the third.
const AbTestData* DrawFrom(const std::vector<AbTestData>& tests, Platform::EngineRandom& random)
{
    if (tests.empty()) return nullptr;
    // r in [0, sum) and the first entry with r < total + weight: every unit of weight is one
    // outcome, and a zero weight is never drawn.
    int64_t sum = 0;
    // Negative weights count as 0 here and in the loop below; both must treat them alike or r
    // could run past the last entry.
    for (const auto& t : tests)
        sum += std::max<int32_t>(0, t.GetWeight());
    if (sum <= 0) return nullptr;
    if (!WeightSumFits(sum, "test")) return nullptr;
    const int32_t r = random.Range(0, static_cast<int32_t>(sum));
    int64_t total = 0;
    for (const auto& t : tests)
    {
        const int32_t weight = std::max<int32_t>(0, t.GetWeight());
        if (weight > 0 && r < total + weight) return &t;
        total += weight;
    }
    return nullptr;
}
} // namespace

// This is 32-bit FNV-1a. Reading unsigned chars keeps bytes above 127 the same whether or not
// plain char is signed, and the unsigned product wraps by definition. Any change here gives
// devices other seeds and so other draws.
int32_t AbTestLocalVersion::HashSeed(const std::string& text)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : text)
        h = (h ^ c) * 16777619u;
    return static_cast<int32_t>(h);
}

bool AbTestLocalVersion::RuleComp(const RuleItemData& item)
{
    int32_t ignored = 0;
    Platform::ParseInt32Cell(item.type, ignored);
    return true;
}

// Returns an empty store when there are no settings or the saved value is no object. The shape is
// decided entry by entry: {"g":{"a":"x"}} becomes labels["g"]["a"], and {"a":"x"} goes under the
// empty group name. Values that are not strings are skipped.
AbTestLocalVersion::LabelStore AbTestLocalVersion::LoadLabels()
{
    LabelStore labels;
    Platform::SettingComponent* settings = Framework::HasSetting();
    if (settings == nullptr) return labels;
    const nlohmann::json stored = settings->GetObject("LabelSave1");
    if (!stored.is_object()) return labels;
    // The user-label model keeps one map tag -> title; older data kept groups of maps.
    for (auto it = stored.begin(); it != stored.end(); ++it)
    {
        if (it->is_object())
        {
            for (auto inner = it->begin(); inner != it->end(); ++inner)
                if (inner->is_string()) labels[it.key()][inner.key()] = inner->get<std::string>();
        }
        else if (it->is_string())
        {
            labels[""][it.key()] = it->get<std::string>();
        }
    }
    return labels;
}

// An item's type is looked up as the label key in every label group. With opt 0, the first stored
// value that differs from the item's ends the check with false. A type that no group stores is
// passed over, so a device without labels passes.
bool AbTestLocalVersion::CheckRule(const RuleData& rule, int32_t opt, const LabelStore& labels)
{
    for (const auto& item : rule.rule)
    {
        for (const auto& [group, values] : labels)
        {
            auto it = values.find(item.type);
            if (it == values.end()) continue;
            if (it->second != item.value)
            {
                if (opt == 0) return false;
            }
            else if (opt == 1)
            {
                return true;
            }
        }
    }
    return true;
}

// Each call adds the extra weight again, so a repeated draw on the same configuration object can
// come out differently. An early return leaves regionId 0 and both lists empty; otherwise entries
// at the same index of groups and abTestIds belong together.
AbTestLocalVersion::Result AbTestLocalVersion::Draw(AbRegionData& config, int32_t savedRegionId,
                                                    const std::vector<int32_t>& assignedGroups, int32_t protocolVersion,
                                                    const std::string& deviceUniqueIdentifier, const LabelStore& labels)
{
    Result result;
    if (config.region.empty()) return result;

    // 1. The region with the smallest id gets one extra unit of weight.
    AbRegionDataItem* smallest = &config.region.front();
    // The strict comparison leaves the extra unit with the first region when two share the
    // smallest id. With weights 50 and 50 the draw then runs over 51 and 50, a sum of 101.
    for (auto& region : config.region)
        if (region.GetId() < smallest->GetId()) smallest = &region;
    smallest->AddWeight();

    // 2. Groups that may not be drawn on this device.
    for (auto& region : config.region)
    {
        for (auto& group : region.group)
        {
            // An empty or non-numeric min_version sets no limit, and a device exactly at the
            // minimum keeps the group.
            if (!group.min_version.empty())
            {
                int32_t minVersion = 0;
                if (Platform::ParseInt32Cell(group.min_version, minVersion) && protocolVersion < minVersion)
                    group.ignore = true;
            }
            if (group.online == 1) group.ignore = true;
        }
    }

    // 3. Seeded from the device so every start draws the same.
    const int32_t seed = HashSeed(deviceUniqueIdentifier);
    Platform::EngineRandom random(seed);
    Platform::Log::Info("AbTestLocalVersion RandomValue Random.InitState({0}) with deviceUniqueIdentifier {1}", seed,
                        Platform::MaskSecret(deviceUniqueIdentifier));

    // 4.-6. Region: the saved one when it still exists, else drawn by weight.
    int64_t sum = 0;
    const AbRegionDataItem* chosen = nullptr;
    for (const auto& region : config.region)
    {
        if (region.GetGroupCount() > 0) sum += std::max<int32_t>(0, region.GetWeight());
        // Only positive ids count as saved, so 0 and NoRegion lead to a draw. A saved region is
        // kept even if its weight is 0 or its groups are all ignored. The break leaves sum
        // incomplete, which does not affect the choice because r is then not used to pick.
        if (savedRegionId > 0 && region.GetId() == savedRegionId)
        {
            chosen = &region;
            break;
        }
    }
    if (!WeightSumFits(sum, "region")) return result;
    // Drawn in both cases, as the sequence expects.
    const int32_t r = sum > 0 ? random.Range(0, static_cast<int32_t>(sum)) : 0;
    if (chosen == nullptr && sum > 0)
    {
        int64_t total = 0;
        for (const auto& region : config.region)
        {
            const int32_t weight = std::max<int32_t>(0, region.GetWeight());
            // Must skip the same regions that added nothing to sum, so that r always falls inside
            // one of the others. With weights 51 and 50, r = 50 takes the first and r = 51 the
            // second.
            if (region.GetGroupCount() == 0 || weight == 0) continue;
            if (r < total + weight)
            {
                chosen = &region;
                Platform::Log::Warning("abtest client choose regionId :{0}", region.GetId());
                break;
            }
            total += weight;
        }
    }
    // Reached without a region when none has both a positive weight and a drawable group.
    if (chosen == nullptr) return result;
    result.regionId = chosen->GetId();

    // 7. One test per drawable group not assigned yet.
    for (const auto& group : chosen->group)
    {
        if (group.ignore) continue;
        // A group skipped here takes no random number, so the numbers for later groups depend on
        // which groups are already assigned.
        if (std::find(assignedGroups.begin(), assignedGroups.end(), group.id) != assignedGroups.end()) continue;
        const AbTestData* test = nullptr;
        if (group.rule.empty())
        {
            test = DrawFrom(group.ab_test, random);
        }
        else
        {
            std::vector<const LabelData*> rules;
            for (const auto& rule : group.rule)
                rules.push_back(&rule);
            // Sorts pointers, leaving the configuration's own order alone; the stable sort keeps
            // rules with equal sort values in listed order.
            std::stable_sort(rules.begin(), rules.end(),
                             [](const LabelData* a, const LabelData* b) { return a->sort < b->sort; });
            bool met = false;
            for (const LabelData* rule : rules)
            {
                auto text = rule->GetData();
                auto data = text ? RuleData::Parse(*text) : std::nullopt;
                if (!data) continue; // a rule that does not decode is never met
                int32_t opt = 0;
                Platform::ParseInt32Cell(rule->opt, opt);
                if (CheckRule(*data, opt, labels))
                {
                    met = true;
                    test = DrawFrom(rule->ab_test, random);
                    // The first rule that passes ends the search, even if its test list yields
                    // nothing.
                    break;
                }
            }
            // Falls back to the group's own tests when no rule passed or the passing one gave no
            // test. An empty draw uses no random number, so a group takes at most one.
            if (!met || test == nullptr) test = DrawFrom(group.ab_test, random);
        }
        // The group is recorded even without a test, with test id 0, which keeps both lists the
        // same length.
        result.groups.push_back(group.id);
        result.abTestIds.push_back(test ? test->GetId() : 0);
        Platform::Log::Warning("abtest client choose abtestId :{0}", test ? test->id : std::string());
    }
    return result;
}
} // namespace Orvik
