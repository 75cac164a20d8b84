#pragma once
// Items, rewards and timed buffs.
// Each record is written as a MessagePack array of its fields in this order; never reorder,
// only append when the server agrees. Absent strings, arrays and records are nil.

#include "net/protocol/records/ProtocolBeans.h"

namespace Orvik::Communication
{
struct RewardRef
{
    int32_t ItemId = 0;
    int32_t Num = 0;
    int32_t Expire = 0;
    bool operator==(const RewardRef&) const = default;
    MSGPACK_DEFINE(ItemId, Num, Expire);
};

struct PropRef
{
    int32_t ItemId = 0;
    int32_t Num = 0;
    bool operator==(const PropRef&) const = default;
    MSGPACK_DEFINE(ItemId, Num);
};

struct BuffDataRef
{
    int64_t BeginTime = 0;
    int64_t EndTime = 0;
    bool operator==(const BuffDataRef&) const = default;
    MSGPACK_DEFINE(BeginTime, EndTime);
};

struct TimeBuffNewRef
{
    int32_t Id = 0;
    RecordArray<BuffDataRef> BuffData;
    bool operator==(const TimeBuffNewRef&) const = default;
    MSGPACK_DEFINE(Id, BuffData);
};

struct TimeBuffRef
{
    int32_t Id = 0;
    int64_t Expire = 0;
    bool operator==(const TimeBuffRef&) const = default;
    MSGPACK_DEFINE(Id, Expire);
};

struct LevelPieceRef
{
    int32_t Id = 0;
    int32_t Num = 0;
    bool operator==(const LevelPieceRef&) const = default;
    MSGPACK_DEFINE(Id, Num);
};
} // namespace Orvik::Communication
