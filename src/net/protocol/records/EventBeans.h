/*
 * Pairs a request and a response record for each event method, named so that the method list's
 * macros can form both names from the operation. The beans derive from the two protocol bases,
 * which lets the registry hold them by base pointer and recover the concrete type by method name.
 * Shared pieces such as rewards and activity state come from the Refs headers. Methods whose
 * answer carries no data still get their own response type, because registration and the facade's
 * type check work per type.
 */
#pragma once
// Sign-in, battle pass, leaderboard and one-hour match.
// Each record is written as a MessagePack array of its fields in this order; never reorder,
// only append when the server agrees. Absent strings, arrays and records are nil.

#include "net/protocol/records/ActivityRefs.h"
#include "net/protocol/records/ItemRefs.h"
#include "net/protocol/records/ProtocolBeans.h"
#include "net/protocol/records/RankRefs.h"

namespace Orvik::Communication
{
// "sign"
struct SignRequestBean : ProtocolRequestBean
{
    // The macro below lists only this record's own fields, so Day is element 0 and Rewards element
    // 1.
    int32_t Day = 0;
    RecordArray<RewardRef> Rewards;
    bool operator==(const SignRequestBean&) const = default;
    MSGPACK_DEFINE(Day, Rewards);
};
struct SignResponseBean : ProtocolResponseBean
{
    // No fields of its own; success receives it merely as a sign that the call was answered.
    ORVIK_EMPTY_RECORD(SignResponseBean)
};

// "battlePassReward"
struct BattlePassRewardRequestBean : ProtocolRequestBean
{
    int32_t ActivityId = 0;
    int32_t Cycle = 0;
    int32_t RewardCycle = 0;
    std::optional<std::vector<int32_t>> Index;
    std::optional<std::vector<int32_t>> VipIndex;
    RecordArray<RewardRef> Rewards;
    bool operator==(const BattlePassRewardRequestBean&) const = default;
    // Rewards comes last here, whereas battlePassEnd puts it before the two index lists. The
    // records hold the same six fields, but their arrays are not interchangeable.
    MSGPACK_DEFINE(ActivityId, Cycle, RewardCycle, Index, VipIndex, Rewards);
};
struct BattlePassRewardResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(BattlePassRewardResponseBean)
};

// "battlePassEnd"
struct BattlePassEndRequestBean : ProtocolRequestBean
{
    int32_t ActivityId = 0;
    int32_t Cycle = 0;
    int32_t RewardCycle = 0;
    RecordArray<RewardRef> Rewards;
    std::optional<std::vector<int32_t>> Index;
    std::optional<std::vector<int32_t>> VipIndex;
    bool operator==(const BattlePassEndRequestBean&) const = default;
    // Rewards is element 3 here and element 5 in battlePassReward, so do not copy one field list
    // over the other.
    MSGPACK_DEFINE(ActivityId, Cycle, RewardCycle, Rewards, Index, VipIndex);
};
struct BattlePassEndResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(BattlePassEndResponseBean)
};

// "updateLeaderboard"
struct UpdateLeaderboardRequestBean : ProtocolRequestBean
{
    int32_t ActivityId = 0;
    int32_t Cycle = 0;
    // Uses the same element type as the leaderboard answer, so the entries received there can be
    // sent back without conversion.
    RecordArray<LeaderboardUserRef> List;
    bool operator==(const UpdateLeaderboardRequestBean&) const = default;
    MSGPACK_DEFINE(ActivityId, Cycle, List);
};
struct UpdateLeaderboardResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(UpdateLeaderboardResponseBean)
};

// "leaderboardReward"
struct LeaderboardRewardRequestBean : ProtocolRequestBean
{
    int32_t ActivityId = 0;
    int32_t Cycle = 0;
    RecordArray<RewardRef> Rewards;
    // Follows the nested list on the wire, at position 3.
    int32_t PegTop = 0;
    bool operator==(const LeaderboardRewardRequestBean&) const = default;
    MSGPACK_DEFINE(ActivityId, Cycle, Rewards, PegTop);
};
struct LeaderboardRewardResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(LeaderboardRewardResponseBean)
};

// "leaderboard"
struct LeaderboardRequestBean : ProtocolRequestBean
{
    int32_t ActivityId = 0;
    int32_t Cycle = 0;
    bool operator==(const LeaderboardRequestBean&) const = default;
    MSGPACK_DEFINE(ActivityId, Cycle);
};
struct LeaderboardResponseBean : ProtocolResponseBean
{
    // Repeats the request's ids. After a nil answer, success sees ActivityId 0 and Cycle 0, which
    // need not match what was asked.
    int32_t ActivityId = 0;
    int32_t Cycle = 0;
    RecordArray<LeaderboardUserRef> List;
    bool operator==(const LeaderboardResponseBean&) const = default;
    MSGPACK_DEFINE(ActivityId, Cycle, List);
};

// "oneHourMatchBegin"
struct OneHourMatchBeginRequestBean : ProtocolRequestBean
{
    int32_t Id = 0;
    int32_t Cycle = 0;
    bool operator==(const OneHourMatchBeginRequestBean&) const = default;
    MSGPACK_DEFINE(Id, Cycle);
};
struct OneHourMatchBeginResponseBean : ProtocolResponseBean
{
    // Can be absent in two ways: the answer is an array holding nil, or the whole answer is nil
    // and success gets a default record. Test it before use in both cases.
    std::optional<ActivityOneHourMatchRef> Data;
    bool operator==(const OneHourMatchBeginResponseBean&) const = default;
    MSGPACK_DEFINE(Data);
};

// "oneHourMatchData"
struct OneHourMatchDataRequestBean : ProtocolRequestBean
{
    int32_t Id = 0;
    int32_t Cycle = 0;
    bool operator==(const OneHourMatchDataRequestBean&) const = default;
    MSGPACK_DEFINE(Id, Cycle);
};
struct OneHourMatchDataResponseBean : ProtocolResponseBean
{
    // The same wrapped record as in oneHourMatchBegin, but a separate response type, so one
    // method's answer fails the other's type check.
    std::optional<ActivityOneHourMatchRef> Data;
    bool operator==(const OneHourMatchDataResponseBean&) const = default;
    MSGPACK_DEFINE(Data);
};

// "oneHourMatchRank"
struct OneHourMatchRankRequestBean : ProtocolRequestBean
{
    int32_t Id = 0;
    int32_t Cycle = 0;
    bool operator==(const OneHourMatchRankRequestBean&) const = default;
    MSGPACK_DEFINE(Id, Cycle);
};
struct OneHourMatchRankResponseBean : ProtocolResponseBean
{
    // A nil answer also yields 0, so success cannot tell it from a rank of 0 that was sent.
    int32_t Rank = 0;
    bool operator==(const OneHourMatchRankResponseBean&) const = default;
    MSGPACK_DEFINE(Rank);
};

// "oneHourMatchEnd"
struct OneHourMatchEndRequestBean : ProtocolRequestBean
{
    int32_t Id = 0;
    int32_t Cycle = 0;
    // The caller supplies the rank; this record does not take it from the oneHourMatchRank answer
    // by itself.
    int32_t Rank = 0;
    bool operator==(const OneHourMatchEndRequestBean&) const = default;
    MSGPACK_DEFINE(Id, Cycle, Rank);
};
struct OneHourMatchEndResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(OneHourMatchEndResponseBean)
};

// "syncActivityData"
struct SyncActivityDataRequestBean : ProtocolRequestBean
{
    // One request can carry several activities, each entry with its own id and cycle.
    RecordArray<ActivityDataRef> ActivityData;
    bool operator==(const SyncActivityDataRequestBean&) const = default;
    MSGPACK_DEFINE(ActivityData);
};
struct SyncActivityDataResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(SyncActivityDataResponseBean)
};
} // namespace Orvik::Communication
