/*
 * Declares plain value records for ranking lists, whose fields travel by position alone, so both
 * ends must agree on what each slot holds. RankUserDataRef is the row type of both list records,
 * RankDataRef and IslandLeagueDataRef, while a win-streak row nests a BaseInfoRef instead of
 * carrying name and avatar fields itself. Comparison goes member by member, so an absent string
 * differs from an empty one, and where a row has an UpdateTime, a change in that alone makes two
 * rows unequal.
 */
#pragma once
// Rankings and rivals.
// Each record is written as a MessagePack array of its fields in this order; never reorder,
// only append when the server agrees. Absent strings, arrays and records are nil.

#include "net/protocol/records/PlayerRefs.h"
#include "net/protocol/records/ProtocolBeans.h"

namespace Orvik::Communication
{
// Uid is slot 0 here but slot 3 in OneHourDataRef, so the two rows cannot be decoded as each
// other.
struct LeaderboardUserRef
{
    int64_t Uid = 0;
    std::optional<std::string> Name;
    int32_t Score = 0;
    std::optional<std::string> AvatarFont;
    std::optional<std::string> AvatarLogo;
    bool operator==(const LeaderboardUserRef&) const = default;
    MSGPACK_DEFINE(Uid, Name, Score, AvatarFont, AvatarLogo);
};

struct OneHourDataRef
{
    std::optional<std::string> Name;
    int64_t UpdateTime = 0;
    int32_t Score = 0;
    int64_t Uid = 0;
    int32_t DataType = 0;
    std::optional<std::string> AvatarFrame;
    std::optional<std::string> Head;
    std::optional<std::string> AvatarFont;
    std::optional<std::string> AvatarLogo;
    bool operator==(const OneHourDataRef&) const = default;
    MSGPACK_DEFINE(Name, UpdateTime, Score, Uid, DataType, AvatarFrame, Head, AvatarFont, AvatarLogo);
};

// Same slot order and types as OneHourDataRef; only the name of slot 3 differs, PlayerId here and
// Uid there.
struct RankUserDataRef
{
    std::optional<std::string> Name;
    int64_t UpdateTime = 0;
    int32_t Score = 0;
    int64_t PlayerId = 0;
    int32_t DataType = 0;
    std::optional<std::string> AvatarFrame;
    std::optional<std::string> Head;
    std::optional<std::string> AvatarFont;
    std::optional<std::string> AvatarLogo;
    bool operator==(const RankUserDataRef&) const = default;
    MSGPACK_DEFINE(Name, UpdateTime, Score, PlayerId, DataType, AvatarFrame, Head, AvatarFont, AvatarLogo);
};

struct RankDataRef
{
    int64_t Time = 0;
    RecordArray<RankUserDataRef> Data;
    int64_t BeginTime = 0;
    bool operator==(const RankDataRef&) const = default;
    MSGPACK_DEFINE(Time, Data, BeginTime);
};

struct IslandLeagueDataRef
{
    int32_t Id = 0;
    int64_t EndTime = 0;
    RecordArray<RankUserDataRef> Ranks;
    int32_t State = 0;
    int32_t Level = 0;
    bool operator==(const IslandLeagueDataRef&) const = default;
    MSGPACK_DEFINE(Id, EndTime, Ranks, State, Level);
};

struct WinStreakUserDataRef
{
    std::optional<BaseInfoRef> BaseInfo;
    int64_t UpdateTime = 0;
    int32_t Score = 0;
    // Slot 3 here, against slot 4 in RankUserDataRef, because no player id slot stands before it.
    int32_t DataType = 0;
    bool operator==(const WinStreakUserDataRef&) const = default;
    MSGPACK_DEFINE(BaseInfo, UpdateTime, Score, DataType);
};
} // namespace Orvik::Communication
