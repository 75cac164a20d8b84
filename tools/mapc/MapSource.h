#pragma once
// The readable sources of the town map: MapInfo.json and RoomPoint.json hold the records
// with their own field names; MapGrid.json holds the grid as text rows ("Rows", row y from
// the bottom, '#' a blocked cell) beside the per-furniture cell lists. Every problem found
// is added to the list; a source with problems gives no record.

#include "town/map/MapData.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace MapSource
{
std::optional<Orvik::Town::MapInfo> ReadMapInfo(const nlohmann::json& doc, std::vector<std::string>& problems);
// The grid's cells get the tile coordinates of the map's tile extent.
std::optional<Orvik::Town::MapGridInfo> ReadMapGrid(const nlohmann::json& doc, const Orvik::Town::MapInfo& info,
                                                    std::vector<std::string>& problems);
std::optional<Orvik::Town::MapRoomPointInfo> ReadRoomPoints(const nlohmann::json& doc,
                                                            std::vector<std::string>& problems);
} // namespace MapSource
