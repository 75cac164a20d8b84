#pragma once
// Payload-free and small events between the board, the level session, the in-level
// screens and the tutorials, and the prop events.

#include "config/Constant.h"
#include "match/model/events/BoardEventBus.h"

namespace Orvik
{

ORVIK_EMPTY_BOARD_EVENT(RemoveAnyBoxEventArgs)
ORVIK_EMPTY_BOARD_EVENT(SkipBonusAnimationEventArgs)
ORVIK_EMPTY_BOARD_EVENT(HidePropsEventArgs)
ORVIK_EMPTY_BOARD_EVENT(UpdateStepEventArgs)
ORVIK_EMPTY_BOARD_EVENT(UsingPropActionEventArgs)
// Answered by the level session with the remaining goals and steps.
ORVIK_EMPTY_BOARD_EVENT(RefreshConditionEventArgs)
// A tutorial finished; the board then checks the start of the pre-level props.
ORVIK_EMPTY_BOARD_EVENT(GuideFinishEventArgs)
// The cooking mini-game's animation finished.
ORVIK_EMPTY_BOARD_EVENT(MiniGameAnimFinishEventArgs)

class UpdateTargetsEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(UpdateTargetsEventArgs)
public:
    // Queues a RefreshConditionEventArgs (no sender) on `bus` first, so every goal-counter
    // update also refreshes the level's summary; `bus` may be null in tests.
    static Platform::Pooled<UpdateTargetsEventArgs> Create(BoardEventBus* bus, int matchCount,
                                                           Constant::LevelTargetType targetType)
    {
        if (bus != nullptr) bus->Fire(nullptr, RefreshConditionEventArgs::Create());
        auto e = TakeBoardEvent<UpdateTargetsEventArgs>();
        e->MatchCount = matchCount;
        e->TargetType = targetType;
        return e;
    }
    void Clear() override {} // fields keep their values until the next Create
    int32_t MatchCount = 0;
    Constant::LevelTargetType TargetType = Constant::LevelTargetType::None;
};

class UsePropFailedEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(UsePropFailedEventArgs)
public:
    static Platform::Pooled<UsePropFailedEventArgs> Create(int propId)
    {
        auto e = TakeBoardEvent<UsePropFailedEventArgs>();
        e->propId = propId;
        return e;
    }
    void Clear() override { propId = 0; }
    int32_t propId = 0; // 1 hammer, 2 row prop, 3 column prop, 0 another prop
};

class UsePropResultEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(UsePropResultEventArgs)
public:
    enum class UseType : int32_t
    {
        None = 0,
        success = 1,
        failed = 2,
    };
    static Platform::Pooled<UsePropResultEventArgs> Create(UseType useType)
    {
        auto e = TakeBoardEvent<UsePropResultEventArgs>();
        e->type = useType;
        return e;
    }
    void Clear() override { type = UseType::None; }
    UseType type = UseType::None;
};

} // namespace Orvik
