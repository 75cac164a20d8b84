/*
 * Pairs a request record with a response record for five calls, each named by the quoted string
 * above its request. The requests carry their data in declared order, and none of the responses
 * declares a field of its own. A request's array lists only its own fields, yet its defaulted
 * comparison also covers the ProtocolRequestBean base.
 */
#pragma once
// Tasks, chapters and skins.
// Each record is written as a MessagePack array of its fields in this order; never reorder,
// only append when the server agrees. Absent strings, arrays and records are nil.

#include "net/protocol/records/ItemRefs.h"
#include "net/protocol/records/ProtocolBeans.h"

namespace Orvik::Communication
{
// "finishTask"
struct FinishTaskRequestBean : ProtocolRequestBean
{
    int32_t TaskId = 0;
    // These five lists share one type, so swapping two of them in MSGPACK_DEFINE still compiles
    // and puts the ids in the wrong slots. Absent and empty differ as well: nullopt goes out as
    // nil, an empty vector as an array of length 0.
    std::optional<std::vector<int32_t>> UnlockTask;
    std::optional<std::vector<int32_t>> UnlockRole;
    std::optional<std::vector<int32_t>> UnlockPhoto;
    std::optional<std::vector<int32_t>> UnlockDrama;
    std::optional<std::vector<int32_t>> UnlockTrivia;
    RecordArray<RewardRef> ConsumeItems;
    bool operator==(const FinishTaskRequestBean&) const = default;
    MSGPACK_DEFINE(TaskId, UnlockTask, UnlockRole, UnlockPhoto, UnlockDrama, UnlockTrivia, ConsumeItems);
};
struct FinishTaskResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(FinishTaskResponseBean)
};

// "chapterReward"
struct ChapterRewardRequestBean : ProtocolRequestBean
{
    int32_t ChapterId = 0;
    int32_t Split = 0;
    RecordArray<RewardRef> Rewards;
    // Slot 3, after Rewards, and not next to Split in slot 1.
    int32_t MaxSplit = 0;
    bool operator==(const ChapterRewardRequestBean&) const = default;
    MSGPACK_DEFINE(ChapterId, Split, Rewards, MaxSplit);
};
struct ChapterRewardResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(ChapterRewardResponseBean)
};

// "vbChapterReward"
struct VbChapterRewardRequestBean : ProtocolRequestBean
{
    int32_t ChapterId = 0;
    bool operator==(const VbChapterRewardRequestBean&) const = default;
    MSGPACK_DEFINE(ChapterId);
};
struct VbChapterRewardResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(VbChapterRewardResponseBean)
};

// "unlockChapter"
struct UnlockChapterRequestBean : ProtocolRequestBean
{
    // Same shape as VbChapterRewardRequestBean: id 7 gives [7] in both, so the record alone does
    // not tell the two calls apart.
    int32_t ChapterId = 0;
    bool operator==(const UnlockChapterRequestBean&) const = default;
    MSGPACK_DEFINE(ChapterId);
};
struct UnlockChapterResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(UnlockChapterResponseBean)
};

// "equipSkin"
struct EquipSkinRequestBean : ProtocolRequestBean
{
    int32_t SkinId = 0;
    int32_t FurnitureId = 0;
    bool operator==(const EquipSkinRequestBean&) const = default;
    MSGPACK_DEFINE(SkinId, FurnitureId);
};
struct EquipSkinResponseBean : ProtocolResponseBean
{
    ORVIK_EMPTY_RECORD(EquipSkinResponseBean)
};
} // namespace Orvik::Communication
