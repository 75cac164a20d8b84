#pragma once
// Stand-in entities the map root builds until the entity family installs its factory: the
// tile map as diamonds on the town's isometric grid, each furniture and wall as a labelled
// box at its place (its state picture: broken, else normal, else other), each character as
// a box at an appearing point of its room. Objects report in place one frame after they are
// shown, as loads do.

#include "town/map/TownEntity.h"

#include <memory>

namespace Orvik::Town
{
std::unique_ptr<ITownEntity> MakePlaceholderTile(const MapInfo& info);
std::unique_ptr<ITownEntity> MakePlaceholderFurniture(const MapFurnitureData& data, EntityLoadedCallback loaded);
std::unique_ptr<ITownEntity> MakePlaceholderWall(const MapWallData& data, EntityLoadedCallback loaded);
std::unique_ptr<ITownRoleEntity> MakePlaceholderRole(const ExportRoleData& data, EntityLoadedCallback loaded);
} // namespace Orvik::Town
