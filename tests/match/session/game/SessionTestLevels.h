#pragma once
// Shipped levels and small hand-made levels for the session tests.

#include "match/session/level/LevelDataCodec.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Orvik::SessionTesting
{

inline std::vector<LevelDetailPtr> ShippedLevels(const std::string& name = "levelConfigA")
{
    std::ifstream in(std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / "Assets/GameMain/Configs" / (name + ".bytes"),
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::vector<LevelDetailPtr> levels;
    auto file = LevelDataCodec::DecodeLevelFile(bytes.str());
    if (!file.Ok()) return levels;
    for (const auto& entry : *file.value)
        if (entry.detailRaw)
            if (auto d = LevelDataCodec::DecodeLevelDetail(*entry.detailRaw); d.Ok()) levels.push_back(*d.value);
    return levels;
}

// The same levels with their boards fixed (seed 1000 + the level's number where the level draws
// its own), for tests that play one level twice and compare: a shipped level draws a new board
// on each attempt.
inline std::vector<LevelDetailPtr> WithFixedBoards(const std::vector<LevelDetailPtr>& levels)
{
    std::vector<LevelDetailPtr> fixed;
    for (size_t i = 0; i < levels.size(); ++i)
    {
        auto copy = std::make_shared<LevelDetailDefinition>(*levels[i]);
        if (copy->seed < 1) copy->seed = 1001 + static_cast<int32_t>(i);
        fixed.push_back(copy);
    }
    return fixed;
}

} // namespace Orvik::SessionTesting
