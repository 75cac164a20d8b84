#pragma once
// Dialogue, chat and loading records. Fields after FireTime and Duration, in file order.

#include "cutscene/format/BehaviorDataBase.h"

namespace Drama
{

// One portrait of a dialogue line (no base fields).
struct DialogHeadItemData
{
    std::string HeadSpriteName;   // parts split by "_"; same character when parts 2 and 3 match
    int32_t HeadIndex = 0;        // slot from 1; 1 and 2 left, higher right
    bool HeadLightNormal = false; // the speaker
    std::string RoleName;         // localisation key
    template <class V> void Fields(V& v)
    {
        v("HeadSpriteName", HeadSpriteName);
        v("HeadIndex", HeadIndex);
        v("HeadLightNormal", HeadLightNormal);
        v("RoleName", RoleName);
    }
};

// One dialogue line (no base fields).
struct DialogTextItemData
{
    int32_t RoleId = 0;    // as authored; not read
    std::string DialogDes; // localisation key, also the talk id of analytics
    DramaList<DialogHeadItemData> RoleHeads;
    bool ShowImage = false;
    std::string ImagePath;
    template <class V> void Fields(V& v)
    {
        v("RoleId", RoleId);
        v("DialogDes", DialogDes);
        v("RoleHeads", RoleHeads);
        v("ShowImage", ShowImage);
        v("ImagePath", ImagePath);
    }
};

class DialogTextEventData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::NpcDialog;
    eDramaType DataType() const override { return Type; }

    DramaList<DialogTextItemData> DialogTextDatas; // the lines, one after another
    std::string UIBgSpriteName;                    // as authored; not read

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("DialogTextDatas", DialogTextDatas);
        v("UIBgSpriteName", UIBgSpriteName);
    }
};

class DialogTextStartEventData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::DialogTextStart;
    eDramaType DataType() const override { return Type; }

    template <class V> void Fields(V& v) { BaseFields(v); }
};

class DialogTextEndEventData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::DialogTextEnd;
    eDramaType DataType() const override { return Type; }

    template <class V> void Fields(V& v) { BaseFields(v); }
};

class ChatDlgActionData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::ChatDlg;
    eDramaType DataType() const override { return Type; }

    std::string ActorUId;
    int32_t ActorConfigId = 0;
    Platform::Vector2 Pos;   // offset from the actor
    float HormOffset = 0.0f; // pointer position in the bubble
    bool isLeft = false;
    std::string DialogLangId; // localisation key

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("ActorUId", ActorUId);
        v("ActorConfigId", ActorConfigId);
        v("Pos", Pos);
        v("HormOffset", HormOffset);
        v("isLeft", isLeft);
        v("DialogLangId", DialogLangId);
    }
};

class DramaLoadingEventData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::DramaLoading;
    eDramaType DataType() const override { return Type; }

    std::string strTipText; // localisation key
    float fTipShowTime = 0.0f;
    float fBlackTime = 0.0f;
    int32_t nLoadType = 0; // eLoadingType
    std::string strBgName; // not read by any screen
    float fTipDelayShowTime = 0.0f;
    Platform::Vector2 StartCenterPos;
    Platform::Vector2 EndCenterPos;
    int32_t LoadingShowType = 0; // eLoadingShowType; anything but 0 is the circle

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("strTipText", strTipText);
        v("fTipShowTime", fTipShowTime);
        v("fBlackTime", fBlackTime);
        v("nLoadType", nLoadType);
        v("strBgName", strBgName);
        v("fTipDelayShowTime", fTipDelayShowTime);
        v("StartCenterPos", StartCenterPos);
        v("EndCenterPos", EndCenterPos);
        v("LoadingShowType", LoadingShowType);
    }
};

} // namespace Drama
