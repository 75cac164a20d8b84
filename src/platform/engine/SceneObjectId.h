#pragma once
// Identity of a scene object that can outlive it: a slot index plus the slot's generation.
// The zero id names no object; an id whose object was destroyed resolves to null
// (Engine::Resolve). Usable as a map key; ordering is by slot, not by age.

#include <compare>
#include <cstdint>
#include <functional>

namespace Platform
{

struct SceneObjectId
{
    uint32_t index = 0;      // slot + 1; 0 means none
    uint32_t generation = 0; // bumped each time the slot is reused

    constexpr bool IsNone() const { return index == 0; }
    constexpr explicit operator bool() const { return index != 0; }
    constexpr auto operator<=>(const SceneObjectId&) const = default;
    constexpr uint64_t Value() const { return (uint64_t(generation) << 32) | index; }
};

// A handle to a loaded scene; 0 is none.
struct SceneHandle
{
    int32_t id = 0;
    constexpr bool IsValid() const { return id != 0; }
    constexpr auto operator<=>(const SceneHandle&) const = default;
};

} // namespace Platform

template <> struct std::hash<Platform::SceneObjectId>
{
    size_t operator()(const Platform::SceneObjectId& id) const noexcept { return std::hash<uint64_t>{}(id.Value()); }
};
