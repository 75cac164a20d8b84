/*
 * Holds the state of the more complex blockers, together with marks that describe homing and
 * destruction, as small data objects for the piece layer of a cell. Each class names its own slot,
 * so one cell can carry a blocker beside a PlaneTarget or a DestroyInfo, but not two objects of
 * the same class. Classes with an ItemLevel lower it through DecreasedLevel; the others keep what
 * callers write into them. Copied pieces share their components, so a change made through one
 * piece shows in its copies too.
 */
#pragma once
// Piece-layer components of the richer blockers, the homing mark and the destroy order.

#include "config/Constant.h"
#include "match/model/components/Component.h"

#include <utility>
#include <vector>

namespace Orvik::Match
{

class DCreateBlocker final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::DCreateBlocker;
    DCreateBlocker() = default;
    DCreateBlocker(int32_t level, bool protect) : ItemLevel(level), Protect(protect) {}
    // Protect is not consulted here, so a caller that wants protection to hold must test it first.
    // Level 3 with count 5 gives 0, and a negative count raises the level.
    void DecreaseLevel(int32_t count) { ItemLevel = DecreasedLevel(ItemLevel, count); }
    void ChangeBlockState(bool isProtect) { Protect = isProtect; }

    int32_t ItemLevel = 0;
    bool Protect = false;
};

class LuckyEgg final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::LuckyEgg;
    // The round brackets matter: they build five entries of 100, where braces would build the two
    // entries 5 and 100. BombList starts empty, so the two lists differ in length until bombs are
    // set.
    LuckyEgg() : WeightList(5, 100) {}
    // hasWeights false stands for a missing weight list: five weights of 100.
    LuckyEgg(std::vector<Constant::ExploderType> bombList, std::vector<int32_t> weightList, bool hasWeights = true)
        : BombList(std::move(bombList)), WeightList(hasWeights ? std::move(weightList) : std::vector<int32_t>(5, 100))
    {
    }
    // Both getters return references into this component, so a caller that keeps the list longer
    // than the component must copy it.
    const std::vector<Constant::ExploderType>& GetBombList() const { return BombList; }
    const std::vector<int32_t>& GetBombWeight() const { return WeightList; }

    std::vector<Constant::ExploderType> BombList;
    std::vector<int32_t> WeightList;
};

class MailBox final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::MailBox;
    explicit MailBox(bool enable = false) : Enable(enable) {}
    void SetStatus(bool flag) { Enable = flag; }
    bool Enable = false;
};

class BlockerCamera final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::BlockerCamera;
    explicit BlockerCamera(bool enable = false) : Enable(enable) {}
    void SetStatus(bool flag) { Enable = flag; }
    bool Enable = false;
};

class ThreeMult3Blocker final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::ThreeMult3Blocker;
    // Lowers the level only; the colour fields stay as they were, even when the level reaches 0.
    void DecreaseLevel(int32_t count) { ItemLevel = DecreasedLevel(ItemLevel, count); }

    std::vector<Constant::BoardColorType> UseColorList;
    Constant::BoardColorType StartColor = Constant::BoardColorType::Random;
    int32_t ParentIndex = 0;
    Constant::BoardColorType LastColor = Constant::BoardColorType::Random;
    Constant::BoardColorType CurrentColor = Constant::BoardColorType::Random;
    int32_t ItemLevel = 0;
};

// Mark of a cell chosen by homing pieces; compared by identity (pointer) only.
class PlaneTarget final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::PlaneTarget;
    explicit PlaneTarget(Constant::LevelTargetType targetType = Constant::LevelTargetType::None)
        : TargetType(targetType)
    {
    }
    Constant::LevelTargetType TargetType = Constant::LevelTargetType::None;
};

class DestroyInfo final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::DestroyInfo;
    enum class DestroyType : int32_t
    {
        Normal = 0,
        // The scoped enum keeps this value apart from the Delay field below, which is a plain
        // number.
        Delay = 1,
        MergeDestroy = 2,
        MergeExploder = 3,
    };
    DestroyType Type = DestroyType::Normal;
    int32_t Delay = 0;
    int32_t Duration = 0;
    int32_t MergeIndex = 0;
    int32_t Group = 0;
    int32_t FlyDelayFrame = 0; // frames
};

// Directions of a butterfly-balloon line on the piece layer of its cell.
class ButterflyLine final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::ButterflyLine;
    // Adds a direction to those already set instead of replacing them. A repeated direction is
    // dropped, so DirList holds no duplicates and keeps the order of first use.
    void SetDir(Constant::FishPoleDir dir)
    {
        for (auto d : DirList)
            if (d == dir) return;
        DirList.push_back(dir);
    }
    const std::vector<Constant::FishPoleDir>& GetDir() const { return DirList; }
    // The balloons (cell pairs) the line joins, so the drawn line goes when they do.
    void AddGroup(std::pair<int, int> group)
    {
        // Pairs are compared in order, so (3, 7) given twice is stored once, while (3, 7) and (7,
        // 3) are stored as two groups. Callers need one fixed order for the two cells.
        for (const auto& g : Groups)
            if (g == group) return;
        Groups.push_back(group);
    }
    std::vector<Constant::FishPoleDir> DirList;
    std::vector<std::pair<int, int>> Groups;
};

} // namespace Orvik::Match
