/*
 * Carries the level life cycle, item use, purchases, mini-game results, advert rewards and energy
 * bags as pairs of request and response records. A sender fills the fields and MSGPACK_DEFINE
 * packs them; the receiver unpacks the same type and reads the fields back. Only "order" and
 * "getEnergyBag" answer with data, the other responses are empty. The records share no state and
 * check nothing, so a level's requests are tied together only by the LevelId each of them repeats.
 */
#pragma once
// Levels, in-level items and purchases.
// Each record is written as a MessagePack array of its fields in this order; never reorder,
// only append when the server agrees. Absent strings, arrays and records are nil.

#include "net/protocol/records/ActivityRefs.h"
#include "net/protocol/records/ItemRefs.h"
#include "net/protocol/records/ProgressRefs.h"
#include "net/protocol/records/ProtocolBeans.h"

namespace Orvik::Communication
{
// "beginLevel"
struct BeginLevelRequestBean : ProtocolRequestBean
{
    // The empty base counts as the first element of the aggregate, so positional initialisers need
    // a leading {}: BeginLevelRequestBean{{}, 12, now}.
    int32_t LevelId = 0;
    int64_t Time = 0;
    int32_t EnergyBuff = 0;
    // Nil and an empty array are different values: nullopt writes nil, an empty vector writes an
    // array of length zero, and operator== tells them apart.
    std::optional<std::vector<int32_t>> Items;
    std::optional<std::vector<int32_t>> ItemsBuff;
    std::optional<std::vector<int32_t>> UnlimitedItems;
    bool operator==(const BeginLevelRequestBean&) const = default;
    MSGPACK_DEFINE(LevelId, Time, EnergyBuff, Items, ItemsBuff, UnlimitedItems);
};
struct BeginLevelResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(BeginLevelResponseBean)
};

// "endLevel"
struct EndLevelRequestBean : ProtocolRequestBean
{
    int32_t LevelId = 0;
    int64_t Time = 0;
    int32_t State = 0;
    std::optional<LevelLogInfoRef> LogInfo;
    int32_t Coin = 0;
    // Test each element before reading it: [nil, [4, 2]] decodes to two entries, the first empty
    // and the second with Id 4 and Num 2.
    RecordArray<LevelPieceRef> ClearPiece;
    int32_t PegTop = 0;
    RecordArray<ActivityDataRef> ActivityData;
    int32_t Day = 0;
    int32_t IncrSpinNum = 0;
    int32_t IslandLeagueAddNum = 0;
    bool operator==(const EndLevelRequestBean&) const = default;
    // This list, not the declarations above, decides the bytes: a field declared but left out here
    // is neither sent nor read, and the compiler does not complain. Eleven elements still fit the
    // one-byte array header, 0x9B.
    MSGPACK_DEFINE(LevelId, Time, State, LogInfo, Coin, ClearPiece, PegTop, ActivityData, Day, IncrSpinNum,
                   IslandLeagueAddNum);
};
struct EndLevelResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(EndLevelResponseBean)
};

// "useItems"
struct UseItemsRequestBean : ProtocolRequestBean
{
    int32_t LevelId = 0;
    std::optional<std::vector<int32_t>> Items;
    int64_t Time = 0;
    bool operator==(const UseItemsRequestBean&) const = default;
    // Time comes after Items here but second in "beginLevel". With that order an integer would
    // stand where the array is expected, and decoding would end in a type error.
    MSGPACK_DEFINE(LevelId, Items, Time);
};
struct UseItemsResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(UseItemsResponseBean)
};

// "rebackItems"
struct RebackItemsRequestBean : ProtocolRequestBean
{
    int32_t LevelId = 0;
    std::optional<std::vector<int32_t>> Items;
    bool operator==(const RebackItemsRequestBean&) const = default;
    MSGPACK_DEFINE(LevelId, Items);
};
struct RebackItemsResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(RebackItemsResponseBean)
};

// "buy"
struct BuyRequestBean : ProtocolRequestBean
{
    int32_t GoodsId = 0;
    int32_t Num = 0;
    int64_t Time = 0;
    int32_t Type = 0;
    bool operator==(const BuyRequestBean&) const = default;
    // GoodsId 7, Num 2, Time 0 and Type 1 give the five bytes 94 07 02 00 01; small integers take
    // one byte whatever their declared width.
    MSGPACK_DEFINE(GoodsId, Num, Time, Type);
};
struct BuyResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(BuyResponseBean)
};

// "miniGame"
struct MiniGameRequestBean : ProtocolRequestBean
{
    int32_t Id = 0;
    int32_t Status = 0;
    RecordArray<RewardRef> Rewards;
    bool operator==(const MiniGameRequestBean&) const = default;
    MSGPACK_DEFINE(Id, Status, Rewards);
};
struct MiniGameResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(MiniGameResponseBean)
};

// "order"
struct OrderRequestBean : ProtocolRequestBean
{
    int32_t ShopId = 0;
    // This server's own extension, after the record's fields: the store's signed receipt of
    // the purchase (see gameserver/StoreReceipt.h). An order without one grants nothing.
    std::optional<std::string> Receipt;
    bool operator==(const OrderRequestBean&) const = default;
    // A one-element array still decodes and leaves Receipt absent, which works only while ShopId
    // stays in front.
    MSGPACK_DEFINE(ShopId, Receipt);
};
struct OrderResponseBean : ProtocolResponseBean
{
    std::optional<std::string> OrederId;
    bool operator==(const OrderResponseBean&) const = default;
    // Member names never reach the wire, only positions do.
    MSGPACK_DEFINE(OrederId);
};

// "payFailed"
struct PayFailedRequestBean : ProtocolRequestBean
{
    std::optional<std::string> OrderId;
    bool operator==(const PayFailedRequestBean&) const = default;
    MSGPACK_DEFINE(OrderId);
};
struct PayFailedResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(PayFailedResponseBean)
};

// "advertReward"
struct AdvertRewardRequestBean : ProtocolRequestBean
{
    int32_t Id = 0;
    RecordArray<RewardRef> Rewards;
    bool operator==(const AdvertRewardRequestBean&) const = default;
    MSGPACK_DEFINE(Id, Rewards);
};
struct AdvertRewardResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(AdvertRewardResponseBean)
};

// "getEnergyBag"
struct GetEnergyBagRequestBean : ProtocolRequestBean
{
    ORVIK_EMPTY_RECORD(GetEnergyBagRequestBean)
};
struct GetEnergyBagResponseBean : ProtocolResponseBean
{
    TextArray Name;
    bool operator==(const GetEnergyBagResponseBean&) const = default;
    MSGPACK_DEFINE(Name);
};

// "exchangeEnergy"
struct ExchangeEnergyRequestBean : ProtocolRequestBean
{
    // Only the whole array may be nil; a nil among these plain integers is a type error, unlike in
    // a TextArray.
    std::optional<std::vector<int32_t>> Index;
    bool operator==(const ExchangeEnergyRequestBean&) const = default;
    MSGPACK_DEFINE(Index);
};
struct ExchangeEnergyResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(ExchangeEnergyResponseBean)
};
} // namespace Orvik::Communication
