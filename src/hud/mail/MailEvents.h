#pragma once
// Events of the mailbox: a successful read (the mail button redraws its count) and the town
// screen's ask to fetch the mailbox when the town is entered.

#include "platform/framework/EventArgsBase.h"

namespace Orvik
{
class ReadMailEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<ReadMailEventArgs> Create() { return Platform::ReferencePool::Take<ReadMailEventArgs>(); }
    void Clear() override {}
};

class GetMailEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<GetMailEventArgs> Create(bool getMail)
    {
        auto e = Platform::ReferencePool::Take<GetMailEventArgs>();
        e->GetMail = getMail;
        return e;
    }
    void Clear() override {}

    bool GetMail = false;
};
} // namespace Orvik
