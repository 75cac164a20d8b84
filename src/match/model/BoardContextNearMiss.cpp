// The near-miss report for analytics: one or two goals within one or two hits of done.
// It changes nothing on the board.
#include "match/model/BlockerKindRules.h"
#include "match/model/BoardContext.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::BoardColorType;
using Constant::ItemType;
using Constant::LevelTargetType;

namespace
{
// Works out how close the player came and reports it as a state followed by up to two goals.
// GetFuuuState picks the goals that are nearly done, has CheckItemNumByFuuu list their units on
// the board and CheckItemLevelByFuuu rate each one, and derives the state from those levels. The
// result is returned and also appended to FuuuList behind the trigger, a flag and the steps left.
// The butterfly functions collect linked balloons in FuuuButterFlyGroupList, which is emptied
// before the units are gathered.
bool Has(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// the level a unit of the goal shows when one hit takes it
int OneHitLevel(LevelTargetType goal)
{
    const BlockerKinds::Row* kind = BlockerKinds::OfGoal(goal);
    return kind ? kind->rules->nearMissOneHitLevel : 1;
}
} // namespace

std::vector<int> BoardContext::GetFuuuState()
{
    std::vector<LevelTargetType> near;
    levelTargetMap.ForEach(
        [&](const LevelTargetType& type, const int& count)
        {
            // A count of 0 or less is finished and not near. Goals with the special count rule
            // join at any count.
            if (count == 1 || count == 2 || IsSpecialCountTypeTarget(type)) near.push_back(type);
        });
    FuuuList.clear();
    const std::vector<int> none = {-1, -1, -1};
    // With no near goal, or with three or more, the answer is three times -1 and FuuuList stays
    // empty.
    if (near.empty() || near.size() >= 3) return none;

    FuuuList.push_back(IsTriggerFuuu);
    FuuuList.push_back(IsFuuu1 ? 1 : 0);
    FuuuList.push_back(NumStep);
    // GetAllButterFlyList skips balloons that are already in a group, so groups left from an
    // earlier call would be kept in place of the current ones.
    FuuuButterFlyGroupList.clear();

    std::vector<std::vector<int>> levels; // per near goal, the level of each unit
    for (LevelTargetType goal : near)
    {
        std::vector<int> unitLevels;
        for (int cell : CheckItemNumByFuuu(goal))
            unitLevels.push_back(CheckItemLevelByFuuu(goal, cell));
        levels.push_back(std::move(unitLevels));
    }

    std::vector<int> result = none;
    if (near.size() == 1)
    {
        // With a one-hit level of 1, unit levels 1 and 1 give state 3, a single 1 gives state 1
        // and a single 2 gives state 2. Anything else, such as 1 and 2, stays at -1.
        const int one = OneHitLevel(near[0]);
        const std::vector<int>& units = levels[0];
        const int goal = static_cast<int>(near[0]);
        if (units.size() == 2 && units[0] == one && units[1] == one)
            result = {3, goal, -1};
        else if (units.size() == 1 && units[0] == one)
            result = {1, goal, -1};
        else if (units.size() == 1 && units[0] == one + 1)
            result = {2, goal, -1};
    }
    else
    {
        // State 4 needs both goals to have exactly one unit that a single hit takes. If only one
        // of them qualifies, nothing is reported, not even that one.
        std::vector<int> listed;
        for (size_t i = 0; i < near.size(); ++i)
            if (levels[i].size() == 1 && levels[i][0] == OneHitLevel(near[i]))
                listed.push_back(static_cast<int>(near[i]));
        if (listed.size() == 2) result = {4, listed[0], listed[1]};
    }
    // Appended even when the result is three times -1, so a list that was started ends with six
    // entries.
    FuuuList.insert(FuuuList.end(), result.begin(), result.end());
    return result;
}

std::vector<int> BoardContext::CheckItemNumByFuuu(LevelTargetType targetType)
{
    std::vector<int> units;
    const int goal = static_cast<int>(targetType);

    // Goals 0 to 4 look for colours 1 to 5. One cell is enough, because CheckItemLevelByFuuu rates
    // it by the goal's remaining count: 2 left gives one unit of level 2, hence state 2.
    if (goal >= 0 && goal <= 4)
    {
        const BoardColorType color = static_cast<BoardColorType>(goal + 1);
        for (int i = 0; i < MaxTile; ++i)
            if (const Color* c = itemMap[i].GetComponent<Color>(); c && c->Value == color)
            {
                units.push_back(i);
                break;
            }
        return units;
    }
    if (const BlockerKinds::Row* kind = BlockerKinds::OfGoal(targetType))
    {
        // A kind without a unit function yields an empty list, which matches no state.
        if (kind->rules->nearMissUnits == nullptr) return units;
        const int remaining = GetTargetsCount(targetType);
        for (int i = 0; i < MaxTile; ++i)
            kind->rules->nearMissUnits(*this, kind->piece, i, units, remaining);
        return units;
    }
    // The member pointer selects the floor test, so one loop serves the four floor goals.
    bool (BoardData::*isFloor)() const = nullptr;
    switch (targetType)
    {
    case LevelTargetType::Sand:
        isFloor = &BoardData::IsSand;
        break;
    case LevelTargetType::Louver:
        isFloor = &BoardData::IsLouver;
        break;
    case LevelTargetType::MetalLouver:
        isFloor = &BoardData::IsMetalLouver;
        break;
    case LevelTargetType::Grass:
        isFloor = &BoardData::IsGrass;
        break;
    default:
        return units; // pieces made by matches and specials are never near
    }
    for (int i = 0; i < MaxTile; ++i)
        if ((boardMap[i].*isFloor)()) units.push_back(i);
    return units;
}

namespace
{
template <class Floor> int FloorLevel(const BoardData& floor)
{
    // A missing floor component and a level below 1 both read as 0.
    const Floor* s = floor.GetComponent<Floor>();
    return (s && s->Level >= 1) ? s->Level : 0;
}
} // namespace

int BoardContext::CheckItemLevelByFuuu(LevelTargetType targetType, int itemIndex)
{
    const ItemData* itemPtr = GetItem(itemIndex);
    // This check also protects the boardMap access below, which uses the same index.
    if (itemPtr == nullptr) return 0;
    const ItemData& item = *itemPtr;
    const BoardData& floor = boardMap[itemIndex];
    const int goal = static_cast<int>(targetType);

    if (goal >= 0 && goal <= 4)
    {
        const BoardColorType color = static_cast<BoardColorType>(goal + 1);
        const Color* c = item.GetComponent<Color>();
        if (c == nullptr || c->Value != color) return 0;
        // For a colour goal the level is the number of pieces still wanted, not a property of the
        // cell.
        int count = 0;
        levelTargetMap.ForEach(
            [&](const LevelTargetType& type, const int& left)
            {
                if (type == targetType) count = left; // the last such goal in map order
            });
        return count;
    }
    if (const BlockerKinds::Row* kind = BlockerKinds::OfGoal(targetType))
        return kind->rules->nearMissLevel ? kind->rules->nearMissLevel(*this, itemIndex) : 0;
    switch (targetType)
    {
    case LevelTargetType::Sand:
        return FloorLevel<Sand>(floor);
    case LevelTargetType::Louver:
        return FloorLevel<Louver>(floor);
    case LevelTargetType::Grass:
        return FloorLevel<Grass>(floor);
    case LevelTargetType::MetalLouver:
        return FloorLevel<MetalLouver>(floor);
    default:
        return 0;
    }
}

// Starts a walk from each balloon that no group holds yet, so linked balloons end up in one group.
// A balloon without an entry in ButterflyGroupDic adds an empty group.
void BoardContext::GetAllButterFlyList()
{
    for (int i = 0; i < MaxTile; ++i)
    {
        const ItemData& item = itemMap[i];
        if (item.ItemType() != ItemType::ButterflyBalloon || !item.HasComponent<Blocker>()) continue;
        bool known = false;
        for (const auto& group : FuuuButterFlyGroupList)
            if (Has(group, i)) known = true;
        if (known) continue;
        std::vector<int> group;
        GetButterflyList(i, group);
        FuuuButterFlyGroupList.push_back(std::move(group));
    }
}

void BoardContext::GetButterflyList(int index, std::vector<int>& realList)
{
    // Depth first over the butterfly lines; each cell joins once, so cycles end.
    const std::vector<int>* joined = ButterflyGroupDic.Find(index);
    if (joined == nullptr) return;
    realList.push_back(index);
    const std::vector<int> next = *joined; // copy: the walk must not see the map change
    for (int cell : next)
        if (!Has(realList, cell)) GetButterflyList(cell, realList);
}

bool BoardContext::IsSpecialCountTypeTarget(LevelTargetType type)
{
    const BlockerKinds::Row* kind = BlockerKinds::OfGoal(type);
    return kind != nullptr && kind->rules->nearAtAnyCount;
}

// Shifts a plain level of 1 or 2 onto the goal's own scale: with a one-hit level of 3 they become
// 3 and 4. Other levels pass unchanged.
int BoardContext::GetFuuuRealLevel(LevelTargetType targetType, int level)
{
    return (level == 1 || level == 2) ? level + OneHitLevel(targetType) - 1 : level;
}

} // namespace Orvik::Match
