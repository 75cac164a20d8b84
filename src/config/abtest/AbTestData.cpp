/*
 * Turns JSON text into the records of the A/B configuration, the server reply and the label rules,
 * and writes the request body. The record parsers chain their field readers with && and stop at
 * the first failure, so one bad field deep in a list makes the outer Parse return nullopt. Numbers
 * that arrive as text stay strings after their range check and are converted again on each getter
 * call. The lookups for a selection read the maps of the ABTestMgr singleton, so their answers
 * follow its current state.
 */
#include "config/abtest/AbTestData.h"

#include "config/JsonFields.h"
#include "config/abtest/ABTestMgr.h"
#include "frame/util/Base64Helper.h"
#include "platform/framework/DataTableText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Orvik
{
namespace
{
using json = nlohmann::json;
constexpr auto Str = JsonFields::ReadString<std::string>;
constexpr auto Int = JsonFields::ReadInt;
constexpr auto Bool = JsonFields::ReadBool;

// Appends the parsed items to out. A missing or null key counts as an empty list and succeeds,
// while a value that is no array, or one refused item, fails the whole list. On failure out keeps
// the items read so far, so a caller must drop the record.
template <typename T, typename F> bool List(const json& j, const char* key, std::vector<T>& out, F parseOne)
{
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    for (const auto& item : *it)
    {
        T value;
        if (!parseOne(item, value)) return false;
        out.push_back(std::move(value));
    }
    return true;
}

bool Is16(const std::string& text, bool allowEmpty)
{
    if (text.empty()) return allowEmpty;
    return ParseInt16(text).has_value();
}

// weight and id must be 16-bit texts, and an empty one is refused, so the getters of a parsed test
// do not reach their fallback of 0.
bool ParseTest(const json& j, AbTestData& t)
{
    return j.is_object() && Str(j, "name", t.name) && Str(j, "weight", t.weight) && Str(j, "id", t.id) &&
           Str(j, "adver_id", t.adver_id) && Str(j, "constant_key", t.constant_key) && Is16(t.weight, false) &&
           Is16(t.id, false);
}

bool ParseLabel(const json& j, LabelData& l)
{
    if (!j.is_object() || !Str(j, "data", l.data) || !Int(j, "sort", l.sort) || !Str(j, "opt", l.opt) ||
        !List(j, "ab_test", l.ab_test, ParseTest))
        return false;
    // Parsed only as a check: the text itself is kept, and the draw converts it again without
    // looking at the result.
    int32_t opt = 0;
    return Platform::ParseInt32Cell(l.opt, opt);
}

// The group id is a JSON number, not text as for tests and regions, so its 16-bit range is checked
// here. min_version is not checked; the draw ignores one that is not an integer.
bool ParseGroup(const json& j, AbRegionGroup& g)
{
    return j.is_object() && Str(j, "min_version", g.min_version) && List(j, "ab_test", g.ab_test, ParseTest) &&
           List(j, "rule", g.rule, ParseLabel) && Str(j, "name", g.name) && Int(j, "id", g.id) &&
           Str(j, "type", g.type) && Bool(j, "ignore", g.ignore) && Int(j, "online", g.online) &&
           Int(j, "off_use", g.off_use) && g.id >= INT16_MIN && g.id <= INT16_MAX;
}

bool ParseRegion(const json& j, AbRegionDataItem& r)
{
    return j.is_object() && Str(j, "weight", r.weight) && Str(j, "id", r.id) && List(j, "group", r.group, ParseGroup) &&
           Is16(r.weight, false) && Is16(r.id, false);
}

bool IntList(const json& j, const char* key, std::vector<int32_t>& out)
{
    return List(j, key, out,
                [](const json& item, int32_t& v)
                {
                    // nlohmann stores 3.0 as a float, so it is refused even though its value is
                    // whole.
                    if (!item.is_number_integer()) return false;
                    const int64_t x = item.get<int64_t>();
                    if (x < INT16_MIN || x > INT16_MAX) return false; // group and test ids are 16-bit keys
                    v = static_cast<int32_t>(x);
                    return true;
                });
}

bool StringList(const json& j, const char* key, std::vector<std::string>& out)
{
    return List(j, key, out,
                [](const json& item, std::string& v)
                {
                    if (!item.is_string()) return false;
                    v = item.get<std::string>();
                    return true;
                });
}
} // namespace

std::optional<int16_t> ParseInt16(std::string_view text)
{
    int32_t v = 0;
    // The text is read as 32 bits first, so "40000" is refused instead of wrapping to -25536 in
    // the cast.
    if (!Platform::ParseInt32Cell(text, v) || v < INT16_MIN || v > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(v);
}

int16_t AbTestData::GetId() const
{
    return ParseInt16(id).value_or(0);
}
int16_t AbTestData::GetWeight() const
{
    return ParseInt16(weight).value_or(0);
}
int16_t AbRegionDataItem::GetId() const
{
    return ParseInt16(id).value_or(0);
}
int16_t AbRegionDataItem::GetWeight() const
{
    return ParseInt16(weight).value_or(0);
}

void AbRegionDataItem::AddWeight()
{
    // The sum is made in 32 bits and capped, so a weight of 32767 stays as it is instead of
    // turning negative. A text that does not parse counts as 0 and becomes "1".
    const int32_t next = GetWeight() + 1;
    weight = std::to_string(next > INT16_MAX ? INT16_MAX : next);
}

// Depends on the ignore flags, which the draw sets first; a region whose groups are all ignored
// then counts 0 and is left out of the weighted choice.
int AbRegionDataItem::GetGroupCount() const
{
    int count = 0;
    for (const auto& g : group)
        if (!g.ignore) ++count;
    return count;
}

std::optional<RuleData> RuleData::Parse(std::string_view text)
{
    // With exceptions switched off, malformed text gives a discarded value, which the next line
    // tests. An object without "rule" is accepted with an empty list, and CheckRule lets that
    // pass.
    auto j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    RuleData data;
    bool ok = List(j, "rule", data.rule,
                   [](const json& item, RuleItemData& r) {
                       return item.is_object() && Str(item, "type", r.type) && Str(item, "key", r.key) &&
                              Str(item, "value", r.value);
                   });
    if (!ok) return std::nullopt;
    return data;
}

std::optional<std::string> LabelData::GetData() const
{
    return Base64Helper::DecodeBase64(data);
}

std::optional<AbRegionData> AbRegionData::Parse(std::string_view text)
{
    auto j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    AbRegionData data;
    if (!Str(j, "version", data.version) || !List(j, "region", data.region, ParseRegion)) return std::nullopt;
    return data;
}

std::string AbJson::ToJson() const
{
    // The object only turns values into JSON text: dump() quotes and escapes the strings and
    // writes the vectors as arrays. The strings must be UTF-8, because dump() throws on other
    // bytes.
    json j = json::object();
    j["uid"] = uid;
    j["regionId"] = regionId;
    j["appVersion"] = appVersion;
    j["channel"] = channel;
    j["groups"] = groups;
    j["abTestIds"] = abTestIds;
    j["area"] = area;
    j["ct"] = ct;
    // nlohmann sorts object keys; the body keeps the documented order, so write it by hand.
    return fmt::format(
        R"({{"uid":{0},"regionId":{1},"appVersion":{2},"channel":{3},"groups":{4},"abTestIds":{5},"area":{6},"ct":{7}}})",
        j["uid"].dump(), j["regionId"].dump(), j["appVersion"].dump(), j["channel"].dump(), j["groups"].dump(),
        j["abTestIds"].dump(), j["area"].dump(), j["ct"].dump());
}

std::optional<AbJsonToData> AbJsonToData::Parse(std::string_view text)
{
    // Far above any real assignment; a larger reply is not one and is not stored.
    constexpr size_t MaxReplySize = 256u << 10;
    constexpr size_t MaxEntries = 1024;
    constexpr size_t MaxNameSize = 1024;
    // Checked before parsing, so an oversized reply costs no parse work or memory for its tree.
    if (text.size() > MaxReplySize) return std::nullopt;
    auto j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    AbJsonToData d;
    // A missing list reads as empty, and the lengths are not compared, so groups and abTestIds may
    // still differ in length after a successful parse.
    if (!Int(j, "regionId", d.regionId) || !IntList(j, "groups", d.groups) || !IntList(j, "abTestIds", d.abTestIds) ||
        !StringList(j, "curAbTestNames", d.curAbTestNames) || !StringList(j, "curGroupNames", d.curGroupNames) ||
        !StringList(j, "newAbTestName", d.newAbTestName))
        return std::nullopt;
    for (const auto* names : {&d.curAbTestNames, &d.curGroupNames, &d.newAbTestName})
    {
        if (names->size() > MaxEntries) return std::nullopt;
        for (const std::string& name : *names)
            if (name.size() > MaxNameSize) return std::nullopt;
    }
    if (d.groups.size() > MaxEntries || d.abTestIds.size() > MaxEntries) return std::nullopt;
    return d;
}

// Gives 0 when the test belongs to no known group. AbTestId must fit 16 bits, because the cast to
// the key type would make 65537 look up test 1.
int32_t AbTestFuncData::GroupId() const
{
    const auto& map = ABTestMgr::Instance().AbTestIdToGroup;
    auto it = map.find(static_cast<int16_t>(AbTestId));
    return it == map.end() ? 0 : it->second;
}

// Goes from test id to group id to name through two maps; a gap in either gives an empty string.
std::string AbTestFuncData::GroupName() const
{
    const int32_t group = GroupId();
    if (group == 0) return {};
    const auto& map = ABTestMgr::Instance().GroupName;
    auto it = map.find(static_cast<int16_t>(group));
    return it == map.end() ? std::string() : it->second;
}

std::string AbTestFuncData::AbTestName() const
{
    // 0 marks the default constant, which came from no test, so the map is not asked.
    if (AbTestId == 0) return {};
    const auto& map = ABTestMgr::Instance().AbTestName;
    auto it = map.find(static_cast<int16_t>(AbTestId));
    return it == map.end() ? std::string() : it->second;
}
} // namespace Orvik
