#pragma once
// The live-event frame's events; neither carries data.

#include "platform/framework/EventArgsBase.h"

namespace Orvik
{
// Fired (queued) once the models have their client-refresh values.
class ClientRefreshEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<ClientRefreshEventArgs> Create()
    {
        return Platform::ReferencePool::Take<ClientRefreshEventArgs>();
    }
    void Clear() override {}
};
} // namespace Orvik
