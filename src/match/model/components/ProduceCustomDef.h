#pragma once
// Records that travel with components but are not stored in entities: one preset of a
// custom producer, and the description of a piece to produce.

#include "config/Constant.h"
#include "match/model/level/LevelDetailDefinition.h"

#include <vector>

namespace Orvik::Match
{

struct ProduceCustomDef
{
    bool IsEffective = false;
    int32_t fallNums = 0;
    int32_t InitFallNums = 0;
    int32_t moveCount = 0;
    int32_t minNum = 0;
    int32_t maxNum = 0;
    int32_t maxMoveCount = 0;
    bool isFallingNum = false;
    bool hasInitFall = false;
    OrderedMap<int32_t, std::vector<ProducerPresetItemDefintion>> ProducerItem;
    int32_t Priority = 0;
    OrderedMap<Constant::ProducerItemType, std::vector<int32_t>> ItemMinMaxDic;
    int32_t ProducerIdx = 0;
};

struct ItemCompont
{
    Constant::ItemType itemType = Constant::ItemType::Base;
    Constant::BoardColorType color = Constant::BoardColorType::Random;
    Constant::ExploderType exploderType = Constant::ExploderType::None;
    int32_t blockerLevel = 0;
};

} // namespace Orvik::Match
