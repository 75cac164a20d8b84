#pragma once
// The records of the two guide files: the selection file "GuideAb" (groups of guide
// files and the A/B value each group needs) and the guide files (a list of guides, each
// with its triggers and steps). Every nested record is present after reading; a missing
// key keeps the default written beside its field. JSON key names are the field names.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{

struct GuideVector2
{
    float x = 0.0f;
    float y = 0.0f;
};

struct GuideInt2
{
    int32_t x = 0; // column
    int32_t y = 0; // row
    bool operator==(const GuideInt2&) const = default;
};

struct GuideAbJsonItem
{
    std::vector<std::string> GuideName; // file names without ".json"
    std::optional<std::string> Type;    // "Default", "pass" or a remote-value key; null when absent
    std::optional<std::string> Extra;   // the value text the remote value must have
};

struct GuideAbJson
{
    std::vector<GuideAbJsonItem> JsonItemList;
};

enum class GuideTriggerType : int32_t
{
    Event = 1,
    Condition = 2,
};

struct GuideTriggerData
{
    int32_t TriggerType = 0;            // 1 event trigger; anything else a condition record
    int32_t ConditionType = 0;          // event id 1..9, or condition kind 1..5
    bool ConditionEventUnCheck = false; // condition records: a gate only, never a trigger
    std::vector<std::string> Args;
};

enum class GuideTypeEnum : int32_t
{
    Strong = 0,
    weak = 1,
};

enum class GuideFinishEnum : int32_t
{
    ClickUi = 1,
    UseItem = 2,
    SyntheticEffect = 3,
    RemoveAnyBox = 4,
    MatchPeriodStop = 5,
};

struct GuideFinishData
{
    int32_t GuideType = 0;  // 0 strong (by FinishType), 1 weak (next release anywhere), else no watcher
    int32_t FinishType = 0; // GuideFinishEnum; anything else no watcher
    std::vector<std::string> FinishArgs;
    float SkipTime = 0.0f; // seconds; 0 or less: the guide's SkipTime
};

struct MaskGuideData
{
    bool Enable = false;
    std::vector<GuideVector2> PosMaskGrid; // cells (x column, y row) or hole positions
    std::vector<GuideVector2> ScaleMaskGrid;
    std::vector<std::string> TopObject;
    std::vector<std::string> NameMaskGrid; // not empty: one shaped hole per entry
};

struct SpineGuideData
{
    std::optional<std::string> GuidePrefabName; // empty: "GuideSpine"
    std::optional<std::string> SpineAnimName;
    std::optional<std::string> GuideRoot;
    GuideVector2 GuidePos;
    float GuideRotation = 0.0f; // degrees about z
    GuideVector2 GuideScale;
};

struct TextGuideData
{
    std::optional<std::string> TextContent; // dictionary key; empty: no bubble
    GuideVector2 TextPos;
    std::optional<std::string> GuideRoot;
};

struct TextureGuideData
{
    std::vector<std::string> TextureName;
    std::vector<std::string> TextureObjList;
    std::vector<GuideVector2> TexturePos;
    std::vector<GuideVector2> TextureScale;
};

struct BoardGuideData
{
    std::vector<GuideInt2> CanClickPos; // empty: every cell may be tapped
    std::vector<GuideInt2> ShowPos;
    bool Drag = false;
};

struct EventGuideData
{
    std::optional<std::string> FireIndex; // decimal guide event id; empty: none
    std::vector<std::string> Args;
};

struct GuideUIData
{
    bool NotClickUI = false; // read, never used
};

// The step's field has the type's own name; the alias keeps the two apart for the compiler.
using GuideFinishRecord = GuideFinishData;

struct GuideDataItem
{
    int32_t GuideIndex = 0;
    float DelayStart = 0.0f;
    BoardGuideData GuideBoard;
    TextGuideData GuideText;
    SpineGuideData GuideSpine;
    std::vector<SpineGuideData> GuideSpineList;
    MaskGuideData GuideMask;
    TextureGuideData GuideTexture;
    GuideFinishRecord GuideFinishData;
    GuideUIData GuideUI;
    EventGuideData GuideEventData;
};

struct GuideListItemData
{
    int32_t GuideItemIdx = 0;
    bool IsLoop = false;
    bool BeginTrigger = false;
    float SkipTime = 0.0f;
    std::vector<GuideDataItem> GuideListDataItems;
    std::vector<GuideTriggerData> guideTriggerData;
};

struct GuideData
{
    std::vector<GuideListItemData> GuideDataItems;
};

// An optional text that is present and not empty.
inline bool HasText(const std::optional<std::string>& s)
{
    return s.has_value() && !s->empty();
}

} // namespace Orvik
