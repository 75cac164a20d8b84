#pragma once
// Base of the cell components. Every component class names its slot with
// `static constexpr ComponentType Slot`; an entity stores at most one component per
// slot, in a fixed array, so lookups are an index and iteration order is fixed.
// Components are shared: copying a piece shares its component objects (shared_ptr).

#include <cstddef>
#include <cstdint>

namespace Orvik::Match
{

enum class ComponentType : int32_t
{
    // piece layer
    Color = 0,
    Exploder,
    Blocker,
    ColorBox,
    GroupBlocker,
    CollectBlocker,
    FishPole,
    Jam,
    Level,
    BlockerFall,
    EmptyLevelBlocker,
    DCreateBlocker,
    LuckyEgg,
    MailBox,
    BlockerCamera,
    ThreeMult3Blocker,
    PlaneTarget,
    DestroyInfo,
    Falling, // motion component, defined with the falling rules
    ButterflyLine,
    // floor layer
    Producer,
    ProducerCustom,
    PortalEnter,
    PortalExit,
    Sand,
    Grass,
    Louver,
    MetalLouver,
    Water,
    Chain,
    CurtainBlocker,
    BlockerMouth,
    BanBlockerMouth,
    PropMouth,
    Count,
};

inline constexpr size_t ComponentTypeCount = static_cast<size_t>(ComponentType::Count);

// Plain data holder; the virtual destructor only lets an entity own any component
// through one pointer type.
class Component
{
public:
    virtual ~Component() = default;
};

// Level operation shared by most levelled components: never below 0.
inline int32_t DecreasedLevel(int32_t level, int32_t count)
{
    const int64_t result = static_cast<int64_t>(level) - count;
    return result < 0 ? 0 : static_cast<int32_t>(result > INT32_MAX ? INT32_MAX : result);
}

} // namespace Orvik::Match
