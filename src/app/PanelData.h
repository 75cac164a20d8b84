#pragma once
// The reading of a `--panel-data FILE.json` (a developer's preview data, outside input): the
// file's JSON, and each field a preview takes from it, read so that a field of another type or
// out of range gives the preview's own sample value and never stops the run.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvik::App::PanelData
{
// The text's JSON; none (logged, naming `source`) when it is not JSON.
std::optional<nlohmann::json> Parse(std::string_view text, const std::string& source);

// An object's whole number that fits an int, its string, its boolean; else the fallback.
int Number(const nlohmann::json& data, const char* key, int fallback);
std::string Text(const nlohmann::json& data, const char* key, const std::string& fallback);
bool Flag(const nlohmann::json& data, const char* key, bool fallback);
// The whole numbers of a list field; the fallback when the field is no list.
std::vector<int> Numbers(const nlohmann::json& data, const char* key, std::vector<int> fallback);

struct Reward
{
    int itemId = 0;
    int num = 0;
    int second = 0;
};
// "rewards": [[item id, count, seconds], ...]; the fallback without the field; entries that are
// not such a list are left out.
std::vector<Reward> Rewards(const nlohmann::json& data, std::vector<Reward> fallback);

// "goals": [[level target type, count], ...] of the preview board: known target types and
// counts from 1 to 999 only; the fallback without the field.
std::vector<std::pair<int, int>> Goals(const nlohmann::json& data, std::vector<std::pair<int, int>> fallback);
} // namespace Orvik::App::PanelData
