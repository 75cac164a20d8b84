#pragma once
// Name tables of the enumerations that readable level sources spell out.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace LevelNames
{
using Table = std::vector<std::pair<std::string, int32_t>>;
const Table& BoardTileType();
const Table& LevelTargetType();
const Table& ExploderType();
const Table& ProducerItemType();
const Table& BoardColorType();
const Table& FishPoleDir();
} // namespace LevelNames
