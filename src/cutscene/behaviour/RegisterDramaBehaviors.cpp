// The explicit map from action type to behaviour class. Types 9 and 10 carry no record in a
// file; the runner drops such actions with its error log. Type 21 plays a free-standing
// skeleton. The direct animator play has no type (no file carries its record).

#include "cutscene/behaviour/ActorBehaviors.h"
#include "cutscene/behaviour/CameraBehaviors.h"
#include "cutscene/behaviour/DirectAnimationBehaviors.h"
#include "cutscene/behaviour/EventBehaviors.h"
#include "cutscene/behaviour/FurnitureBehaviors.h"
#include "cutscene/runner/BehaviorRegistry.h"

namespace Drama
{

// Fills the caller's registry with one call per type: the class is the template argument, the type
// is the key. No type appears twice, so the order of the lines carries no meaning and a new pair
// can go anywhere. The alias T is only there to keep the lines short.
void RegisterDramaBehaviors(BehaviorRegistry& registry)
{
    using T = eDramaType;
    registry.Register<CameraMoveActionBehavior>(T::CameraMove);
    registry.Register<CameraScaleActionBehavior>(T::CameraScale);
    registry.Register<DialogTextEventBehavior>(T::NpcDialog);
    registry.Register<SpriteChangeEventBehavior>(T::SpriteRendererChange);
    // TransformMove is the move along path points, with ModelMoveActionData as its record.
    // ActorMove further down is a separate type whose record holds a single two-dimensional
    // target, so the two must not be swapped.
    registry.Register<ModelMoveActionBehavior>(T::TransformMove);
    registry.Register<CameraFollowEventBehavior>(T::CameraFollow);
    registry.Register<CameraCancleFollowEventBehavior>(T::CameraCancleFollow);
    registry.Register<CameraShakeActionBehavior>(T::CameraShake);
    registry.Register<PlayBGMEventBehavior>(T::PlayBGM);
    registry.Register<StopBGMEventBehavior>(T::StopBGM);
    registry.Register<PlaySoundEffectEventBehavior>(T::PlaySoundEffect);
    registry.Register<ParticleEffectPlayEventBehavior>(T::ParticlePlay);
    registry.Register<ParticleEffectStopEventBehavior>(T::ParticleStop);
    registry.Register<ActorRotationActionBehavior>(T::ActorRotation);
    registry.Register<ActorCreateEventBehavior>(T::ActorCreate);
    registry.Register<ActorShowEventBehavior>(T::ActorShow);
    registry.Register<ActorHideEventBehavior>(T::ActorHide);
    registry.Register<AnimatorPlayActionBehavior>(T::AnimationPlay);
    registry.Register<AnimatorGroupPlayActionBehavior>(T::AnimationGroupPlay);
    registry.Register<ActorStateEventBehavior>(T::ActorState);
    registry.Register<PlaySpineActionBehavior>(T::PlaySpine);
    registry.Register<DramaLoadingEventBehavior>(T::DramaLoading);
    registry.Register<DialogTextStartEventBehavior>(T::DialogTextStart);
    registry.Register<DialogTextEndEventBehavior>(T::DialogTextEnd);
    // This class and the next share FurnitureSpineBehaviorBase and differ in what IsChange
    // returns: false here, true for the change action, which also has the skin choice.
    registry.Register<FurnitureSpineEventBehavior>(T::FurnitureSpineEvent);
    registry.Register<FurnitureSpineChangeActionBehavior>(T::FurnitureSpineChangeAction);
    // Not derived from that shared base: it keeps a list of animation names and advances in
    // UpdateTime.
    registry.Register<FurnitureSpineActionBehavior>(T::FurnitureSpineAction);
    registry.Register<GiveItemEventBehavior>(T::GiveItem);
    registry.Register<ChatDlgActionBehavior>(T::ChatDlg);
    registry.Register<PlayRandomAnimationActionBehavior>(T::PlayRandomAnimation);
    registry.Register<CameraScaleRatioActionBehavior>(T::CameraScaleRatio);
    registry.Register<RoomUnlockEventBehavior>(T::RoomUnlock);
    registry.Register<ActorMoveActionBehavior>(T::ActorMove);
    registry.Register<FurnitureFadeActionBehavior>(T::FurnitureFade);
    registry.Register<JumpEventBehavior>(T::Jump);
    // One class serves this type and the next. It keeps its record as a plain BehaviorDataBase
    // pointer instead of a typed one, which lets it accept the records of both types.
    registry.Register<FurnitureCommonAnimationActionBehavior>(T::FurnitureCommonAnimation);
    registry.Register<FurnitureCommonAnimationActionBehavior>(T::FurnitureCommonAnimation2);
    registry.Register<FurniturePngChangeActionBehavior>(T::FurniturePngChangeAction);
    registry.Register<FurnitureCommonBornBehavior>(T::FurnitureCommonBornAnimation);
}

} // namespace Drama
