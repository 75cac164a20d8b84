#pragma once
// Events of the purchase and profile flows of the user info model, published queued.

#include "platform/framework/EventArgsBase.h"

#include <cstdint>
#include <vector>

namespace Orvik
{
// Results of a store payment, as the account SDK reports them.
enum class PayResult : int32_t
{
    Success = 0,
    Failed = 1,
    Canceled = 2,
    Unknown = 3,
};

// A shop product's purchase ended (with its result).
class BuyShopItemEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<BuyShopItemEventArgs> Create(int32_t id, PayResult result)
    {
        auto e = Platform::ReferencePool::Take<BuyShopItemEventArgs>();
        e->id = id;
        e->result = result;
        return e;
    }
    void Clear() override
    {
        id = 0;
        result = PayResult::Unknown;
    }
    int32_t id = 0; // the product key of the shop list
    PayResult result = PayResult::Unknown;
};

// The first-purchase ice-bag offer was bought.
class BuyIceBagsEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<BuyIceBagsEventArgs> Create()
    {
        return Platform::ReferencePool::Take<BuyIceBagsEventArgs>();
    }
    void Clear() override {}
};

// In-level props (3004 to 3007) came with a purchase; the list may be empty.
class PropBuySucceseEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<PropBuySucceseEventArgs> Create(std::vector<int32_t> goodsIds)
    {
        auto e = Platform::ReferencePool::Take<PropBuySucceseEventArgs>();
        e->GoodsIds = std::move(goodsIds);
        return e;
    }
    void Clear() override { GoodsIds.clear(); }
    std::vector<int32_t> GoodsIds;
};

// After a purchase attempt (items granted or not), and when a gift grants a counted item.
class BuyPropItemEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<BuyPropItemEventArgs> Create(bool isSuccess)
    {
        auto e = Platform::ReferencePool::Take<BuyPropItemEventArgs>();
        e->isBuySuccess = isSuccess;
        return e;
    }
    void Clear() override { isBuySuccess = false; }
    bool isBuySuccess = false;
};

// The player's head or name changed.
class SetSettingEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<SetSettingEventArgs> Create()
    {
        return Platform::ReferencePool::Take<SetSettingEventArgs>();
    }
    void Clear() override {}
};
} // namespace Orvik
