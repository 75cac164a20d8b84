#pragma once
// The vocabulary of cutscene scripts: action types, the enumerations the records hold as
// integers, and the fixed names the furniture behaviours use. Numbers are stored in files.

#include <cstdint>
#include <string_view>

namespace Drama
{

namespace DramaDefine
{
// Stored as an integer; a file may carry any value, so code never assumes the range.
enum class eDramaType : int32_t
{
    None = 0,
    CameraMove = 1,
    CameraScale = 2,
    NpcDialog = 3,
    SpriteRendererChange = 4,
    TransformMove = 5,
    CameraFollow = 6,
    CameraCancleFollow = 7,
    CameraShake = 8,
    PlayBGM = 9,
    StopBGM = 10,
    PlaySoundEffect = 11,
    ParticlePlay = 12,
    ParticleStop = 13,
    ActorRotation = 14,
    ActorCreate = 15,
    ActorShow = 16,
    ActorHide = 17,
    AnimationPlay = 18,
    AnimationGroupPlay = 19,
    ActorState = 20,
    PlaySpine = 21,
    DramaLoading = 22,
    DialogTextStart = 23,
    DialogTextEnd = 24,
    FurnitureSpineEvent = 25,
    FurnitureSpineChangeAction = 26,
    FurnitureSpineAction = 27,
    GiveItem = 28,
    ChatDlg = 29,
    PlayRandomAnimation = 30,
    CameraScaleRatio = 31,
    RoomUnlock = 32,
    ActorMove = 33,
    FurnitureFade = 34,
    Jump = 35,
    FurnitureCommonAnimation = 36,
    FurnitureCommonAnimation2 = 37,
    FurniturePngChangeAction = 38,
    FurnitureCommonBornAnimation = 39,
};

constexpr int32_t MaxDramaType = 39;

// The member name of a type ("CameraMove"); "Unknown" outside 0..39. The runner logs it
// when an action cannot become a command.
std::string_view TypeName(eDramaType type);

// Whether the type selects a data record (1..39 except 9 and 10).
bool HasExtensionType(eDramaType type);

inline constexpr std::string_view StrNormalBorn = "Normal_Born";
inline constexpr std::string_view StrNormalStatic = "Normal_Static";
inline constexpr std::string_view StrBreaklDie = "Break_Die";
inline constexpr std::string_view StrBreakStatic = "Break_Static";
inline constexpr std::string_view StrBreakDrop = "Break_Drop";
inline constexpr std::string_view StrBreakBk = "Break_Bk";
inline constexpr std::string_view StrNoPlayAnimationSpine = "DontPlaySpine";
inline constexpr std::string_view AnimationParam = "AnimationParam";
// The main building's roof.
inline constexpr int32_t WDFurnitureId = 515;
} // namespace DramaDefine

using DramaDefine::eDramaType;

enum class eLoadingType : int32_t
{
    None = 0,
    EnterRoom = 1,
    ExitRoom = 2,
};

enum class eLoadingShowType : int32_t
{
    Default = 0,
    Circle = 1,
};

enum class eGiveItemType : int32_t
{
    None = 0,
    Collent = 1,
};

enum class eFurnitureType : int32_t
{
    None = 0,
    Born = 1,
    Die = 2,
    StaticNormal = 3,
    StaticBreak = 4,
    BreakDrop = 5,
    BreakHide = 6,
};

enum class eFurnitureShowType : int32_t
{
    Hide = 0,
    Show = 1,
};

enum class eCommonAnimationType : int32_t
{
    None = 0,
    Born1 = 1,
    Born2 = 2,
    Born3 = 3,
    Die1 = 4,
    Die2 = 5,
    Die3 = 6,
    Born4 = 7,
};

enum class eCommonBornDir : int32_t
{
    None = 0,
    LeftTop = 1,
    LeftButtom = 2,
    RightTop = 3,
    RightButtom = 4,
};

// The play state a furniture behaviour records while its furniture still loads.
enum class eDramaState : int32_t
{
    None = 0,
    Initial = 1,
    Trigger = 2,
    Jump = 3,
    Speed = 4,
};

} // namespace Drama
