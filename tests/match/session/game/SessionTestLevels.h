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

} // namespace Orvik::SessionTesting
