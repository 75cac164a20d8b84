#pragma once
// Published (queued) after every load of the main or the max-level table.

#include "platform/framework/EventArgsBase.h"

namespace Orvik
{
class LevelConfigReadyEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }

    // Succeeded is false when the file could not be loaded or decoded: the tables kept
    // their previous content, and the listener need not wait for a time-out.
    static Platform::Pooled<LevelConfigReadyEventArgs> Create(bool succeeded = true)
    {
        auto e = Platform::ReferencePool::Take<LevelConfigReadyEventArgs>();
        e->Succeeded = succeeded;
        return e;
    }
    void Clear() override { Succeeded = true; }

    bool Succeeded = true;
};
} // namespace Orvik
