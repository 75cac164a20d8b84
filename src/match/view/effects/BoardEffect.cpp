/*
 * Plays the board's short-lived effects and sees to their removal, so callers need not clean up.
 * Frequent effects are borrowed from BoardEffectPool and handed back after a delay; others are
 * fresh copies that are destroyed. Positions come in board view units and are converted with
 * ToEngine before they are set. Row and column blasts are passed on to the rocket command. A
 * returned object is on loan until its delay ends: after that it may be destroyed or back in the
 * pool, so callers should not keep the pointer.
 */
#include "match/view/effects/BoardEffect.h"

#include "match/commands/specials/ExplodingRocketFlyCommand.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/BoardEffectPool.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match::BoardEffect
{

using Platform::SceneObject;

namespace
{
// The callback keeps the id and a copy of the path, since the caller's strings and pointer may be
// gone by then. The path must be the one the object was spawned with.
void UnSpawnLater(SceneObject* object, const std::string& path, float seconds)
{
    const Platform::SceneObjectId id = object->Id();
    ViewAssets::AfterSeconds(seconds,
                             [id, path]() { BoardEffectPool::Instance().UnSpawn(ViewAssets::Resolve(id), path); });
}

// For copies made outside the pool; objects borrowed from the pool go through UnSpawnLater
// instead.
void DestroyLater(SceneObject* object, float seconds)
{
    const Platform::SceneObjectId id = object->Id();
    ViewAssets::AfterSeconds(seconds, [id]() { ViewAssets::DestroyNow(ViewAssets::Resolve(id)); });
}

// Makes an unpooled copy with no end of its own, so each caller has to schedule its removal.
SceneObject* Copy(const std::string& name, SceneObject* parent, const Vector3& pos)
{
    SceneObject* object = ViewAssets::Instantiate(ViewAssets::Particle(name), parent);
    object->SetLocalPosition(ViewAssets::ToEngine(pos));
    return object;
}
} // namespace

SceneObject* PlayEffect(const std::string& name, SceneObject* parent, float delayDestroy, const Vector3& pos)
{
    const std::string path = ViewAssets::Particle(name);
    SceneObject* object = BoardEffectPool::Instance().SpawnEffect(path, nullptr);
    object->SetParent(parent, true);
    // The position is local, so it is set after the parent; the other way round, the change of
    // parent could alter it.
    object->SetLocalPosition(ViewAssets::ToEngine(pos));
    UnSpawnLater(object, path, delayDestroy);
    return object;
}

SceneObject* PlayDestroy(Constant::BoardColorType color, SceneObject* parent, const Vector3& pos, float delayDestroy,
                         int layer)
{
    const int c = static_cast<int>(color);
    // Colour 0 has no effect and gives null, so callers must check the result. Other colours pick
    // the particle by number: 3 ends the path in "_3".
    if (c == 0) return nullptr;
    const std::string path = ViewAssets::Particle("MatchDestroyBg/Effect_qizixiaochu_posui_" + std::to_string(c));
    SceneObject* object = BoardEffectPool::Instance().SpawnEffect(path, nullptr);
    object->SetLayer(layer);
    object->SetParent(parent, true);
    object->SetLocalPosition(ViewAssets::ToEngine(pos));
    UnSpawnLater(object, path, delayDestroy);
    return object;
}

// Groups a pooled animation and a pooled particle under a new container, which is what the caller
// gets. Moving the container moves both parts.
SceneObject* PlayExplode(SceneObject* parent, float delayDestroy, const Vector3& pos)
{
    SceneObject* container = ViewAssets::NewObject("squareAnim", parent);
    container->SetLocalPosition(ViewAssets::ToEngine(pos));
    BoardEffectPool& pool = BoardEffectPool::Instance();
    const std::string animPath = ViewAssets::Controller("Square/zhadanBomb");
    SceneObject* anim = pool.SpawnAnimator(animPath);
    anim->SetParent(container, false);
    anim->SetLocalPosition({0, 0, 0});
    anim->SetLocalScale({1.3f, 1.3f, 1.3f});
    if (auto* sprite = ViewAssets::SpriteOf(anim))
    {
        sprite->SetSortingLayerName("Effect");
        sprite->SetSortingOrder(60);
    }
    // The animation runs at three times its speed, but delayDestroy is in plain seconds and is not
    // scaled with it.
    if (auto* animator = anim->GetComponent<Platform::Animator>()) animator->SetSpeed(3.0f);
    const std::string particlePath = ViewAssets::Particle("Effect_zhadan_danti/Effect_zhadan_danti");
    SceneObject* particle = pool.SpawnEffect(particlePath, container);
    // Ids are stored in the order in which the callback uses them: animation, particle, container.
    const Platform::SceneObjectId ids[3] = {anim->Id(), particle->Id(), container->Id()};
    ViewAssets::AfterSeconds(delayDestroy,
                             [ids]()
                             {
                                 // Both pooled parts go back before their container is destroyed.
                                 // In the reverse order the container would take them down with it
                                 // and the pool would get nothing back.
                                 BoardEffectPool::Instance().UnSpawn(ViewAssets::Resolve(ids[0]));
                                 BoardEffectPool::Instance().UnSpawn(ViewAssets::Resolve(ids[1]));
                                 ViewAssets::DestroyNow(ViewAssets::Resolve(ids[2]));
                             });
    return container;
}

SceneObject* PlayExplode2(SceneObject* parent, float delayDestroy, const Vector3& pos)
{
    return PlayEffect("Plane/Effect_feiji_danti_shouji", parent, delayDestroy, pos);
}

SceneObject* PlayPlane(SceneObject* parent, float delayDestroy, const Vector3& pos)
{
    const std::string path = ViewAssets::Controller("Plane/PlaneBomb");
    SceneObject* object = BoardEffectPool::Instance().SpawnAnimator(path);
    object->SetParent(parent, false);
    object->SetLocalPosition(ViewAssets::ToEngine(pos));
    object->SetLocalScale({2, 2, 2});
    if (auto* sprite = ViewAssets::SpriteOf(object))
    {
        sprite->SetSortingLayerName("Effect");
        sprite->SetSortingOrder(40);
    }
    if (auto* animator = object->GetComponent<Platform::Animator>())
    {
        // Played from time zero explicitly, because a pooled animator may have finished this state
        // in an earlier use.
        animator->Play("PlaneDestroy", 0, 0.0f);
        animator->SetSpeed(3.5f);
    }
    UnSpawnLater(object, path, delayDestroy);
    return object;
}

// The life is fixed at one second here, unlike the effects that take a delay from the caller.
SceneObject* PlayMagnetLine(SceneObject* parent, const Vector3& position)
{
    const std::string path = ViewAssets::Particle("Effect_magnet_line/Effect_magnet_line");
    SceneObject* object = BoardEffectPool::Instance().SpawnEffect(path, parent);
    object->SetLocalPosition(ViewAssets::ToEngine(position));
    UnSpawnLater(object, path, 1.0f);
    return object;
}

void PlayMagnetExplode(SceneObject* parent, const Vector3& position)
{
    const std::string path = ViewAssets::Particle("Effect_magnet_end/Effect_magnet_end");
    SceneObject* object = BoardEffectPool::Instance().SpawnEffect(path, parent);
    object->SetLocalPosition(ViewAssets::ToEngine(position));
    UnSpawnLater(object, path, 1.0f);
}

SceneObject* PlayMagnetMagnet(SceneObject* parent, float delayDestroy, const Vector3& pos)
{
    SceneObject* skeleton = ViewAssets::Instantiate(ViewAssets::Template("ExploderMagnetMagnet"), parent);
    // The skeleton sits half a unit below the given point, so y 2 becomes 1.5 before conversion;
    // the two particle layers stay on the point itself.
    skeleton->SetLocalPosition(ViewAssets::ToEngine(Vector3{pos.x, pos.y - 0.5f, pos.z}));
    if (auto* s = ViewAssets::SkeletonOf(skeleton))
    {
        s->SetSortingLayerName("Foreground");
        s->SetSortingOrder(5);
    }
    SceneObject* bg = Copy("Effect_magnetmagnet_bg/Effect_magnetmagnet_bg", parent, pos);
    SceneObject* fg = Copy("Effect_magnetmagnet_fg/Effect_magnetmagnet_fg", parent, pos);
    // The three parts are siblings under the parent, not children of the skeleton, so each needs
    // its own removal. The caller gets the skeleton alone.
    DestroyLater(skeleton, delayDestroy);
    DestroyLater(bg, delayDestroy);
    DestroyLater(fg, delayDestroy);
    return skeleton;
}

SceneObject* PlayMagnetMagnetEnd(SceneObject* parent, float delayDestroy, const Vector3& pos)
{
    SceneObject* object = Copy("Effect_magnetmagnet_explode/Effect_magnetmagnet_explode", parent, pos);
    DestroyLater(object, delayDestroy);
    return object;
}

SceneObject* PlaySquareSquare(SceneObject* parent, float delayDestroy, const Vector3& pos)
{
    SceneObject* object = Copy("Effect_zhadan_big/Effect_zhadan_big", parent, pos);
    DestroyLater(object, delayDestroy);
    return object;
}

SceneObject* PlayCombine(SceneObject* parent, float delayDestroy)
{
    SceneObject* object =
        ViewAssets::Instantiate(ViewAssets::Particle("Effect_daojvhecheng_texiao/Effect_daojvhecheng_texiao"), parent);
    ViewAssets::DestroyAfter(object, delayDestroy);
    return object;
}

void PlayLinearSquareSwapEffect(SceneObject* parent, const Vector3& targetPosition, float delayDestroy, Int2 direction)
{
    BoardEffectPool& pool = BoardEffectPool::Instance();
    const std::string back = ViewAssets::Particle("Effect_zhixianzhandan_xuli_hou/Effect_zhixianzhandan_xuli_hou");
    const std::string front = ViewAssets::Particle("Effect_zhixianzhandan_xuli/Effect_zhixianzhandan_xuli");
    SceneObject* first = pool.SpawnEffect(back, parent);
    SceneObject* second = pool.SpawnEffect(front, parent);
    // A vertical swap such as (0, 1) leaves the back effect at 0 degrees and a horizontal one such
    // as (1, 0) turns it to 90. Zero is set explicitly so the angle does not depend on an earlier
    // use of the pooled copy. A diagonal direction sets no angle.
    if (direction.x == 0)
        first->SetLocalEulerAngles({0, 0, 0});
    else if (direction.y == 0)
        first->SetLocalEulerAngles({0, 0, 90});
    first->SetLocalPosition(ViewAssets::ToEngine(targetPosition));
    second->SetLocalPosition(ViewAssets::ToEngine(targetPosition));
    // Each effect is returned under its own path; swapping the two would file them under the wrong
    // key.
    UnSpawnLater(first, back, delayDestroy);
    UnSpawnLater(second, front, delayDestroy);
}

// The parent is ignored here and in PlayCol; the rocket command works from the board context and
// the position.
void PlayRow(BoardContext& context, SceneObject* /*parent*/, const Vector3& pos)
{
    ExplodingRocketFlyCommand::PlayRow(context, pos);
}

void PlayCol(BoardContext& context, SceneObject* /*parent*/, const Vector3& pos)
{
    ExplodingRocketFlyCommand::PlayCol(context, pos);
}

void PlayColEffect(BoardContext& context, int itemIndex)
{
    ExplodingRocketFlyCommand::PlayColEffect(context, itemIndex);
}

void PlaySandCreateEffect(const Vector3& pos, SceneObject* viewRoot)
{
    SceneObject* object = Copy("Effect_shenseshazi_chuxian/Effect_shenseshazi_chuxian", viewRoot, pos);
    const Platform::SceneObjectId id = object->Id();
    // The life is counted in frames, so its length follows the frame rate: 120 frames are two
    // seconds at 60 frames a second.
    ViewAssets::AfterFrames(120, [id]() { ViewAssets::DestroyNow(ViewAssets::Resolve(id)); });
}

SceneObject* PlayParticleEffect(const std::string& name, SceneObject* parent, float destroyDelay,
                                const Vector3& position)
{
    SceneObject* object = Copy(name, parent, position);
    ViewAssets::DestroyAfter(object, destroyDelay);
    return object;
}

// Pulses an object through four scales in sequence and leaves it at 1.7 times its starting size.
// The steps are multiples of the scale read at the call, so a second call after the first has
// ended grows it further: 1.7 * 1.7 = 2.89.
void PlayplaneEffect(SceneObject* transform)
{
    if (!transform) return;
    Platform::TweenManager& tweens = ViewAssets::GetEngine().Tweens();
    const Platform::Vector3 s = transform->LocalScale();
    // One frame's time is read once and serves as the unit for the steps: 5 + 7.5 + 10 + 5 = 27.5
    // frames, about 0.46 seconds at 60 frames a second. A slow frame at the call stretches the
    // whole pulse.
    const float f = ViewAssets::GetEngine().Clock().DeltaTime();
    Platform::Tween seq = tweens.Sequence();
    seq.Append(tweens.Scale(transform, s * 1.998f, 5 * f).SetEase(Platform::Ease::Linear))
        .Append(tweens.Scale(transform, Platform::Vector3{s.x * 1.449f, s.y * 1.511f, 0}, 7.5f * f)
                    .SetEase(Platform::Ease::Linear))
        .Append(tweens.Scale(transform, Platform::Vector3{s.x * 1.857f, s.y * 1.959f, 0}, 10 * f)
                    .SetEase(Platform::Ease::Linear))
        .Append(tweens.Scale(transform, Platform::Vector3{s.x * 1.7f, s.y * 1.7f, 0}, 5 * f)
                    .SetEase(Platform::Ease::Linear));
}

} // namespace Orvik::Match::BoardEffect
