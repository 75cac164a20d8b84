/*
 * Declares five request and response pairs in the same positional array form as the records that
 * methods do carry. Slots typed Reserved take part in the array and in comparison like named
 * fields, so the position of the fields behind them depends on their staying in place. Props and
 * test items travel as arrays of nested records.
 */
#pragma once
// Record pairs that no method carries.
// Each record is written as a MessagePack array of its fields in this order; never reorder,
// only append when the server agrees. Absent strings, arrays and records are nil.

#include "net/protocol/records/ConfigRefs.h"
#include "net/protocol/records/ItemRefs.h"
#include "net/protocol/records/PlayerRefs.h"
#include "net/protocol/records/ProtocolBeans.h"

namespace Orvik::Communication
{
struct BuyRequestRequestBean : ProtocolRequestBean
{
    int32_t GoodsId = 0;
    bool operator==(const BuyRequestRequestBean&) const = default;
    MSGPACK_DEFINE(GoodsId);
};
struct BuyRequestResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(BuyRequestResponseBean)
};

struct MarkRequestBean : ProtocolRequestBean
{
    // 32 bits wide, while RankDataRef keeps its Time in 64 bits, so a value moved from there to
    // here needs a range check.
    int32_t Time = 0;
    std::optional<std::vector<int32_t>> PropList;
    bool operator==(const MarkRequestBean&) const = default;
    MSGPACK_DEFINE(Time, PropList);
};
struct MarkResponseBean : ProtocolResponseBean
{
    RecordArray<PropRef> ItemList;
    std::optional<std::string> Name;
    bool operator==(const MarkResponseBean&) const = default;
    MSGPACK_DEFINE(ItemList, Name);
};

struct SendLocationRequestBean : ProtocolRequestBean
{
    // Holds slot 0, which makes Longitude slot 1 and Latitude slot 2. Those two share a type, so
    // the compiler would not notice them swapped.
    Reserved Reserved0;
    Float64 Longitude;
    Float64 Latitude;
    bool operator==(const SendLocationRequestBean&) const = default;
    MSGPACK_DEFINE(Reserved0, Longitude, Latitude);
};
struct SendLocationResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(SendLocationResponseBean)
};

struct SyncDataRequestBean : ProtocolRequestBean
{
    Reserved Reserved0;
    int32_t ClientTopLevel = 0;
    bool operator==(const SyncDataRequestBean&) const = default;
    MSGPACK_DEFINE(Reserved0, ClientTopLevel);
};
struct SyncDataResponseBean : ProtocolResponseBean
{
    Reserved Reserved0;
    Reserved Reserved1;
    // Slot 2, behind the two reserved slots; Props follows in slot 3.
    std::optional<UserRef> User;
    RecordArray<PropRef> Props;
    bool operator==(const SyncDataResponseBean&) const = default;
    MSGPACK_DEFINE(Reserved0, Reserved1, User, Props);
};

struct TestRequestBean : ProtocolRequestBean
{
    int32_t Age = 0;
    std::optional<std::string> Num;
    RecordArray<TestItemRef> ItemList;
    bool operator==(const TestRequestBean&) const = default;
    MSGPACK_DEFINE(Age, Num, ItemList);
};
struct TestResponseBean : ProtocolResponseBean
{
    // Slot 0 in the response but slot 2 in the request, so the two test records are not
    // interchangeable.
    RecordArray<TestItemRef> ItemList;
    int32_t Timer = 0;
    bool operator==(const TestResponseBean&) const = default;
    MSGPACK_DEFINE(ItemList, Timer);
};
} // namespace Orvik::Communication
