#pragma once
// Events of the remote configuration, published through the event pool.

#include "platform/framework/EventArgsBase.h"

namespace Orvik
{
// The current constants are ready (downloaded, unchanged, or taken from the cache).
class ConstantsFinishEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<ConstantsFinishEventArgs> Create()
    {
        return Platform::ReferencePool::Take<ConstantsFinishEventArgs>();
    }
    void Clear() override {}
};

// The online A/B attempt has an answer.
class AbTestLoadFinishEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<AbTestLoadFinishEventArgs> Create(bool isSuccess)
    {
        auto e = Platform::ReferencePool::Take<AbTestLoadFinishEventArgs>();
        e->IsSuccess = isSuccess;
        return e;
    }
    void Clear() override { IsSuccess = false; }
    bool IsSuccess = false;
};

// The constants of the assigned A/B tests are selected.
class AbTestInitFinishEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<AbTestInitFinishEventArgs> Create()
    {
        return Platform::ReferencePool::Take<AbTestInitFinishEventArgs>();
    }
    void Clear() override {}
};

// The label step of the server values has run.
class ConstInitFinishEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<ConstInitFinishEventArgs> Create()
    {
        return Platform::ReferencePool::Take<ConstInitFinishEventArgs>();
    }
    void Clear() override {}
};
} // namespace Orvik
