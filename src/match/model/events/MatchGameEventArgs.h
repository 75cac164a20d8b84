#pragma once
// The board's notice of moves, goals and the end of a level, handled by the level
// session (and the mini-game session).

#include "config/Constant.h"
#include "match/model/events/BoardEventBus.h"

namespace Orvik
{

class MatchGameEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(MatchGameEventArgs)
public:
    enum class OperationType : int32_t
    {
        None = 0,
        UpdateStep = 1,
        UpdateTarget = 2,
        PassLevel = 3,
        FailLevel = 4,
        AddStep = 5,
        TryAgainLevel = 6,
        NoMatchFail = 7,
        AddVideoStep = 8,
    };

    static Platform::Pooled<MatchGameEventArgs> Create(int type, int count, int targetType)
    {
        auto e = TakeBoardEvent<MatchGameEventArgs>();
        e->Operation = static_cast<OperationType>(type);
        e->MatchCount = count;
        e->TargetType = static_cast<Constant::LevelTargetType>(targetType);
        return e;
    }
    // Resets only the operation: every Create sets all three fields.
    void Clear() override { Operation = OperationType::None; }

    OperationType Operation = OperationType::None;
    Constant::LevelTargetType TargetType = Constant::LevelTargetType::None;
    int32_t MatchCount = 0;
};

} // namespace Orvik
