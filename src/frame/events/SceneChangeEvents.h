/*
 * Defines four pooled event types built on one pattern: EventId is drawn once per type, Create
 * takes an object from the reference pool, and Clear puts any payload back to its default. A
 * handler subscribes by EventId and casts the base reference to the matching type, as
 * ModuleComponent::Check does. Two of the types carry a value; the other two only signal.
 */
#pragma once
// The events of the scene-change frame: a request to change scene, the new scene being
// ready, the curtain removed, and (after the town curtain) the go-ahead for pop-ups.

#include "platform/framework/EventArgsBase.h"

#include <cstdint>
#include <optional>

namespace Orvik
{

class ChangeSceneEventArgs final : public Platform::EventArgsBase
{
public:
    enum class ChangeSceneId : int32_t
    {
        None = 0,
        Menu = 1,
        Match = 2,
        Town = 3,
        Game = 4,
        MiniGame = 5,
        CG = 6,
    };
    static std::optional<ChangeSceneId> ToChangeSceneId(int32_t value)
    {
        // The bounds are the first and last enumerators: 6 gives CG, while -1 and 7 give nullopt.
        // An enumerator added after CG needs the upper bound raised with it.
        if (value < 0 || value > 6) return std::nullopt;
        return static_cast<ChangeSceneId>(value);
    }

    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<ChangeSceneEventArgs> Create(ChangeSceneId destination)
    {
        // The object may be a reused one, so a field added to this class has to be set here or
        // reset in Clear.
        auto e = Platform::ReferencePool::Take<ChangeSceneEventArgs>();
        e->SceneId = destination;
        return e;
    }
    void Clear() override { SceneId = ChangeSceneId::None; }

    ChangeSceneId SceneId = ChangeSceneId::None;
};

class SceneLoadingReadyEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    // The number is stored unchecked, and 0 is also the cleared value, so a handler cannot tell a
    // passed 0 from an unset one.
    static Platform::Pooled<SceneLoadingReadyEventArgs> Create(int32_t loadingType)
    {
        auto e = Platform::ReferencePool::Take<SceneLoadingReadyEventArgs>();
        e->LoadingType = loadingType;
        return e;
    }
    void Clear() override { LoadingType = 0; }

    int32_t LoadingType = 0;
};

class SceneLoadingCompleteEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<SceneLoadingCompleteEventArgs> Create()
    {
        return Platform::ReferencePool::Take<SceneLoadingCompleteEventArgs>();
    }
    void Clear() override {}
};

class CheckSceneLoadingCompleteEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<CheckSceneLoadingCompleteEventArgs> Create()
    {
        return Platform::ReferencePool::Take<CheckSceneLoadingCompleteEventArgs>();
    }
    void Clear() override {}
};

} // namespace Orvik
