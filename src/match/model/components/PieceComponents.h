#pragma once
// Piece-layer components of pieces and item blockers: colour, special kind, blocker
// levels, collectors, fishing poles, jams and levelled collectibles.

#include "config/Constant.h"
#include "match/model/components/Component.h"

#include <algorithm>
#include <atomic>
#include <type_traits>
#include <vector>

namespace Orvik::Match
{

enum class CollectBlockerState : int32_t
{
    Normal = 0,
    Collect = 1,
    Destroy = 2,
};

// A piece's colour. Colour objects are shared between pieces (a copied piece refers to
// the same one), so a write cannot tell which cells it changes: every assignment counts
// in Writes(), and a reader keeping colours between passes reads them again once the
// count moved. Giving a new piece its colour at construction counts nothing.
class ColorValue
{
public:
    constexpr ColorValue() = default;
    constexpr explicit ColorValue(Constant::BoardColorType value) : m_Value(value) {}
    ColorValue(const ColorValue&) = default;
    ColorValue& operator=(Constant::BoardColorType value)
    {
        m_Value = value;
        s_Writes.fetch_add(1, std::memory_order_relaxed);
        return *this;
    }
    ColorValue& operator=(const ColorValue& other) { return *this = other.m_Value; }
    constexpr operator Constant::BoardColorType() const { return m_Value; }
    template <class I>
    requires std::is_integral_v<I>
    constexpr explicit operator I() const { return static_cast<I>(m_Value); }

    static uint32_t Writes() { return s_Writes.load(std::memory_order_relaxed); }

private:
    Constant::BoardColorType m_Value = Constant::BoardColorType::Random;
    static inline std::atomic<uint32_t> s_Writes{0};
};

class Color final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::Color;
    Color() = default;
    explicit Color(Constant::BoardColorType value) : Value(value) {}
    ColorValue Value;
};

class Exploder final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::Exploder;
    Constant::ExploderType Value = Constant::ExploderType::None;
};

class Blocker final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::Blocker;
    explicit Blocker(int32_t level = 0) : Level(level) {}

    void DecreaseLevel(int32_t count) { Level = DecreasedLevel(Level, count); }
    // Wraps round to 1 (not to maxCount) when the sum would pass maxCount.
    void PlusLevel(int32_t count, int32_t maxCount) { Level = (Level + count <= maxCount) ? Level + count : 1; }
    void PlusFullLevel()
    {
        if (tileType == Constant::BoardTileType::Crab) Level = 2;
    }
    void EmptyLevel() { Level = 0; }

    int32_t Level = 0;
    bool isFirstMatch = false;
    Constant::BoardTileType tileType = Constant::BoardTileType::Empty;
};

class ColorBox final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::ColorBox;
    ColorBox() = default;
    ColorBox(int32_t level, Constant::BoardColorType colorType) : Value(colorType), Level(level) {}
    void DecreaseLevel(int32_t count) { Level = DecreasedLevel(Level, count); }

    Constant::BoardColorType Value = Constant::BoardColorType::Random;
    int32_t Level = 0;
    bool isFirstMatch = false;
    Constant::BoardTileType tileType = Constant::BoardTileType::Empty;
};

class GroupBlocker final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::GroupBlocker;
    GroupBlocker() = default;
    GroupBlocker(int32_t level, int32_t group) : Level(level), Group(group) {}
    void DecreaseLevel(int32_t count) { Level = DecreasedLevel(Level, count); }
    void SetPlayAnim(bool value) { isPlayAnim = value; }

    bool isPlayAnim = false;
    int32_t Level = 0;
    int32_t Group = 0;
};

class CollectBlocker final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::CollectBlocker;
    CollectBlocker() = default;
    CollectBlocker(int32_t level, Constant::BoardColorType colorType, int32_t priority, int32_t parentIndex,
                   int32_t face)
        : Level(level), ColorType(colorType), Priority(priority), ParentIndex(parentIndex), Face(face)
    {
    }
    void DecreaseLevel(int32_t count) { Level = DecreasedLevel(Level, count); }
    void AddState(CollectBlockerState state)
    {
        if (State != state) State = state;
    }

    int32_t Level = 0;
    Constant::BoardColorType ColorType = Constant::BoardColorType::Random;
    int32_t Priority = 0;
    int32_t ParentIndex = 0;
    int32_t Face = 0;
    CollectBlockerState State = CollectBlockerState::Normal;
    Constant::BoardTileType TileType = Constant::BoardTileType::Empty;
};

class FishPole final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::FishPole;
    FishPole() = default;
    FishPole(int32_t level, int32_t fishIndex, Constant::FishPoleDir dir) : Level(level), FishIndex(fishIndex), Dir(dir)
    {
    }
    void DecreaseLevel(int32_t count) { Level = DecreasedLevel(Level, count); }

    int32_t Level = 0;
    int32_t FishIndex = 0;
    Constant::FishPoleDir Dir = Constant::FishPoleDir::None;
    bool isEnd = false;
};

class Jam final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::Jam;
    Jam() = default;
    Jam(std::vector<Constant::BoardColorType> colors, std::vector<int32_t> exist)
        : Color(std::move(colors)), tileExist(std::move(exist))
    {
    }
    // Empties the jar at that position: removes the value from tileExist (by value) and
    // clears its colour. A position outside the colour list is ignored (never crashes).
    void DecreaseRandom(int32_t index)
    {
        auto it = std::find(tileExist.begin(), tileExist.end(), index);
        if (it != tileExist.end()) tileExist.erase(it);
        if (index >= 0 && static_cast<size_t>(index) < Color.size()) Color[index] = Constant::BoardColorType::Random;
    }
    int32_t GetLevel() const { return static_cast<int32_t>(tileExist.size()); }

    std::vector<Constant::BoardColorType> Color; // one per jar; Random marks an emptied jar
    std::vector<int32_t> tileExist;              // positions of the jars still full
};

class Level final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::Level;
    explicit Level(int32_t level = 0) : ItemLevel(level) {}
    void DecreaseLevel(int32_t count) { ItemLevel = DecreasedLevel(ItemLevel, count); }
    void ChangeLevelByElephant(bool allChange)
    {
        if (allChange)
            ItemLevel = 1;
        else
            ItemLevel = (ItemLevel == 1) ? 2 : 1;
    }

    int32_t ItemLevel = 0;
};

class BlockerFall final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::BlockerFall;
};

class EmptyLevelBlocker final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::EmptyLevelBlocker;
};

} // namespace Orvik::Match
