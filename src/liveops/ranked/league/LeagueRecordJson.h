#pragma once
// The league record as the settings store keeps it: a JSON object with the record's field
// names. 64-bit ids and times stay exact (JSON integers, never floats). Reading names every
// key with a default; a value of the wrong kind is bad input and gives none.

#include "net/protocol/records/RankRefs.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Orvik::FullLevel
{
nlohmann::json LeagueRecordToJson(const Communication::IslandLeagueDataRef& record);
// none, with why filled, when the value is not a record object.
std::optional<Communication::IslandLeagueDataRef> LeagueRecordFromJson(const nlohmann::json& j, std::string& why);
} // namespace Orvik::FullLevel
