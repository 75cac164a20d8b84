// The map of cells worth a homing plane's hit: marking, levels, target tests, pruning.
#include "match/model/BlockerKindRules.h"
#include "match/model/BoardContext.h"
#include "match/model/PlaneMarks.h"
#include "match/model/components/CheckTarget.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::BoardColorType;
using Constant::ExploderType;
using Constant::ItemType;
using Constant::LevelTargetType;

namespace
{
using PlaneMarks::MarkedPieceGoal;

// Marks are compared by address, not by TargetType: many marks share the type None, and only the
// address tells which entry of TargetMap a piece or floor belongs to. A null mark matches nothing,
// so a cell without a mark is not taken for a match.
bool HoldsMark(const EntityData& entity, const PlaneTarget* mark)
{
    return mark != nullptr && entity.GetComponent<PlaneTarget>() == mark;
}

// The first live curtain or shovel (in cell order) names a colour; every plain piece of that
// colour that serves a goal is marked for the planes.
template <class Blocker, class Cells> void MarkPiecesOfFirstBlockerColour(BoardContext& context, const Cells& cells)
{
    // Random doubles as the "no usable colour" value. The scan stops at the first live blocker
    // whatever its colour, so if that one is Random, the check after the loop ends the call and
    // later blockers are not consulted.
    BoardColorType color = BoardColorType::Random;
    bool found = false;
    for (int i = 0; i < BoardContext::MaxTile && !found; ++i)
    {
        if (!context.IsTileEnable(i)) continue;
        if (const Blocker* c = cells[i].template GetComponent<Blocker>(); c && c->Level >= 1)
        {
            color = c->ColorType;
            found = true;
        }
    }
    if (!found || color == BoardColorType::Random) return;
    std::vector<int> list;
    for (int i = 0; i < BoardContext::MaxTile; ++i)
    {
        if (!context.IsTileEnable(i)) continue;
        const ItemData& item = context.itemMap[i];
        const Color* c = item.GetComponent<Color>();
        // Pieces that already carry a mark are passed over, so a piece keeps its first mark and
        // does not get a second entry in TargetMap.
        if (c == nullptr || c->Value != color || item.HasComponent<PlaneTarget>()) continue;
        if (context.CheckIsTargetItem(BoardContext::LevelTargetTypeByItemType(item), i, false))
            context.AddTargetMap(i, list);
    }
}
} // namespace

// Gives the hits a cell's piece can still take, as RemovePlaneTarget weighs them against the
// planes on their way. The branches are tried in order and the first that fits wins, so a piece
// with several components is measured by the earliest one. A missing piece gives 0.
int BoardContext::GetItemLevel(int index)
{
    const ItemData* itemPtr = GetItem(index);
    if (itemPtr == nullptr) return 0;
    const ItemData& item = *itemPtr;
    const BoardData& floor = boardMap[index];
    const ItemType type = item.ItemType();
    int level = 0;
    const Blocker* blocker = item.GetComponent<Blocker>();
    // On grass or sand the piece itself adds 0, because GetBoardLevel supplies the floor's share
    // and the caller sums both. A coloured piece on grass of level 2 totals 0 + 2 = 2; on a bare
    // floor it totals 1 + 0 = 1.
    if (item.HasComponent<Color>() || item.HasComponent<Exploder>() || type == ItemType::Plate)
        level = (floor.IsGrass() || floor.IsSand()) ? 0 : 1;
    else if (blocker != nullptr && type != ItemType::MailBox && type != ItemType::Jam && type != ItemType::ColorBox &&
             type != ItemType::BlackBag && type != ItemType::Camera)
        level = blocker->Level;
    else if (const Match::Level* l = item.GetComponent<Match::Level>())
        level = l->ItemLevel;
    else if (item.HasComponent<MailBox>())
        level = GetCurrentTargetNum(LevelTargetType::MailBox);
    else if (const Jam* jam = item.GetComponent<Jam>())
        level = jam->GetLevel();
    else if (const FishPole* pole = item.GetComponent<FishPole>())
        level = std::max(0, pole->Level - 1);
    else if (const ColorBox* box = item.GetComponent<ColorBox>())
        level = box->Level;
    else if (const DCreateBlocker* d = item.GetComponent<DCreateBlocker>())
        level = d->ItemLevel;
    else if (type == ItemType::BlackBag)
        level = (blocker != nullptr && blocker->Level > 0) ? 3 : 0;
    else if (const GroupBlocker* g = item.GetComponent<GroupBlocker>())
        level = g->Level;
    else if (item.HasComponent<BlockerCamera>())
        level = GetCurrentTargetNum(LevelTargetType::Camera);
    else if (const ThreeMult3Blocker* t = item.GetComponent<ThreeMult3Blocker>())
        level = t->ItemLevel;
    // The chain is added on top of whichever branch was taken, so a coloured piece on a bare floor
    // with a chain of level 2 needs 1 + 2 = 3 hits.
    if (floor.HasChain()) level += floor.GetComponent<Chain>()->level;
    return level;
}

// Only the first matching floor cover counts, so levels of stacked covers are not added together.
// No cover and an invalid cell both give 0.
int BoardContext::GetBoardLevel(int index)
{
    const BoardData* floor = GetBoard(index);
    if (floor == nullptr) return 0;
    if (floor->IsSand()) return floor->GetComponent<Sand>()->Level;
    if (floor->IsLouver()) return floor->GetComponent<Louver>()->Level;
    if (floor->IsGrass()) return floor->GetComponent<Grass>()->Level;
    if (floor->IsMetalLouver()) return floor->GetComponent<MetalLouver>()->Level;
    return 0;
}

// Relies on the numeric layout of the enums: colours 1 to 6 become goals 0 to 5, and exploders 1
// to 5 become goals 6 to 10. Colour 3 gives goal 2, exploder 3 gives goal 8. CheckIsTargetItem
// applies the reverse shifts, so renumbering one enum means changing both methods.
LevelTargetType BoardContext::LevelTargetTypeByItemType(const ItemData& item)
{
    if (const Color* c = item.GetComponent<Color>())
    {
        const int v = static_cast<int>(c->Value);
        if (v >= 1 && v <= 6) return static_cast<LevelTargetType>(v - 1);
    }
    if (const Exploder* e = item.GetComponent<Exploder>())
    {
        const int v = static_cast<int>(e->Value);
        if (v >= 1 && v <= 5) return static_cast<LevelTargetType>(v + 5);
    }
    return LevelTargetType::None;
}

// A floor with more than one cover is reported under the first match in this order, and a bare
// floor gives None.
LevelTargetType BoardContext::LevelTargetTypeByBoardType(const BoardData& board)
{
    if (board.IsSand()) return LevelTargetType::Sand;
    if (board.IsLouver()) return LevelTargetType::Louver;
    if (board.IsMetalLouver()) return LevelTargetType::MetalLouver;
    if (board.IsGrass()) return LevelTargetType::Grass;
    return LevelTargetType::None;
}

// Asks whether the level lists the goal at all, not whether some of it is left, so a finished goal
// still answers true. Types outside 1 to 5 are looked up under None.
bool BoardContext::CheckExploderIsTarget(ExploderType type) const
{
    const int v = static_cast<int>(type);
    if (v >= 1 && v <= 5) return levelTargetMap.Contains(static_cast<LevelTargetType>(v + 5));
    return levelTargetMap.Contains(LevelTargetType::None);
}

// Decides whether hitting this cell would serve the given goal. It looks at the piece or the floor
// only and does not read how much of the goal remains; UpdateTargetMap filters on that before it
// gets here.
bool BoardContext::CheckIsTargetItem(LevelTargetType targetType, int index, bool isAppoint)
{
    ItemData* itemPtr = GetItem(index);
    BoardData* floorPtr = GetBoard(index);
    if (itemPtr == nullptr || floorPtr == nullptr) return false;
    const ItemData& item = *itemPtr;
    const BoardData& floor = *floorPtr;
    // A curtain on the floor rules the cell out for every goal, so this test has to come before
    // the goal-specific ones.
    if (floor.HasComponent<CurtainBlocker>()) return false;
    if (targetType == LevelTargetType::MetalLouver) return floor.HasComponent<MetalLouver>();
    if (targetType == LevelTargetType::Louver) return floor.HasComponent<Louver>();

    const int goal = static_cast<int>(targetType);
    const ItemType type = item.ItemType();
    const BlockerKinds::Row* kind = BlockerKinds::OfGoal(targetType);
    bool counts = false;
    // Exploder goals are undone by subtracting 5: goal 6 wants exploder value 1, goal 10 wants
    // value 5. The piece must also be one a plane may blow up.
    if (goal >= 6 && goal <= 10)
    {
        const Exploder* e = item.GetComponent<Exploder>();
        counts = e != nullptr && static_cast<int>(e->Value) == goal - 5 && item.CanBeExplodingByPlane();
    }
    else if (goal >= 0 && goal <= 5)
    {
        const BoardColorType color = static_cast<BoardColorType>(goal + 1);
        const Blocker* blocker = item.GetComponent<Blocker>();
        // A black bag that still has a level stands in for a brown piece, although it needs no
        // Color component for that.
        if (color == BoardColorType::Brown && type == ItemType::BlackBag && blocker && blocker->Level >= 1)
            counts = true;
        else if (const Color* c = item.GetComponent<Color>(); c && c->Value == color && item.CanBeExplodingByPlane())
            counts = true;
    }
    else if (kind != nullptr)
    {
        // Blocker goals are delegated to the rule table. A kind without a planeTarget rule simply
        // does not count, so a new blocker kind needs that entry before planes will consider it.
        counts = kind->rules->planeTarget && kind->rules->planeTarget(*this, item, kind->piece, targetType);
    }
    else if (targetType == LevelTargetType::Sand)
    {
        counts = floor.HasComponent<Sand>();
    }
    else if (targetType == LevelTargetType::Grass)
    {
        counts = floor.HasComponent<Grass>();
    }
    if (counts) return true;
    // The callers in the marking and pruning passes give false and stop here. With true, a cell
    // that failed the main test gets a second chance through the kind's otherCell rule, which sees
    // only the piece.
    if (!isAppoint) return false;
    return kind != nullptr && kind->rules->otherCell != nullptr && kind->rules->otherCell(item);
}

// Finds cells worth a hit although they advance no goal themselves: lucky eggs with a level, and
// chained cells whose piece is not a goal of this level. The unnamed bool has no effect.
bool BoardContext::CheckIsPureBlocker(int index, bool)
{
    const ItemData* itemPtr = GetItem(index);
    const BoardData* floor = GetBoard(index);
    if (itemPtr == nullptr || floor == nullptr) return false;
    const ItemData& item = *itemPtr;
    if (item.ItemType() == ItemType::LuckyEgg && item.HasComponent<LuckyEgg>() && item.HasComponent<Match::Level>())
        return true;
    if (!floor->HasChain()) return false;
    // Goal stays None for a chained piece that is neither a plain coloured piece nor an exploder,
    // so the result then depends on whether the level lists None.
    LevelTargetType goal = LevelTargetType::None;
    if (const Color* c = item.GetComponent<Color>(); c && item.ItemType() == ItemType::Base)
        goal = Constant::GetTargetTypeByItemType(ItemType::Base, c->Value, ExploderType::None);
    else if (const Exploder* e = item.GetComponent<Exploder>(); e && item.ItemType() == ItemType::Exploder)
        goal = Constant::GetTargetTypeByItemType(ItemType::Exploder, BoardColorType::Random, e->Value);
    return !levelTargetMap.Contains(goal);
}

// The returned list holds what AddTargetMap appended, which differs from the set of matching
// cells: floor marks are not listed, pieces marked earlier are missing, and a plate adds the
// pieces below it.
std::vector<int> BoardContext::CheckTargetLevel(LevelTargetType type)
{
    std::vector<int> list;
    for (int i = 0; i < MaxTile; ++i)
        if (IsTileEnable(i) && CheckIsTargetItem(type, i, false)) AddTargetMap(i, list);
    return list;
}

void BoardContext::CheckPureBlocker()
{
    std::vector<int> list;
    for (int i = 0; i < MaxTile; ++i)
        if (IsTileEnable(i) && CheckIsPureBlocker(i, false)) AddTargetMap(i, list);
}

// Curtains are found on the floor map and shovels, in the next method, on the item map; apart from
// that both run the same marking.
void BoardContext::CheckColorNumByCurtain()
{
    MarkPiecesOfFirstBlockerColour<CurtainBlocker>(*this, boardMap);
}

void BoardContext::CheckColorNumByCollectBlocker()
{
    MarkPiecesOfFirstBlockerColour<CollectBlocker>(*this, itemMap);
}

// Places a mark for one cell. A cover on the floor takes the mark before the piece does, since it
// is what a hit has to clear first. Cells that already have a mark are left alone, which lets
// UpdateTargetMap run again and again without adding duplicates.
void BoardContext::AddTargetMap(int itemIndex, std::vector<int>& list)
{
    ItemData* itemPtr = GetItem(itemIndex);
    BoardData* floorPtr = GetBoard(itemIndex);
    if (itemPtr == nullptr || floorPtr == nullptr) return;
    ItemData& item = *itemPtr;
    BoardData& floor = *floorPtr;
    auto markPiece = [this, &list](ItemData& piece, LevelTargetType targetType)
    {
        // The piece and TargetMap share one mark object; its address links the two. The command
        // set starts empty and its size is later read as the number of planes heading for this
        // mark.
        auto mark = std::make_shared<PlaneTarget>(targetType);
        piece.AddComponent<PlaneTarget>(mark);
        TargetMap.Add(mark, CommandSet{});
        list.push_back(piece.Index());
    };
    const ItemType type = item.ItemType();

    // A donut on sand or grass is the exception and falls through to be marked as a piece. On
    // either kind of louver even a donut yields to the floor.
    if (((floor.IsSand() || floor.IsGrass()) && type != ItemType::Donut) || floor.IsLouver() || floor.IsMetalLouver())
    {
        if (floor.HasComponent<PlaneTarget>()) return;
        auto mark = std::make_shared<PlaneTarget>(LevelTargetType::None);
        floor.AddComponent<PlaneTarget>(mark);
        TargetMap.Add(mark, CommandSet{});
        return;
    }
    switch (type)
    {
    case ItemType::Coconut:
    case ItemType::Conch:
    case ItemType::JewelCase:
    case ItemType::DoubleConch:
    case ItemType::Pony:
    case ItemType::Flower:
    case ItemType::Ore:
    case ItemType::BabyElephant:
    case ItemType::LuckyEgg:
    case ItemType::Box:
    case ItemType::BoomBox:
    case ItemType::SurfBoard:
    case ItemType::Effigy:
    case ItemType::MailBox:
    case ItemType::Jam:
    case ItemType::FishPole:
    case ItemType::ColorBox:
    case ItemType::Oven:
    case ItemType::WishBottle:
    case ItemType::SandTown:
    case ItemType::BlackBag:
    case ItemType::Crab:
    case ItemType::CandleHolder:
    case ItemType::PlateMaker:
    case ItemType::Camera:
    case ItemType::ButterflyBalloon:
    case ItemType::ButterflyLightBox:
        if (!item.HasComponent<PlaneTarget>()) markPiece(item, LevelTargetType::None);
        return;
    case ItemType::Plate:
    {
        const int col = ColOf(itemIndex);
        // A plate is not marked itself; the pieces under it in its column are, with the Plate type
        // that RemovePlaneTarget checks later. With a plate in row 2 and unmarked pieces in rows 3
        // to 6, water in row 5 means rows 3, 4 and 5 are marked and the walk ends.
        for (int row = RowOf(itemIndex) + 1; row < MaxRow; ++row)
        {
            const int cell = IndexOf(row, col);
            if (!IsTileEnable(cell)) continue;
            ItemData& below = itemMap[cell];
            if (below.IsEmpty() || below.ItemType() == ItemType::Plate || below.HasComponent<PlaneTarget>()) continue;
            markPiece(below, LevelTargetType::Plate);
            if (boardMap[cell].HasComponent<Water>()) break;
        }
        return;
    }
    case ItemType::Donut:
    {
        const GroupBlocker* g = item.GetComponent<GroupBlocker>();
        if (g && g->Level >= 1 && !item.HasComponent<PlaneTarget>()) markPiece(item, LevelTargetType::None);
        return;
    }
    case ItemType::Base:
    case ItemType::Exploder:
    {
        if (item.HasComponent<PlaneTarget>()) return;
        const Color* c = item.GetComponent<Color>();
        // Brown pieces are marked only while something on the board wants them: a brown curtain, a
        // brown shovel, a black bag or a listed brown goal. Otherwise the index is still reported
        // in the list, but no mark is made.
        if (c != nullptr && c->Value == BoardColorType::Brown)
        {
            bool wanted = false;
            for (int i = 0; i < MaxTile && !wanted; ++i)
            {
                if (!IsTileEnable(i)) continue;
                const CurtainBlocker* curtain = boardMap[i].GetComponent<CurtainBlocker>();
                const CollectBlocker* shovel = itemMap[i].GetComponent<CollectBlocker>();
                wanted = (curtain && curtain->ColorType == BoardColorType::Brown) ||
                         itemMap[i].ItemType() == ItemType::BlackBag ||
                         (shovel && shovel->ColorType == BoardColorType::Brown);
            }
            if (!wanted) wanted = levelTargetMap.Contains(LevelTargetTypeByItemType(item));
            if (!wanted)
            {
                list.push_back(itemIndex);
                return;
            }
        }
        markPiece(item, LevelTargetType::None);
        return;
    }
    default:
        return;
    }
}

// Searches every cell's piece and floor, so the cost grows with the board. A result of -1 means no
// cell holds the mark any more, which RemovePlaneTarget treats as a stale entry.
int BoardContext::GetPlaneTargetItemIndex(const PlaneTarget* target)
{
    if (target == nullptr) return -1;
    for (int i = 0; i < MaxTile; ++i)
        if (HoldsMark(itemMap[i], target) || HoldsMark(boardMap[i], target)) return i;
    return -1;
}

// Marks first, then prunes. Because a marked piece is not marked again, the earlier passes decide
// the type of a mark when several would apply. Goals with nothing left are skipped here, and marks
// that lost their purpose since the last call go in RemovePlaneTarget.
void BoardContext::UpdateTargetMap()
{
    CheckColorNumByCurtain();
    CheckColorNumByCollectBlocker();
    CheckPureBlocker();
    std::vector<LevelTargetType> open;
    levelTargetMap.ForEach(
        [&](const LevelTargetType& type, const int& count)
        {
            if (count >= 1) open.push_back(type);
        });
    for (LevelTargetType type : open)
        CheckTargetLevel(type);
    RemovePlaneTarget();
}

// Works in two stages: the walk removes marks from cells and queues them in drop, and the last
// loop takes them out of TargetMap. A mark may be queued more than once.
void BoardContext::RemovePlaneTarget()
{
    std::vector<PlaneTargetPtr> drop;
    std::vector<LevelTargetType> doneGoals;
    levelTargetMap.ForEach(
        [&](const LevelTargetType& type, const int& count)
        {
            // Finished goals that map to no item type are left out, because the comparison further
            // down works on piece types.
            if (count <= 0 && Constant::GetTargetType(type) != ItemType::None) doneGoals.push_back(type);
        });
    // Walk a snapshot of the entries: the map is only changed after the walk.
    std::vector<std::pair<PlaneTargetPtr, int>> entries;
    TargetMap.ForEach([&](const PlaneTargetPtr& mark, const CommandSet& planes)
                      { entries.emplace_back(mark, static_cast<int>(planes.Count())); });
    for (const auto& [mark, planes] : entries)
    {
        const PlaneTarget* raw = mark.get();
        const int markIndex = GetPlaneTargetItemIndex(raw);
        // Such marks arise when a piece loses its component elsewhere, as in
        // RemovePlaneTargetByPlate, which leaves TargetMap untouched.
        if (markIndex == -1) drop.push_back(mark);
        for (int cell = 0; cell < MaxTile; ++cell)
        {
            ItemData& item = itemMap[cell];
            BoardData& floor = boardMap[cell];
            if (!HoldsMark(item, raw) && !HoldsMark(floor, raw)) continue;
            const int total = GetItemLevel(cell) + GetBoardLevel(cell);
            if (HoldsMark(item, raw))
            {
                auto dropBoth = [&, &mark = mark]()
                {
                    item.RemoveComponent<PlaneTarget>();
                    floor.RemoveComponent<PlaneTarget>();
                    drop.push_back(mark);
                };
                // A mark goes when nothing is left to hit or when more planes are coming than hits
                // remain. With a total of 2, two planes keep the mark and a third removes it.
                if (total < 1 || total < planes) dropBoth();
                if (!CheckIsTargetItem(MarkedPieceGoal(item), cell, false) && !CheckIsPureBlocker(cell)) dropBoth();
                // The mark is fetched again because the checks above may have just removed it. A
                // plate mark stays only while water lies in its own cell or further down the
                // column.
                if (const PlaneTarget* still = item.GetComponent<PlaneTarget>();
                    still && still->TargetType == LevelTargetType::Plate)
                {
                    bool water = false;
                    for (int row = RowOf(cell); row < MaxRow && !water; ++row)
                    {
                        const int below = IndexOf(row, ColOf(cell));
                        water = IsTileEnable(below) && boardMap[below].HasComponent<Water>();
                    }
                    if (!water) dropBoth();
                }
            }
            if (HoldsMark(floor, raw))
            {
                if (total < 1 || total < planes)
                {
                    floor.RemoveComponent<PlaneTarget>();
                    drop.push_back(mark);
                }
                // Catches a floor whose cover is gone or has changed: a floor mark needs grass,
                // sand, a louver or a block beneath it.
                if (!floor.IsGrass() && !floor.IsLouver() && !floor.IsBlock() && !floor.IsSand() &&
                    !floor.IsMetalLouver())
                {
                    floor.RemoveComponent<PlaneTarget>();
                    drop.push_back(mark);
                }
            }
        }
        // From here on markIndex is used to index the maps, so a mark without a cell must not get
        // past this line.
        if (markIndex == -1) continue;
        for (LevelTargetType goal : doneGoals)
        {
            const ItemData& item = itemMap[markIndex];
            bool dropIt = false;
            if (Constant::GetTargetType(goal) == ItemType::Base)
            {
                const Color* c = item.GetComponent<Color>();
                dropIt = c != nullptr && c->Value == CheckTarget::GetColor(goal);
            }
            else
            {
                dropIt = item.ItemType() == Constant::GetTargetType(goal);
            }
            if (dropIt)
            {
                // Only the floor's mark is cleared at this point. A mark on the piece is still
                // found by address in the final loop, which clears it there.
                boardMap[markIndex].RemoveComponent<PlaneTarget>();
                drop.push_back(mark);
            }
        }
    }
    for (const PlaneTargetPtr& mark : drop)
    {
        // Skips marks queued twice, since the first pass over them has already removed the entry.
        if (!TargetMap.Contains(mark)) continue;
        const int cell = GetPlaneTargetItemIndex(mark.get());
        if (cell != -1)
        {
            itemMap[cell].RemoveComponent<PlaneTarget>();
            boardMap[cell].RemoveComponent<PlaneTarget>();
        }
        TargetMap.Remove(mark);
    }
}

// Clears piece marks of every type in the whole column, above and below the plate. Floor marks
// stay, and the entries in TargetMap are left for the next RemovePlaneTarget to drop.
void BoardContext::RemovePlaneTargetByPlate(int itemIndex)
{
    if (!IsCoordInRange(itemIndex)) return;
    const int col = ColOf(itemIndex);
    for (int row = 0; row < MaxRow; ++row)
    {
        const int cell = IndexOf(row, col);
        if (IsTileEnable(cell) && itemMap[cell].HasComponent<PlaneTarget>())
            itemMap[cell].RemoveComponent<PlaneTarget>();
    }
}

} // namespace Orvik::Match
