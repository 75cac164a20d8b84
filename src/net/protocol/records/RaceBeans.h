/*
 * Carries the win streak, island league, wheel, endless treasure and activity refresh calls. The
 * win streak and the league each have a begin, a fetch and an end request, and their begin and
 * fetch answers share one data record, so the same code can take in either. The wheel, treasure
 * and refreshLevelActivity requests report values from the sender and get an empty answer. No
 * record remembers an earlier one, so ids and cycles are repeated wherever they are needed.
 */
#pragma once
// Sailing race, island league, wheel, chests, collection and refresh.
// Each record is written as a MessagePack array of its fields in this order; never reorder,
// only append when the server agrees. Absent strings, arrays and records are nil.

#include "net/protocol/records/ActivityRefs.h"
#include "net/protocol/records/ItemRefs.h"
#include "net/protocol/records/ProtocolBeans.h"
#include "net/protocol/records/RankRefs.h"

namespace Orvik::Communication
{
// "winStreakBegin"
struct WinStreakBeginRequestBean : ProtocolRequestBean
{
    int32_t Id = 0;
    int32_t Cycle = 0;
    int32_t Lvl = 0;
    bool operator==(const WinStreakBeginRequestBean&) const = default;
    MSGPACK_DEFINE(Id, Cycle, Lvl);
};
struct WinStreakBeginResponseBean : ProtocolResponseBean
{
    // None when the server sends nil or an empty array; check it before reading the streak data.
    std::optional<WinStreakDataRef> Data;
    bool operator==(const WinStreakBeginResponseBean&) const = default;
    MSGPACK_DEFINE(Data);
};

// "winStreakUsersGet"
struct WinStreakUsersGetRequestBean : ProtocolRequestBean
{
    int32_t ActivityId = 0;
    int32_t Cycle = 0;
    int32_t MaxScore = 0;
    int32_t Score = 0;
    bool operator==(const WinStreakUsersGetRequestBean&) const = default;
    // All four are integers, so swapping MaxScore and Score on one side would decode without an
    // error and only give wrong values.
    MSGPACK_DEFINE(ActivityId, Cycle, MaxScore, Score);
};
struct WinStreakUsersGetResponseBean : ProtocolResponseBean
{
    std::optional<WinStreakDataRef> Data;
    bool operator==(const WinStreakUsersGetResponseBean&) const = default;
    MSGPACK_DEFINE(Data);
};

// "winStreakReward"
struct WinStreakRewardRequestBean : ProtocolRequestBean
{
    int32_t Id = 0;
    int32_t Cycle = 0;
    RecordArray<RewardRef> Rewards;
    bool operator==(const WinStreakRewardRequestBean&) const = default;
    // Rewards is the third element, after Id and Cycle; "wheelSpin" and "endlessTreasure" place
    // theirs differently, so the lists cannot be copied from one another.
    MSGPACK_DEFINE(Id, Cycle, Rewards);
};
struct WinStreakRewardResponseBean : ProtocolResponseBean
{
    int32_t Lvl = 0;
    bool operator==(const WinStreakRewardResponseBean&) const = default;
    MSGPACK_DEFINE(Lvl);
};

// "winStreakEnd"
struct WinStreakEndRequestBean : ProtocolRequestBean
{
    int32_t Id = 0;
    bool operator==(const WinStreakEndRequestBean&) const = default;
    MSGPACK_DEFINE(Id);
};
struct WinStreakEndResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(WinStreakEndResponseBean)
};

// "islandLeagueBegin"
struct IslandLeagueBeginRequestBean : ProtocolRequestBean
{
    ORVIK_EMPTY_RECORD(IslandLeagueBeginRequestBean)
};
struct IslandLeagueBeginResponseBean : ProtocolResponseBean
{
    std::optional<IslandLeagueDataRef> Data;
    bool operator==(const IslandLeagueBeginResponseBean&) const = default;
    MSGPACK_DEFINE(Data);
};

// "islandLeagueGetData"
struct IslandLeagueGetDataRequestBean : ProtocolRequestBean
{
    int32_t Id = 0;
    bool operator==(const IslandLeagueGetDataRequestBean&) const = default;
    MSGPACK_DEFINE(Id);
};
struct IslandLeagueGetDataResponseBean : ProtocolResponseBean
{
    // Same type as in the answer to "islandLeagueBegin", but the two response types do not convert
    // into each other; share code through IslandLeagueDataRef.
    std::optional<IslandLeagueDataRef> Data;
    bool operator==(const IslandLeagueGetDataResponseBean&) const = default;
    MSGPACK_DEFINE(Data);
};

// "islandLeagueEnd"
struct IslandLeagueEndRequestBean : ProtocolRequestBean
{
    int32_t Id = 0;
    int32_t Rank = 0;
    bool operator==(const IslandLeagueEndRequestBean&) const = default;
    MSGPACK_DEFINE(Id, Rank);
};
struct IslandLeagueEndResponseBean : ProtocolResponseBean
{
    // Sent in both directions, second in the request and first here. An empty answer also reads as
    // 0, so 0 does not show that a rank was sent.
    int32_t Rank = 0;
    bool operator==(const IslandLeagueEndResponseBean&) const = default;
    MSGPACK_DEFINE(Rank);
};

// "wheelSpin"
struct WheelSpinRequestBean : ProtocolRequestBean
{
    int32_t Day = 0;
    int32_t Type = 0;
    // PositionId, PrizeLevel and Rewards are separate arrays that may differ in length or be
    // absent; nothing here checks that entry n of one belongs to entry n of another.
    std::optional<std::vector<int32_t>> PositionId;
    std::optional<std::vector<int32_t>> PrizeLevel;
    RecordArray<RewardRef> Rewards;
    int32_t ShopId = 0;
    int32_t ActivityId = 0;
    bool operator==(const WheelSpinRequestBean&) const = default;
    MSGPACK_DEFINE(Day, Type, PositionId, PrizeLevel, Rewards, ShopId, ActivityId);
};
struct WheelSpinResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(WheelSpinResponseBean)
};

// "endlessTreasure"
struct EndlessTreasureRequestBean : ProtocolRequestBean
{
    // Keeps element 0 occupied so that Index stays element 1. Whatever is read here is dropped and
    // nil is written back, and it never affects equality.
    Reserved Reserved0;
    int32_t Index = 0;
    RecordArray<RewardRef> Rewards;
    int32_t Cycle = 0;
    int32_t ActivityId = 0;
    bool operator==(const EndlessTreasureRequestBean&) const = default;
    // Index 3 without rewards, Cycle 2 and ActivityId 7 give 95 C0 03 C0 02 07. Removing the
    // reserved slot would shift each later field by one.
    MSGPACK_DEFINE(Reserved0, Index, Rewards, Cycle, ActivityId);
};
struct EndlessTreasureResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(EndlessTreasureResponseBean)
};

// "refreshLevelActivity"
struct RefreshLevelActivityRequestBean : ProtocolRequestBean
{
    int32_t ActivityId = 0;
    int32_t Cycle = 0;
    int32_t RewardNum = 0;
    int32_t CurNum = 0;
    bool operator==(const RefreshLevelActivityRequestBean&) const = default;
    // Another run of plain integers in which a changed order goes unnoticed by the decoder; change
    // both ends together.
    MSGPACK_DEFINE(ActivityId, Cycle, RewardNum, CurNum);
};
struct RefreshLevelActivityResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(RefreshLevelActivityResponseBean)
};

// "clientRefresh"
struct ClientRefreshRequestBean : ProtocolRequestBean
{
    // Uses the element type of EndLevelRequestBean::ActivityData, so a change to ActivityDataRef
    // alters the bytes of both requests.
    RecordArray<ActivityDataRef> Activitys;
    bool operator==(const ClientRefreshRequestBean&) const = default;
    MSGPACK_DEFINE(Activitys);
};
struct ClientRefreshResponseBean : ProtocolResponseBean
{
    std::optional<std::vector<int32_t>> Ranks;
    std::optional<std::vector<int32_t>> Data;
    int32_t LifeNum = 0;
    bool operator==(const ClientRefreshResponseBean&) const = default;
    // Absent arrays still take their places: LifeNum 5 alone is 93 C0 C0 05. If the nils were left
    // out, the 5 would land in Ranks and raise a type error.
    MSGPACK_DEFINE(Ranks, Data, LifeNum);
};
} // namespace Orvik::Communication
