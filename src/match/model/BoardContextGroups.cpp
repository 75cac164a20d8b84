// Registries of multi-cell pieces and the hit-once records.
#include "match/model/BoardContext.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::ItemType;

namespace
{
// Remembers which cells belong together in pieces larger than one cell, and which hits were
// already recorded. The registries map an origin index to its member cells; AddGroup fills those
// of the 2 by 2 pieces and the lookups lead from a member back to its origin, or to -1. Some
// lookups search only the member lists, others accept the origin as well. Fish poles work
// differently: their lines grow and shrink cell by cell, and the order of the cells tells the two
// ends apart.
bool ListHas(const std::vector<int>& list, int index)
{
    return std::find(list.begin(), list.end(), index) != list.end();
}

// Key of the first group whose members hold the index; -1 when none.
int FindMemberKey(const OrderedDictionary<int, std::vector<int>>& registry, int index)
{
    // Slots can be unused, and the value of such a slot must not be read as a group. The key
    // itself is not compared, so an origin is found only if its own list names it.
    for (const auto& slot : registry.Slots())
        if (slot.used && ListHas(slot.value, index)) return slot.key;
    return -1;
}
} // namespace

// A refused group leaves the registry as it was and only logs an error. Column 7 and row 9 are the
// last that can hold an origin. The members are checked for being on the board, not for lying next
// to the origin.
void BoardContext::AddGroup(OrderedDictionary<int, std::vector<int>>& registry, int index, std::vector<int> indexList,
                            const char* name)
{
    // A 2 by 2 piece needs its right, lower and lower-right neighbours on the board; an
    // origin in the last column or row (level data from outside) would wrap or leave it.
    const bool shapeFits =
        IsCoordInRange(index) && ColOf(index) < 8 && RowOf(index) < 10 &&
        std::all_of(indexList.begin(), indexList.end(), [](int cell) { return IsCoordInRange(cell); });
    if (!shapeFits)
    {
        Platform::Log::Error("BoardContext.{0}: group at {1} does not fit on the board; it is ignored", name, index);
        return;
    }
    // Level data name each origin once; a second origin is refused, the first kept.
    if (!registry.Add(index, std::move(indexList)))
        Platform::Log::Error("BoardContext.{0}: origin {1} is already registered; the second group is ignored", name,
                             index);
}

// The text argument only names the caller in the log. The five functions below differ from this
// one in registry and name alone.
void BoardContext::AddSurfBoradList(int index, std::vector<int> indexList)
{
    AddGroup(surfBoardItemList, index, std::move(indexList), "AddSurfBoradList");
}
void BoardContext::AddSandTownList(int index, std::vector<int> indexList)
{
    AddGroup(sandTownItemList, index, std::move(indexList), "AddSandTownList");
}
void BoardContext::AddCandleHolderList(int index, std::vector<int> indexList)
{
    AddGroup(candleHolderItemList, index, std::move(indexList), "AddCandleHolderList");
}
void BoardContext::AddOvenList(int index, std::vector<int> indexList)
{
    AddGroup(OvenItemList, index, std::move(indexList), "AddOvenList");
}
void BoardContext::AddPlateMakerList(int index, std::vector<int> indexList)
{
    AddGroup(PlateMakerItemList, index, std::move(indexList), "AddPlateMakerList");
}
void BoardContext::AddJamList(int index, std::vector<int> indexList)
{
    AddGroup(JamItemList, index, std::move(indexList), "AddJamList");
}

int BoardContext::FindSurfBoardListKey(int index) const
{
    return FindMemberKey(surfBoardItemList, index);
}
int BoardContext::FindCandleHolderListKey(int index) const
{
    return FindMemberKey(candleHolderItemList, index);
}

// The cell comes from the piece's own coordinate. A piece without a Blocker gets -1 before the
// registry is read, so -1 does not prove that the cell was never registered.
int BoardContext::GetSandTownParentIndex(const ItemData& item) const
{
    if (!item.HasComponent<Blocker>()) return -1;
    return FindMemberKey(sandTownItemList, ConvertCoordToIndex(item.Coord()));
}

int BoardContext::GetOvenParentIndex(const ItemData& item) const
{
    if (!item.HasComponent<Blocker>()) return -1;
    return FindMemberKey(OvenItemList, ConvertCoordToIndex(item.Coord()));
}

int BoardContext::GetPlateMakerParentIndex(const ItemData& item) const
{
    if (!item.HasComponent<Blocker>()) return -1;
    return FindMemberKey(PlateMakerItemList, ConvertCoordToIndex(item.Coord()));
}

// Accepts the head as well as its members: with head 20 and members 21, 29 and 30, both 20 and 30
// give 20.
int BoardContext::GetJameHeadIndex(int index) const
{
    for (const auto& slot : JamItemList.Slots())
        if (slot.used && (slot.key == index || ListHas(slot.value, index))) return slot.key;
    return -1;
}

// Origin and member types of a piece share one registry, so either leads to the origin's
// coordinate. The type must suit the cell, because only that type's registry is searched. Null
// means a type without a registry or a cell in no group.
const Int2* BoardContext::GetBigBlockOriginCoord(int ItemIndex, ItemType itemType) const
{
    const OrderedDictionary<int, std::vector<int>>* registry = nullptr;
    switch (itemType)
    {
    case ItemType::Jam:
    case ItemType::OtherJam:
        registry = &JamItemList;
        break;
    case ItemType::SurfBoard:
    case ItemType::OtherSurfBoard:
        registry = &surfBoardItemList;
        break;
    case ItemType::SandTown:
    case ItemType::OtherSandTown:
        registry = &sandTownItemList;
        break;
    case ItemType::Oven:
    case ItemType::OtherOven:
        registry = &OvenItemList;
        break;
    case ItemType::CandleHolder:
    case ItemType::OtherCandleHolder:
        registry = &candleHolderItemList;
        break;
    case ItemType::PlateMaker:
    case ItemType::OtherPlateMaker:
        registry = &PlateMakerItemList;
        break;
    default:
        return nullptr;
    }
    for (const auto& slot : registry->Slots())
        if (slot.used && (slot.key == ItemIndex || ListHas(slot.value, ItemIndex)))
            return ConvertIndexToCoord(slot.key);
    return nullptr;
}

// The 3 by 3 box has no registry; each of its pieces holds the parent index in its own component.
const Int2* BoardContext::GetThreeMult3BlockParentCoord(int index, ItemType itemType)
{
    if (itemType != ItemType::ButterflyLightBox && itemType != ItemType::OtherButterflyLightBox) return nullptr;
    const ItemData* item = GetItem(index);
    if (item == nullptr) return nullptr;
    const ThreeMult3Blocker* box = item->GetComponent<ThreeMult3Blocker>();
    if (box == nullptr) return nullptr;
    return ConvertIndexToCoord(box->ParentIndex);
}

// The first call for a pole only creates its empty line and does not store itemIndex; later calls
// append. Calls with 11, 12 and 13 for a new pole therefore leave 12 and 13. A cell joins once,
// and the order of the calls fixes the two ends.
void BoardContext::AddFishPoleList(int index, int itemIndex)
{
    std::vector<int>* line = FishPoleItemList.Find(index);
    if (line == nullptr)
    {
        FishPoleItemList.Add(index, {});
        return;
    }
    if (!ListHas(*line, itemIndex)) line->push_back(itemIndex);
}

// Returns -1 both for an unknown pole and for one whose line is still empty.
int BoardContext::GetFishListFirstByKey(int index) const
{
    const std::vector<int>* line = FishPoleItemList.Find(index);
    return (line == nullptr || line->empty()) ? -1 : line->front();
}

int BoardContext::GetFishListEndByKey(int index) const
{
    const std::vector<int>* line = FishPoleItemList.Find(index);
    return (line == nullptr || line->empty()) ? -1 : line->back();
}

int BoardContext::GetFishListKeyByIndex(int index) const
{
    return FindMemberKey(FishPoleItemList, index);
}

bool BoardContext::CheckIndexIsFishListLastIndex(int index) const
{
    // A pole without further cells has no far end and is passed over.
    for (const auto& slot : FishPoleItemList.Slots())
        if (slot.used && !slot.value.empty() && slot.value.back() == index) return true;
    return false;
}

// Erasing keeps the order of the other cells, so front and back remain the ends: 12, 13 without 13
// ends at 12.
void BoardContext::RemoveFishPoleList(int key, int index)
{
    std::vector<int>* line = FishPoleItemList.Find(key);
    if (line == nullptr) return;
    auto it = std::find(line->begin(), line->end(), index);
    if (it != line->end()) line->erase(it);
    // The pole goes with its last cell. The next AddFishPoleList for this key then counts as a
    // first call again and only opens an empty line.
    if (line->empty()) FishPoleItemList.Remove(key);
}

// Each index is held once, which is why RemoveRandomAnimBlock can stop after erasing one entry.
void BoardContext::AddRandomAnimBlock(int index)
{
    if (!ListHas(RandomAnimBlockList, index)) RandomAnimBlockList.push_back(index);
}

void BoardContext::RemoveRandomAnimBlock(int index)
{
    auto it = std::find(RandomAnimBlockList.begin(), RandomAnimBlockList.end(), index);
    if (it != RandomAnimBlockList.end()) RandomAnimBlockList.erase(it);
}

// A hit without a command is not recorded and always gets true. Otherwise each command has its own
// set, created at its first hit, so a cell recorded for one command can still be recorded for
// another.
bool BoardContext::AddJamExplodeList(const CommandPtr& commandBase, int itemIndex)
{
    if (!commandBase) return true;
    return JamExplodeList.GetOrAdd(commandBase).Add(itemIndex);
}

// Keyed by the group id, so every hit that names the same group shares one record, whichever
// command caused it.
bool BoardContext::AddMahchJamDic(int groupid, int index)
{
    return JamMatchDic.GetOrAdd(groupid).Add(index);
}

bool BoardContext::AddMagnetDic(const CommandPtr& commandBase, int index)
{
    return MagnetItemList.GetOrAdd(commandBase).Add(index);
}

} // namespace Orvik::Match
