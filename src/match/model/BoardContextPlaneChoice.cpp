// Where a homing plane flies: join a target, appoint one for a pair combo, or mark a
// seeded-random cell. Every draw goes through the board's seeded generator.
#include "match/model/BoardContext.h"
#include "match/model/PlaneMarks.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::BoardColorType;
using Constant::ExploderType;
using Constant::ItemType;
using Constant::LevelTargetType;

namespace
{
// Assigns homing planes to cells and keeps track of which plane flies where. TargetMap links each
// PlaneTarget mark, which sits on a piece or a floor, to the set of plane commands aimed at it.
// GetTargetItem refreshes the map, enlists the plane and returns its cell; a pair combo is moved
// to the mark whose surroundings score best, and a plane left without a cell gets a newly marked
// random one. Marks are matched by address, so the board and the map must share the same object.
// The number and order of the random draws are part of the outcome.
bool Has(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Shares the component's own object instead of copying it, so the result can be looked up as a key
// in TargetMap.
PlaneTargetPtr MarkOf(const EntityData& entity)
{
    return std::static_pointer_cast<PlaneTarget>(entity.GetShared(ComponentType::PlaneTarget));
}
} // namespace

// Returns the chosen cell, or -1 when the board has no enabled cell. The map must be refreshed
// before the plane is enlisted, because AddTargetPlane chooses among the marks it finds there.
int BoardContext::GetTargetItem(const CommandPtr& planeCommand, bool hasCheckAround, ExploderType exploderType)
{
    UpdateTargetMap();
    AddTargetPlane(planeCommand);
    int result = -1;
    if (exploderType != ExploderType::None && hasCheckAround)
    {
        PlaneTargetPtr mark = GetAppointTarget(exploderType);
        // AddTargetPlane may already have given the plane an ordinary target. That place is given
        // up first, or the plane would count at two marks.
        for (auto& slot : TargetMap.Slots())
            if (slot.used && slot.value.Contains(planeCommand))
            {
                slot.value.Remove(planeCommand);
                break;
            }
        if (mark)
            if (CommandSet* planes = TargetMap.Find(mark))
            {
                result = GetPlaneTargetItemIndex(mark.get());
                planes->Add(planeCommand);
            }
    }
    else
    {
        result = GetPlaneTargetItemIndex(planeCommand, hasCheckAround, exploderType);
    }
    if (result != -1) return result;

    std::vector<int> candidates;
    for (int i = 0; i < MaxTile; ++i)
    {
        if (!IsTileEnable(i)) continue;
        // Cells are only added to this list here, never removed, and the check keeps each one
        // single.
        if (!Has(TileEnableIdxList, i)) TileEnableIdxList.push_back(i);
        const ItemData& item = itemMap[i];
        if (!item.IsEmpty() && (item.HasComponent<Color>() || item.HasComponent<Exploder>()) &&
            !boardMap[i].HasComponent<CurtainBlocker>())
            candidates.push_back(i);
    }
    // With no coloured or special piece free of curtains, any listed cell will do, blockers and
    // empty cells included.
    if (candidates.empty()) candidates = TileEnableIdxList;
    if (candidates.empty())
    {
        Platform::Log::Error("BoardContext.GetTargetItem: the board has no enabled cell; the plane has no target");
        return -1;
    }
    result = candidates[static_cast<size_t>(Random(static_cast<int>(candidates.size())))];
    // The same mark goes onto the piece and into the map, which lets later lookups find the cell
    // from the plane. Its type is None because no level goal stands behind it.
    auto mark = std::make_shared<PlaneTarget>(LevelTargetType::None);
    itemMap[result].AddComponent<PlaneTarget>(mark);
    CommandSet planes;
    planes.Add(planeCommand);
    TargetMap.Set(mark, std::move(planes));
    return result;
}

// The plane has to leave its old mark first; otherwise it would still fill a place there and could
// be found under two marks. The new cell is not returned, but the plane's entry in TargetMap leads
// to it.
void BoardContext::TargetTryAgain(const CommandPtr& planeCommand, bool hasCheckAround, ExploderType exploderType)
{
    RemovePlaneCommand(planeCommand);
    GetTargetItem(planeCommand, hasCheckAround, exploderType);
}

// A mark whose set becomes empty stays in the map and can be chosen again.
void BoardContext::RemovePlaneCommand(const CommandPtr& planeCmd)
{
    TargetMap.ForEach([&](const PlaneTargetPtr&, CommandSet& planes) { planes.Remove(planeCmd); });
}

namespace
{
// The mark whose set holds the plane, the last in map order.
PlaneTargetPtr MarkOfPlane(OrderedDictionary<PlaneTargetPtr, CommandSet>& map, const CommandPtr& plane)
{
    PlaneTargetPtr found;
    map.ForEach(
        [&](const PlaneTargetPtr& mark, const CommandSet& planes)
        {
            if (planes.Contains(plane)) found = mark;
        });
    return found;
}
} // namespace

// The two unnamed parameters have no influence. The result is -1 when no set holds the plane or
// its mark leads to no cell.
int BoardContext::GetPlaneTargetItemIndex(const CommandPtr& pcb, bool, ExploderType)
{
    PlaneTargetPtr mark = MarkOfPlane(TargetMap, pcb);
    return mark ? GetPlaneTargetItemIndex(mark.get()) : -1;
}

// Tells whether the plane's target is still worth the flight: the marked cell must still count and
// have a level for every plane aimed at it. At level 2, two planes pass and a third makes the
// answer false for all of them.
bool BoardContext::CheckHasTarget(const CommandPtr& planeCmd)
{
    PlaneTargetPtr mark = MarkOfPlane(TargetMap, planeCmd);
    if (!mark || GetPlaneTargetItemIndex(mark.get()) == -1) return false;
    // Find cannot fail here, since the mark was just taken from this map.
    const int aimed = static_cast<int>(TargetMap.Find(mark)->Count());
    for (int i = 0; i < MaxTile; ++i)
    {
        const ItemData& item = itemMap[i];
        const BoardData& floor = boardMap[i];
        if (item.GetComponent<PlaneTarget>() == mark.get())
        {
            const int level = GetItemLevel(i);
            // A marked piece counts if it serves a goal or is a pure blocker, while a marked floor
            // below has to serve a goal.
            if ((CheckIsTargetItem(PlaneMarks::MarkedPieceGoal(item), i, false) || CheckIsPureBlocker(i)) &&
                level >= 1 && aimed <= level)
                return true;
        }
        if (floor.GetComponent<PlaneTarget>() == mark.get())
        {
            const int level = GetBoardLevel(i);
            if (CheckIsTargetItem(LevelTargetTypeByBoardType(floor), i, false) && level >= 1 && aimed <= level)
                return true;
        }
    }
    return false;
}

// Tries the weighted choice first. If that finds nothing, one mark is drawn from the whole map,
// and the plane stays unassigned when that mark has no cell or no room; there is no second draw.
void BoardContext::AddTargetPlane(const CommandPtr& plane)
{
    if (TargetMap.IsEmpty()) return;
    if (CheckTargetItemPriority(plane)) return;
    const int r = Random(static_cast<int>(TargetMap.Count()));
    int n = 0;
    for (auto& slot : TargetMap.Slots())
    {
        if (!slot.used) continue;
        // Counts used slots only: with r at 2, two are passed over and the third is taken.
        if (n++ != r) continue;
        const int cell = GetPlaneTargetItemIndex(slot.key.get());
        if (cell == -1) return;
        if (static_cast<int>(slot.value.Count()) < GetItemLevel(cell)) slot.value.Add(plane);
        return;
    }
}

// Returns true when the plane has been dealt with, so that AddTargetPlane makes no further draw.
// Only marks with room take part, and the heaviest of them win.
bool BoardContext::CheckTargetItemPriority(const CommandPtr& plane)
{
    std::vector<std::pair<PlaneTargetPtr, int>> noted;
    TargetMap.ForEach(
        [&](const PlaneTargetPtr& mark, const CommandSet& planes)
        {
            const int cell = GetPlaneTargetItemIndex(mark.get());
            if (cell == -1) return;
            // Piece and floor levels add up to the room: a level 1 piece on a level 1 floor takes
            // two planes.
            if (static_cast<int>(planes.Count()) < GetItemLevel(cell) + GetBoardLevel(cell))
            {
                const int weight = SEAM(*m_Rules, GetMaxPriorityTarget).Or(0, *this, cell);
                noted.emplace_back(mark, weight);
            }
        });
    if (noted.empty()) return false;
    int best = noted.front().second;
    for (const auto& entry : noted)
        best = std::max(best, entry.second);
    std::vector<PlaneTargetPtr> candidates;
    for (const auto& entry : noted)
        if (entry.second == best) candidates.push_back(entry.first);
    // Only the marks that share the best weight are drawn from: weights 3, 5 and 5 lead to
    // Random(2). The call is made for a single candidate too, so the number of draws does not
    // depend on ties.
    const PlaneTargetPtr chosen = candidates[static_cast<size_t>(Random(static_cast<int>(candidates.size())))];
    CommandSet* planes = TargetMap.Find(chosen);
    const int cell = GetPlaneTargetItemIndex(chosen.get());
    if (planes == nullptr || cell == -1) return false;
    if (static_cast<int>(planes->Count()) < GetItemLevel(cell) + GetBoardLevel(cell)) planes->Add(plane);
    return true;
}

// Appoints the mark for a pair combo by scoring the area each target would clear. Null means that
// there is no target, or for a row that no area holds a cell that counts.
PlaneTargetPtr BoardContext::GetAppointTarget(ExploderType kind)
{
    if (kind != ExploderType::RowPlane && kind != ExploderType::ColPlane && kind != ExploderType::SquarePlane)
        return std::make_shared<PlaneTarget>(LevelTargetType::None); // in no map: the choice falls back

    std::vector<int> targets;
    std::vector<std::vector<int>> areas;
    TargetMap.ForEach(
        [&](const PlaneTargetPtr& mark, const CommandSet&)
        {
            const int t = GetPlaneTargetItemIndex(mark.get());
            // A cell reached through two marks is entered once, so it gets no double chance in the
            // draw. targets and areas stay parallel by index.
            if (t == -1 || Has(targets, t)) return;
            targets.push_back(t);
            std::vector<int> area;
            auto consider = [&](int cell)
            {
                // Only enabled cells that serve a goal enter the area, each of them once.
                if (IsTileEnable(cell) && !Has(area, cell) && CompareTargetItem(cell)) area.push_back(cell);
            };
            const int row = RowOf(t);
            const int col = ColOf(t);
            if (kind == ExploderType::RowPlane)
                for (int c = 0; c < MaxCol; ++c)
                    consider(IndexOf(row, c));
            else if (kind == ExploderType::ColPlane)
                for (int r = 0; r < MaxRow; ++r)
                    consider(IndexOf(r, col));
            else
                for (int r = row - 2; r <= row + 2; ++r)
                    for (int c = col - 2; c <= col + 2; ++c)
                        if (IsCoordInRange(r, c)) consider(IndexOf(r, c));
            areas.push_back(std::move(area));
        });
    if (targets.empty()) return nullptr;
    // Only the row kind gives up here. For the other two, empty areas all score 0 and the draw
    // runs over every target.
    if (kind == ExploderType::RowPlane &&
        std::all_of(areas.begin(), areas.end(), [](const std::vector<int>& a) { return a.empty(); }))
        return nullptr;

    std::vector<int> scores(targets.size(), 0);
    for (size_t i = 0; i < targets.size(); ++i)
    {
        // A new list for each target: a large piece counts once within an area but may count again
        // in another target's area.
        std::vector<int> counted;
        for (int cell : areas[i])
            scores[i] += CompareTargetItemLevel(cell, areas[i], counted);
    }
    const int best = *std::max_element(scores.begin(), scores.end());
    std::vector<int> candidates;
    for (size_t i = 0; i < targets.size(); ++i)
        if (scores[i] == best) candidates.push_back(targets[i]);
    const int chosen = candidates[static_cast<size_t>(Random(static_cast<int>(candidates.size())))];
    // If piece and floor both have a mark, the piece's is taken.
    if (PlaneTargetPtr mark = MarkOf(itemMap[chosen])) return mark;
    return MarkOf(boardMap[chosen]);
}

// One goal that the cell serves is enough. Goals stay in this test even after their count has run
// out, since only the keys are read.
bool BoardContext::CompareTargetItem(int index)
{
    bool counts = false;
    for (const auto& slot : levelTargetMap.Slots())
    {
        if (!slot.used) continue;
        if (slot.key == LevelTargetType::Plate)
        {
            // For Plate the cell one row up matters: index 31 looks at 22. It must hold the Plate,
            // and the cell itself must have a mark of type Plate.
            const int above = index - 9;
            const ItemData* own = GetItem(index);
            const PlaneTarget* mark = own ? own->GetComponent<PlaneTarget>() : nullptr;
            if (IsCoordInRange(above) && IsTileEnable(above) && itemMap[above].ItemType() == ItemType::Plate && mark &&
                mark->TargetType == LevelTargetType::Plate)
            {
                counts = true;
                break;
            }
            continue;
        }
        if (CheckIsTargetItem(slot.key, index, true))
        {
            counts = true;
            break;
        }
    }
    return counts;
}

// Scores a cell 0 or 1 and makes sure a large piece counts once per area. list is the area being
// scored, and helpList holds the origins already counted in it.
int BoardContext::CompareTargetItemLevel(int index, const std::vector<int>& list, std::vector<int>& helpList)
{
    ItemData* itemPtr = GetItem(index);
    if (itemPtr == nullptr) return 0;
    ItemData& item = *itemPtr;
    const ItemType type = item.ItemType();
    // The floor level counts only under base pieces and specials; any other piece is rated by its
    // own level.
    const int total = (type == ItemType::Base || type == ItemType::Exploder)
                          ? GetItemLevel(index) + GetBoardLevel(index)
                          : GetItemLevel(index);
    int score = (type == ItemType::Plate) ? 0 : (total >= 1 ? 1 : 0);
    if (type == ItemType::BabyElephant)
        if (const Match::Level* l = item.GetComponent<Match::Level>(); l && l->ItemLevel == 2) return 0;

    // Each cell of a large piece is traced to its origin, so that all its cells share one entry in
    // helpList.
    int parent = -1;
    switch (type)
    {
    case ItemType::Jam:
    case ItemType::Oven:
    case ItemType::SandTown:
    case ItemType::CandleHolder:
    case ItemType::PlateMaker:
    case ItemType::ButterflyLightBox:
        parent = index;
        break;
    case ItemType::OtherJam:
        parent = GetJameHeadIndex(index);
        break;
    case ItemType::OtherOven:
        parent = GetOvenParentIndex(item);
        break;
    case ItemType::OtherSandTown:
        parent = GetSandTownParentIndex(item);
        break;
    case ItemType::OtherCandleHolder:
        parent = FindCandleHolderListKey(index);
        break;
    case ItemType::OtherPlateMaker:
        parent = GetPlateMakerParentIndex(item);
        break;
    case ItemType::OtherButterflyLightBox:
        if (const ThreeMult3Blocker* box = item.GetComponent<ThreeMult3Blocker>()) parent = box->ParentIndex;
        // These cells score without regard to their own level, but the parent check below can
        // still bring them back to 0.
        score = 1;
        break;
    default:
        break;
    }
    // The call also records the origin. With a Jam at 20 and its part at 21, the first one visited
    // keeps its score and the other gets 0.
    if (parent != -1 && GetSpecialBlockerListLevel(parent, helpList)) score = 0;

    if (type == ItemType::OtherSurfBoard)
    {
        const int first = FindSurfBoardListKey(index);
        // A surf board part drops to 0 only if its origin lies in the same area and the origin's
        // level is no higher than the score. At origin level 1 the part gives 0, at level 2 it
        // keeps its 1.
        if (first != -1 && Has(list, first))
            if (const Blocker* b = itemMap[first].GetComponent<Blocker>(); b && !(score < b->Level)) score = 0;
    }
    return score;
}

// Despite its name it tests and records: false on the first call for an index, true on later calls
// with the same list.
bool BoardContext::GetSpecialBlockerListLevel(int index, std::vector<int>& helpList)
{
    if (Has(helpList, index)) return true;
    helpList.push_back(index);
    return false;
}

} // namespace Orvik::Match
