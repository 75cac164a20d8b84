#pragma once
// Records of the A/B configuration asset "ABTest", of the request and reply of the online
// assignment, and of label rules. Parsing checks every type and range; a configuration
// with a bad field is refused as a whole.

#include "config/constants/ConstantsHelp.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik
{
struct AbTestData
{
    std::string name;
    std::string weight; // 16-bit integer text
    std::string id;     // 16-bit integer text: the A/B test id
    std::string adver_id;
    std::string constant_key; // controlled constant keys, "," separated
    int16_t GetId() const;
    int16_t GetWeight() const;
};

struct RuleItemData
{
    std::string type;
    std::string key;
    std::string value;
};

struct RuleData
{
    std::vector<RuleItemData> rule;
    static std::optional<RuleData> Parse(std::string_view json);
};

struct LabelData
{
    std::string data; // Base64 of the JSON text of a RuleData
    int32_t sort = 0;
    std::string opt; // integer text: 0 or 1
    std::vector<AbTestData> ab_test;
    std::optional<std::string> GetData() const; // the decoded JSON text
};

struct AbRegionGroup
{
    std::string min_version;
    std::vector<AbTestData> ab_test;
    std::vector<LabelData> rule;
    std::string name;
    int32_t id = 0;
    std::string type;
    bool ignore = false;
    int32_t online = 0;
    int32_t off_use = 0;
};

struct AbRegionDataItem
{
    std::string weight;
    std::string id;
    std::vector<AbRegionGroup> group;
    int16_t GetId() const;
    int16_t GetWeight() const;
    void AddWeight();
    int GetGroupCount() const;
};

struct AbRegionData
{
    std::vector<AbRegionDataItem> region;
    std::string version;
    // nullopt for a text that is not a valid configuration (types, 16-bit ranges).
    static std::optional<AbRegionData> Parse(std::string_view json);
};

struct AbJson
{
    int64_t uid = 0;
    int32_t regionId = INT32_MIN;
    int32_t appVersion = 0;
    std::string channel = "GooglePlay";
    std::vector<int32_t> groups;
    std::vector<int32_t> abTestIds;
    std::string area;
    std::string ct;
    std::string ToJson() const; // keys in this order
};

struct AbJsonToData
{
    int32_t regionId = 0;
    std::vector<int32_t> groups;
    std::vector<int32_t> abTestIds;
    std::vector<std::string> curAbTestNames;
    std::vector<std::string> curGroupNames;
    std::vector<std::string> newAbTestName;
    // nullopt for a reply of the wrong shape, with ids outside the 16-bit range, or too large
    // (over 256 KiB, 1024 entries in a list or 1024 bytes in a name).
    static std::optional<AbJsonToData> Parse(std::string_view json);
};

// Selection of one function key: the chosen constant and the A/B test it came from (0: default).
struct AbTestFuncData
{
    int32_t AbTestId = 0;
    ConstantsHelp::ConstantData ConstantData;
    int32_t GroupId() const;
    std::string GroupName() const;
    std::string AbTestName() const;
};

// Parses a 16-bit integer text (surrounding blanks allowed).
std::optional<int16_t> ParseInt16(std::string_view text);
} // namespace Orvik
