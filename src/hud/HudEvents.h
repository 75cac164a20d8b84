#pragma once
// Events of the town screen. The features above the HUD (live events, shop, sign-in) fire
// them into the town screen; the mail button's event is the mail's own.

#include "hud/mail/MailEvents.h" // GetMailEventArgs, fired by the town screen
#include "platform/engine/Math.h"
#include "platform/framework/EventArgsBase.h"

namespace Orvik
{
// Look at the pending reward list and fly it into the town counters.
class PlayTownAnimEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<PlayTownAnimEventArgs> Create()
    {
        return Platform::ReferencePool::Take<PlayTownAnimEventArgs>();
    }
    void Clear() override {}
};

// The sign-in's fly-in: the pending rewards appear at pos and start after waitTime seconds.
class PlaySignAnimEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<PlaySignAnimEventArgs> Create(Platform::Vector3 pos, float waitTime)
    {
        auto e = Platform::ReferencePool::Take<PlaySignAnimEventArgs>();
        e->pos = pos;
        e->waitTime = waitTime;
        return e;
    }
    void Clear() override
    {
        pos = {};
        waitTime = 0;
    }
    Platform::Vector3 pos;
    float waitTime = 0;
};

// A hosted town button showed or hid itself: the columns' layout rule runs again.
class ResetActivityBtnEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<ResetActivityBtnEventArgs> Create()
    {
        return Platform::ReferencePool::Take<ResetActivityBtnEventArgs>();
    }
    void Clear() override {}
};

// A double-collect buff was granted: the town screen shows its badge and countdown again.
class RefreshDoubleStateEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<RefreshDoubleStateEventArgs> Create()
    {
        return Platform::ReferencePool::Take<RefreshDoubleStateEventArgs>();
    }
    void Clear() override {}
};
} // namespace Orvik
