/*
 * Describes what lies on the floor of a cell as components whose slots are separate from those of
 * the pieces, so floor state stays with the cell's floor layer. Some types only mark or configure
 * a cell, some tie cells together by an index or coordinate, and others carry a level that hits
 * wear down. The level falls to 0 and stops there; removing the component or changing a State at
 * that point is left to the caller.
 */
#pragma once
// Floor-layer components: producers, portals, sand, grass, louvers, water, chains,
// curtains and mouths.

#include "config/Constant.h"
#include "match/model/Int2.h"
#include "match/model/components/Component.h"
#include "match/model/components/PieceComponents.h"
#include "match/model/components/ProduceCustomDef.h"

#include <vector>

namespace Orvik::Match
{

class Producer final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::Producer;
    enum class ProducerType : int32_t
    {
        Base = 0,
        Pod = 1,
        Exploder = 2,
    };
    // A producer is a Base one until its creator sets another type.
    ProducerType Type = ProducerType::Base;
};

class ProducerCustom final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::ProducerCustom;
    std::vector<ProduceCustomDef> ProduceCustomDefs;
};

// Enter and exit hold the same field but are two classes, because each needs its own slot; one
// cell can therefore be the exit of one pair and the entrance of another. The two ends belong
// together when their PairIndex is equal.
class PortalEnter final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::PortalEnter;
    int32_t PairIndex = 0;
};

class PortalExit final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::PortalExit;
    int32_t PairIndex = 0;
};

// Sand, grass, louver and metal louver share the one level rule.
template <ComponentType S> class FloorLevelComponent final : public Component
{
public:
    // The slot is the template argument, so each alias below is a distinct type with its own place
    // in an entity, and a cell can hold Sand and Grass together. A change to this template reaches
    // all four.
    static constexpr ComponentType Slot = S;
    explicit FloorLevelComponent(int32_t level = 0) : Level(level) {}
    void DecreaseLevel(int32_t count) { Level = DecreasedLevel(Level, count); }
    int32_t Level = 0;
};
using Sand = FloorLevelComponent<ComponentType::Sand>;
using Grass = FloorLevelComponent<ComponentType::Grass>;
using Louver = FloorLevelComponent<ComponentType::Louver>;
using MetalLouver = FloorLevelComponent<ComponentType::MetalLouver>;

// Carries no data: the presence of the component is the whole state.
class Water final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::Water;
};

class Chain final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::Chain;
    explicit Chain(int32_t lvl = 0) : level(lvl) {}
    int32_t Level() const { return level; }
    void SetLevel(int32_t value) { level = value; }
    // Takes off the smaller of the two numbers, so a positive count cannot push a positive level
    // below 0: level 2 with matchCount 5 gives 2 - 2 = 0, and level 3 with matchCount 1 gives 2.
    void ReduceChainLevel(int32_t matchCount) { level = level - std::min(level, matchCount); }
    int32_t level = 0;
};

class CurtainBlocker final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::CurtainBlocker;
    CurtainBlocker() = default;
    // The bool only selects this overload and its value is ignored. State starts as Normal here,
    // whereas the ordinary copy constructor carries it over. A new field must be added to the
    // copying overload by hand.
    CurtainBlocker(int32_t level, Constant::BoardColorType colorType, int32_t priority, int32_t parentIndex,
                   int32_t row, int32_t col)
        : Level(level), ColorType(colorType), Priority(priority), ParentIndex(parentIndex), Row(row), Col(col)
    {
    }
    // Copies every field but State.
    explicit CurtainBlocker(const CurtainBlocker& other, bool /*copyWithoutState*/)
        : Level(other.Level), ColorType(other.ColorType), Priority(other.Priority), ParentIndex(other.ParentIndex),
          Row(other.Row), Col(other.Col)
    {
    }
    void DecreaseLevel(int32_t count) { Level = DecreasedLevel(Level, count); }
    void AddState(CollectBlockerState state)
    {
        // One state replaces another; they do not combine like flags.
        if (State != state) State = state;
    }
    // Integer division rounds down for positive sizes: Row 3 and Col 4 give Int2(1, 2), and a size
    // of 1 gives 0.
    Int2 GetMidPoint() const { return Int2(Row / 2, Col / 2); }

    int32_t Level = 0;
    Constant::BoardColorType ColorType = Constant::BoardColorType::Random;
    int32_t Priority = 0;
    int32_t ParentIndex = 0;
    int32_t Row = 0;
    int32_t Col = 0;
    CollectBlockerState State = CollectBlockerState::Normal;
};

class BlockerMouth final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::BlockerMouth;
    Constant::BoardTileType BlockerType = Constant::BoardTileType::Empty;
    Int2 Coord;
};

class BanBlockerMouth final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::BanBlockerMouth;
    Constant::BoardTileType BlockerType = Constant::BoardTileType::Empty;
    Int2 Coord;
};

class PropMouth final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::PropMouth;
    Int2 Coord;
};

} // namespace Orvik::Match
