#pragma once
// Skins, mini-games, mail, pending purchases and the level log.
// Each record is written as a MessagePack array of its fields in this order; never reorder,
// only append when the server agrees. Absent strings, arrays and records are nil.

#include "net/protocol/records/ItemRefs.h"
#include "net/protocol/records/ProtocolBeans.h"

namespace Orvik::Communication
{
struct SkinInfoRef
{
    int32_t Id = 0;
    int32_t Status = 0;
    bool operator==(const SkinInfoRef&) const = default;
    MSGPACK_DEFINE(Id, Status);
};

struct MiniGameRef
{
    int32_t Id = 0;
    int32_t Status = 0;
    bool operator==(const MiniGameRef&) const = default;
    MSGPACK_DEFINE(Id, Status);
};

struct MailRef
{
    std::optional<std::string> Id;
    std::optional<std::string> Title;
    std::optional<std::string> Content;
    RecordArray<RewardRef> Rewards;
    bool operator==(const MailRef&) const = default;
    MSGPACK_DEFINE(Id, Title, Content, Rewards);
};

struct RemarkInfoRef
{
    int32_t Scene = 0;
    int64_t ReqTime = 0;
    int32_t Cycle = 0;
    int32_t Index = 0;
    int32_t ShopId = 0;
    int32_t ActivityId = 0;
    bool operator==(const RemarkInfoRef&) const = default;
    MSGPACK_DEFINE(Scene, ReqTime, Cycle, Index, ShopId, ActivityId);
};

struct LevelLogInfoRef
{
    std::optional<std::string> Version;
    int32_t Pet = 0;
    int32_t RemainingStep = 0;
    std::optional<std::vector<int32_t>> Target;
    std::optional<std::vector<int32_t>> Arg;
    std::optional<std::vector<int32_t>> Item;
    int32_t GameTime = 0;
    std::optional<std::string> Video;
    bool operator==(const LevelLogInfoRef&) const = default;
    MSGPACK_DEFINE(Version, Pet, RemainingStep, Target, Arg, Item, GameTime, Video);
};
} // namespace Orvik::Communication
