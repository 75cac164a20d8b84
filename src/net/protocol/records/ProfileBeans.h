/*
 * Carries profile settings, labels, bot clearing, gift and buff requests, and mail. Only
 * "mailList" and "mailDetail" answer with data. Mail runs through three requests: the ids from
 * "mailList" go into "mailDetail", which returns the texts and rewards, and "mailRead" then names
 * a single mail by its Id. The records do not check that this order was followed.
 */
#pragma once
// Profile, labels, red points and mail.
// Each record is written as a MessagePack array of its fields in this order; never reorder,
// only append when the server agrees. Absent strings, arrays and records are nil.

#include "net/protocol/records/ItemRefs.h"
#include "net/protocol/records/ProgressRefs.h"
#include "net/protocol/records/ProtocolBeans.h"

namespace Orvik::Communication
{
// "setting"
struct SettingRequestBean : ProtocolRequestBean
{
    std::optional<std::string> Name;
    std::optional<std::string> Head;
    bool operator==(const SettingRequestBean&) const = default;
    // An absent field still holds its place: with only Head set to "a" the bytes are 92 C0 A1 61.
    MSGPACK_DEFINE(Name, Head);
};
struct SettingResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(SettingResponseBean)
};

// "unlockHead"
struct UnlockHeadRequestBean : ProtocolRequestBean
{
    std::optional<std::string> Head;
    bool operator==(const UnlockHeadRequestBean&) const = default;
    MSGPACK_DEFINE(Head);
};
struct UnlockHeadResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(UnlockHeadResponseBean)
};

// "label"
struct LabelRequestBean : ProtocolRequestBean
{
    std::optional<std::string> Origin;
    bool operator==(const LabelRequestBean&) const = default;
    MSGPACK_DEFINE(Origin);
};
struct LabelResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(LabelResponseBean)
};

// "clearBot"
struct ClearBotRequestBean : ProtocolRequestBean
{
    int32_t BotId = 0;
    int32_t Type = 0;
    bool operator==(const ClearBotRequestBean&) const = default;
    MSGPACK_DEFINE(BotId, Type);
};
struct ClearBotResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(ClearBotResponseBean)
};

// "giftReward"
struct GiftRewardRequestBean : ProtocolRequestBean
{
    int32_t Id = 0;
    bool operator==(const GiftRewardRequestBean&) const = default;
    MSGPACK_DEFINE(Id);
};
struct GiftRewardResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(GiftRewardResponseBean)
};

// "refreshBuff"
struct RefreshBuffRequestBean : ProtocolRequestBean
{
    // An array despite the singular name, so one id 5 is sent as 91 91 05; "giftReward", with its
    // plain integer Id, would send 91 05.
    std::optional<std::vector<int32_t>> Id;
    bool operator==(const RefreshBuffRequestBean&) const = default;
    MSGPACK_DEFINE(Id);
};
struct RefreshBuffResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(RefreshBuffResponseBean)
};

// "mailList"
struct MailListRequestBean : ProtocolRequestBean
{
    ORVIK_EMPTY_RECORD(MailListRequestBean)
};
struct MailListResponseBean : ProtocolResponseBean
{
    TextArray MailIds;
    bool operator==(const MailListResponseBean&) const = default;
    MSGPACK_DEFINE(MailIds);
};

// "mailDetail"
struct MailDetailRequestBean : ProtocolRequestBean
{
    // The same type as MailListResponseBean::MailIds, so that list can be assigned here as it is,
    // nil elements included.
    TextArray Ids;
    std::optional<std::string> Lang;
    bool operator==(const MailDetailRequestBean&) const = default;
    MSGPACK_DEFINE(Ids, Lang);
};
struct MailDetailResponseBean : ProtocolResponseBean
{
    // Nothing ties positions here to those in the request's Ids, so match entries by MailRef::Id.
    // Both the entry and its Id can be absent.
    RecordArray<MailRef> MailList;
    bool operator==(const MailDetailResponseBean&) const = default;
    MSGPACK_DEFINE(MailList);
};

// "mailRead"
struct MailReadRequestBean : ProtocolRequestBean
{
    std::optional<std::string> Id;
    // The element type matches MailRef::Rewards, so the rewards of a fetched mail fit here without
    // conversion. It is RewardRef with Expire, not the two-field PropRef.
    RecordArray<RewardRef> Rewards;
    bool operator==(const MailReadRequestBean&) const = default;
    MSGPACK_DEFINE(Id, Rewards);
};
struct MailReadResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(MailReadResponseBean)
};
} // namespace Orvik::Communication
