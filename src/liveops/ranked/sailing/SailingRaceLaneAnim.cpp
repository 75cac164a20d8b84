/*
 * Moves a lane's boat with a tween and switches animator states along the way. Sail first sets the
 * lane at rest, and returns there if the streak is unchanged. Otherwise the start callback shows
 * the water flow and puts the boat under sail, the update callback watches for the finish, and the
 * completion callback sets the boat bobbing again. The callbacks hold object ids and resolve them
 * on each run, so they skip whatever has gone.
 */
#include "liveops/ranked/sailing/SailingRaceLaneAnim.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "ui/generated/UIBinders.h"

#include <memory>

namespace Orvik::SailingRaceLaneAnim
{
namespace
{
// Adds the animator when the object has none, and sets the controller only when it differs from
// the current one.
Platform::Animator* WithController(Platform::SceneObject* object, const char* controller)
{
    auto* animator = object->GetOrAddComponent<Platform::Animator>();
    if (animator->Controller() != controller) animator->SetController(controller);
    return animator;
}

// Boats bob out of step with each other.
void Bob(Platform::SceneObject* move)
{
    Platform::Animator* animator = WithController(move, BoatController);
    animator->SetSpeed(move->GetEngine().Random().Range(0.9f, 1.0f));
    animator->Play(BoatSlowState);
}

// Keeps y and resets z to 0; a missing component is skipped, so a lane may lack a claim button.
void SetLocalX(Platform::Component* c, float x)
{
    if (c == nullptr || c->Object() == nullptr) return;
    const Platform::Vector3 p = c->Object()->LocalPosition();
    c->Object()->SetLocalPosition({x, p.y, 0});
}
} // namespace

Platform::Tween Sail(GameMain::UGUI::SailingRaceItemPrefab& lane, const Course& course)
{
    if (lane.Move == nullptr || lane.Move->Object() == nullptr || lane.Object() == nullptr) return {};
    Platform::SceneObject* move = lane.Move->Object();
    Platform::Engine& engine = move->GetEngine();
    // Disabled so the finish animation stays still until the boat crosses the line.
    WithController(lane.Object(), LaneController)->SetEnabled(false);
    Bob(move);
    SetLocalX(lane.Move, course.fromX);
    SetLocalX(lane.GreenBtn, course.claimX);
    SetLocalX(lane.YellowBtn, course.claimX);
    if (!course.moved) return {};
    // Objects are named by id: the lane may be gone when a callback runs.
    const Platform::SceneObjectId moveId = move->Id();
    const Platform::SceneObjectId laneId = lane.Object()->Id();
    const Platform::SceneObjectId waterId = lane.WaterFlow != nullptr && lane.WaterFlow->Object() != nullptr
                                                ? lane.WaterFlow->Object()->Id()
                                                : Platform::SceneObjectId{};
    // Shared so the flag outlives this call and holds for the whole sail, across any copies of the
    // callback.
    auto finished = std::make_shared<bool>(false);
    // With the finish at x = 500 the line is 480, and the animation starts at the first update
    // beyond it.
    const float line = course.endX - FinishMargin;
    const bool finishes = course.finishes;
    Platform::Tween sail = engine.Tweens().MoveLocalAxis(move, 0, course.toX, SailSeconds);
    // The boat arrives 0.2 + 1.0 = 1.2 seconds after this call. The race panel times its prize tip
    // from the same two constants.
    sail.SetEase(Platform::Ease::InOutSine)
        .SetDelay(SailDelay)
        .OnStart(
            [&engine, moveId, waterId]
            {
                if (Platform::SceneObject* water = engine.Resolve(waterId)) water->SetActive(true);
                if (Platform::SceneObject* m = engine.Resolve(moveId))
                {
                    Platform::Animator* animator = WithController(m, BoatController);
                    animator->SetSpeed(1.0f);
                    animator->Play(BoatState);
                }
            })
        .OnUpdate(
            [&engine, moveId, laneId, finished, line, finishes]
            {
                // A boat whose streak is short of the target never sets off the finish, wherever
                // it stops.
                if (*finished || !finishes) return;
                Platform::SceneObject* m = engine.Resolve(moveId);
                if (m == nullptr || m->LocalPosition().x <= line) return;
                *finished = true;
                if (Platform::SceneObject* l = engine.Resolve(laneId))
                {
                    Platform::Animator* animator = WithController(l, LaneController);
                    animator->SetEnabled(true);
                    animator->Play(LaneState);
                }
            })
        .OnComplete(
            [&engine, moveId]
            {
                // Bob picks a new random speed, replacing the fixed 1.0 used under sail.
                if (Platform::SceneObject* m = engine.Resolve(moveId)) Bob(m);
            });
    return sail;
}
} // namespace Orvik::SailingRaceLaneAnim
