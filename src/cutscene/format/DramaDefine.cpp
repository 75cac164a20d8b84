/*
 * Answers two questions about an action type number: its name for messages, and whether it has a
 * data record. Both accept numbers outside the enumeration, as files may carry them.
 */
#include "cutscene/format/DramaDefine.h"

#include <array>

namespace Drama::DramaDefine
{

namespace
{
// Indexed by the stored number, so the order must follow the enumeration. A missing entry would
// still compile, shifting later names and leaving the last one empty.
constexpr std::array<std::string_view, MaxDramaType + 1> Names = {
    "None",
    "CameraMove",
    "CameraScale",
    "NpcDialog",
    "SpriteRendererChange",
    "TransformMove",
    "CameraFollow",
    "CameraCancleFollow",
    "CameraShake",
    "PlayBGM",
    "StopBGM",
    "PlaySoundEffect",
    "ParticlePlay",
    "ParticleStop",
    "ActorRotation",
    "ActorCreate",
    "ActorShow",
    "ActorHide",
    "AnimationPlay",
    "AnimationGroupPlay",
    "ActorState",
    "PlaySpine",
    "DramaLoading",
    "DialogTextStart",
    "DialogTextEnd",
    "FurnitureSpineEvent",
    "FurnitureSpineChangeAction",
    "FurnitureSpineAction",
    "GiveItem",
    "ChatDlg",
    "PlayRandomAnimation",
    "CameraScaleRatio",
    "RoomUnlock",
    "ActorMove",
    "FurnitureFade",
    "Jump",
    "FurnitureCommonAnimation",
    "FurnitureCommonAnimation2",
    "FurniturePngChangeAction",
    "FurnitureCommonBornAnimation",
};
} // namespace

std::string_view TypeName(eDramaType type)
{
    const auto v = static_cast<int32_t>(type);
    // Checked before the cast to size_t, which would turn -1 into a huge index.
    if (v < 0 || v > MaxDramaType) return "Unknown";
    return Names[static_cast<size_t>(v)];
}

bool HasExtensionType(eDramaType type)
{
    const auto v = static_cast<int32_t>(type);
    return v >= 1 && v <= MaxDramaType && type != eDramaType::PlayBGM && type != eDramaType::StopBGM;
}

} // namespace Drama::DramaDefine
