#pragma once
// The race's state and its one event.

#include "platform/framework/EventArgsBase.h"

namespace Orvik
{
enum class SailingMatchState : int32_t
{
    None = 0,
    NoStart = 1, // no race joined: the player may join
    Start = 2,   // a race runs
    End = 3,     // the server reports the race over; not closed or rewarded yet
    Finish = 4,  // the race's time is up and it is over, not rewarded
    Close = 5,   // the event is off or unusable now
};

const char* SailingMatchStateName(SailingMatchState state);

// Tells the town button to refresh its state; always published queued.
class RefreshSailingRaceBtnStateEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<RefreshSailingRaceBtnStateEventArgs> Create()
    {
        return Platform::ReferencePool::Take<RefreshSailingRaceBtnStateEventArgs>();
    }
    void Clear() override {}
};
} // namespace Orvik
