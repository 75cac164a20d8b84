/*
 * Turns an action type known only at run time into a record class known at compile time. The
 * switch picks one case and hands the callable a null pointer whose static type is the class, so
 * generic code can create, read or write that record without a switch of its own. Nothing is
 * stored between calls, and the pointer serves type deduction alone and must not be dereferenced.
 * A type gets its class through its own case here; the record's DataType plays no part in the
 * choice.
 */
#pragma once
// The one table from action type to record class. WithRecordType calls f with a pointer
// of the class's type (null, for the type only) and answers false for types without one.

#include "cutscene/format/ActorActionData.h"
#include "cutscene/format/AnimationActionData.h"
#include "cutscene/format/CameraActionData.h"
#include "cutscene/format/DialogActionData.h"
#include "cutscene/format/FurnitureActionData.h"
#include "cutscene/format/OtherActionData.h"

namespace Drama
{

// f runs at most once, before true is returned, and not at all on false. Its body is compiled for
// each class in the table, so it has to be generic, such as a lambda that takes any pointer and
// strips it to get the class. For CameraShake it receives a null CameraShakeActionData pointer and
// the answer is true; for PlayBGM the answer is false and whatever f would have set keeps its
// earlier value.
template <class F> bool WithRecordType(eDramaType type, F&& f)
{
    switch (type)
    {
    case eDramaType::CameraMove:
        f(static_cast<CameraMoveActionData*>(nullptr));
        return true;
    case eDramaType::CameraScale:
        f(static_cast<CameraScaleActionData*>(nullptr));
        return true;
    case eDramaType::NpcDialog:
        f(static_cast<DialogTextEventData*>(nullptr));
        return true;
    case eDramaType::SpriteRendererChange:
        f(static_cast<SpriteChangeEventData*>(nullptr));
        return true;
    case eDramaType::TransformMove:
        f(static_cast<ModelMoveActionData*>(nullptr));
        return true;
    case eDramaType::CameraFollow:
        f(static_cast<CameraFollowEventData*>(nullptr));
        return true;
    case eDramaType::CameraCancleFollow:
        f(static_cast<CameraCancleFollowEventData*>(nullptr));
        return true;
    case eDramaType::CameraShake:
        f(static_cast<CameraShakeActionData*>(nullptr));
        return true;
    case eDramaType::PlaySoundEffect:
        f(static_cast<PlaySoundEffectEventData*>(nullptr));
        return true;
    case eDramaType::ParticlePlay:
        f(static_cast<ParticleEffectPlayEventData*>(nullptr));
        return true;
    case eDramaType::ParticleStop:
        f(static_cast<ParticleEffectStopEventData*>(nullptr));
        return true;
    case eDramaType::ActorRotation:
        f(static_cast<ActorRotationActionData*>(nullptr));
        return true;
    case eDramaType::ActorCreate:
        f(static_cast<ActorCreateEventData*>(nullptr));
        return true;
    case eDramaType::ActorShow:
        f(static_cast<ActorShowEventData*>(nullptr));
        return true;
    case eDramaType::ActorHide:
        f(static_cast<ActorHideEventData*>(nullptr));
        return true;
    case eDramaType::AnimationPlay:
        f(static_cast<AnimatorPlayActionData*>(nullptr));
        return true;
    case eDramaType::AnimationGroupPlay:
        f(static_cast<AnimatorGroupPlayActionData*>(nullptr));
        return true;
    case eDramaType::ActorState:
        f(static_cast<ActorStateEventData*>(nullptr));
        return true;
    case eDramaType::PlaySpine:
        f(static_cast<PlaySpineActionData*>(nullptr));
        return true;
    case eDramaType::DramaLoading:
        f(static_cast<DramaLoadingEventData*>(nullptr));
        return true;
    case eDramaType::DialogTextStart:
        f(static_cast<DialogTextStartEventData*>(nullptr));
        return true;
    case eDramaType::DialogTextEnd:
        f(static_cast<DialogTextEndEventData*>(nullptr));
        return true;
    // CinemaRunRoot::CheckLoaded casts the record of this action type to FurnitureSpineEventData
    // with no run-time check, so this pairing must stay as it is.
    case eDramaType::FurnitureSpineEvent:
        f(static_cast<FurnitureSpineEventData*>(nullptr));
        return true;
    case eDramaType::FurnitureSpineChangeAction:
        f(static_cast<FurnitureSpineChangeActionData*>(nullptr));
        return true;
    case eDramaType::FurnitureSpineAction:
        f(static_cast<FurnitureSpineActionData*>(nullptr));
        return true;
    case eDramaType::GiveItem:
        f(static_cast<GiveItemEventData*>(nullptr));
        return true;
    case eDramaType::ChatDlg:
        f(static_cast<ChatDlgActionData*>(nullptr));
        return true;
    case eDramaType::PlayRandomAnimation:
        f(static_cast<PlayRandomAnimationActionData*>(nullptr));
        return true;
    case eDramaType::CameraScaleRatio:
        f(static_cast<CameraScaleRatioActionData*>(nullptr));
        return true;
    case eDramaType::RoomUnlock:
        f(static_cast<RoomUnlockEventData*>(nullptr));
        return true;
    case eDramaType::ActorMove:
        f(static_cast<ActorMoveActionData*>(nullptr));
        return true;
    case eDramaType::FurnitureFade:
        f(static_cast<FurnitureFadeActionData*>(nullptr));
        return true;
    // CinemaCmdBase recognises a jump marker by the record's DataType, not by the action type, so
    // the class chosen here is what makes Skip stop at it.
    case eDramaType::Jump:
        f(static_cast<JumpEventData*>(nullptr));
        return true;
    case eDramaType::FurnitureCommonAnimation:
        f(static_cast<FurnitureCommonAnimationActionData*>(nullptr));
        return true;
    // Not interchangeable with the case above: this record adds SpriteRenderers and IntervalTime
    // after the shared fields, and the other class would ignore those elements on reading.
    case eDramaType::FurnitureCommonAnimation2:
        f(static_cast<FurnitureCommonAnimation2ActionData*>(nullptr));
        return true;
    case eDramaType::FurniturePngChangeAction:
        f(static_cast<FurniturePngChangeActionData*>(nullptr));
        return true;
    case eDramaType::FurnitureCommonBornAnimation:
        f(static_cast<FurnitureCommonBornData*>(nullptr));
        return true;
    default:
        return false; // None, PlayBGM, StopBGM and values outside the table
    }
}

} // namespace Drama
