#pragma once
// The small events of the level flow: the answers of the give-back and use requests, the
// HUD's prop choice, the purchase that selects a prop, and two events without fields.
// Handlers copy what they need; the instance goes back to its pool after dispatch.

#include "config/Constant.h"
#include "match/model/events/BoardEventBus.h"
#include "player/PurchaseEvents.h" // BuyPropItemEventArgs: the purchase event the level panels answer too

#include <vector>

namespace Orvik
{

class ReturnNotUsePropEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(ReturnNotUsePropEventArgs)
public:
    static Platform::Pooled<ReturnNotUsePropEventArgs> Create(int levelId, bool isSuccess, std::vector<int> propsList)
    {
        auto e = TakeBoardEvent<ReturnNotUsePropEventArgs>();
        e->LevelId = levelId;
        e->PropsList = std::move(propsList); // the caller's copy: later changes to the request do not reach it
        e->isSuccess = isSuccess;
        return e;
    }
    // Kept as they were: Create fills every field.
    void Clear() override {}
    int32_t LevelId = 0;
    std::vector<int> PropsList;
    bool isSuccess = false;
};

class UsePropEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(UsePropEventArgs)
public:
    static Platform::Pooled<UsePropEventArgs> Create(Constant::PropType type)
    {
        auto e = TakeBoardEvent<UsePropEventArgs>();
        e->Operation = type;
        return e;
    }
    void Clear() override { Operation = Constant::PropType::None; }
    Constant::PropType Operation = Constant::PropType::None;
};

class BuySuccessSelectEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(BuySuccessSelectEventArgs)
public:
    // id: the item that was bought.
    static Platform::Pooled<BuySuccessSelectEventArgs> Create(int id)
    {
        auto e = TakeBoardEvent<BuySuccessSelectEventArgs>();
        e->GoodId = id;
        return e;
    }
    void Clear() override {}
    int32_t GoodId = 0;
};

class ChangeCrabAnimEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(ChangeCrabAnimEventArgs)
public:
    static Platform::Pooled<ChangeCrabAnimEventArgs> Create() { return TakeBoardEvent<ChangeCrabAnimEventArgs>(); }
    void Clear() override {}
};

} // namespace Orvik
