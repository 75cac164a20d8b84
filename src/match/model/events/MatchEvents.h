/*
 * Defines pooled event objects that carry the board's swap, clearing, flight and bonus news to
 * subscribers. A publisher calls a type's static Create, which takes an instance with
 * TakeBoardEvent, fills its fields and returns it ready to fire on a BoardEventBus. Clear is the
 * counterpart that puts fields back to their defaults, so a reused instance does not show the
 * values of its previous use.
 */
#pragma once
// Events of swaps, emptied cells, hints, the bonus phase, flights and tutorials.

#include "config/Constant.h"
#include "match/model/Int2.h"
#include "match/model/events/BoardEventBus.h"

#include <functional>
#include <vector>

namespace Orvik
{

// These events have no fields of their own; the event type is the whole message.
ORVIK_EMPTY_BOARD_EVENT(BonusFireEventArgs)
ORVIK_EMPTY_BOARD_EVENT(MatchPeriodStopEventArgs)
ORVIK_EMPTY_BOARD_EVENT(MatchTipsCompleteEventArgs)
ORVIK_EMPTY_BOARD_EVENT(PlayBonusAnimationEventArgs)

class BoardOnlyDragEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(BoardOnlyDragEventArgs)
public:
    static Platform::Pooled<BoardOnlyDragEventArgs> Create(bool isDrag)
    {
        // The instance may have been used before, so Create has to assign each field the event
        // carries.
        auto e = TakeBoardEvent<BoardOnlyDragEventArgs>();
        e->IsDrag = isDrag;
        return e;
    }
    void Clear() override { IsDrag = false; }
    bool IsDrag = false;
};

class CoinFlyToObjEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(CoinFlyToObjEventArgs)
public:
    static Platform::Pooled<CoinFlyToObjEventArgs> Create(int index, int count, std::function<void()> action)
    {
        auto e = TakeBoardEvent<CoinFlyToObjEventArgs>();
        e->index = index;
        e->count = count;
        // The callable is moved in, so its captures live as long as this event holds them.
        e->action = std::move(action);
        return e;
    }
    void Clear() override
    {
        index = 0;
        count = 0;
        // Dropping the function also destroys what it captured; without this an idle event would
        // keep those objects alive.
        action = nullptr;
    }
    int32_t index = 0;
    int32_t count = 0;
    std::function<void()> action; // may be empty
};

class FlyToItemEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(FlyToItemEventArgs)
public:
    static Platform::Pooled<FlyToItemEventArgs> Create(int index, std::function<void()> action)
    {
        auto e = TakeBoardEvent<FlyToItemEventArgs>();
        e->index = index;
        e->action = std::move(action);
        return e;
    }
    void Clear() override
    {
        index = 0;
        action = nullptr;
    }
    int32_t index = 0;
    // May be empty, as Create takes the function unchecked; test it before calling, since calling
    // an empty std::function throws std::bad_function_call.
    std::function<void()> action;
};

class MatchCleanItemEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(MatchCleanItemEventArgs)
public:
    static Platform::Pooled<MatchCleanItemEventArgs> Create(int index)
    {
        auto e = TakeBoardEvent<MatchCleanItemEventArgs>();
        e->Index = index;
        return e;
    }
    // Zero is also a value Create accepts, so it does not tell a cleared event from a filled one.
    void Clear() override { Index = 0; }
    int32_t Index = 0;
};

class PropRemoveBlockerEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(PropRemoveBlockerEventArgs)
public:
    // Carries the publisher's list itself (shared), not a copy.
    static Platform::Pooled<PropRemoveBlockerEventArgs> Create(std::shared_ptr<std::vector<int>> removeList)
    {
        auto e = TakeBoardEvent<PropRemoveBlockerEventArgs>();
        e->RemoveList = std::move(removeList);
        return e;
    }
    // The list pointer survives Clear; the event shares ownership of the list until the next
    // Create replaces it or the event is destroyed.
    void Clear() override {}
    // Shared with the publisher, so a change made through either pointer is seen by both. May be
    // null, as Create does not check it.
    std::shared_ptr<std::vector<int>> RemoveList;
};

class SwappingResultEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(SwappingResultEventArgs)
public:
    enum class SwapResultType : int32_t
    {
        None = 0,
        Success = 1,
        Failed = 2,
        Rollback = 3,
        BounceComplete = 4,
    };
    // The coordinates are the board's own objects (identity matters), borrowed.
    static Platform::Pooled<SwappingResultEventArgs> Create(SwapResultType result, const Match::Int2* coord1,
                                                            const Match::Int2* coord2)
    {
        auto e = TakeBoardEvent<SwappingResultEventArgs>();
        e->ResultType = result;
        e->Coord1 = coord1;
        e->Coord2 = coord2;
        return e;
    }
    void Clear() override
    {
        ResultType = SwapResultType::None;
        // The event does not own the coordinates, so Clear forgets the pointers rather than leave
        // them to dangle once the board's objects go.
        Coord1 = nullptr;
        Coord2 = nullptr;
    }
    SwapResultType ResultType = SwapResultType::None;
    // Compare these by address to recognise a board cell's coordinate; do not delete them, and
    // expect null after Clear.
    const Match::Int2* Coord1 = nullptr;
    const Match::Int2* Coord2 = nullptr;
};

class SyntheticEffectEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(SyntheticEffectEventArgs)
public:
    static Platform::Pooled<SyntheticEffectEventArgs> Create(int type)
    {
        auto e = TakeBoardEvent<SyntheticEffectEventArgs>();
        e->Type = type;
        return e;
    }
    void Clear() override { Type = 0; }
    int32_t Type = 0; // an ExploderType value
};

} // namespace Orvik
