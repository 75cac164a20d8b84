/*
 * Defines pooled messages that report collected items and changes of blocker state to whoever
 * subscribes to their ids. Create takes an instance from the pool, fills it and hands it to the
 * caller, who still has to pass it to a bus. Clear puts the fields back to their initial values,
 * so a reused instance carries nothing over. A new field therefore needs an initial value, an
 * assignment in Create and a reset in Clear.
 */
#pragma once
// Events of pieces collected for the live events, and of blockers switched off.

#include "config/Constant.h"
#include "match/model/Int2.h"
#include "match/model/events/BoardEventBus.h"

#include <optional>

namespace Orvik
{
namespace Match
{
// A forward declaration is enough, since the events store only a pointer to the board; code that
// uses the board needs its full definition.
class BoardContext;
}

class RankCollectEventArgs final : public BoardEventArgs
{
    // The macro supplies EventId and Id(), the number under which handlers of this type subscribe
    // and are looked up.
    ORVIK_BOARD_EVENT(RankCollectEventArgs)
public:
    static Platform::Pooled<RankCollectEventArgs> Create(int itemIndex, int num, Constant::ExploderType exploderType,
                                                         Match::BoardContext* context)
    {
        auto e = TakeBoardEvent<RankCollectEventArgs>();
        e->itemIndex = itemIndex;
        e->num = num;
        e->exploderType = exploderType;
        // Only the pointer is stored. An event sent with Fire or FireDelay waits before delivery,
        // so the board must still exist when the handlers use it.
        e->context = context;
        return e;
    }
    void Clear() override
    {
        itemIndex = 0;
        num = 0;
        exploderType = Constant::ExploderType::None;
        context = nullptr;
    }
    int32_t itemIndex = 0;
    int32_t num = 0;
    Constant::ExploderType exploderType = Constant::ExploderType::None;
    Match::BoardContext* context = nullptr; // not owning
};

class ActivityCollectEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(ActivityCollectEventArgs)
public:
    // Filled like the rank event, but it names the colour of the piece where that one names the
    // special kind.
    static Platform::Pooled<ActivityCollectEventArgs> Create(int itemIndex, int num, Constant::BoardColorType colorType,
                                                             Match::BoardContext* context)
    {
        auto e = TakeBoardEvent<ActivityCollectEventArgs>();
        e->itemIndex = itemIndex;
        e->num = num;
        e->colorType = colorType;
        e->context = context;
        return e;
    }
    // A pooled event outlives the board it named: the board is forgotten too.
    void Clear() override
    {
        itemIndex = 0;
        num = 0;
        colorType = Constant::BoardColorType::Random;
        context = nullptr;
    }
    int32_t itemIndex = 0;
    int32_t num = 0;
    Constant::BoardColorType colorType = Constant::BoardColorType::Random;
    Match::BoardContext* context = nullptr; // not owning
};

// Holds plain numbers and no board pointer, so a waiting event of this type does not depend on the
// life of a board.
class LimitActivityCollectEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(LimitActivityCollectEventArgs)
public:
    static Platform::Pooled<LimitActivityCollectEventArgs> Create(int itemIndex, int num)
    {
        auto e = TakeBoardEvent<LimitActivityCollectEventArgs>();
        e->itemIndex = itemIndex;
        e->num = num;
        return e;
    }
    void Clear() override
    {
        itemIndex = 0;
        num = 0;
    }
    int32_t itemIndex = 0;
    int32_t num = 0;
};

class ReplaceChessCollectEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(ReplaceChessCollectEventArgs)
public:
    // Passing std::nullopt as coord publishes a colour without a cell, so handlers must check
    // Coord before reading it.
    static Platform::Pooled<ReplaceChessCollectEventArgs> Create(Constant::BoardColorType colorType,
                                                                 std::optional<Match::Int2> coord)
    {
        auto e = TakeBoardEvent<ReplaceChessCollectEventArgs>();
        e->ColorType = colorType;
        e->Coord = coord;
        return e;
    }
    void Clear() override
    {
        ColorType = Constant::BoardColorType::Random;
        // Reset leaves the optional empty, which differs from a coordinate of zero: that would
        // still name a cell.
        Coord.reset();
    }
    Constant::BoardColorType ColorType = Constant::BoardColorType::Random;
    std::optional<Match::Int2> Coord;
};

class RefreshBlockStateEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(RefreshBlockStateEventArgs)
public:
    static Platform::Pooled<RefreshBlockStateEventArgs> Create(Constant::ItemType itemType)
    {
        auto e = TakeBoardEvent<RefreshBlockStateEventArgs>();
        e->itemType = itemType;
        return e;
    }
    // None is also the initial value, so a cleared event names no item type.
    void Clear() override { itemType = Constant::ItemType::None; }
    Constant::ItemType itemType = Constant::ItemType::None;
};

} // namespace Orvik
