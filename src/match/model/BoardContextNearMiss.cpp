// The near-miss report for analytics: one or two goals within one or two hits of done.
// It changes nothing on the board.
#include "match/model/BoardContext.h"
#include "platform/core/SeamAudit.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::BoardColorType;
using Constant::ItemType;
using Constant::LevelTargetType;

namespace
{
bool Has(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}
} // namespace

std::vector<int> BoardContext::GetFuuuState()
{
    std::vector<LevelTargetType> near;
    levelTargetMap.ForEach(
        [&](const LevelTargetType& type, const int& count)
        {
            if (count == 1 || count == 2 || type == LevelTargetType::ButterflyBalloon) near.push_back(type);
        });
    FuuuList.clear();
    const std::vector<int> none = {-1, -1, -1};
    if (near.empty() || near.size() >= 3) return none;

    FuuuList.push_back(IsTriggerFuuu);
    FuuuList.push_back(IsFuuu1 ? 1 : 0);
    FuuuList.push_back(NumStep);
    FuuuButterFlyGroupList.clear();

    std::vector<std::vector<int>> levels; // per near goal, the level of each unit
    for (LevelTargetType goal : near)
    {
        std::vector<int> unitLevels;
        for (int cell : CheckItemNumByFuuu(goal))
            unitLevels.push_back(CheckItemLevelByFuuu(goal, cell));
        levels.push_back(std::move(unitLevels));
    }
    auto oneOf = [](LevelTargetType goal) { return goal == LevelTargetType::FishPole ? 2 : 1; };

    std::vector<int> result = none;
    if (near.size() == 1)
    {
        const int one = oneOf(near[0]);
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
        std::vector<int> listed;
        for (size_t i = 0; i < near.size(); ++i)
            if (levels[i].size() == 1 && levels[i][0] == oneOf(near[i])) listed.push_back(static_cast<int>(near[i]));
        if (listed.size() == 2) result = {4, listed[0], listed[1]};
    }
    FuuuList.insert(FuuuList.end(), result.begin(), result.end());
    return result;
}

std::vector<int> BoardContext::CheckItemNumByFuuu(LevelTargetType targetType)
{
    std::vector<int> units;
    const int goal = static_cast<int>(targetType);
    const ItemType goalItem = Constant::GetTargetType(targetType);
    auto blockerLevel = [](const ItemData& item)
    {
        const Blocker* b = item.GetComponent<Blocker>();
        return b ? b->Level : -1;
    };
    auto itemLevel = [](const ItemData& item)
    {
        const Match::Level* l = item.GetComponent<Match::Level>();
        return l ? l->ItemLevel : -1;
    };
    const int remaining = GetTargetsCount(targetType);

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
    if (targetType == LevelTargetType::ButterflyBalloon && FuuuButterFlyGroupList.empty()) GetAllButterFlyList();
    for (int i = 0; i < MaxTile; ++i)
    {
        const ItemData& item = itemMap[i];
        const BoardData& floor = boardMap[i];
        switch (targetType)
        {
        case LevelTargetType::BlockerBox:
        case LevelTargetType::BlockerBoomBox:
        case LevelTargetType::Effigy:
        case LevelTargetType::ColorBox:
        case LevelTargetType::Crab:
        case LevelTargetType::CandleHolder:
            if (item.ItemType() == goalItem && blockerLevel(item) >= 1) units.push_back(i);
            break;
        case LevelTargetType::SurfBoard:
        case LevelTargetType::Oven:
            if (item.ItemType() == goalItem && blockerLevel(item) > 0) units.push_back(i);
            break;
        case LevelTargetType::Sand:
            if (floor.IsSand()) units.push_back(i);
            break;
        case LevelTargetType::Louver:
            if (floor.IsLouver()) units.push_back(i);
            break;
        case LevelTargetType::MetalLouver:
            if (floor.IsMetalLouver()) units.push_back(i);
            break;
        case LevelTargetType::Coconut:
        case LevelTargetType::Conch:
        case LevelTargetType::JewelCase:
        case LevelTargetType::Pony:
        case LevelTargetType::Ore:
        case LevelTargetType::BabyElephant:
            if (item.ItemType() == goalItem && itemLevel(item) >= 1) units.push_back(i);
            break;
        case LevelTargetType::MailBox:
            if (item.ItemType() == ItemType::MailBox && item.HasComponent<MailBox>() &&
                static_cast<int>(units.size()) < remaining)
                units.push_back(i);
            break;
        case LevelTargetType::Jam:
            if (const Jam* jam = item.GetComponent<Jam>();
                jam && jam->GetLevel() > 0 && item.ItemType() != ItemType::OtherJam)
                units.push_back(i);
            break;
        case LevelTargetType::Plate:
            if (item.ItemType() == ItemType::Plate && item.HasComponent<EmptyLevelBlocker>()) units.push_back(i);
            break;
        case LevelTargetType::FishPole:
            if (const FishPole* pole = item.GetComponent<FishPole>();
                pole && pole->Level > 1 && item.ItemType() != ItemType::FishPoleOther)
                units.push_back(i);
            break;
        case LevelTargetType::DoubleConch:
            if (const DCreateBlocker* d = item.GetComponent<DCreateBlocker>(); d && d->ItemLevel > 0)
                units.push_back(i);
            break;
        case LevelTargetType::Grass:
            if (floor.IsGrass()) units.push_back(i);
            break;
        case LevelTargetType::Donut:
            if (const GroupBlocker* g = item.GetComponent<GroupBlocker>(); g && g->Level > 0) units.push_back(i);
            break;
        case LevelTargetType::Camera:
            if (item.ItemType() == ItemType::Camera && item.HasComponent<BlockerCamera>() &&
                static_cast<int>(units.size()) < remaining)
                units.push_back(i);
            break;
        case LevelTargetType::ButterflyBalloon:
            if (item.ItemType() == ItemType::ButterflyBalloon && item.HasComponent<Blocker>())
            {
                for (const auto& group : FuuuButterFlyGroupList)
                    if (!group.empty() && Has(group, i))
                    {
                        if (!Has(units, group.front())) units.push_back(group.front());
                        break;
                    }
            }
            break;
        case LevelTargetType::ButterflyLightBox:
            if (item.ItemType() == ItemType::ButterflyLightBox && item.HasComponent<ThreeMult3Blocker>())
                units.push_back(i);
            break;
        default:
            return units;
        }
    }
    return units;
}

int BoardContext::CheckItemLevelByFuuu(LevelTargetType targetType, int itemIndex)
{
    const ItemData* itemPtr = GetItem(itemIndex);
    if (itemPtr == nullptr) return 0;
    const ItemData& item = *itemPtr;
    const BoardData& floor = boardMap[itemIndex];
    const int goal = static_cast<int>(targetType);
    const Blocker* blocker = item.GetComponent<Blocker>();
    const Match::Level* level = item.GetComponent<Match::Level>();

    if (goal >= 0 && goal <= 4)
    {
        const BoardColorType color = static_cast<BoardColorType>(goal + 1);
        const Color* c = item.GetComponent<Color>();
        if (c == nullptr || c->Value != color) return 0;
        int count = 0;
        levelTargetMap.ForEach(
            [&](const LevelTargetType& type, const int& left)
            {
                if (type == targetType) count = left; // the last such goal in map order
            });
        return count;
    }
    switch (targetType)
    {
    case LevelTargetType::BlockerBox:
    case LevelTargetType::BlockerBoomBox:
    case LevelTargetType::Effigy:
    case LevelTargetType::ColorBox:
    case LevelTargetType::Crab:
        return (blocker && blocker->Level >= 1) ? blocker->Level : 0;
    case LevelTargetType::SurfBoard:
    case LevelTargetType::Oven:
        if (blocker && blocker->Level > 0 && item.ItemType() != ItemType::OtherSurfBoard &&
            item.ItemType() != ItemType::OtherOven)
            return blocker->Level;
        return 0;
    case LevelTargetType::Sand:
        if (const Sand* s = floor.GetComponent<Sand>(); s && s->Level >= 1) return s->Level;
        return 0;
    case LevelTargetType::Louver:
        if (const Louver* s = floor.GetComponent<Louver>(); s && s->Level >= 1) return s->Level;
        return 0;
    case LevelTargetType::Grass:
        if (const Grass* s = floor.GetComponent<Grass>(); s && s->Level >= 1) return s->Level;
        return 0;
    case LevelTargetType::MetalLouver:
        if (const MetalLouver* s = floor.GetComponent<MetalLouver>(); s && s->Level >= 1) return s->Level;
        return 0;
    case LevelTargetType::Coconut:
    case LevelTargetType::Conch:
    case LevelTargetType::JewelCase:
    case LevelTargetType::Pony:
    case LevelTargetType::Ore:
        return (level && level->ItemLevel >= 1) ? level->ItemLevel : 0;
    case LevelTargetType::BabyElephant:
        return (level && level->ItemLevel >= 1) ? 1 : 0;
    case LevelTargetType::MailBox:
    case LevelTargetType::Camera:
        return 1;
    case LevelTargetType::Jam:
        if (const Jam* jam = item.GetComponent<Jam>();
            jam && jam->GetLevel() > 0 && item.ItemType() != ItemType::OtherJam)
            return jam->GetLevel();
        return 0;
    case LevelTargetType::Plate:
    {
        Int2 start;
        int length = 0;
        if (!SEAM(*m_Rules, GetFallingColumnByPos).Ready() ||
            !m_Rules->GetFallingColumnByPos(*this, itemIndex, start, length))
            return 0; // a plate outside every falling column is not near
        const int plateRow = RowOf(itemIndex);
        const int col = ColOf(itemIndex);
        const int lastRow = start.x + length - 1;
        for (int row = plateRow + 1; row <= lastRow; ++row)
        {
            const ItemData* below = GetItem(row, col);
            if (below == nullptr || below->ItemType() != ItemType::Base || !below->HasComponent<Color>()) return 0;
        }
        return std::max(0, lastRow - plateRow);
    }
    case LevelTargetType::FishPole:
        if (const FishPole* pole = item.GetComponent<FishPole>();
            pole && pole->Level > 1 && item.ItemType() != ItemType::FishPoleOther)
            return pole->Level;
        return 0;
    case LevelTargetType::DoubleConch:
        if (const DCreateBlocker* d = item.GetComponent<DCreateBlocker>(); d && d->ItemLevel >= 1) return d->ItemLevel;
        return 0;
    case LevelTargetType::Donut:
        if (const GroupBlocker* g = item.GetComponent<GroupBlocker>(); g && g->Level > 0) return g->Level;
        return 0;
    case LevelTargetType::CandleHolder:
    {
        if (blocker == nullptr) return 0;
        const auto* needs = CandleHolderColorDic.Find(itemIndex);
        if (needs == nullptr) return 0;
        int sum = 0;
        needs->ForEach([&](const BoardColorType&, const int& left) { sum += left; });
        return sum;
    }
    case LevelTargetType::ButterflyBalloon:
    {
        if (blocker == nullptr || blocker->Level < 1) return 0;
        if (FuuuButterFlyGroupList.empty()) GetAllButterFlyList();
        for (const auto& group : FuuuButterFlyGroupList)
        {
            if (!Has(group, itemIndex)) continue;
            for (int cell : group)
            {
                const ItemData* other = GetItem(cell);
                if (other == nullptr || other->ItemType() != ItemType::ButterflyBalloon) continue;
                if (const Blocker* b = other->GetComponent<Blocker>(); b && b->Level == 1) return 1;
            }
            return 0;
        }
        return 0;
    }
    case LevelTargetType::ButterflyLightBox:
        if (const ThreeMult3Blocker* box = item.GetComponent<ThreeMult3Blocker>(); box && box->ItemLevel > 0)
            return box->ItemLevel;
        return 0;
    default:
        return 0;
    }
}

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
    return type == LevelTargetType::ButterflyBalloon;
}

int BoardContext::GetFuuuRealLevel(LevelTargetType targetType, int level)
{
    if (targetType == LevelTargetType::FishPole)
    {
        if (level == 1) return 2;
        if (level == 2) return 3;
    }
    return level;
}

} // namespace Orvik::Match
