/*
 * Starts, pauses and freezes skeleton animations, and moves, scales and turns scene objects with
 * tweens. Play restarts track 0 at time scale 1, drops the completion handler attached by an
 * earlier Play and attaches a new one where the call needs it. The handler's number is kept in the
 * map of GetCompleteCache under the object's id, so detaching has to come before attaching. The
 * curve moves turn a quadratic curve into 20 points for the tween manager, and Finish adds the
 * ease and the callback.
 */
#include "match/view/effects/SpineExtension.h"

#include "frame/timer/TimerMgr.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

namespace SpineExtension
{

namespace
{
void Freeze(Platform::SkeletonAnimation* anim)
{
    anim->SetTimeScale(0.0f);
}

// Runs before Attach, which overwrites the stored number: the earlier handler would otherwise stay
// on the skeleton with nothing left to remove it by.
void DetachCached(Platform::SkeletonAnimation* anim)
{
    auto& cache = GetCompleteCache();
    const Platform::SceneObjectId key = ViewAssets::IdOf(anim->Object());
    if (auto found = cache.find(key); found != cache.end())
    {
        anim->RemoveHandler(found->second);
        cache.erase(found);
    }
}

void Attach(Platform::SkeletonAnimation* anim, std::function<void(Platform::TrackEntry&)> complete, bool setEnabled)
{
    const Platform::SceneObjectId key = ViewAssets::IdOf(anim->Object());
    // The handler holds the object's id instead of the pointer and looks the skeleton up again
    // when it freezes it, because complete runs first and may have destroyed the object.
    const int id = anim->AddCompleteHandler(
        [key, complete = std::move(complete), setEnabled](Platform::TrackEntry& entry)
        {
            if (complete) complete(entry);
            if (!setEnabled) return;
            if (auto* s = ViewAssets::SkeletonOf(ViewAssets::Resolve(key))) Freeze(s);
        });
    GetCompleteCache()[key] = id;
}
} // namespace

std::map<Platform::SceneObjectId, int>& GetCompleteCache()
{
    static std::map<Platform::SceneObjectId, int> cache;
    return cache;
}

bool IsFrozen(const Platform::SkeletonAnimation* anim)
{
    return anim && anim->TimeScale() == 0.0f;
}

// callBack runs before Pause returns and does not wait for a completion. With a null anim it does
// not run at all.
void Pause(Platform::SkeletonAnimation* anim, const std::string& animName, const std::function<void()>& callBack)
{
    if (!anim) return;
    anim->SetEnabled(true);
    anim->SetTimeScale(0.0f);
    anim->SetAnimation(0, animName, false);
    if (callBack) callBack();
}

void Play(Platform::SkeletonAnimation* anim, const std::string& animName, bool setEnabled)
{
    Play(anim, animName, false, setEnabled);
}

// setEnabled counts for a single run: with loop true no handler is attached and the skeleton keeps
// animating.
void Play(Platform::SkeletonAnimation* anim, const std::string& animName, bool loop, bool setEnabled)
{
    if (!anim) return;
    anim->SetEnabled(true);
    anim->SetAnimation(0, animName, loop);
    // An earlier run may have left the skeleton frozen at 0, and the new animation would then
    // stand still.
    anim->SetTimeScale(1.0f);
    DetachCached(anim);
    if (!loop && setEnabled) Attach(anim, {}, true);
}

void Play(Platform::SkeletonAnimation* anim, const std::string& animName,
          std::function<void(Platform::TrackEntry&)> complete, bool setEnabled)
{
    if (!anim) return;
    anim->SetEnabled(true);
    anim->SetAnimation(0, animName, false);
    anim->SetTimeScale(1.0f);
    DetachCached(anim);
    Attach(anim, std::move(complete), setEnabled);
}

void PlayOnce(Platform::SkeletonAnimation* anim, const std::string& animName, std::function<void()> onComplete)
{
    Play(
        anim, animName,
        [onComplete = std::move(onComplete)](Platform::TrackEntry&)
        {
            if (onComplete) onComplete();
        },
        true);
}

} // namespace SpineExtension

namespace BezierUtility
{
Point Bezier2V3(const Point& s, const Point& c, const Point& e, float t)
{
    // The three weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so x values of 0, 10
    // and 0 give 5: the curve bends towards c without reaching it.
    const float a = (1 - t) * (1 - t), b = 2 * t * (1 - t), d = t * t;
    return {a * s.x + b * c.x + d * e.x, a * s.y + b * c.y + d * e.y, a * s.z + b * c.z + d * e.z};
}

void Bezier2Path(const Point& start, const Point& control, const Point& end, Point (&out)[20])
{
    // Counting from 1 leaves the start point out. At i = 20 the weights are 0, 0 and 1, so the
    // last point is exactly end.
    for (int i = 1; i <= 20; ++i)
        out[i - 1] = Bezier2V3(start, control, end, static_cast<float>(i) / 20.0f);
}

namespace
{
void Finish(Platform::Tween tween, std::function<void()> callback, Platform::Ease ease)
{
    tween.SetEase(ease);
    if (callback) tween.OnComplete(std::move(callback));
}
} // namespace

void DoScale(Platform::SceneObject* tf, const Platform::Vector3& endScale, float time, std::function<void()> callback,
             Platform::Ease ease)
{
    if (!tf) return;
    Finish(ViewAssets::GetEngine().Tweens().Scale(tf, endScale, time), std::move(callback), ease);
}

void DoRotate(Platform::SceneObject* tf, const Platform::Vector3& endRotate, float time, std::function<void()> callback,
              Platform::Ease ease)
{
    if (!tf) return;
    Finish(ViewAssets::GetEngine().Tweens().Rotate(tf, endRotate, time), std::move(callback), ease);
}

namespace
{
void CurveMove(Platform::SceneObject* tf, const Platform::Vector3& centerv3, const Platform::Vector3& endV3, float time,
               std::function<void()> callback, Platform::Ease ease, bool local)
{
    if (!tf) return;
    const Platform::Vector3 from = tf->Position();
    Point path[20];
    Bezier2Path({from.x, from.y, from.z}, {centerv3.x, centerv3.y, centerv3.z}, {endV3.x, endV3.y, endV3.z}, path);
    std::vector<Platform::Vector3> points;
    for (const Point& p : path)
        points.push_back({p.x, p.y, p.z});
    // Linear is enough here, as the bend is already in the 20 points.
    Finish(ViewAssets::GetEngine().Tweens().Path(tf, std::move(points), time, Platform::TweenManager::PathType::Linear,
                                                 local),
           std::move(callback), ease);
}
} // namespace

void DoMove(Platform::SceneObject* tf, const Platform::Vector3& centerv3, const Platform::Vector3& endV3, float time,
            std::function<void()> callback, Platform::Ease ease)
{
    CurveMove(tf, centerv3, endV3, time, std::move(callback), ease, false);
}

void DoCreatBlockerMove(Platform::SceneObject* tf, const Platform::Vector3& centerv3, const Platform::Vector3& endV3,
                        float time, std::function<void()> callback, Platform::Ease ease)
{
    CurveMove(tf, centerv3, endV3, time, std::move(callback), ease, true);
}
} // namespace BezierUtility

} // namespace Orvik::Match
