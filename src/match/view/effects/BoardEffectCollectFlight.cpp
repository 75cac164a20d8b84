#include "match/view/effects/BoardEffectCollectFlight.h"

#include "match/commands/flights/CollectFlyTime.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/BoardEffectPool.h"
#include "match/view/effects/SpineExtension.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Orvik::Match::BoardEffect
{

using Platform::Ease;
using Platform::SceneObject;

namespace
{
void Run(const FlightCallback& callback)
{
    if (callback) callback();
}

struct CurveKey
{
    float time, value, inTangent, outTangent;
};
constexpr CurveKey NormalChessKeys[] = {
    {0.0f, 0.0f, 0.01485f, 0.01485f},
    {0.254f, 0.0462f, 0.411f, 0.411f},
    {0.852f, 0.735f, 1.844f, 1.844f},
    {1.0f, 1.0f, 1.233f, 1.233f},
};

// Fades the object out in 0.1 s, sprite or skeleton; false when it has neither.
bool FadeOut(SceneObject* object, FlightCallback done)
{
    auto& tweens = ViewAssets::GetEngine().Tweens();
    if (Platform::SpriteRenderer* sprite = ViewAssets::SpriteOf(object))
    {
        tweens.ColorTo(sprite, {1, 1, 1, 0}, 0.1f).OnComplete(std::move(done));
        return true;
    }
    if (ViewAssets::SkeletonOf(object))
    {
        const Platform::SceneObjectId id = object->Id();
        auto skeleton = [id]() -> Platform::SkeletonAnimation*
        {
            SceneObject* o = ViewAssets::Resolve(id);
            return o ? ViewAssets::SkeletonOf(o) : nullptr;
        };
        tweens
            .To([skeleton] { return skeleton() ? skeleton()->GetColor().a : 0.0f; },
                [skeleton](float a)
                {
                    if (Platform::SkeletonAnimation* s = skeleton())
                    {
                        Platform::Color c = s->GetColor();
                        c.a = a;
                        s->SetColor(c);
                    }
                },
                0.0f, 0.1f)
            .SetTarget(id)
            .OnComplete(std::move(done));
        return true;
    }
    return false;
}

// The end of the swell when no wobble follows: the object shrinks away and fades.
void ShrinkAway(Platform::SceneObjectId id, float seconds)
{
    SceneObject* object = ViewAssets::Resolve(id);
    if (!object) return;
    BezierUtility::DoScale(
        object, {0, 0, 0}, seconds * 0.5f + 0.2f, [id] { ViewAssets::DestroyNow(ViewAssets::Resolve(id)); },
        Ease::Linear);
    ViewAssets::AfterSeconds(seconds * 0.5f - 0.1f,
                             [id]
                             {
                                 if (SceneObject* o = ViewAssets::Resolve(id)) FadeOut(o, {});
                             });
}
} // namespace

float NormalChessCollectCurve(float t)
{
    // Cubic Hermite between the keys, tangents per unit of time.
    t = std::clamp(t, 0.0f, 1.0f);
    for (size_t i = 0; i + 1 < std::size(NormalChessKeys); ++i)
    {
        const CurveKey& a = NormalChessKeys[i];
        const CurveKey& b = NormalChessKeys[i + 1];
        if (t > b.time) continue;
        const float dt = b.time - a.time;
        const float s = (t - a.time) / dt, s2 = s * s, s3 = s2 * s;
        return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
               (s3 - s2) * dt * b.inTangent;
    }
    return 1.0f;
}

Vector3 NormalChessControlOffset(Int2 coord)
{
    if (coord.y <= 3) return {-1.7f, 1.978f, 0.0f};
    if (coord.y == 8) return {0.0f, 1.2f, 0.0f};
    return {coord.x <= 3 ? -0.3f : -1.0f, 1.5f, 0.0f};
}

void PlayNormalChessCollectAnim(SceneObject* transform, const Vector3& position, const Vector3& endPos, Int2 coord,
                                FlightCallback success)
{
    if (!transform) return;
    const float t =
        CollectFlyTime::NormalChess(coord.x, coord.y, ViewAssets::FromEngine(transform->Position()), endPos);
    PlayNormalChessCollectAnim(transform, position, endPos, coord, t, std::move(success));
}

void PlayNormalChessCollectAnim(SceneObject* transform, const Vector3& position, const Vector3& endPos, Int2 coord,
                                float seconds, FlightCallback success)
{
    if (!transform) return;
    const Vector3 offset = NormalChessControlOffset(coord);
    // From where the piece is, dipping below and beside its cell, up to the icon.
    std::vector<Platform::Vector3> points{{position.x - offset.x, position.y - offset.y, position.z},
                                          ViewAssets::ToEngine(endPos)};
    auto& tweens = ViewAssets::GetEngine().Tweens();
    Platform::Tween path =
        tweens.Path(transform, std::move(points), seconds, Platform::TweenManager::PathType::CatmullRom);
    path.SetEase([](float t) { return NormalChessCollectCurve(t); });
    Platform::Tween sequence = tweens.Sequence();
    sequence.Append(path).AppendCallback([success = std::move(success)] { Run(success); });
    const Platform::SceneObjectId id = transform->Id();
    ViewAssets::AfterSeconds(seconds,
                             [id]
                             {
                                 // Only pooled pieces go back; anything else is left alone.
                                 if (SceneObject* piece = ViewAssets::Resolve(id))
                                     if (BoardEffectPool::Instance().IsHandedOut(id))
                                         BoardEffectPool::Instance().UnSpawn(piece);
                             });
}

Vector3 GetCommonCollectDistance(Int2 coord, const Vector3& position)
{
    if (coord.y <= 3) return {position.x + 3.5f, position.y - 1.5f, position.z};
    const float d = Distance(position, {3.0f, 10.0f, 0.0f});
    return {position.x + 0.16f * d, position.y + 0.16f * d, position.z};
}

void PlayCommonCollectOneAnim(SceneObject* transform, const Vector3& position, const Vector3& endPos, Int2 coord,
                              FlightCallback success, bool isPlayTow, FlightCallback oneAnimEnd,
                              FlightCallback startTwoAnim)
{
    PlayCommonCollectMove(transform, position, endPos, coord, CollectFlyTime::Common(position, endPos), true,
                          std::move(success), isPlayTow, std::move(oneAnimEnd), std::move(startTwoAnim));
}

void PlayCommonCollectOneAnimNoJump(SceneObject* transform, const Vector3& position, const Vector3& endPos, Int2 coord,
                                    FlightCallback success, bool isPlayTow, FlightCallback oneAnimEnd,
                                    FlightCallback startTwoAnim)
{
    PlayCommonCollectMove(transform, position, endPos, coord, CollectFlyTime::Common(position, endPos), false,
                          std::move(success), isPlayTow, std::move(oneAnimEnd), std::move(startTwoAnim));
}

void PlayCommonCollectMove(SceneObject* transform, const Vector3& position, const Vector3& endPos, Int2 coord,
                           float seconds, bool hop, FlightCallback success, bool isPlayTow, FlightCallback oneAnimEnd,
                           FlightCallback startTwoAnim)
{
    if (!transform) return;
    const Platform::SceneObjectId id = transform->Id();
    const float t = seconds;
    const Platform::Vector3 control = ViewAssets::ToEngine(GetCommonCollectDistance(coord, position));
    const Platform::Vector3 end = ViewAssets::ToEngine(endPos);
    if (isPlayTow)
        ViewAssets::AfterSeconds(CollectFlyTime::WobbleStart(t, hop),
                                 [id, startTwoAnim, success]
                                 {
                                     SceneObject* object = ViewAssets::Resolve(id);
                                     if (!object) return;
                                     Run(startTwoAnim);
                                     PlayCommonCollectTwoAnim(object, success);
                                 });
    // The move and the swell; without the wobble the object shrinks away at the swell's end.
    auto fly = [id, t, control, end, isPlayTow, oneAnimEnd]
    {
        SceneObject* object = ViewAssets::Resolve(id);
        if (!object) return;
        BezierUtility::DoMove(object, control, end, t, {}, Ease::InOutQuart);
        BezierUtility::DoScale(
            object, {1.3f, 1.3f, 1.3f}, t * 0.5f,
            [id, t, isPlayTow, oneAnimEnd]
            {
                SceneObject* o = ViewAssets::Resolve(id);
                if (!o) return;
                if (isPlayTow)
                    BezierUtility::DoScale(
                        o, {1, 1, 1}, std::max(0.0f, t * 0.5f - 0.3f), [oneAnimEnd] { Run(oneAnimEnd); }, Ease::Linear);
                else
                    ShrinkAway(id, t);
            },
            Ease::Linear);
    };
    if (!hop)
    {
        fly();
        return;
    }
    const Platform::Vector3 at = transform->LocalPosition();
    ViewAssets::GetEngine()
        .Tweens()
        .MoveLocal(transform, {at.x, at.y + 0.3f, at.z}, CollectFlyTime::HopSeconds)
        .OnComplete(std::move(fly));
}

void PlayCommonCollectTwoAnim(SceneObject* transform, FlightCallback success)
{
    if (!transform) return;
    const Platform::SceneObjectId id = transform->Id();
    BezierUtility::DoRotate(
        transform, {0, 0, 7.36f}, 0.15f,
        [id]
        {
            if (SceneObject* o = ViewAssets::Resolve(id)) BezierUtility::DoRotate(o, {0, 0, 0}, 0.1f, {}, Ease::Linear);
        },
        Ease::Linear);
    BezierUtility::DoScale(
        transform, {1.3f, 1.3f, 1.3f}, 0.15f,
        [id, success]
        {
            SceneObject* o = ViewAssets::Resolve(id);
            if (!o) return;
            ViewAssets::PlaySound(SoundId::GoalLanding);
            BezierUtility::DoScale(
                o, {1, 1, 1}, 0.1f,
                [id, success]
                {
                    SceneObject* object = ViewAssets::Resolve(id);
                    if (!object) return;
                    auto vanish = [id, success]
                    {
                        ViewAssets::DestroyNow(ViewAssets::Resolve(id));
                        Run(success);
                    };
                    if (!FadeOut(object, vanish)) vanish();
                },
                Ease::Linear);
        },
        Ease::Flash);
}

} // namespace Orvik::Match::BoardEffect
