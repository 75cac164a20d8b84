/*
 * Reads typed values out of the JSON given with --panel-data, so that a panel can be opened with
 * chosen contents. Parse turns the text into a document once; the other functions each pick one
 * member and use the caller's fallback when it is missing. They share one member lookup and one
 * range-checked integer conversion, and keep no state between calls.
 */
#include "app/PanelData.h"

#include "config/Constant.h"
#include "platform/core/Log.h"

#include <climits>

namespace Orvik::App::PanelData
{
namespace
{
// Unsigned values are tested first because the library also counts them as integers, and a very
// large one would not fit the signed read. 3000000000 is above INT_MAX and gives nothing; so does
// 2.0, which is a floating-point number.
std::optional<int> IntOf(const nlohmann::json& value)
{
    if (value.is_number_unsigned())
    {
        const auto v = value.get<uint64_t>();
        return v <= static_cast<uint64_t>(INT_MAX) ? std::optional<int>(static_cast<int>(v)) : std::nullopt;
    }
    if (value.is_number_integer())
    {
        const auto v = value.get<int64_t>();
        return v >= INT_MIN && v <= INT_MAX ? std::optional<int>(static_cast<int>(v)) : std::nullopt;
    }
    return std::nullopt;
}

// The pointer leads into data, so it is valid only while data lives unchanged. A member holding
// JSON null still gives a non-null pointer.
const nlohmann::json* Field(const nlohmann::json& data, const char* key)
{
    if (!data.is_object()) return nullptr;
    const auto found = data.find(key);
    return found != data.end() ? &*found : nullptr;
}
} // namespace

std::optional<nlohmann::json> Parse(std::string_view text, const std::string& source)
{
    // The last argument turns parse exceptions off; bad text yields a discarded value instead.
    nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (data.is_discarded())
    {
        Platform::Log::Error("--panel-data {0} is not readable JSON; the panel opens with sample data", source);
        return std::nullopt;
    }
    return data;
}

// A present 0 is kept, while 2.5 or "3" gives the fallback.
int Number(const nlohmann::json& data, const char* key, int fallback)
{
    const nlohmann::json* field = Field(data, key);
    const std::optional<int> value = field != nullptr ? IntOf(*field) : std::nullopt;
    return value.value_or(fallback);
}

std::string Text(const nlohmann::json& data, const char* key, const std::string& fallback)
{
    const nlohmann::json* field = Field(data, key);
    return field != nullptr && field->is_string() ? field->get<std::string>() : fallback;
}

// Only true and false count; 0 and 1 give the fallback.
bool Flag(const nlohmann::json& data, const char* key, bool fallback)
{
    const nlohmann::json* field = Field(data, key);
    return field != nullptr && field->is_boolean() ? field->get<bool>() : fallback;
}

// Elements that are not ints are dropped: [1, "x", 3] gives 1 and 3. An empty array gives an empty
// list, not the fallback.
std::vector<int> Numbers(const nlohmann::json& data, const char* key, std::vector<int> fallback)
{
    const nlohmann::json* field = Field(data, key);
    if (field == nullptr || !field->is_array()) return fallback;
    std::vector<int> out;
    for (const nlohmann::json& v : *field)
        if (const auto n = IntOf(v)) out.push_back(*n);
    return out;
}

// Only a missing member gives the fallback; one that is not an array gives an empty list.
// [[5,2],[7],[8,1,4]] becomes {5,2,0} and {8,1,4}: the short entry is skipped and an absent third
// number is 0.
std::vector<Reward> Rewards(const nlohmann::json& data, std::vector<Reward> fallback)
{
    const nlohmann::json* field = Field(data, "rewards");
    if (field == nullptr) return fallback;
    std::vector<Reward> list;
    if (!field->is_array()) return list;
    for (const nlohmann::json& r : *field)
    {
        if (!r.is_array() || r.size() < 2) continue;
        const auto id = IntOf(r[0]);
        const auto num = IntOf(r[1]);
        if (!id || !num) continue;
        const auto second = r.size() > 2 ? IntOf(r[2]) : std::nullopt;
        list.push_back({*id, *num, second.value_or(0)});
    }
    return list;
}

std::vector<std::pair<int, int>> Goals(const nlohmann::json& data, std::vector<std::pair<int, int>> fallback)
{
    const nlohmann::json* field = Field(data, "goals");
    if (field == nullptr || !field->is_array()) return fallback;
    std::vector<std::pair<int, int>> goals;
    for (const nlohmann::json& g : *field)
    {
        if (!g.is_array() || g.size() < 2) continue;
        const auto type = IntOf(g[0]);
        const auto count = IntOf(g[1]);
        constexpr int last = static_cast<int>(Constant::LevelTargetType::BabyElephant);
        // The optionals are tested before they are read. A count of 999 passes and 1000 is left
        // out; when no goal passes, the result is empty, not the fallback.
        if (!type || !count || *type < 0 || *type > last || *count < 1 || *count > 999)
        {
            Platform::Log::Warning("--panel-data: a goal is not a level target and a count from 1 to 999; left out");
            continue;
        }
        goals.emplace_back(*type, *count);
    }
    return goals;
}
} // namespace Orvik::App::PanelData
