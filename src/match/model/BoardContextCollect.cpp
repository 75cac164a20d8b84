// Curtains (floor) and shovels (piece) that collect pieces of one colour.
#include "match/model/BoardContext.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::BoardColorType;
using Constant::BoardTileType;
using Constant::LevelTargetType;
using ColorCells = OrderedDictionary<BoardColorType, std::vector<int>>;

namespace
{
// Stable, so equal priorities keep registration order (the same on every run).
template <class PriorityOf> void SortByPriority(ColorCells& cells, PriorityOf priorityOf)
{
    // Highest priority comes first: cells 4, 7 and 9 with priorities 1, 3 and 3 end up as 7, 9, 4.
    cells.ForEach(
        [&](const BoardColorType&, std::vector<int>& list)
        { std::stable_sort(list.begin(), list.end(), [&](int a, int b) { return priorityOf(a) > priorityOf(b); }); });
}
} // namespace

// Groups the registered curtain cells by colour and sorts each group. The result is built anew on
// each call and holds cell indexes only, so levels must be read from the board when a cell is
// used.
ColorCells BoardContext::GetSortPriorityCurtain()
{
    ColorCells result;
    CurtainList.ForEach(
        [&](const int& key, const std::vector<int>&)
        {
            const BoardData* floor = GetBoard(key);
            const CurtainBlocker* curtain = floor ? floor->GetComponent<CurtainBlocker>() : nullptr;
            if (curtain != nullptr) result.GetOrAdd(curtain->ColorType).push_back(key);
        });
    // The component is used without a null check because only cells that had one were added above.
    SortByPriority(result, [this](int cell) { return boardMap[cell].GetComponent<CurtainBlocker>()->Priority; });
    return result;
}

ColorCells BoardContext::GetSortSameBoardColorTypeDic()
{
    ColorCells result;
    ShovelList.ForEach(
        [&](const int& key, const int&)
        {
            const ItemData* item = GetItem(key);
            const CollectBlocker* shovel = item ? item->GetComponent<CollectBlocker>() : nullptr;
            // A shovel under a blocking floor is left out, so it takes no pieces from a match
            // until the floor opens.
            if (shovel == nullptr || boardMap[key].IsBlock()) return;
            result.GetOrAdd(shovel->ColorType).push_back(key);
        });
    SortByPriority(result, [this](int cell) { return itemMap[cell].GetComponent<CollectBlocker>()->Priority; });
    return result;
}

namespace
{
// Where a curtain and a shovel differ when they take matched pieces: how the blocker is found,
// where its view wants the pieces flown, the tile the flight names, and which kind takes the
// rest when this one is used up.
template <class Blocker> struct CollectRule
{
    Blocker* (*blockerAt)(BoardContext& context, int cell);
    bool (*flyTarget)(IItemView& view, Vector3& endPos);
    BoardTileType (*tileOf)(const Blocker& blocker);
    // Delay for leftover flights when no blocker had a level to give; visiting one that has resets
    // the delay to 1.
    int firstDelay;
    ColorCells (BoardContext::*ownSort)();
    // Must describe the same kind of blocker as otherReduce, since its result decides whether that
    // method is called.
    ColorCells (BoardContext::*otherSort)();
    void (BoardContext::*otherReduce)(const ItemData&, LevelTargetType, int, int);
};
} // namespace

// Spends matchCount pieces on blockers of one colour, in priority order, one level per piece. With
// 5 pieces and blockers at levels 2 and 1, three pieces are taken: the first blocker's flights
// start at delays 1 and 5, the second's at 1. The other two go to the other kind if it has this
// colour, or else fly to the last blocker without lowering a level. A target type with no base
// colour, or a colour with no blocker, does nothing.
template <class Rule>
void BoardContext::ReduceCollectTargets(const Rule& rule, const ItemData& item, LevelTargetType targetType,
                                        int matchCount, int source)
{
    const BoardColorType* colorPtr = FindInOrderedMap(Constant::TargetTypeToBaseColorMap(), targetType);
    if (colorPtr == nullptr) return;
    const BoardColorType color = *colorPtr;
    ColorCells view = (this->*rule.ownSort)();
    const std::vector<int>* list = view.Find(color);
    if (list == nullptr) return;

    int given = 0;
    int delay = rule.firstDelay;
    for (int cell : *list)
    {
        auto* blocker = rule.blockerAt(*this, cell);
        if (blocker == nullptr || blocker->Level <= 0) continue;
        // Remembers the cell in a member, because the leftover steps below go back to the last
        // blocker visited.
        ItemIndex = cell;
        // The result of flyTarget is not used: when the view has no matching controller, endPos
        // keeps its earlier value.
        if (View != nullptr)
            if (IItemView* itemView = View->GetView(cell)) rule.flyTarget(*itemView, endPos);
        delay = 1;
        int taken = 0;
        while (blocker->Level > 0 && given + taken < matchCount)
        {
            blocker->AddState(CollectBlockerState::Collect);
            // Read before the decrease, so the flight carries the level the blocker had when the
            // piece was assigned to it.
            const int originLevel = blocker->Level;
            // The level drops now, not when the flight lands, so the loop condition and later
            // matches already count this piece.
            blocker->DecreaseLevel(1);
            CommandPtr flight = m_Commands->TargetFlyToCollectBlockCommand(rule.tileOf(*blocker), item, color,
                                                                           originLevel, 1, cell, delay);
            // The piece that takes the last level goes to the destroy list, the earlier ones to
            // the list for other match commands.
            if (blocker->Level == 0)
                AddDestroyCommand(flight);
            else
                AddMatchOtherCommand(flight);
            delay += 4;
            ++taken;
        }
        given += taken;
    }
    if (given >= matchCount) return;
    // When two or more pieces found no level to take, they are neither handed over nor flown. A
    // single piece goes on.
    if (matchCount >= 2 && given < 1) return;

    // If nothing was taken in this call, ItemIndex still holds the cell of an earlier one,
    // possibly of the other kind, so the lookup can come back null.
    auto* last = rule.blockerAt(*this, ItemIndex);
    if (last == nullptr) return;
    // A source of 1 marks a call that was itself a hand-over. Without this test, curtains and
    // shovels that are both used up could pass the same pieces back and forth without end.
    if (source != 1 && last->Level == 0)
    {
        ColorCells other = (this->*rule.otherSort)();
        if (!other.IsEmpty() && other.Contains(color))
        {
            (this->*rule.otherReduce)(item, targetType, matchCount - given, 1);
            return;
        }
    }
    // These flights are only for show: no level changes. The target is looked up again for each
    // piece, and the delay grows by 4 only when a flight is queued.
    for (int piece = given; piece < matchCount; ++piece)
    {
        auto* target = rule.blockerAt(*this, ItemIndex);
        if (target == nullptr || target->ColorType != color) continue;
        CommandPtr flight = m_Commands->TargetFlyToCollectBlockCommand(rule.tileOf(*target), item, color, ItemIndex, 1,
                                                                       1, endPos, delay);
        if (target->State != CollectBlockerState::Destroy)
        {
            AddDestroyCommand(flight);
            delay += 4;
        }
    }
}

void BoardContext::ReduceCurtainTargetCount(const ItemData& item, LevelTargetType targetType, int matchCount,
                                            int source)
{
    if (CurtainList.IsEmpty()) return;
    // Built once and shared by all calls, which works because the lambdas capture nothing and get
    // the context or view as an argument.
    static const CollectRule<CurtainBlocker> curtains{
        .blockerAt = [](BoardContext& context, int cell) -> CurtainBlocker*
        {
            BoardData* floor = context.GetBoard(cell);
            return floor ? floor->GetComponent<CurtainBlocker>() : nullptr;
        },
        .flyTarget =
            [](IItemView& view, Vector3& endPos)
        {
            // A curtain belongs to the floor, and its view sits on the upper layer of the cell;
            // the shovel rule asks the base controller instead.
            IViewController* upper = view.GetOtherLayerController(ViewLayer::Upper);
            if (!upper || upper->Kind() != ViewControllerKind::BlockerCurtainView) return false;
            endPos = upper->GetTargetPosition();
            return true;
        },
        .tileOf = [](const CurtainBlocker&) { return BoardTileType::Curtain; },
        .firstDelay = 0,
        .ownSort = &BoardContext::GetSortPriorityCurtain,
        .otherSort = &BoardContext::GetSortSameBoardColorTypeDic,
        .otherReduce = &BoardContext::ReduceCollectBlockerTargetCount,
    };
    ReduceCollectTargets(curtains, item, targetType, matchCount, source);
}

// Mirror of the curtain version, with own and other swapped. It needs no early exit for an empty
// list, as the shared routine returns when the colour has no entry.
void BoardContext::ReduceCollectBlockerTargetCount(const ItemData& item, LevelTargetType targetType, int matchCount,
                                                   int source)
{
    static const CollectRule<CollectBlocker> shovels{
        .blockerAt = [](BoardContext& context, int cell) -> CollectBlocker*
        {
            ItemData* piece = context.GetItem(cell);
            return piece ? piece->GetComponent<CollectBlocker>() : nullptr;
        },
        .flyTarget =
            [](IItemView& view, Vector3& endPos)
        {
            IViewController* base = view.GetBaseController();
            if (!base || base->Kind() != ViewControllerKind::BlockerShovelView) return false;
            endPos = base->GetTargetPosition();
            return true;
        },
        .tileOf = [](const CollectBlocker& shovel) { return shovel.TileType; },
        .firstDelay = 1,
        .ownSort = &BoardContext::GetSortSameBoardColorTypeDic,
        .otherSort = &BoardContext::GetSortPriorityCurtain,
        .otherReduce = &BoardContext::ReduceCurtainTargetCount,
    };
    ReduceCollectTargets(shovels, item, targetType, matchCount, source);
}

// Returns the next curtain cell and shovel cell, in that order, with -1 for a colour without
// cells. The position is kept in _canCollectIndex between calls and only moves forward here. With
// curtains 4 and 7 and shovel 9, where 4 and 9 are used up, it steps from 0 to 1 and returns 7 and
// 9.
std::pair<int, int> BoardContext::GetCanBeCollectIndex(const ColorCells& curtainTempList,
                                                       const ColorCells& collectTempList, BoardColorType color)
{
    static const std::vector<int> none;
    const std::vector<int>* curtains = curtainTempList.Find(color);
    const std::vector<int>* shovels = collectTempList.Find(color);
    if (curtains == nullptr) curtains = &none;
    if (shovels == nullptr) shovels = &none;
    // Past its end a list keeps answering with its last cell, so the shorter list still has a
    // partner while the longer one is walked.
    auto pick = [](const std::vector<int>& list, int p)
    {
        if (list.empty()) return -1;
        return p < static_cast<int>(list.size()) ? list[static_cast<size_t>(p)] : list.back();
    };
    while (true)
    {
        const int p = _canCollectIndex;
        const int curtainCell = pick(*curtains, p);
        const int shovelCell = pick(*shovels, p);
        const ItemData* shovelPiece = GetItem(shovelCell);
        const CollectBlocker* shovel = shovelPiece ? shovelPiece->GetComponent<CollectBlocker>() : nullptr;
        const BoardData* curtainFloor = GetBoard(curtainCell);
        const CurtainBlocker* curtain = curtainFloor ? curtainFloor->GetComponent<CurtainBlocker>() : nullptr;
        // A missing blocker counts as finished, so a colour with only curtains or only shovels can
        // still advance.
        const bool shovelDone = shovel == nullptr || shovel->Level == 0;
        const bool curtainDone = curtain == nullptr || curtain->Level == 0;
        // Ends the walk when everything is used up. Since pick repeats the last cell, the loop
        // would otherwise never stop; the caller then gets the last cells, whose level is 0.
        const bool more = p < static_cast<int>(curtains->size()) || p < static_cast<int>(shovels->size());
        if (shovelDone && curtainDone && more)
        {
            ++_canCollectIndex;
            continue;
        }
        return {curtainCell, shovelCell};
    }
}

// Both the arguments and the result put the shovel first, the reverse of the pair from
// GetCanBeCollectIndex. A missing blocker gives 0, which looks the same as a real priority of 0.
std::pair<int, int> BoardContext::GetPriority(int collectFirstIndex, int curtainFirstIndex)
{
    const ItemData* piece = GetItem(collectFirstIndex);
    const CollectBlocker* shovel = piece ? piece->GetComponent<CollectBlocker>() : nullptr;
    const BoardData* floor = GetBoard(curtainFirstIndex);
    const CurtainBlocker* curtain = floor ? floor->GetComponent<CurtainBlocker>() : nullptr;
    return {shovel ? shovel->Priority : 0, curtain ? curtain->Priority : 0};
}

// Same shovel-first order as GetPriority. A 0 can mean either a used-up blocker or none at all.
std::pair<int, int> BoardContext::GetBlockBlood(int collectFirstIndex, int curtainFirstIndex)
{
    const ItemData* piece = GetItem(collectFirstIndex);
    const CollectBlocker* shovel = piece ? piece->GetComponent<CollectBlocker>() : nullptr;
    const BoardData* floor = GetBoard(curtainFirstIndex);
    const CurtainBlocker* curtain = floor ? floor->GetComponent<CurtainBlocker>() : nullptr;
    return {shovel ? shovel->Level : 0, curtain ? curtain->Level : 0};
}

// Goes by state, not level: a blocker at level 0 still counts until its state is Destroy. Shovels
// under a blocking floor are ignored, in line with the sorted shovel list.
bool BoardContext::CheckBlockCanBeCollect(BoardColorType colorType)
{
    bool found = false;
    CurtainList.ForEach(
        [&](const int& key, const std::vector<int>&)
        {
            const BoardData* floor = GetBoard(key);
            const CurtainBlocker* c = floor ? floor->GetComponent<CurtainBlocker>() : nullptr;
            if (c && c->ColorType == colorType && c->State != CollectBlockerState::Destroy) found = true;
        });
    if (found) return true;
    ShovelList.ForEach(
        [&](const int& key, const int&)
        {
            const ItemData* piece = GetItem(key);
            const CollectBlocker* s = piece ? piece->GetComponent<CollectBlocker>() : nullptr;
            if (s && s->ColorType == colorType && s->State != CollectBlockerState::Destroy && !boardMap[key].IsBlock())
                found = true;
        });
    return found;
}

// Goes by remaining level instead, so a used-up blocker not yet in the Destroy state passes the
// check above but fails here. The floor over a shovel is not considered, so a covered one counts
// too.
bool BoardContext::CheckChessFlyToBlocker(BoardColorType colorType)
{
    bool found = false;
    CurtainList.ForEach(
        [&](const int& key, const std::vector<int>&)
        {
            const BoardData* floor = GetBoard(key);
            const CurtainBlocker* c = floor ? floor->GetComponent<CurtainBlocker>() : nullptr;
            if (c && c->ColorType == colorType && c->Level > 0) found = true;
        });
    if (found) return true;
    ShovelList.ForEach(
        [&](const int& key, const int&)
        {
            const ItemData* piece = GetItem(key);
            const CollectBlocker* s = piece ? piece->GetComponent<CollectBlocker>() : nullptr;
            if (s && s->ColorType == colorType && s->Level > 0) found = true;
        });
    return found;
}

} // namespace Orvik::Match
