#pragma once
// What a producer cell drops. A plain producer yields base pieces of random colours; a
// custom producer follows the level's presets: at set times it queues pieces drawn by
// weight from the preset's slots, keeps the count of each kind between a minimum and a
// maximum and stops producing a goal kind once the goal is covered. Every draw uses the
// board's seeded generator, so the order of draws here is part of the replay.
// The state below belongs to the one board being served and one request at a time.

#include "config/Constant.h"
#include "match/model/components/ProduceCustomDef.h"

#include <memory>
#include <vector>

namespace Orvik::Match
{

class BoardContext;
class ItemData;
class ProducerCustom;

namespace ProducerLogic
{

void ProductItem(BoardContext& context, int row, int col);
ProduceCustomDef* GetCurrentProducer(BoardContext& context, ProducerCustom& producer);
void CleanData();
void CheckItemAmountByItemType(BoardContext& context);
int GetItemAmountByItemType(Constant::ItemType itemType, Constant::BoardColorType color,
                            Constant::ExploderType exploderType);
void CheckFallingType(BoardContext& context, ProduceCustomDef& data);
bool IsFallingCustom(BoardContext& context, ProduceCustomDef& data);
std::vector<ItemCompont> BuildBlockData(BoardContext& context, ProduceCustomDef& data);
std::vector<ProducerPresetItemDefintion> GetRandomItem(BoardContext& context, ProduceCustomDef& data);
void CheckLegalItem(BoardContext& context, std::vector<ProducerPresetItemDefintion>& itemList);
void SetFallingItem(BoardContext& context, const ItemCompont& itemCom);
void GetNormalItem(BoardContext& context, Constant::BoardColorType color);
void GetExploderItem(BoardContext& context, Constant::ExploderType type);
void GetBlockerItem(BoardContext& context, Constant::ItemType type, int level, Constant::ExploderType exploderType);
bool CanFallingItem(BoardContext& context, int index, const ItemData& item);
std::shared_ptr<ItemData> GetNormalItem(BoardContext& context);
std::shared_ptr<ItemData> GetNormalItemByBonus(BoardContext& context);
int GetProducerIndex();

} // namespace ProducerLogic
} // namespace Orvik::Match
