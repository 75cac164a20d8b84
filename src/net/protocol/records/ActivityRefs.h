/*
 * Defines the value records for event progress that request and response beans embed.
 * MSGPACK_DEFINE fixes each record's wire order, and the defaulted comparison covers the same
 * fields. On reading, msgpack-cxx leaves fields beyond the end of a shorter array at their
 * defaults, which is why appending is tolerable and reordering is not.
 */
#pragma once
// Live-event state and progress.
// Each record is written as a MessagePack array of its fields in this order; never reorder,
// only append when the server agrees. Absent strings, arrays and records are nil.

#include "net/protocol/records/ProtocolBeans.h"
#include "net/protocol/records/RankRefs.h"

namespace Orvik::Communication
{
// With Id 7, no Data and Cycle 2 it is written as [7, nil, 2]: an absent field still holds its
// place.
struct ActivityInfoRef
{
    int32_t Id = 0;
    std::optional<std::string> Data;
    int32_t Cycle = 0;
    bool operator==(const ActivityInfoRef&) const = default;
    MSGPACK_DEFINE(Id, Data, Cycle);
};

struct ActivityDataRef
{
    int32_t ActivityId = 0;
    int32_t Cycle = 0;
    // Absent and empty differ: one is nil, the other an empty array, and they compare unequal.
    std::optional<std::vector<int32_t>> Data;
    bool operator==(const ActivityDataRef&) const = default;
    MSGPACK_DEFINE(ActivityId, Cycle, Data);
};

// Has the same fields and wire form as ActivityDataRef but is a separate C++ type, so the two do
// not convert to each other.
struct ActvityDataRef
{
    int32_t ActivityId = 0;
    int32_t Cycle = 0;
    std::optional<std::vector<int32_t>> Data;
    bool operator==(const ActvityDataRef&) const = default;
    MSGPACK_DEFINE(ActivityId, Cycle, Data);
};

struct ActivityLevelDataRef
{
    int32_t RewardLevel = 0;
    int32_t CurNum = 0;
    int32_t RewardNum = 0;
    bool operator==(const ActivityLevelDataRef&) const = default;
    MSGPACK_DEFINE(RewardLevel, CurNum, RewardNum);
};

struct BattlePassRef
{
    int32_t Num = 0;
    std::optional<std::vector<int32_t>> RewardState;
    std::optional<std::vector<int32_t>> VipRewardState;
    bool Vip = false;
    bool operator==(const BattlePassRef&) const = default;
    MSGPACK_DEFINE(Num, RewardState, VipRewardState, Vip);
};

struct EndlessTreasureDataRef
{
    int32_t Index = 0;
    bool operator==(const EndlessTreasureDataRef&) const = default;
    // A single field is still wrapped: Index 3 travels as [3], not 3.
    MSGPACK_DEFINE(Index);
};

struct LeaderboardActivityDataRef
{
    int32_t Score = 0;
    int32_t Reward = 0;
    bool operator==(const LeaderboardActivityDataRef&) const = default;
    MSGPACK_DEFINE(Score, Reward);
};

struct WheelRef
{
    int32_t Day = 0;
    int32_t LevelNum = 0;
    int32_t SpinTotal = 0;
    int32_t SpinNum = 0;
    std::optional<std::vector<int32_t>> PrizeLevel;
    bool operator==(const WheelRef&) const = default;
    MSGPACK_DEFINE(Day, LevelNum, SpinTotal, SpinNum, PrizeLevel);
};

struct ActivityOneHourMatchRef
{
    int64_t BeginTime = 0;
    int32_t RewardState = 0;
    RecordArray<OneHourDataRef> Data;
    int32_t RankState = 0;
    bool operator==(const ActivityOneHourMatchRef&) const = default;
    MSGPACK_DEFINE(BeginTime, RewardState, Data, RankState);
};

struct WinStreakDataRef
{
    int32_t Level = 0;
    int32_t Score = 0;
    int32_t Reward = 0;
    int32_t Over = 0;
    std::optional<RankDataRef> Data;
    // Comes after the nested record on the wire, so an absent Data must still be written as nil to
    // keep this at position 5.
    int32_t MaxScore = 0;
    bool operator==(const WinStreakDataRef&) const = default;
    MSGPACK_DEFINE(Level, Score, Reward, Over, Data, MaxScore);
};
} // namespace Orvik::Communication
