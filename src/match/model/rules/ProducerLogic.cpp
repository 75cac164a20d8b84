/*
 * Decides which pieces a producer cell queues, and answers whether a given piece may still fall.
 * ProductItem sets the served cell, picks a preset, recounts the board's pieces and hands the
 * preset to CheckFallingType, which draws a list, checks it against limits and queues pieces
 * through SetFallingItem. The cell index, the remembered preset and the three tallies are
 * file-level state shared by these steps, so their order matters. CanFallingItem stands apart from
 * that path and reuses the remembered preset and tallies.
 */
#include "match/model/rules/ProducerLogic.h"

#include "match/model/BoardContext.h"

#include <algorithm>

namespace Orvik::Match::ProducerLogic
{
using Constant::BoardColorType;
using Constant::ExploderType;
using Constant::ItemType;
using Constant::ProducerItemType;

namespace
{
int s_Index = 0; // the producer cell being served
// The preset chosen last, named by its floor component and position: the component may
// go with its board while this state stays, so it is never held by a raw pointer.
std::weak_ptr<Component> s_ProducerHolder;
// A position rather than a pointer, so ChosenDef can test it against the current size of the
// preset list.
size_t s_DefPosition = 0;
int s_MaxCount = 0; // that preset's ProducerIdx
// Base pieces are tallied by colour, exploders by exploder type and the rest by item type.
// Counting adds to these, so CleanData must empty them before a recount.
OrderedDictionary<ItemType, int> s_BlockAmountCache;
OrderedDictionary<BoardColorType, int> s_BaseAmountCache;
OrderedDictionary<ExploderType, int> s_ExplodeAmountCache;

// The move counter of a preset; null when the level data gave the preset no counter.
int* MoveCounter(BoardContext& context, int cell, int producerIdx)
{
    // Tested before the cast, since a negative cell cast to size_t would become a huge index.
    if (!BoardContext::IsCoordInRange(cell)) return nullptr;
    auto& counters = context.StepCountList[static_cast<size_t>(cell)];
    if (producerIdx < 0 || static_cast<size_t>(producerIdx) >= counters.size()) return nullptr;
    // Points into the context's own list, which lets ConsumeMoveCounter reset the counter in
    // place. Do not keep it past a change of that list's size.
    return &counters[static_cast<size_t>(producerIdx)];
}

int ReadCounter(BoardContext& context, int cell, int producerIdx)
{
    const int* counter = MoveCounter(context, cell, producerIdx);
    if (counter == nullptr)
    {
        // Broken level data; reported once per cell, not on every production.
        static OrderedSet<int> s_Reported;
        if (s_Reported.Add(cell))
            Platform::Log::Error("producer {0}: no move counter {1}; the preset is never due", cell, producerIdx);
        return -1;
    }
    return *counter;
}

// Limits for one kind of piece. found tells a kind with no entry, which IsFallingCustom and
// CanFallingItem refuse, from an entry of 0 and 0, which sets no limits.
struct MinMax
{
    bool found = false;
    int min = 0;
    int max = 0;
};

MinMax FindMinMax(const ProduceCustomDef& data, ProducerItemType kind)
{
    const std::vector<int32_t>* entry = FindInOrderedMap(data.ItemMinMaxDic, kind);
    if (entry == nullptr) return {};
    MinMax mm;
    mm.found = true;
    // Missing numbers become 0: an entry of {3} gives min 3 and max 0, and IsFallingCustom reads a
    // max of 0 as no upper bound.
    mm.min = entry->size() > 0 ? (*entry)[0] : 0;
    mm.max = entry->size() > 1 ? (*entry)[1] : 0;
    return mm;
}

ProducerItemType KindOf(const ItemCompont& com)
{
    return Constant::GetProduceitemTypeByItemType(com.itemType, com.blockerLevel, com.color, com.exploderType);
}

int AmountOf(const ItemCompont& com)
{
    return GetItemAmountByItemType(com.itemType, com.color, com.exploderType);
}

// Turns the remembered component and position back into a preset, or null when the component is
// gone or its list has become shorter. The local shared pointer ends on return, so the result
// lives only as long as another owner keeps the component.
ProduceCustomDef* ChosenDef()
{
    std::shared_ptr<Component> holder = s_ProducerHolder.lock();
    if (!holder) return nullptr;
    auto& defs = static_cast<ProducerCustom&>(*holder).ProduceCustomDefs;
    return s_DefPosition < defs.size() ? &defs[s_DefPosition] : nullptr;
}

void Queue(BoardContext& context, std::shared_ptr<ItemData> item)
{
    // With a cell out of range the piece is dropped silently.
    if (!BoardContext::IsCoordInRange(s_Index)) return;
    context.ProducerFallingItemList[static_cast<size_t>(s_Index)].push_back(std::move(item));
}

void AddCount(OrderedDictionary<ItemType, int>& cache, ItemType key)
{
    ++cache.GetOrAdd(key);
}
} // namespace

int GetProducerIndex()
{
    return s_Index;
}

void CleanData()
{
    s_BlockAmountCache.Clear();
    s_BaseAmountCache.Clear();
    s_ExplodeAmountCache.Clear();
}

// Adds to the tallies without clearing them, so two calls with no CleanData between them would
// count each piece twice.
void CheckItemAmountByItemType(BoardContext& context)
{
    for (int index = 0; index < BoardCellCount; ++index)
    {
        // An enabled cell must have an item object even when it is empty, because the item is
        // dereferenced at once.
        if (!context.IsTileEnable(index)) continue;
        const ItemData* item = context.GetItem(index);
        const Color* color = item->GetComponent<Color>();
        const Exploder* exploder = item->GetComponent<Exploder>();
        // A base piece without a Color, or an exploder without an Exploder, fails its own test and
        // reaches the last branch, where it counts under its item type.
        if (item->ItemType() == ItemType::Base && color != nullptr)
            ++s_BaseAmountCache.GetOrAdd(color->Value);
        else if (item->ItemType() == ItemType::Exploder && exploder != nullptr)
            ++s_ExplodeAmountCache.GetOrAdd(exploder->Value);
        else if (item->GetStatus() != ItemStatusType::Destroy)
            AddCount(s_BlockAmountCache, item->ItemType()); // empty cells count under None
    }
}

// Reads one tally, chosen by the most specific argument: colour first, then exploder type, then
// item type. Random and None mean not given, so Base with red reads the red pieces. A kind that
// was not counted, or was cleared, gives 0.
int GetItemAmountByItemType(ItemType itemType, BoardColorType color, ExploderType exploderType)
{
    const int* value = nullptr;
    if (color != BoardColorType::Random)
        value = s_BaseAmountCache.Find(color);
    else if (exploderType != ExploderType::None)
        value = s_ExplodeAmountCache.Find(exploderType);
    else
        value = s_BlockAmountCache.Find(itemType);
    return value ? *value : 0;
}

// A preset competes if it has falls left and either still has opening drops or its move counter
// has reached moveCount. With no candidate the first preset is returned anyway, so a result does
// not prove that it is due; ConsumeMoveCounter tests that again. s_Index must already name the
// producer's cell.
ProduceCustomDef* GetCurrentProducer(BoardContext& context, ProducerCustom& producer)
{
    auto& defs = producer.ProduceCustomDefs;
    if (defs.empty())
    {
        s_ProducerHolder.reset();
        return nullptr;
    }
    std::vector<ProduceCustomDef*> candidates;
    for (auto& def : defs)
    {
        if (def.fallNums <= 0) continue;
        if (def.InitFallNums > 0 || ReadCounter(context, s_Index, def.ProducerIdx) >= def.moveCount)
            candidates.push_back(&def);
    }
    ProduceCustomDef* chosen = &defs.front();
    if (candidates.size() == 1)
        chosen = candidates.front();
    else if (candidates.size() > 1)
    {
        int best = candidates.front()->Priority;
        for (const auto* def : candidates)
            best = std::max(best, def->Priority);
        // The first preset with the top priority wins a tie: priorities 1, 3, 3 choose the second
        // one.
        for (auto* def : candidates)
            if (def->Priority == best)
            {
                chosen = def;
                break;
            }
    }
    // Reset first, so that if producer is not the component at s_Index, nothing stays remembered
    // and ChosenDef returns null.
    s_ProducerHolder.reset();
    if (const BoardData* board = context.GetBoard(s_Index))
        if (board->GetComponent<ProducerCustom>() == &producer)
            s_ProducerHolder = board->GetShared(ComponentType::ProducerCustom);
    s_DefPosition = static_cast<size_t>(chosen - defs.data());
    s_MaxCount = chosen->ProducerIdx;
    return chosen;
}

void CheckLegalItem(BoardContext& context, std::vector<ProducerPresetItemDefintion>& itemList)
{
    // Runs backwards so that an erase shifts just the entries already checked.
    for (int i = static_cast<int>(itemList.size()) - 1; i >= 0; --i)
    {
        const ProducerItemType type = itemList[static_cast<size_t>(i)].ItemType;
        const ItemType kind = Constant::GetItemTypeByProduceType(type);
        const BoardColorType color = Constant::GetItemColorByProduceType(type);
        const ExploderType exploder = Constant::GetItemExploderByProduceType(type);
        const Constant::LevelTargetType goal = Constant::GetTargetTypeByItemType(kind, color, exploder);
        const int a = GetItemAmountByItemType(kind, color, exploder);
        // With 5 still needed, 4 on the board leave 1 and the item stays, while 5 on the board
        // leave 0 and it goes. A kind that is no goal stays whatever the amounts.
        const int n = context.GetCurrentTargetNum(goal);
        // A goal kind is not produced once its goal is met or covered by the board.
        if (context.IsTargetItem(goal) && (n < 1 || n - a < 1)) itemList.erase(itemList.begin() + i);
    }
}

// Draws at most one item per slot. A slot emptied by CheckLegalItem is skipped without a draw, so
// the result can be shorter than the slot list and the number of draws depends on the goals.
std::vector<ProducerPresetItemDefintion> GetRandomItem(BoardContext& context, ProduceCustomDef& data)
{
    std::vector<ProducerPresetItemDefintion> picked;
    for (const auto& [slot, items] : data.ProducerItem)
    {
        // A copy, because CheckLegalItem erases from it and the preset needs its full slot next
        // time.
        std::vector<ProducerPresetItemDefintion> list = items;
        CheckLegalItem(context, list);
        if (list.empty()) continue;
        int total = 0;
        for (const auto& item : list)
            total += std::max(0, item.Weight);
        const int r = context.Random(total);
        size_t choice = 0;
        int start = 0;
        bool found = false;
        // Each item owns a range as wide as its weight, laid end to end. Weights 10, 0 and 30
        // total 40 and give 0 to 9, nothing, and 10 to 39, so r = 25 picks the third. Negative
        // weights count as 0 here and in the total, which keeps the two in step.
        for (size_t i = 0; i < list.size() && !found; ++i)
        {
            const int end = start + std::max(0, list[i].Weight);
            if (r >= start && r < end)
            {
                choice = i;
                found = true;
            }
            start = end;
        }
        // When no range holds r, as when all weights are 0, the first item is taken.
        picked.push_back(list[found ? choice : 0]);
    }
    return picked;
}

// Turns drawn items into the descriptions that the limit tests and SetFallingItem work on. Each
// call draws anew, so two calls for the same preset can give different lists.
std::vector<ItemCompont> BuildBlockData(BoardContext& context, ProduceCustomDef& data)
{
    const std::vector<ProducerPresetItemDefintion> picked = GetRandomItem(context, data);
    std::vector<ItemCompont> list;
    list.reserve(picked.size());
    for (const auto& item : picked)
    {
        ItemCompont com;
        // A preset Level of 0 means not set: levelOr(2) gives 2 for Level 0 and 1 for Level 1.
        auto levelOr = [&](int fallback) { return item.Level != 0 ? item.Level : fallback; };
        const int t = static_cast<int>(item.ItemType);
        switch (item.ItemType)
        {
        case ProducerItemType::BaseRed:
        case ProducerItemType::BaseYellow:
        case ProducerItemType::BaseBlue:
        case ProducerItemType::BaseGreen:
        case ProducerItemType::BasePurple:
        case ProducerItemType::BaseBrown:
            // A direct cast, so these colours must keep equal numbers in both enums.
            com.color = static_cast<BoardColorType>(t);
            break;
        case ProducerItemType::ExploderPlane:
        case ProducerItemType::ExploderRow:
        case ProducerItemType::ExploderColumn:
        case ProducerItemType::ExploderSquare:
        case ProducerItemType::ExploderMagnet:
            com.itemType = ItemType::Exploder;
            // The two enums run in step six apart: a value of 8 would become 2. Inserting a member
            // in one of them would shift the result.
            com.exploderType = static_cast<ExploderType>(t - 6);
            break;
        case ProducerItemType::Coconut:
        case ProducerItemType::Coconut1:
            com.itemType = ItemType::Coconut;
            com.blockerLevel = levelOr(2);
            break;
        case ProducerItemType::Conch:
            com.itemType = ItemType::Conch;
            com.blockerLevel = levelOr(1);
            break;
        case ProducerItemType::Plate:
            com.itemType = ItemType::Plate;
            break;
        case ProducerItemType::JewelCase:
            com.itemType = ItemType::JewelCase;
            com.blockerLevel = levelOr(3);
            break;
        case ProducerItemType::Pony:
        case ProducerItemType::Pony1:
        case ProducerItemType::Pony2:
            com.itemType = ItemType::Pony;
            com.blockerLevel = levelOr(3);
            break;
        case ProducerItemType::Flower:
            com.itemType = ItemType::Flower;
            com.blockerLevel = levelOr(2);
            break;
        case ProducerItemType::Ore:
        case ProducerItemType::Ore1:
            com.itemType = ItemType::Ore;
            com.blockerLevel = levelOr(2);
            break;
        case ProducerItemType::BabyElephant1:
        case ProducerItemType::BabyElephant2:
            com.itemType = ItemType::BabyElephant;
            // With NumStep below 2 the level is 1 whatever the preset says.
            com.blockerLevel = context.NumStep < 2 ? 1 : levelOr(2);
            break;
        case ProducerItemType::LuckyEgg:
        {
            com.itemType = ItemType::LuckyEgg;
            com.blockerLevel = 3;
            const auto& ext = item.CustomExtension;
            const int count = ext ? static_cast<int>(ext->eggExplodeList.size()) : 0;
            // Called even for a count of 0; moving it into the branch below could shift the draws
            // that follow.
            const int r = context.Random(count);
            if (count > 0)
                com.exploderType = ext->eggExplodeList[static_cast<size_t>(r)];
            else
            {
                static OrderedSet<int> s_Reported;
                if (s_Reported.Add(s_Index))
                    Platform::Log::Error("producer {0}: lucky egg without exploder list; it holds none", s_Index);
            }
            break;
        }
        default:
            break; // a base piece of random colour
        }
        list.push_back(com);
    }
    return list;
}

// Gate for a whole drop, judged on a list it draws itself. A kind without limits refuses at once,
// a kind below its minimum approves at once, and otherwise the last kind decides. An empty list
// refuses.
bool IsFallingCustom(BoardContext& context, ProduceCustomDef& data)
{
    if (!data.IsEffective || data.fallNums < 0) return false;
    const std::vector<ItemCompont> list = BuildBlockData(context, data);
    bool answer = false;
    for (const ItemCompont& com : list)
    {
        const MinMax mm = FindMinMax(data, KindOf(com));
        if (!mm.found) return false;
        const int a = AmountOf(com);
        if (a < mm.min) return true;
        // With min 2 and max 5, an amount of 4 leaves the answer true and 5 leaves it false.
        answer = mm.max == 0 || a < mm.max;
    }
    return answer;
}

namespace
{
// Counts 3, 2, 1, then -1, skipping 0. A used-up preset is thus negative, which IsFallingCustom
// refuses and GetCurrentProducer passes over.
void CountDownFalls(ProduceCustomDef& data)
{
    data.fallNums = data.fallNums - 1 > 0 ? data.fallNums - 1 : -1;
}

// Resets a due counter as the game does (against the chosen preset's position).
bool ConsumeMoveCounter(BoardContext& context, ProduceCustomDef& data)
{
    int* counter = MoveCounter(context, s_Index, data.ProducerIdx);
    // With moveCount 5, a counter of 4 fails and 5 passes. False makes CheckFallingType return
    // before its regular drop.
    if (counter == nullptr || *counter < data.moveCount) return false;
    if (*counter >= s_MaxCount) *counter = 0;
    return true;
}
} // namespace

// Runs an optional opening drop, then at most one regular drop. With isFallingNum set, the limits
// filter each piece and the regular drop leaves fallNums alone; it is skipped if hasInitFall is
// set. With isFallingNum clear, the whole list is queued and fallNums is counted down.
void CheckFallingType(BoardContext& context, ProduceCustomDef& data)
{
    // Kept from before the opening drop, which may lower fallNums: from 1 it goes to -1, yet the
    // last branch still sees 1.
    const int entryFallNums = data.fallNums;
    // The pieces queued below come from this list, while the gate after it draws a second one.
    // Swapping the two calls would change the outcome for the same seed.
    const std::vector<ItemCompont> list = BuildBlockData(context, data);
    if (!IsFallingCustom(context, data)) return;
    const bool counted = context.ProducerCounterMap.Contains(s_Index);

    if (data.InitFallNums > 0)
    {
        bool queued = false;
        int sum = 0;
        for (const ItemCompont& com : list)
        {
            const int a = AmountOf(com);
            sum += a;
            const MinMax mm = FindMinMax(data, KindOf(com));
            // sum runs over the whole list, while a is the amount of this kind alone. Once the
            // cell is in ProducerCounterMap nothing is wanted.
            const bool wanted = !counted && ((mm.min == 0 && mm.max == 0) || sum < mm.min || a < mm.max);
            if (!wanted) continue;
            SetFallingItem(context, com);
            queued = true;
        }
        if (queued)
        {
            // Counted once per drop, however many pieces it queued.
            --data.InitFallNums;
            CountDownFalls(data);
        }
        // Marks the cell even if nothing was queued, so later calls find counted true for as long
        // as the entry stays.
        context.ProducerCounterMap.Add(s_Index);
    }

    if (data.isFallingNum && !data.hasInitFall)
    {
        if (!ConsumeMoveCounter(context, data)) return;
        int sum = 0;
        for (const ItemCompont& com : list)
        {
            const int a = AmountOf(com);
            sum += a;
            const MinMax mm = FindMinMax(data, KindOf(com));
            if ((mm.min == 0 && mm.max == 0) || sum < mm.min || a < mm.max) SetFallingItem(context, com);
        }
    }
    else if (!data.isFallingNum && entryFallNums >= 1)
    {
        if (!ConsumeMoveCounter(context, data)) return;
        for (size_t i = 0; i < list.size(); ++i)
        {
            const ItemCompont& com = list[i];
            const MinMax mm = FindMinMax(data, KindOf(com));
            // Must be worked out before SetFallingItem, which empties the tallies.
            const bool belowMin = mm.min != 0 && AmountOf(com) < mm.min;
            SetFallingItem(context, com);
            // A list that ends in a kind below its minimum costs no fall. For a single piece with
            // min 3 and 2 on the board, it is queued and fallNums stays; with 3 on the board
            // fallNums is counted down.
            if (!belowMin && i + 1 == list.size()) CountDownFalls(data);
        }
    }
}

void SetFallingItem(BoardContext& context, const ItemCompont& itemCom)
{
    if (itemCom.itemType == ItemType::Exploder)
        GetExploderItem(context, itemCom.exploderType);
    else if (itemCom.itemType == ItemType::Base)
        GetNormalItem(context, itemCom.color);
    else
        GetBlockerItem(context, itemCom.itemType, itemCom.blockerLevel, itemCom.exploderType);
    CleanData(); // later amounts of the same pass read 0
}

void GetNormalItem(BoardContext& context, BoardColorType color)
{
    // Drawn after CheckFallingType has tested the limits, so those tests saw a base piece without
    // a fixed colour.
    if (color == BoardColorType::Random) color = context.RandomColor();
    auto item = std::make_shared<ItemData>();
    item->SetItemType(ItemType::Base);
    item->AddComponent<Color>(color);
    Queue(context, std::move(item));
}

void GetExploderItem(BoardContext& context, ExploderType type)
{
    auto item = std::make_shared<ItemData>();
    item->SetItemType(ItemType::Exploder);
    item->AddComponent<Exploder>()->Value = type;
    Queue(context, std::move(item));
}

// Plate gets no Level, so the level passed for it is ignored; the default branch stores the level
// in a Blocker instead.
void GetBlockerItem(BoardContext& context, ItemType type, int level, ExploderType exploderType)
{
    auto item = std::make_shared<ItemData>();
    item->SetItemType(type);
    switch (type)
    {
    case ItemType::Coconut:
    case ItemType::Conch:
    case ItemType::JewelCase:
    case ItemType::Pony:
    case ItemType::Flower:
    case ItemType::Ore:
    case ItemType::BabyElephant:
        item->AddComponent<Level>(level);
        item->AddComponent<BlockerFall>();
        break;
    case ItemType::Plate:
        item->AddComponent<BlockerFall>();
        break;
    case ItemType::LuckyEgg:
        item->AddComponent<Level>(level);
        item->AddComponent<BlockerFall>();
        if (exploderType != ExploderType::None)
            item->AddComponent<LuckyEgg>(std::vector<ExploderType>{exploderType}, std::vector<int32_t>{}, false);
        break;
    default:
        item->AddComponent<Blocker>(level);
        break;
    }
    Queue(context, std::move(item));
}

void ProductItem(BoardContext& context, int row, int col)
{
    // Set before anything else, because choosing the preset, reading counters and queueing all
    // work on s_Index.
    s_Index = BoardContext::ConvertCoordToIndex(row, col);
    BoardData* board = context.GetBoard(s_Index);
    if (board == nullptr) return;
    ProducerCustom* custom = board->GetComponent<ProducerCustom>();
    if (custom == nullptr)
    {
        // The draw is kept for the replay; the piece itself is never released by a plain
        // producer, so it is not queued (the queue would only grow).
        context.RandomColor();
        return;
    }
    // The choice rests on move counters, not on the tallies, so it can precede the recount. The
    // recount must precede CheckFallingType, whose goal and limit tests read it.
    ProduceCustomDef* def = GetCurrentProducer(context, *custom);
    CleanData();
    CheckItemAmountByItemType(context);
    if (def != nullptr) CheckFallingType(context, *def);
}

// index serves to confirm that the cell has a custom producer; the limits come from the preset
// chosen last. When none is remembered, GetCurrentProducer picks one.
bool CanFallingItem(BoardContext& context, int index, const ItemData& item)
{
    BoardData* board = context.GetBoard(index);
    ProducerCustom* custom = board ? board->GetComponent<ProducerCustom>() : nullptr;
    if (custom == nullptr) return false;
    const ProduceCustomDef* chosen = ChosenDef();
    const ProduceCustomDef* def = chosen ? chosen : GetCurrentProducer(context, *custom);
    if (def == nullptr) return false;
    const Color* color = item.GetComponent<Color>();
    const Exploder* exploder = item.GetComponent<Exploder>();
    const Level* level = item.GetComponent<Level>();
    // Missing components become Random and None, the values the tally lookup takes as not given.
    const BoardColorType c = color ? color->Value : BoardColorType::Random;
    const ExploderType e = exploder ? exploder->Value : ExploderType::None;
    const int a = GetItemAmountByItemType(item.ItemType(), c, e);
    const MinMax mm =
        FindMinMax(*def, Constant::GetProduceitemTypeByItemType(item.ItemType(), level ? level->ItemLevel : 0, c, e));
    if (!mm.found) return false;
    // With min 2 and max 5, an amount of 4 passes and 5 does not; a max of 0 passes any amount.
    return a < mm.max || a < mm.min || mm.max == 0;
}

// Unlike the overload with a colour, this one hands the piece to the caller and leaves the queue
// alone.
std::shared_ptr<ItemData> GetNormalItem(BoardContext& context)
{
    auto item = std::make_shared<ItemData>();
    item->SetItemType(ItemType::Base);
    item->AddComponent<Color>(context.RandomColor());
    return item;
}

std::shared_ptr<ItemData> GetNormalItemByBonus(BoardContext& context)
{
    auto item = std::make_shared<ItemData>();
    item->SetItemType(ItemType::Base);
    item->AddComponent<Color>(context.RandomColorByBonus());
    return item;
}

} // namespace Orvik::Match::ProducerLogic
