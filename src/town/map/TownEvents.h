#pragma once
// Events of the town map root.

#include "platform/engine/SceneObjectId.h"
#include "platform/framework/EventArgsBase.h"

namespace Orvik::Town
{

// A furniture or wall object is in place (queued); the locked-room shading handles it.
class EntityLoadFinishEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<EntityLoadFinishEventArgs> Create(Platform::SceneObjectId object)
    {
        auto e = Platform::ReferencePool::Take<EntityLoadFinishEventArgs>();
        e->obj = object;
        return e;
    }
    void Clear() override { obj = {}; }
    Platform::SceneObjectId obj; // by id: the object may be gone by the time the event runs
};

} // namespace Orvik::Town

namespace Orvik
{

// The main building's roof was hidden (State true) or shown (false).
class WDStateChangeEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<WDStateChangeEventArgs> Create(bool state)
    {
        auto e = Platform::ReferencePool::Take<WDStateChangeEventArgs>();
        e->State = state;
        return e;
    }
    void Clear() override { State = false; }
    bool State = false;
};

// An equipped skin was confirmed.
class FurnitureSkinChangeSuccessEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<FurnitureSkinChangeSuccessEventArgs> Create()
    {
        return Platform::ReferencePool::Take<FurnitureSkinChangeSuccessEventArgs>();
    }
    void Clear() override {}
};

} // namespace Orvik
