// What one hit does to the multi-cell blockers: the hit is passed to the origin cell,
// which carries the state, and the protection records keep one group from being hit
// twice by the matches of one frame, by one colour or by one explosion.
#include "match/model/BoardContext.h"
#include "match/model/rules/MatchCoverLogic.h"

#include <algorithm>

namespace Orvik::Match::MatchCoverLogic
{

using Constant::BoardColorType;
using Constant::ItemType;
using Constant::LevelTargetType;

namespace
{
bool ListHas(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Walks the registry's slots in order and returns the key of the first used one whose list holds
// the cell, which is the group's origin for the callers here. They hand the -1 of a failed search
// straight to GetItem and give up when no item comes back.
int MemberKey(const OrderedDictionary<int, std::vector<int>>& registry, int cell)
{
    for (const auto& slot : registry.Slots())
        if (slot.used && ListHas(slot.value, cell)) return slot.key;
    return -1;
}

// Tells whether this command is already on record for the origin. A null command counts as not
// recorded, so hits from plain matches pass this test and are held back by the other records, if
// at all.
bool ExploderHit(BoardContext& context, int origin, const CommandPtr& command)
{
    if (!command) return false;
    const CommandSet* hits = context.BlockProtectByExploder.Find(origin);
    return hits != nullptr && hits->Contains(command);
}

// The counterpart of ExploderHit. It is called once a hit has been accepted, so a hit that was
// turned away leaves no trace of its command.
void RecordExploder(BoardContext& context, int origin, const CommandPtr& command)
{
    if (command) context.BlockProtectByExploder.GetOrAdd(origin).Add(command);
}

// An origin without an entry has taken no colour yet, so a missing list reads as not recorded.
bool ColorRecorded(const OrderedDictionary<int, std::vector<BoardColorType>>& map, int origin, BoardColorType color)
{
    const std::vector<BoardColorType>* colors = map.Find(origin);
    return colors != nullptr && std::find(colors->begin(), colors->end(), color) != colors->end();
}

// Lowers the blocker level, marks a finished piece Destroy; -1 duration when not finished.
int HitLevel(ItemData& item, Blocker& blocker, int matchCount, int duration)
{
    blocker.DecreaseLevel(matchCount);
    // Exactly 0 means finished. A negative level would count as still standing, so this relies on
    // DecreaseLevel stopping at 0.
    if (blocker.Level == 0)
    {
        item.AddStatus(ItemStatusType::Destroy);
        return duration;
    }
    return -1;
}

// Looks at no protection record, so repeated calls on a board with levels left each lower it
// again.
void TouchSurfBoard(ItemData& item, BoardContext& context, int origin, int matchCount, int duration)
{
    Blocker* blocker = item.GetComponent<Blocker>();
    if (blocker == nullptr || blocker->Level <= 0) return;
    // Read before the hit, because both the target count and the command need the level the board
    // had beforehand.
    const int originLevel = blocker->Level;
    duration = HitLevel(item, *blocker, matchCount, duration);
    int commandCount = matchCount;
    // If three matches take a board from 11 to 8, the target falls by 10 - 8 = 2 and the command
    // counts 3 - 1 = 2. If one match takes it from 11 to 10, both numbers are 0.
    if (originLevel == 11 && !blocker->isFirstMatch)
    {
        // A board starting at 11 counts its first level for nothing.
        context.ReduceTargetCount(LevelTargetType::SurfBoard, 10 - blocker->Level);
        blocker->isFirstMatch = true;
        commandCount = matchCount - 1;
    }
    else
    {
        // Past the free level the target falls by the levels really lost, so going from 10 to 8
        // takes off 2.
        context.ReduceTargetCount(LevelTargetType::SurfBoard, originLevel - blocker->Level);
    }
    context.AddDestroyCommand(context.Commands().DestroySurfBoardCommand(origin, commandCount, originLevel, duration));
}

// The two blockers that share one hit path. They differ in the check at its start and in the
// command queued at its end.
enum class SimpleGroup
{
    Oven,
    SandTown,
};

// The refusals come first, then the records, then the loss of level, so a refused hit changes
// nothing. The result is true on each path, even for a refused hit, and the callers ignore it.
bool TouchSimpleGroup(SimpleGroup kind, ItemData& item, BoardContext& context, int origin, int matchCount,
                      const CommandPtr& command, bool isLegal, int duration)
{
    // With isLegal set, a sand town that is already on record takes no second hit. Ovens skip this
    // check, although their origin is recorded below as well.
    if (kind == SimpleGroup::SandTown && isLegal && context.BlockProtect.Contains(origin)) return true;
    Blocker* blocker = item.GetComponent<Blocker>();
    if (blocker == nullptr) return true;
    const int originLevel = blocker->Level;
    if (ExploderHit(context, origin, command)) return true;
    if (originLevel <= 0) return true;
    // Recorded whatever isLegal says, so a hit made without the check still blocks a later one
    // made with it.
    context.BlockProtect.Add(origin);
    RecordExploder(context, origin, command);
    // From here on duration is -1 unless this hit finished the piece, and the command carries that
    // on.
    duration = HitLevel(item, *blocker, matchCount, duration);
    IBoardCommandFactory& factory = context.Commands();
    context.AddDestroyCommand(kind == SimpleGroup::Oven
                                  ? factory.DestroyOvenCommand(origin, matchCount, originLevel, duration)
                                  : factory.DestroySandTownCommand(origin, matchCount, originLevel, duration));
    return true;
}

// Protection goes by colour here, not by origin alone. With isLegal set and no command, a red and
// a blue group each take a hit, while a second red one is refused.
bool TouchPlateMaker(ItemData& item, BoardContext& context, int origin, int matchCount, const CommandPtr& command,
                     int duration, bool isLegal, BoardColorType color)
{
    Blocker* blocker = item.GetComponent<Blocker>();
    if (blocker == nullptr) return true;
    const int originLevel = blocker->Level;
    if (ExploderHit(context, origin, command)) return true;
    if (originLevel <= 0) return true;
    // Without isLegal the colour is not checked but is still added below, so the list can hold a
    // colour twice. That does not matter to ColorRecorded, which asks only whether it is present.
    if (isLegal && ColorRecorded(context.BlockProtectByColor, origin, color)) return true;
    context.BlockProtectByColor.GetOrAdd(origin).push_back(color);
    // When one call brings several colours with the same command, the first accepted colour
    // records it and the rest then stop at ExploderHit.
    RecordExploder(context, origin, command);
    duration = HitLevel(item, *blocker, matchCount, duration);
    context.AddDestroyCommand(context.Commands().DestroyPlateMakerCommand(origin, matchCount, originLevel, duration));
    return true;
}

// Works like TouchPlateMaker, with a colour condition in front and the level kept in ItemLevel.
bool TouchButterflyLightBox(ItemData& item, BoardContext& context, int origin, int matchCount,
                            const CommandPtr& command, int duration, bool isLegal, BoardColorType color)
{
    ThreeMult3Blocker* box = item.GetComponent<ThreeMult3Blocker>();
    if (box == nullptr) return true;
    // Random passes for any current colour. Another colour must equal the box's own, and a wrong
    // one leaves before anything is recorded.
    if (color != BoardColorType::Random && color != box->CurrentColor) return true;
    if (ExploderHit(context, origin, command)) return true;
    if (box->ItemLevel <= 0) return true;
    if (isLegal && ColorRecorded(context.BlockProtectByColor, origin, color)) return true;
    // The colour is stored as it was passed in, so a Random hit does not block a later hit in the
    // box's own colour.
    context.BlockProtectByColor.GetOrAdd(origin).push_back(color);
    RecordExploder(context, origin, command);
    const int originLevel = box->ItemLevel;
    box->DecreaseLevel(matchCount);
    // Same outcome as HitLevel: the duration survives only on the hit that finishes the box.
    if (box->ItemLevel == 0)
        item.AddStatus(ItemStatusType::Destroy);
    else
        duration = -1;
    context.AddDestroyCommand(
        context.Commands().DestroyLightBoxCommand(origin, matchCount, originLevel, duration, command));
    return true;
}

// Returns true when the hit was taken or refused as a repeat, and false when there is no blocker
// or the hit had no effect. The colour guard and the origin guard are switched on separately, so a
// caller can let several colours through in one frame.
bool TouchCandleHolder(ItemData& item, BoardContext& context, int origin, BoardColorType color, int matchCount,
                       const CommandPtr& command, bool isLegal, int duration, bool isLegalByColor)
{
    if (isLegalByColor && ColorRecorded(context.BlockProtectByCandleHolder, origin, color)) return true;
    if (isLegal && context.BlockProtect.Contains(origin)) return true;
    Blocker* blocker = item.GetComponent<Blocker>();
    if (blocker == nullptr) return false;
    const int originLevel = blocker->Level;
    if (command)
    {
        if (ExploderHit(context, origin, command)) return true;
        const int bombCell = context.Commands().CandleHolderBombItemIndex1(*command);
        // Different commands can stem from one bomb, so comparing the command itself is not
        // enough. Two bomb commands with the same bomb cell count as one blast, and the second is
        // refused.
        if (command->IsKind(CommandKind::CandleHolderBombCommand))
            if (const CommandSet* hits = context.BlockProtectByExploder.Find(origin))
            {
                bool sameBlast = false;
                hits->ForEach(
                    [&](const CommandPtr& other)
                    {
                        if (other && other->IsKind(CommandKind::CandleHolderBombCommand) &&
                            context.Commands().CandleHolderBombItemIndex1(*other) == bombCell)
                            sameBlast = true;
                    });
                if (sameBlast) return true;
            }
    }
    const int remain = context.GetRemainColorByCandleHolder(origin, color);
    // An explosion needs no open colour, while a match does: with remain at 0 and no command the
    // holder keeps its level.
    if (blocker->Level >= 1 && (command || remain > 0))
    {
        context.BlockProtectByCandleHolder.GetOrAdd(origin).push_back(color);
        context.BlockProtect.Add(origin);
        RecordExploder(context, origin, command);
        blocker->DecreaseLevel(matchCount);
        // The colour's own count goes down by 1 whatever matchCount is. Random stands for no
        // single colour and leaves the counts alone.
        if (color != BoardColorType::Random)
            if (auto* needs = context.CandleHolderColorDic.Find(origin))
                if (int* left = needs->Find(color)) *left -= 1;
        if (blocker->Level == 0)
            item.AddStatus(ItemStatusType::Destroy);
        else
            duration = -1;
        context.AddExplodingCommand(
            context.Commands().DestroyCandleHolderCommand(origin, matchCount, originLevel, color, duration));
        return true;
    }
    // The hit did nothing, so the origin is taken off the record and a later hit with isLegal set
    // is not refused on its account.
    context.BlockProtect.Remove(origin);
    return false;
}

// The position of the r-th full jar of a colour, counting from 0; -1 when none.
int NthJarOfColor(const Jam& jam, BoardColorType color, int r)
{
    for (size_t position = 0; position < jam.Color.size(); ++position)
        if (jam.Color[position] == color && r-- == 0) return static_cast<int>(position);
    return -1;
}

int JarsOfColor(const Jam& jam, BoardColorType color)
{
    return static_cast<int>(std::count(jam.Color.begin(), jam.Color.end(), color));
}

// Counts the colour's jars, draws one of them by number and turns that number into a position in
// the jam.
void EmptyOneJarOfColor(BoardContext& context, int origin, Jam& jam, BoardColorType color)
{
    const int n = JarsOfColor(jam, color);
    // Leaving here keeps Random from being asked for a choice among zero jars.
    if (n <= 0) return;
    const int position = NthJarOfColor(jam, color, context.Random(n));
    if (position < 0) return;
    jam.DecreaseRandom(position);
    context.AddDestroyCommand(context.Commands().DestroyJamCommand(origin, position, jam.GetLevel(), -1));
}

// The origin's jam component, or null when the cell is no jam cell with an origin.
Jam* JamOrigin(ItemData& item, BoardContext& context, int& origin)
{
    // The origin is written before its item is looked up, so it may be set even when the result is
    // null. Callers must test the pointer, not the index.
    if (item.ItemType() != ItemType::Jam && item.ItemType() != ItemType::OtherJam) return nullptr;
    origin = context.GetJameHeadIndex(item.Index());
    ItemData* originItem = context.GetItem(origin);
    return originItem ? originItem->GetComponent<Jam>() : nullptr;
}

bool TouchJam(ItemData& originItem, BoardContext& context, int origin, int matchCount, int duration,
              const CommandPtr& command)
{
    // A refusal by AddJamExplodeList is reported as handled, and no jar is emptied.
    if (!context.AddJamExplodeList(command, origin)) return true;
    Jam* jam = originItem.GetComponent<Jam>();
    if (jam == nullptr || jam->GetLevel() == 0) return false;
    // Ends early once the jam is empty, so a matchCount above the number of jars left is allowed
    // and Random is not called with 0.
    for (int k = 0; k < matchCount && jam->GetLevel() > 0; ++k)
    {
        const int r = context.Random(jam->GetLevel());
        // The draw picks an entry of tileExist, not a position. With entries 0, 2, 5 and r = 1,
        // the jar at position 2 goes.
        const int position = jam->tileExist[static_cast<size_t>(r)];
        jam->DecreaseRandom(position);
        // The level is read after the jar is gone, so successive commands carry a falling count.
        context.AddDestroyCommand(context.Commands().DestroyJamCommand(origin, position, jam->GetLevel(), duration));
    }
    if (jam->GetLevel() == 0) originItem.AddStatus(ItemStatusType::Destroy);
    return true;
}
} // namespace

// True means that the cell belongs to a surf board whose origin was found, even if the board had
// no level left to lose.
bool MatchAndExplodeSurfBoardAt(ItemData& item, BoardContext& context, int aroundIndex, int matchCount,
                                const CommandPtr& explodeCmd, int duration)
{
    if (!item.HasComponent<Blocker>()) return false;
    if (item.ItemType() == ItemType::OtherSurfBoard)
    {
        const int origin = MemberKey(context.surfBoardItemList, item.Index());
        ItemData* originItem = context.GetItem(origin);
        if (originItem == nullptr) return false;
        TouchSurfBoard(*originItem, context, origin, matchCount, duration);
        return true;
    }
    if (item.ItemType() == ItemType::SurfBoard)
    {
        TouchSurfBoard(item, context, item.Index(), matchCount, duration);
        return true;
    }
    return false;
}

// Other item types leave origin at -1 and depend on GetItem giving null for it. The result tells
// whether the cell led to an origin item, not whether the oven lost a level.
bool ExplodeOvenAt(ItemData& item, BoardContext& context, int aroundIndex, int matchCount,
                   const CommandPtr& commandBase, int duration)
{
    if (!item.HasComponent<Blocker>()) return false;
    int origin = -1;
    if (item.ItemType() == ItemType::OtherOven)
        origin = context.GetOvenParentIndex(item);
    else if (item.ItemType() == ItemType::Oven)
        origin = item.Index();
    ItemData* originItem = context.GetItem(origin);
    if (originItem == nullptr) return false;
    TouchSimpleGroup(SimpleGroup::Oven, *originItem, context, origin, matchCount, commandBase, false, duration);
    return true;
}

bool MatchAndExplodeSandTownAt(ItemData& item, BoardContext& context, int aroundIndex, int matchCount,
                               const CommandPtr& explodeCmd, bool isLegal, int duration)
{
    if (!item.HasComponent<Blocker>()) return false;
    if (item.ItemType() == ItemType::SandTown)
    {
        // The caller's duration is not passed on for the origin cell.
        TouchSimpleGroup(SimpleGroup::SandTown, item, context, item.Index(), matchCount, explodeCmd, isLegal, -1);
        return true;
    }
    if (item.ItemType() == ItemType::OtherSandTown)
    {
        const int origin = context.GetSandTownParentIndex(item);
        // The origin is hit if it can be found, but the result for such a cell is false either
        // way.
        if (ItemData* originItem = context.GetItem(origin))
            TouchSimpleGroup(SimpleGroup::SandTown, *originItem, context, origin, matchCount, explodeCmd, isLegal,
                             duration);
        return false; // an explosion on such a cell also reaches its floor
    }
    return false;
}

// Finds the holder's origin and returns TouchCandleHolder's own answer, so unlike the oven version
// it can be false for a real holder.
bool MatchAndExplodeCandleHolderAt(ItemData& item, BoardContext& context, int aroundIndex,
                                   Constant::BoardColorType color, int matchCount, const CommandPtr& explodeCmd,
                                   bool isLegal, int duration, bool isLegalColor)
{
    if (!item.HasComponent<Blocker>()) return false;
    int origin = -1;
    if (item.ItemType() == ItemType::OtherCandleHolder)
        origin = MemberKey(context.candleHolderItemList, item.Index());
    else if (item.ItemType() == ItemType::CandleHolder)
        origin = item.Index();
    ItemData* originItem = context.GetItem(origin);
    if (originItem == nullptr) return false;
    return TouchCandleHolder(*originItem, context, origin, color, matchCount, explodeCmd, isLegal, duration,
                             isLegalColor);
}

void MatchCandleHolderAt(BoardContext& context, int aroundIndex, const GroupInfo& groupInfo)
{
    ItemData* item = context.GetItem(aroundIndex);
    if (item == nullptr) return;
    // Without colours the hit is a single Random one, guarded by origin. With colours each pair is
    // tried under the colour guard alone, so two colours of one match can both count.
    if (groupInfo.empty())
    {
        MatchAndExplodeCandleHolderAt(*item, context, aroundIndex, BoardColorType::Random, 1, nullptr, true, -1, false);
        return;
    }
    for (const GroupColor& pair : groupInfo)
        MatchAndExplodeCandleHolderAt(*item, context, aroundIndex, pair.color, 1, nullptr, false, -1, true);
}

bool MatchAndExplodePlateMakerAt(ItemData& item, BoardContext& context, int aroundIndex, int matchCount,
                                 const CommandPtr& commandBase, int duration, bool isLegal, const GroupInfo* groupInfo)
{
    if (!item.HasComponent<Blocker>()) return false;
    int origin = -1;
    if (item.ItemType() == ItemType::OtherPlateMaker)
        origin = context.GetPlateMakerParentIndex(item);
    else if (item.ItemType() == ItemType::PlateMaker)
        origin = item.Index();
    ItemData* originItem = context.GetItem(origin);
    if (originItem == nullptr) return false;
    // A list that is given but empty makes no hit, yet the call still returns true. Only a null
    // list falls back to one Random hit.
    if (groupInfo != nullptr)
        for (const GroupColor& pair : *groupInfo)
            TouchPlateMaker(*originItem, context, origin, matchCount, commandBase, duration, isLegal, pair.color);
    else
        TouchPlateMaker(*originItem, context, origin, matchCount, commandBase, duration, isLegal,
                        BoardColorType::Random);
    return true;
}

bool MatchAndExplodeLightBoxAt(ItemData& item, BoardContext& context, int aroundIndex, Constant::BoardColorType color,
                               int matchCount, const CommandPtr& commandBase, int duration, bool isLegal,
                               const GroupInfo* groupInfo)
{
    const ThreeMult3Blocker* box = item.GetComponent<ThreeMult3Blocker>();
    if (box == nullptr) return false;
    int origin = -1;
    // A member cell whose ParentIndex is -1 has no origin to pass the hit to and ends at the null
    // test below.
    if (item.ItemType() == ItemType::OtherButterflyLightBox && box->ParentIndex != -1)
        origin = box->ParentIndex;
    else if (item.ItemType() == ItemType::ButterflyLightBox)
        origin = item.Index();
    ItemData* originItem = context.GetItem(origin);
    if (originItem == nullptr) return false;
    // When a list is given, its colours replace the color argument, which is then not read.
    if (groupInfo != nullptr)
        for (const GroupColor& pair : *groupInfo)
            TouchButterflyLightBox(*originItem, context, origin, matchCount, commandBase, duration, isLegal,
                                   pair.color);
    else
        TouchButterflyLightBox(*originItem, context, origin, matchCount, commandBase, duration, isLegal, color);
    return true;
}

bool ExplodeJamAt(ItemData& item, BoardContext& context, const CommandPtr& commandBase, int matchCount, int duration)
{
    int origin = -1;
    if (JamOrigin(item, context, origin) == nullptr) return false;
    // The item can be dereferenced because JamOrigin returned a component taken from this same
    // cell.
    return TouchJam(*context.GetItem(origin), context, origin, matchCount, duration, commandBase);
}

void MatchJamAt(ItemData& item, BoardContext& context, const GroupInfo& groupInfo)
{
    int origin = -1;
    Jam* jam = JamOrigin(item, context, origin);
    if (jam == nullptr) return;
    for (const GroupColor& pair : groupInfo)
        if (context.AddMahchJamDic(pair.group, origin)) EmptyOneJarOfColor(context, origin, *jam, pair.color);
}

// Asks no record at all, so each call can empty one more jar of the colour.
void MagnetJam(ItemData& item, BoardContext& context, Constant::BoardColorType color)
{
    int origin = -1;
    Jam* jam = JamOrigin(item, context, origin);
    if (jam == nullptr) return;
    EmptyOneJarOfColor(context, origin, *jam, color);
}

// Shortens the line by its end cell and lowers the pole while it has at least two levels. False
// leaves the hit unhandled here, which includes a pole on its last level.
bool MatchAndExplodeFishPoleAt(ItemData& item, BoardContext& context, int aroundIndex, int matchCount,
                               const CommandPtr& explodeCmd, bool isLegal)
{
    const int cell = item.Index();
    // Asked for the cell that was hit, not the key. That works because an accepted hit records the
    // whole line as well as the key.
    if (isLegal && context.BlockProtect.Contains(cell)) return true;
    if (!item.HasComponent<FishPole>()) return false;
    const int key = item.ItemType() == ItemType::FishPoleOther ? context.GetFishListKeyByIndex(cell) : cell;
    if (ExploderHit(context, key, explodeCmd)) return true;
    const int first = context.GetFishListFirstByKey(key);
    const int end = context.GetFishListEndByKey(key);
    std::vector<int>* lineInMap = context.FishPoleItemList.Find(key);
    if (lineInMap == nullptr) return false;
    // A copy from before the end cell is erased. With a line of 10, 11, 12 and end 12, the map
    // keeps 10, 11 while the command and the protection still cover all three.
    const std::vector<int> line = *lineInMap;
    if (end != -1)
        if (auto it = std::find(lineInMap->begin(), lineInMap->end(), end); it != lineInMap->end())
            lineInMap->erase(it);

    ItemData* head = context.GetItem(key);
    FishPole* pole = head ? head->GetComponent<FishPole>() : nullptr;
    // Tested after the line was shortened, so a pole below level 2 has lost its end cell from the
    // map too.
    if (pole != nullptr && pole->Level >= 2)
    {
        pole->DecreaseLevel(matchCount);
        context.AddDestroyCommand(context.Commands().DestroyFishPoleCommond(key, first, end, pole->Level, line));
        for (int lineCell : line)
            context.BlockProtect.Add(lineCell);
        context.BlockProtect.Add(key);
        RecordExploder(context, key, explodeCmd);
        return true;
    }
    // Drops all the explosions on record for this pole, not just the current one.
    context.BlockProtectByExploder.Remove(key);
    return false;
}

} // namespace Orvik::Match::MatchCoverLogic
