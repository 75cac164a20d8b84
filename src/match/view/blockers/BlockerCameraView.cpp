/*
 * Shows a camera skeleton that stays on the board through its hits and sends photo sprites to the
 * goal counter. A hit plays the camera's clip plus a second, temporary skeleton, whose animation
 * event launches the photos through LaunchPhoto. From there a chain of tweens and scheduler
 * callbacks carries each photo to the goal and then raises the target update. StopUseAnim ends it:
 * later hits are ignored and the disappear clip plays with a light. The delayed steps hold ids
 * instead of pointers to scene objects and look them up again.
 */
#include "match/view/blockers/BlockerCameraView.h"

#include "config/ConstantLevel.h"
#include "match/model/BoardContext.h"
#include "match/model/ItemData.h"
#include "match/model/components/BlockerComponents.h"
#include "match/model/events/BoardEventBus.h"
#include "match/model/events/MatchGameEventArgs.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/HitBurst.h"
#include "match/view/effects/BoardEffectCollectFlight.h"
#include "match/view/effects/SpineExtension.h"
#include "platform/engine/Engine.h"

#include <cmath>
#include <memory>

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
BlockerLook CameraLook()
{
    BlockerLook look;
    look.folder = "Camera";
    look.stem = "camera";
    look.sprite = false;
    look.order = 174;
    return look;
}

Platform::SkeletonAnimation* SkeletonAt(SceneObject* object)
{
    return object ? object->GetComponent<Platform::SkeletonAnimation>() : nullptr;
}
} // namespace

BlockerCameraView::BlockerCameraView(const ItemData& item, SceneObject* root)
    : BlockerSpriteView(CameraLook(), item.Coord().x, item.Coord().y, BlockerLevelOf(item), root), itemData(&item),
      coord(item.Coord())
{
    SceneObject* box = GetView();
    // Row first, then column: the camera at x 3, y 5 is named "5_3".
    box->SetName(std::to_string(coord.y) + "_" + std::to_string(coord.x));
    if (SceneObject* text = ViewAssets::Resolve(label)) text->SetActive(false); // hits never lower a camera
    SceneObject* spine = ViewAssets::Instantiate(ViewAssets::Template("Camera"), box);
    if (auto* s = SkeletonAt(spine))
    {
        s->SetTimeScale(0.0f);
        // Rows further along sort higher, so a camera in row 4 draws at 179 and its temporary
        // photo skeleton, one step above, at 180.
        s->SetSortingOrder(coord.y + 175);
    }
    cameraSpine = spine->Id();
}

Platform::SkeletonAnimation* BlockerCameraView::Skeleton() const
{
    return SkeletonAt(ViewAssets::Resolve(cameraSpine));
}

void BlockerCameraView::PlayClickAnim()
{
    const auto* camera = itemData ? itemData->GetComponent<BlockerCamera>() : nullptr;
    // A camera the model has switched off does not react to clicks.
    if (!camera || !camera->Enable) return;
    if (auto* s = Skeleton())
    {
        s->SetTimeScale(1.0f);
        s->SetAnimation(0, "click", false);
    }
}

// Static and fed by id, because it is called from an animation event and must not depend on the
// view. It does nothing once the container or its parent is gone; the context has to outlive the
// whole flight.
void BlockerCameraView::LaunchPhoto(Platform::SceneObjectId containerId, int wait, BoardContext* context, Int2 cell)
{
    SceneObject* box = ViewAssets::Resolve(containerId);
    if (!box || !box->Parent()) return;
    SceneObject* photo =
        ViewAssets::NewSprite("flyPhoto", box->Parent(), ViewAssets::Sprite("TargetItem/photo"), "UIEffect", -3);
    photo->SetLayer(Constant::Layer::UILayerId);
    const Platform::Vector3 at = box->LocalPosition();
    // Starts 0.6 below the camera's origin; the first tween lifts it to 0.3 below within 0.05
    // seconds.
    photo->SetLocalPosition({at.x, at.y - 0.6f, at.z});
    photo->SetLocalScale({0.8f, 0.8f, 1});
    const Vector3 goal = context ? context->Host().GetTargetUIPos(Constant::LevelTargetType::Camera) : Vector3{};
    const Vector3 from = ViewAssets::FromEngine(photo->Position());
    const float dx = goal.x - from.x, dy = goal.y - from.y;
    // The flight runs at 12 units a second, so 6 units take half a second. The start is measured
    // after the photo has been placed, as the distance depends on it.
    const float moveTime = std::sqrt(dx * dx + dy * dy) / 12.0f;
    const Platform::Vector3 control = ViewAssets::ToEngine(BoardEffect::GetCommonCollectDistance(cell, from));
    auto& tweens = ViewAssets::GetEngine().Tweens();
    const Platform::SceneObjectId id = photo->Id();
    BoardEventBus* events = context ? context->Events() : nullptr;
    tweens.MoveLocal(photo, {at.x, at.y - 0.3f, at.z}, 0.05f)
        .OnComplete(
            [id, wait, goal, control, moveTime, events, context]()
            {
                // The flight begins only after the lift and then the wait, which is what separates
                // photos launched together.
                ViewAssets::AfterFrames(
                    wait,
                    [id, goal, control, moveTime, events, context]()
                    {
                        // The photo may have been destroyed during the wait, so it is looked up
                        // again before it moves.
                        SceneObject* p = ViewAssets::Resolve(id);
                        if (!p) return;
                        BezierUtility::DoMove(p, control, ViewAssets::ToEngine(goal), moveTime, {},
                                              Platform::Ease::InOutQuart);
                        // The collect animation starts 0.05 seconds before the flight's end, so
                        // the two overlap slightly.
                        ViewAssets::AfterSeconds(
                            moveTime - 0.05f,
                            [id, events, context]()
                            {
                                BoardEffect::PlayCommonCollectTwoAnim(
                                    ViewAssets::Resolve(id),
                                    [events, context]()
                                    {
                                        // Each photo counts for one, and the update is raised from
                                        // the collect animation's callback rather than at the hit.
                                        if (events && context)
                                            events->Fire(
                                                context,
                                                MatchGameEventArgs::Create(
                                                    static_cast<int>(MatchGameEventArgs::OperationType::UpdateTarget),
                                                    1, static_cast<int>(Constant::LevelTargetType::Camera)));
                                    });
                            });
                    });
            });
    // A short flight would make the way back negative: it is cut to nothing instead.
    const float half = moveTime * 0.5f;
    // Runs beside the movement and starts at once, without the wait. With a move time of 1 second
    // the photo swells to 1.3 over 0.5 seconds and shrinks back over 0.5 - 0.3 = 0.2; with 0.4
    // seconds the way back has no length.
    Platform::Tween grow = tweens.Sequence();
    grow.Append(tweens.Scale(photo, 1.0f, 0.05f));
    grow.Append(tweens.Scale(photo, 1.3f, half).SetEase(Platform::Ease::Linear));
    grow.Append(tweens.Scale(photo, 1.0f, std::max(half - 0.3f, 0.0f)).SetEase(Platform::Ease::Linear));
}

void BlockerCameraView::PlayDestroy(int currentTargetNum, BoardContext* context)
{
    if (isEnd) return;
    // Must come before delayFrame is copied below: the wait for this hit's photo is taken from it,
    // and hits of one burst get different waits.
    NoteHitOfBurst(ViewAssets::GetEngine().Clock(), lastTime, delayFrame);
    if (auto* s = Skeleton())
    {
        s->ClearTracks();
        s->SetTimeScale(1.0f);
        s->SetAnimation(0, "hit", false);
    }
    SceneObject* box = GetView();
    if (!box) return;
    // A second skeleton from the same template plays "hit_2", so the camera's own "hit" clip can
    // run at the same time.
    SceneObject* photoSpine = ViewAssets::Instantiate(ViewAssets::Template("Camera"), box);
    photoSpine->SetName("Photo");
    if (SceneObject* cam = ViewAssets::Resolve(cameraSpine)) photoSpine->SetLocalPosition(cam->LocalPosition());
    auto* ps = SkeletonAt(photoSpine);
    ps->SetSortingOrder(coord.y + 176);
    ps->ClearTracks();
    ps->SetTimeScale(1.0f);
    const Platform::SceneObjectId containerId = container;
    const Platform::SceneObjectId photoId = photoSpine->Id();
    const int count = currentTargetNum;
    const int wait = delayFrame;
    if (Platform::TrackEntry* entry = ps->SetAnimation(0, "hit_2", false))
        entry->Event = [containerId, photoId, count, wait, context, cell = coord](Platform::TrackEntry&,
                                                                                  const Platform::AnimationEventInfo&)
        {
            // The temporary skeleton is destroyed at the end of this handler, so a further event
            // of the clip finds no skeleton and launches nothing.
            if (!ViewAssets::Resolve(photoId)) return;
            // A count of 3 launches three photos with waits of 1, 6 and 6 frames. A count of 1 or
            // less launches a single photo, which waits for the burst's delay instead.
            if (count > 1)
                for (int i = 0; i < count; ++i)
                    LaunchPhoto(containerId, i == 0 ? 1 : 6, context, cell);
            else
                LaunchPhoto(containerId, wait, context, cell);
            ViewAssets::DestroyNow(ViewAssets::Resolve(photoId));
        };
    // The switch-off once the goal is complete is the board's to decide (a drawn-only event
    // would make the drawn board differ from the headless one), so the view only notes it.
    if (context && context->GetTargetsCount(Constant::LevelTargetType::Camera) < 1) isEnough = true;
}

void BlockerCameraView::StopUseAnim()
{
    // Set before the skeleton is looked up, so hits stop counting even when there is no skeleton
    // to animate.
    isEnd = true;
    auto* s = Skeleton();
    if (!s) return;
    s->SetTimeScale(1.0f);
    s->SetSortingLayerName("Effect");
    s->SetSortingOrder(0);
    Platform::TrackEntry* entry = s->SetAnimation(0, "disappear", false);
    if (!entry) return;
    // Shared by the two handlers below: the event stores the light's id here and the completion
    // reads it. While the light exists, another event does not create a second one.
    auto particle = std::make_shared<Platform::SceneObjectId>();
    const Platform::SceneObjectId containerId = container;
    entry->Event = [particle, containerId](Platform::TrackEntry&, const Platform::AnimationEventInfo&)
    {
        SceneObject* box = ViewAssets::Resolve(containerId);
        if (!box || !box->Parent() || ViewAssets::Resolve(*particle)) return;
        SceneObject* light =
            ViewAssets::Instantiate(ViewAssets::Particle("Effect_camera_light/Effect_camera_light"), box->Parent());
        light->SetPosition(box->Position());
        *particle = light->Id();
    };
    entry->Complete = [particle](Platform::TrackEntry&)
    {
        // If the clip ended without its event there is no light, and nothing is scheduled.
        if (SceneObject* light = ViewAssets::Resolve(*particle)) ViewAssets::DestroyAfter(light, 0.2f);
    };
}

} // namespace Orvik::Match
