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
