/*
 * Defines value records for constants, shop entries and advert logs, each mapped to a positional
 * array. No field names travel, so the order in MSGPACK_DEFINE alone decides which value lands in
 * which field.
 */
#pragma once
// Configuration and logs.
// Each record is written as a MessagePack array of its fields in this order; never reorder,
// only append when the server agrees. Absent strings, arrays and records are nil.

#include "net/protocol/records/ProtocolBeans.h"

namespace Orvik::Communication
{
struct ConstantRef
{
    int32_t Id = 0;
    std::optional<std::string> Key;
    // Travels as text whatever the constant's type, so a reader has to convert it; Def is a
    // separate integer.
    std::optional<std::string> Value;
    int32_t Def = 0;
    std::optional<std::string> Type;
    bool operator==(const ConstantRef&) const = default;
    MSGPACK_DEFINE(Id, Key, Value, Def, Type);
};

struct ShopRef
{
    int32_t Id = 0;
    int32_t ShopId = 0;
    int32_t Order = 0;
    std::optional<std::string> Description;
    int32_t Type = 0;
    std::optional<std::string> Time;
    std::optional<std::string> ItemCategories;
    Float32 Price;
    int32_t CornerMark = 0;
    std::optional<std::string> ClaimItem;
    int32_t ActiveCondition = 0;
    std::optional<std::string> Icon;
    std::optional<std::string> Googleplayid;
    int32_t ShopSwitch = 0;
    std::optional<std::string> Appstoreid;
    std::optional<std::string> Name;
    int32_t Visibility = 0;
    std::optional<std::string> Discount;
    bool operator==(const ShopRef&) const = default;
    // Eighteen positions, many of one type side by side. Swapping two integers such as ShopId and
    // Order would compile and decode without error but exchange their values. Price is at position
    // 7, counting from 0.
    MSGPACK_DEFINE(Id, ShopId, Order, Description, Type, Time, ItemCategories, Price, CornerMark, ClaimItem,
                   ActiveCondition, Icon, Googleplayid, ShopSwitch, Appstoreid, Name, Visibility, Discount);
};

struct AdLogDataRef
{
    int32_t AdverSourceId = 0;
    int32_t FlowRateGroupId = 0;
    int32_t AdverId = 0;
    std::optional<std::string> Time;
    int32_t Request = 0;
    int32_t Show = 0;
    int32_t Click = 0;
    Float32 CacheTime;
    int32_t CacheCount = 0;
    int32_t RequestSuccess = 0;
    bool operator==(const AdLogDataRef&) const = default;
    // CacheTime is the only Float32 among ten fields; the new field list must match the peer's
    // position by position.
    MSGPACK_DEFINE(AdverSourceId, FlowRateGroupId, AdverId, Time, Request, Show, Click, CacheTime, CacheCount,
                   RequestSuccess);
};

struct AdLogRequestRef
{
    int64_t Uid = 0;
    // Each entry is an array of its own, so the request nests three levels: the request, this
    // list, then the entry.
    RecordArray<AdLogDataRef> List;
    bool operator==(const AdLogRequestRef&) const = default;
    MSGPACK_DEFINE(Uid, List);
};

struct TestItemRef
{
    std::optional<std::string> Name;
    int32_t Durability = 0;
    bool operator==(const TestItemRef&) const = default;
    MSGPACK_DEFINE(Name, Durability);
};
} // namespace Orvik::Communication
