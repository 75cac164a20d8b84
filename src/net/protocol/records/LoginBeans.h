/*
 * Brings a session up and carries the configuration tables, along with single-purpose requests
 * such as "gm", "abTest" and "giftCode". "login" has no fields in either direction, while the
 * answer to "init" delivers the player's whole state at once, built from the sub-records of the
 * included Ref headers. "constantConfig" and "shopConfig" take empty requests and return a version
 * number with their rows. Nothing here enforces an order of calls or remembers an earlier answer;
 * that is left to the code using the records.
 */
#pragma once
// Login, initialisation, configuration and the methods no feature sends.
// Each record is written as a MessagePack array of its fields in this order; never reorder,
// only append when the server agrees. Absent strings, arrays and records are nil.

#include "net/protocol/records/ActivityRefs.h"
#include "net/protocol/records/ConfigRefs.h"
#include "net/protocol/records/ItemRefs.h"
#include "net/protocol/records/PlayerRefs.h"
#include "net/protocol/records/ProgressRefs.h"
#include "net/protocol/records/ProtocolBeans.h"
#include "net/protocol/records/RankRefs.h"

namespace Orvik::Communication
{
// "login"
struct LoginRequestBean : ProtocolRequestBean
{
    ORVIK_EMPTY_RECORD(LoginRequestBean)
};
struct LoginResponseBean : ProtocolResponseBean
{
    // Written as the single byte 90. Reading ignores whatever value arrives, so data sent in this
    // answer is dropped without an error until the record gets real fields.
    ORVIK_EMPTY_RECORD(LoginResponseBean)
};

// "init"
struct InitRequestBean : ProtocolRequestBean
{
    std::optional<std::string> TimeZone;
    bool operator==(const InitRequestBean&) const = default;
    MSGPACK_DEFINE(TimeZone);
};
struct InitResponseBean : ProtocolResponseBean
{
    // An absent sub-record stays none and does not become a zeroed UserRef, so test it before use:
    // a player with 0 coins and no player data are different answers.
    std::optional<UserRef> User;
    std::optional<BaseInfoRef> BaseInfo;
    RecordArray<PropRef> Props;
    RecordArray<TimeBuffRef> Buff;
    std::optional<ChapterRef> Chapter;
    std::optional<std::vector<int32_t>> Heads;
    std::optional<UserActionRef> UserAction;
    // Plain integers such as this one cannot be nil: a nil in this place is a type error, while
    // the optional fields around it accept one.
    int32_t White = 0;
    std::optional<BotRef> Bot;
    std::optional<SignInfoRef> SignInfo;
    std::optional<std::string> Ip;
    RecordArray<ActivityInfoRef> ActivityInfo;
    RecordArray<SkinInfoRef> SkinList;
    TextArray HeadList;
    RecordArray<RemarkInfoRef> Remarks;
    std::optional<LabelRef> Label;
    RecordArray<MiniGameRef> MiniGameList;
    TextArray MailIds;
    // Not interchangeable with Buff: there each id has one Expire, here each id has a list of
    // BeginTime and EndTime spans. The second element is an integer in one and an array in the
    // other.
    RecordArray<TimeBuffNewRef> TimeBuff;
    std::optional<WheelRef> Wheel;
    // The same record type that "islandLeagueBegin" and "islandLeagueGetData" return as Data, so a
    // change to it reaches all three answers.
    std::optional<IslandLeagueDataRef> IslandLeagueDataBean;
    RecordArray<TimeBuffNewRef> IconItemList;
    TextArray LifeBagNames;
    int64_t LifeBagReqTime = 0;
    bool operator==(const InitResponseBean&) const = default;
    // With 24 elements the array header takes three bytes instead of one. A default record is 27
    // bytes: the header, 22 nils and two zeros for White and LifeBagReqTime.
    MSGPACK_DEFINE(User, BaseInfo, Props, Buff, Chapter, Heads, UserAction, White, Bot, SignInfo, Ip, ActivityInfo,
                   SkinList, HeadList, Remarks, Label, MiniGameList, MailIds, TimeBuff, Wheel, IslandLeagueDataBean,
                   IconItemList, LifeBagNames, LifeBagReqTime);
};

// "syncEnd"
struct SyncEndRequestBean : ProtocolRequestBean
{
    ORVIK_EMPTY_RECORD(SyncEndRequestBean)
};
struct SyncEndResponseBean : ProtocolResponseBean
{
    std::optional<LeaderboardUserRef> Leaderboard;
    bool operator==(const SyncEndResponseBean&) const = default;
    // The record keeps its own array even around a single field: without a leaderboard it is 91
    // C0, and a bare nil in its place would be a type error.
    MSGPACK_DEFINE(Leaderboard);
};

// "constantConfig"
struct ConstantConfigRequestBean : ProtocolRequestBean
{
    ORVIK_EMPTY_RECORD(ConstantConfigRequestBean)
};
struct ConstantConfigResponseBean : ProtocolResponseBean
{
    // Also 0 when the array arrives empty, so 0 alone does not prove that a version was sent.
    int32_t Version = 0;
    RecordArray<ConstantRef> Constants;
    bool operator==(const ConstantConfigResponseBean&) const = default;
    MSGPACK_DEFINE(Version, Constants);
};

// "shopConfig"
struct ShopConfigRequestBean : ProtocolRequestBean
{
    ORVIK_EMPTY_RECORD(ShopConfigRequestBean)
};
struct ShopConfigResponseBean : ProtocolResponseBean
{
    int32_t Version = 0;
    RecordArray<ShopRef> Shops;
    bool operator==(const ShopConfigResponseBean&) const = default;
    MSGPACK_DEFINE(Version, Shops);
};

// "gm"
struct GmRequestBean : ProtocolRequestBean
{
    std::optional<std::string> Cmd;
    // Arguments travel as text: the number 50 has to be sent as the string "50", since an integer
    // element is a type error.
    TextArray Args;
    bool operator==(const GmRequestBean&) const = default;
    MSGPACK_DEFINE(Cmd, Args);
};
struct GmResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(GmResponseBean)
};

// "abTest"
struct AbTestRequestBean : ProtocolRequestBean
{
    int32_t RegionId = 0;
    std::optional<std::vector<int32_t>> Groups;
    std::optional<std::vector<int32_t>> AbTestIds;
    bool operator==(const AbTestRequestBean&) const = default;
    MSGPACK_DEFINE(RegionId, Groups, AbTestIds);
};
struct AbTestResponseBean : ProtocolResponseBean
{
    int32_t RegionId = 0;
    std::optional<std::vector<int32_t>> Groups;
    std::optional<std::vector<int32_t>> AbTestIds;
    std::optional<std::vector<int32_t>> NewGroup;
    TextArray CurAbTestNames;
    TextArray CurGroupNames;
    TextArray NewAbTestName;
    bool operator==(const AbTestResponseBean&) const = default;
    // The first three elements repeat the request's order and types. Nothing ties the lengths of
    // these arrays together, so check sizes before using an index from one in another.
    MSGPACK_DEFINE(RegionId, Groups, AbTestIds, NewGroup, CurAbTestNames, CurGroupNames, NewAbTestName);
};

// "giftCode"
struct GiftCodeRequestBean : ProtocolRequestBean
{
    std::optional<std::string> Code;
    std::optional<std::string> Area;
    bool operator==(const GiftCodeRequestBean&) const = default;
    MSGPACK_DEFINE(Code, Area);
};
struct GiftCodeResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(GiftCodeResponseBean)
};

// "guideComplete"
struct GuideCompleteRequestBean : ProtocolRequestBean
{
    int32_t GuideId = 0;
    bool operator==(const GuideCompleteRequestBean&) const = default;
    MSGPACK_DEFINE(GuideId);
};
struct GuideCompleteResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(GuideCompleteResponseBean)
};

// "updateBaseInfo"
struct UpdateBaseInfoRequestBean : ProtocolRequestBean
{
    int32_t HeadId = 0;
    std::optional<std::string> Name;
    bool operator==(const UpdateBaseInfoRequestBean&) const = default;
    // HeadId is always sent, as 0 when unset, whereas an unset Name goes out as nil: a default
    // request is 92 00 C0.
    MSGPACK_DEFINE(HeadId, Name);
};
struct UpdateBaseInfoResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(UpdateBaseInfoResponseBean)
};
} // namespace Orvik::Communication
