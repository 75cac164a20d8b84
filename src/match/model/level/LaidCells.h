#pragma once
// The board cells a level lays: every cell one of its tile groups lists, whatever the group's
// tile types (a blocker's or producer's cell holds pieces too once it is cleared). The other
// cells are off the board and never hold a piece.

#include "match/model/BoardGeometry.h"
#include "match/model/level/LevelDetailDefinition.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Orvik::Match
{

inline std::array<bool, BoardCellCount> LaidCells(const std::vector<LevelTileDefinition>& tiles)
{
    std::array<bool, BoardCellCount> laid{};
    for (const LevelTileDefinition& tile : tiles)
        for (int32_t index : tile.indexList)
            if (static_cast<unsigned>(index) < unsigned{BoardCellCount}) laid[static_cast<size_t>(index)] = true;
    return laid;
}

inline int LaidCellCount(const std::vector<LevelTileDefinition>& tiles)
{
    const std::array<bool, BoardCellCount> laid = LaidCells(tiles);
    return static_cast<int>(std::count(laid.begin(), laid.end(), true));
}

} // namespace Orvik::Match
