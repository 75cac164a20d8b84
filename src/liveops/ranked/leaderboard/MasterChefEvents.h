/*
 * Pooled event arguments that carry one integer each. Create takes an object from the reference
 * pool and fills it; handlers compare Id() with the static EventId, drawn once per type, before
 * they cast.
 */
#pragma once
// The weekly leaderboard's events: the player's rank changed; a new season began.

#include "platform/framework/EventArgsBase.h"

namespace Orvik
{
class RefreshMasterChefRankEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<RefreshMasterChefRankEventArgs> Create(int rank)
    {
        auto e = Platform::ReferencePool::Take<RefreshMasterChefRankEventArgs>();
        e->Rank = rank;
        return e;
    }
    void Clear() override { Rank = 0; }
    int Rank = 0;
};

class ResetMasterTimeEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<ResetMasterTimeEventArgs> Create(int activityId)
    {
        auto e = Platform::ReferencePool::Take<ResetMasterTimeEventArgs>();
        e->ActivityId = activityId;
        return e;
    }
    // A reused object may still hold an old id here; Create overwrites it before handing the
    // object out.
    void Clear() override {} // keeps the value
    int ActivityId = 0;
};
} // namespace Orvik
