#pragma once
// Readable level sources (JSON) to level records. A source names tile types, colours,
// goals and items by their enumeration names and draws the board as 11 rows of 9
// symbols, each symbol standing for a list of tile properties (its "legend").
// Every fault is reported with the file and the place; nothing is guessed.

#include "match/model/level/LevelDetailDefinition.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace LevelSource
{
struct CompiledLevel
{
    int32_t LevelId = 0;
    std::optional<std::string> HistoryId;
    Orvik::LevelDetailDefinition detail;
};

// Builds a level from its source; on failure returns nullopt and appends the problems.
std::optional<CompiledLevel> Compile(const nlohmann::json& source, const std::string& file,
                                     std::vector<std::string>& problems);

// The authoring rules beyond what the game checks when it loads a level.
void CheckAuthoring(const CompiledLevel& level, const std::string& file, std::vector<std::string>& problems);
} // namespace LevelSource
