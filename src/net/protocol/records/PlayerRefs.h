/*
 * Holds the sub-records from which the "init" answer builds its picture of the player: balances,
 * profile, action totals, bots, sign-in, labels and chapter progress. They have no request or
 * response base because they travel only inside another record, each as a nested array.
 * InitResponseBean wraps them in optionals, so a missing one is none, not a record of zeros.
 */
#pragma once
// The player's state in the init answer.
// Each record is written as a MessagePack array of its fields in this order; never reorder,
// only append when the server agrees. Absent strings, arrays and records are nil.

#include "net/protocol/records/ItemRefs.h"
#include "net/protocol/records/ProtocolBeans.h"

namespace Orvik::Communication
{
struct UserRef
{
    int64_t Uid = 0;
    int32_t Coin = 0;
    int32_t Diamond = 0;
    int32_t TaskCoin = 0;
    int32_t Energy = 0;
    int64_t UTime = 0;
    // Pairs of ItemId and Num in the order received; a repeated ItemId stays as separate entries,
    // so add them up if a total is needed.
    RecordArray<PropRef> BuyRecord;
    bool operator==(const UserRef&) const = default;
    MSGPACK_DEFINE(Uid, Coin, Diamond, TaskCoin, Energy, UTime, BuyRecord);
};

struct BaseInfoRef
{
    int64_t PlayerId = 0;
    int32_t TopLevel = 0;
    // Nil means no name was sent, while an empty string is a name of length zero; the two compare
    // unequal.
    std::optional<std::string> NickName;
    std::optional<std::string> Head;
    int32_t Sex = 0;
    int32_t TeamId = 0;
    std::optional<std::string> TeamIcon;
    std::optional<std::string> TeamName;
    bool operator==(const BaseInfoRef&) const = default;
    MSGPACK_DEFINE(PlayerId, TopLevel, NickName, Head, Sex, TeamId, TeamIcon, TeamName);
};

struct UserActionRef
{
    std::optional<std::vector<int32_t>> Guides;
    int32_t ActiveDay = 0;
    int32_t RetentionDay = 0;
    RecordArray<PropRef> TotalGainCoin;
    RecordArray<PropRef> TotalUseCoin;
    RecordArray<PropRef> TotalGainItem;
    // An integer is accepted on reading but writing always gives nine bytes: 5 comes in as 05 and
    // goes out as CB 40 14 followed by six zero bytes. A NaN here would make the record unequal to
    // itself.
    Float64 PaySum;
    int32_t VideoCount = 0;
    bool operator==(const UserActionRef&) const = default;
    MSGPACK_DEFINE(Guides, ActiveDay, RetentionDay, TotalGainCoin, TotalUseCoin, TotalGainItem, PaySum, VideoCount);
};

struct BotRef
{
    std::optional<std::vector<int32_t>> RoleBot;
    std::optional<std::vector<int32_t>> PhotoBot;
    std::optional<std::vector<int32_t>> DramaBot;
    std::optional<std::vector<int32_t>> TriviaBot;
    bool operator==(const BotRef&) const = default;
    MSGPACK_DEFINE(RoleBot, PhotoBot, DramaBot, TriviaBot);
};

struct SignInfoRef
{
    int32_t Day = 0;
    int64_t SignTime = 0;
    bool operator==(const SignInfoRef&) const = default;
    MSGPACK_DEFINE(Day, SignTime);
};

struct LabelRef
{
    std::optional<std::string> OriginLabel;
    std::optional<std::string> ConvertLabel;
    bool operator==(const LabelRef&) const = default;
    MSGPACK_DEFINE(OriginLabel, ConvertLabel);
};

// Must stay above ChapterRef, whose TaskStatus holds these by value and needs the complete type.
struct StatusRef
{
    int32_t Id = 0;
    int32_t Status = 0;
    bool operator==(const StatusRef&) const = default;
    MSGPACK_DEFINE(Id, Status);
};

struct ChapterRef
{
    int32_t ChapterId = 0;
    RecordArray<StatusRef> TaskStatus;
    int32_t Status = 0;
    int32_t Split = 0;
    bool operator==(const ChapterRef&) const = default;
    // ChapterId 3 with one task of Id 1 and Status 2, the rest 0, is 94 03 91 92 01 02 00 00.
    MSGPACK_DEFINE(ChapterId, TaskStatus, Status, Split);
};
} // namespace Orvik::Communication
