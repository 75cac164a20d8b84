/*
 * Defines the pooled messages that drive the town buttons' animations and redraws. A sender fills
 * one through its Create; subscribers register by the type's EventId and cast the base reference
 * back to that type. Handlers that need a value later must copy it out, since the object belongs
 * to a pool.
 */
#pragma once
// The collection events' own events: the level-target button's slider, reward swap and gift
// pop-up, and the wheel slot whose level an answered spin changed.

#include "platform/framework/EventArgsBase.h"

namespace Orvik
{
struct LevelTargetTier;

class RefreshPushOffSliderEventArgs final : public Platform::EventArgsBase
{
public:
    // Drawn during static initialisation, so the number depends on the order in which that runs;
    // compare it by name and do not store it.
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<RefreshPushOffSliderEventArgs> Create(int cur, int target, int max, float animTime)
    {
        auto e = Platform::ReferencePool::Take<RefreshPushOffSliderEventArgs>();
        e->CurProgress = cur;
        e->TargetProgress = target;
        e->MaxProgress = max;
        e->AnimTime = animTime;
        return e;
    }
    void Clear() override
    {
        CurProgress = TargetProgress = MaxProgress = 0;
        AnimTime = 0.0f;
    }
    int CurProgress = 0;
    int TargetProgress = 0;
    // The button ignores the message when this is 0 or less, and fills its whole bar only when the
    // target equals it.
    int MaxProgress = 0;
    float AnimTime = 0.0f;
};

class RefreshPushOffGiftEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<RefreshPushOffGiftEventArgs> Create(const LevelTargetTier* tier, bool isAnim, float delay)
    {
        auto e = Platform::ReferencePool::Take<RefreshPushOffGiftEventArgs>();
        e->Levelactivityrewards = tier;
        e->IsAnim = isAnim;
        e->TimeDelay = delay;
        return e;
    }
    void Clear() override
    {
        // Dropped so that a pooled object keeps no pointer to a tier.
        Levelactivityrewards = nullptr;
        IsAnim = false;
        TimeDelay = 0.0f;
    }
    // Borrowed; null tells the button that no tier is left, and it hides itself.
    const LevelTargetTier* Levelactivityrewards = nullptr;
    bool IsAnim = false;
    // The button reads this only when IsAnim is true.
    float TimeDelay = 0.0f;
};

class PushOffGiftPopUpEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<PushOffGiftPopUpEventArgs> Create(bool isStart)
    {
        auto e = Platform::ReferencePool::Take<PushOffGiftPopUpEventArgs>();
        e->IsStart = isStart;
        return e;
    }
    void Clear() override { IsStart = false; }
    // True takes the button's gift out of sight, false brings it back at full alpha.
    bool IsStart = false;
};

class RefreshTurnPlateEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<RefreshTurnPlateEventArgs> Create(int index)
    {
        auto e = Platform::ReferencePool::Take<RefreshTurnPlateEventArgs>();
        e->RewardIndex = index;
        return e;
    }
    void Clear() override {}
    int RewardIndex = 0;
};
} // namespace Orvik
