#pragma once
// Turns the level's tile properties into the two layers of one cell: the piece layer
// (pieces, specials, blockers, with their group registrations) and the floor layer
// (producers and their presets, portals, mouths, sand, jam floor, louvers, water,
// curtains, chains). Runs once per cell at level start; properties apply in list order,
// so a later component of the same class replaces an earlier one. Stateless.

#include "match/model/level/LevelDetailDefinition.h"

#include <vector>

namespace Orvik::Match
{

class BoardContext;
class BoardData;
class ItemData;

namespace TileDataFactory
{

// `index` is not used: the cell comes from the entity's own coordinate.
void BuildItem(BoardContext& context, ItemData& item, int index,
               const std::vector<TilePropertyDefinition>& tileProperties);
void BuildBoard(BoardContext& context, BoardData& board, int index,
                const std::vector<TilePropertyDefinition>& tileProperties);
void ReadItemData(BoardContext& context, ItemData& item, const TilePropertyDefinition& property);
void ReadBoardData(BoardContext& context, BoardData& board, const TilePropertyDefinition& property);
void AddItemFishPoleOtherToList(BoardContext& context, ItemData& item, const TilePropertyExtFishPole& extension);

} // namespace TileDataFactory
} // namespace Orvik::Match
