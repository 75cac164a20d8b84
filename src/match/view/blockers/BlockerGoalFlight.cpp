#include "match/view/blockers/BlockerGoalFlight.h"

#include "match/model/BoardContext.h"
#include "match/model/events/BoardEventBus.h"
#include "match/model/events/MatchGameEventArgs.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/SpineExtension.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Orvik::Match::BlockerGoalFlight
{

using Platform::SceneObject;
using Platform::SceneObjectId;

namespace
{
float Distance(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Fades the object's sprite or skeleton out, then destroys it and runs done.
void Vanish(SceneObjectId id, std::function<void()> done)
{
    SceneObject* object = ViewAssets::Resolve(id);
    if (!object) return;
    auto finish = [id, done]()
    {
        ViewAssets::DestroyNow(ViewAssets::Resolve(id));
        if (done) done();
    };
    auto& tweens = ViewAssets::GetEngine().Tweens();
    if (auto* sprite = ViewAssets::SpriteOf(object))
    {
        tweens.Fade(sprite, 0.0f, 0.1f).OnComplete(finish);
        return;
    }
    if (ViewAssets::SkeletonOf(object))
    {
        tweens.Float(1.0f, 0.0f, 0.1f,
                     [id](float a)
                     {
                         if (auto* s = ViewAssets::SkeletonOf(ViewAssets::Resolve(id)))
                         {
                             Platform::Color c = s->GetColor();
                             c.a = a;
                             s->SetColor(c);
                         }
                     })
            .SetTarget(id) // ends silently with the object, and so never calls back into a finished level
            .OnComplete(finish);
        return;
    }
    finish();
}
} // namespace

Vector3 GetCommonCollectDistance(Int2 coord, const Vector3& position)
{
    if (coord.y >= 0 && coord.y <= 3) return {position.x + 3.5f, position.y - 1.5f, position.z};
    const float d = Distance(position, Vector3{3.0f, 10.0f, 0.0f});
    return {position.x + 0.16f * d, position.y + 0.16f * d, position.z};
}

float FlightSeconds(const Vector3& position, const Vector3& endPos) { return Distance(position, endPos) / 12.0f + 0.05f; }

void PlayCommonCollectOneAnim(SceneObject* object, const Vector3& position, const Vector3& endPos, Int2 coord,
                              std::function<void()> success, bool isPlayTow)
{
    if (!object) return;
    const float t = Distance(position, endPos) / 12.0f;
    const Vector3 control = GetCommonCollectDistance(coord, position);
    const SceneObjectId id = object->Id();
    if (isPlayTow)
        ViewAssets::AfterSeconds(std::max(t - 0.05f, 0.0f), [id, success]() { PlayCommonCollectTwoAnim(id, success); });
    auto& tweens = ViewAssets::GetEngine().Tweens();
    const Platform::Vector3 local = object->LocalPosition();
    tweens.MoveLocalAxis(object, 1, local.y + 0.3f, 0.05f)
        .OnComplete(
            [id, t, control, endPos, isPlayTow]()
            {
                SceneObject* o = ViewAssets::Resolve(id);
                if (!o) return;
                const Platform::Vector3 from = o->Position();
                BezierUtility::Point points[20];
                BezierUtility::Bezier2Path({from.x, from.y, from.z}, {control.x, control.y, control.z},
                                           {endPos.x, endPos.y, endPos.z}, points);
                std::vector<Platform::Vector3> path;
                for (const auto& p : points) path.push_back({p.x, p.y, p.z});
                auto& tw = ViewAssets::GetEngine().Tweens();
                tw.Path(o, std::move(path), t, Platform::TweenManager::PathType::CatmullRom)
                    .SetEase(Platform::Ease::InOutQuart);
                tw.Scale(o, 1.3f, t * 0.5f)
                    .SetEase(Platform::Ease::Linear)
                    .OnComplete(
                        [id, t, isPlayTow]()
                        {
                            SceneObject* s = ViewAssets::Resolve(id);
                            if (!s) return;
                            auto& w = ViewAssets::GetEngine().Tweens();
                            if (isPlayTow)
                            {
                                w.Scale(s, 1.0f, std::max(t * 0.5f - 0.3f, 0.0f)).SetEase(Platform::Ease::Linear);
                                return;
                            }
                            w.Scale(s, 0.0f, t * 0.5f + 0.2f)
                                .SetEase(Platform::Ease::Linear)
                                .OnComplete([id]() { ViewAssets::DestroyNow(ViewAssets::Resolve(id)); });
                        });
            });
}

void PlayCommonCollectTwoAnim(SceneObjectId id, std::function<void()> success)
{
    SceneObject* object = ViewAssets::Resolve(id);
    if (!object) return;
    auto& tweens = ViewAssets::GetEngine().Tweens();
    tweens.Kill(id, false);
    Platform::Tween turn = tweens.Sequence();
    turn.Append(tweens.RotateLocal(object, {0, 0, 7.36f}, 0.15f).SetEase(Platform::Ease::Linear));
    turn.Append(tweens.RotateLocal(object, {0, 0, 0}, 0.1f).SetEase(Platform::Ease::Linear));
    tweens.Scale(object, 1.3f, 0.15f)
        .SetEase(Platform::Ease::Flash)
        .OnComplete(
            [id, success]()
            {
                SceneObject* o = ViewAssets::Resolve(id);
                if (!o) return;
                ViewAssets::PlaySound(159);
                ViewAssets::GetEngine().Tweens().Scale(o, 1.0f, 0.1f).SetEase(Platform::Ease::Linear).OnComplete(
                    [id, success]() { Vanish(id, success); });
            });
}

void FireUpdateTarget(BoardContext* context, const void* sender, Constant::LevelTargetType target)
{
    BoardEventBus* events = context ? context->Events() : nullptr;
    if (!events) return;
    events->Fire(sender, MatchGameEventArgs::Create(static_cast<int>(MatchGameEventArgs::OperationType::UpdateTarget), 1,
                                                    static_cast<int>(target)));
}

} // namespace Orvik::Match::BlockerGoalFlight
