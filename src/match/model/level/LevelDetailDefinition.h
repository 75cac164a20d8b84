#pragma once
// One decoded level as the board set-up reads it: moves, colours, seed, goals, tile
// groups, custom producer presets and bonus colours. Plain records with fields in file
// order; decoding is done above the board (the level session) and the board never
// changes them. Shared by reference between the level tables, the board and the screens.

#include "config/Constant.h"
#include "match/model/level/TilePropertyExtension.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Orvik
{

struct LevelTargetDefinition
{
    Constant::LevelTargetType TargetType = Constant::LevelTargetType::BaseRed;
    int32_t num = 0;
};

struct TilePropertyDefinition
{
    Constant::BoardTileType tileType = Constant::BoardTileType::Empty;
    std::shared_ptr<const TilePropertyExtension> extension; // none for tile types without a record
};

struct LevelTileDefinition
{
    std::vector<int32_t> indexList;
    std::vector<TilePropertyDefinition> properties;
};

struct ProduceCustomExtension
{
    std::vector<Constant::ExploderType> eggExplodeList;
};

struct ProducerPresetItemDefintion
{
    Constant::ProducerItemType ItemType = Constant::ProducerItemType::BaseRandom;
    int32_t Weight = 0;
    int32_t Level = 0;
    std::shared_ptr<const ProduceCustomExtension> CustomExtension;
};

struct ProducerPresetDefintion
{
    std::shared_ptr<const TilePropertyExtProducerCustom> extension = std::make_shared<TilePropertyExtProducerCustom>();
    bool IsEffective = true;
    int32_t fallNums = 0;
    int32_t InitFallNums = 0;
    int32_t moveCount = 0;
    int32_t minNum = 0;
    int32_t maxNum = 0;
    // Maps keep the file's entry order (draws walk them in that order).
    OrderedMap<int32_t, std::vector<ProducerPresetItemDefintion>> ProducerItem;
    int32_t Priority = 0;
    OrderedMap<Constant::ProducerItemType, std::vector<int32_t>> ItemMinMaxDic;
};

struct LevelDetailDefinition
{
    int32_t numStep = 0;
    int32_t numColor = 0;
    int32_t numPrePropDelayStep = 0;
    int32_t seed = 0;
    int32_t difficulty = 0; // 0 easy, 1 normal, 2 hard
    // False when the file holds nil here: no list at all, which is not an empty one. The
    // board reads a missing list as empty; writing the level back writes nil again.
    bool HasColors = true;
    std::vector<Constant::BoardColorType> colors;
    std::vector<LevelTargetDefinition> targets;
    bool HasTiles = true; // as HasColors, for tiles
    std::vector<LevelTileDefinition> tiles;
    std::vector<ProducerPresetDefintion> produce;
    bool OpenBonusColor = false;
    int32_t BonusColorNum = 0; // below 1 counts as 5
};

} // namespace Orvik
