/*
 * Builds flying planes from pooled parts and drives their motion with tweens. A single plane gets
 * a few one-shot tweens; a group first moves its two parts aside and then starts one endless loop
 * per part. Callbacks that run later hold object ids and look them up again, because a part can go
 * while its tween lives. The tweens that separate and circle a group share one tag, kept in a map
 * by group id, and the kill functions work through that tag.
 */
#include "match/view/effects/PlaneViews.h"

#include "config/ConstantLevel.h"
#include "frame/util/EngUtils.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/BoardEffectPool.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <memory>
#include <string>

namespace Orvik::Match::BoardEffect
{

using Platform::SceneObject;
using Platform::Vector3;

namespace
{
// Seconds in half a round. StartRound takes the tween's length, the choice of half and the scaling
// of time to 0..1 from it, so they stay in step when it changes.
constexpr float LoopHalf = 0.44f;

// Group -> the tween id shared by its sequences. Sequences are killed through the engine
// by that id, so an entry never holds a handle into an engine that has gone.
std::map<Platform::SceneObjectId, std::string>& planeSeqDic()
{
    static std::map<Platform::SceneObjectId, std::string> dic;
    return dic;
}

Platform::TweenManager& Tweens()
{
    return ViewAssets::GetEngine().Tweens();
}

// The copy of "PlaneRotate" brings its animator; the stand-in template has no art of its
// own, so the plane's sprite is added on the first use of a pooled copy.
Platform::SpriteRenderer* PlaneSprite(SceneObject* plane)
{
    if (auto* sprite = ViewAssets::SpriteOf(plane)) return sprite;
    auto* sprite = plane->AddComponent<Platform::SpriteRenderer>();
    sprite->SetSprite(ViewAssets::Sprite("exploder_1"));
    return sprite;
}

void SetSorting(SceneObject* object, std::string_view layer, int order)
{
    if (auto* sprite = ViewAssets::SpriteOf(object))
    {
        sprite->SetSortingLayerName(layer);
        sprite->SetSortingOrder(order);
    }
}

// Takes an id because it runs from the loops, where the part may have gone.
void SetOrder(Platform::SceneObjectId id, int order)
{
    if (auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(id))) sprite->SetSortingOrder(order);
}

// The glow's particle "lizi" in front of or behind the pair.
void SetGlowOrder(Platform::SceneObjectId glowId, int order)
{
    // A group without a glow passes a default id. Whichever lookup gives null, the chain ends at
    // the particle test.
    SceneObject* glow = ViewAssets::Resolve(glowId);
    SceneObject* lizi = glow ? FindChildByName(glow, "lizi") : nullptr;
    auto* particle = lizi ? lizi->GetComponent<Platform::ParticleSystem>() : nullptr;
    if (!particle) return;
    particle->SetSortingLayerName("UIEffect");
    particle->SetSortingOrder(order);
    lizi->SetLayer(Constant::Layer::UILayerId);
}

SceneObject* SpawnPlane(SceneObject* parent, const Vector3& pos, float animatorSpeed)
{
    SceneObject* plane = BoardEffectPool::Instance().SpawnEffect(ViewAssets::Template("PlaneRotate"), parent);
    // Set after the spawn, because the pool item's OnSpawn puts the object back at its parent's
    // origin.
    plane->SetLocalPosition(pos);
    if (auto* animator = plane->GetComponent<Platform::Animator>()) animator->SetSpeed(animatorSpeed);
    PlaneSprite(plane);
    plane->SetLayer(Constant::Layer::UILayerId);
    return plane;
}

SceneObject* SpawnShadow(const std::string& sprite, SceneObject* parent, float angle, float moveSeconds)
{
    SceneObject* shadow = BoardEffectPool::Instance().SpawnSprite(ViewAssets::Sprite(sprite), parent);
    shadow->SetLayer(Constant::Layer::UILayerId);
    shadow->SetLocalPosition({0, -0.03f, 0});
    // The target is in the parent's space, so the shadow follows and scales with its plane: under
    // a plane of scale 1.4 the offset (0.55, -0.6) becomes (0.77, -0.84).
    Tweens().MoveLocal(shadow, {0.55f, -0.6f, 0}, moveSeconds);
    shadow->SetLocalEulerAngles({0, 0, angle});
    return shadow;
}

// The defaults are the single plane's timings; CreateFlyPlanePlaneView replaces all of them for a
// plane pair.
struct TakeOff
{
    float defaultLift = 0.3f;
    float moveSeconds = 0.05f;
    float moveDelay = 0.0f;
    float scaleSeconds = 0.15f;
    float shadowSeconds = 0.18f;
};

std::pair<SceneObject*, SceneObject*> MakeFlyPlane(SceneObject* rootParent, const Match::Vector3& pos, float offsetX,
                                                   float offsetY, const TakeOff& t)
{
    SceneObject* plane = SpawnPlane(rootParent, ViewAssets::ToEngine(pos), 7.0f);
    plane->SetLocalEulerAngles({0, 0, -30});
    // Exactly 0 means "use the default lift"; other values are taken as they are. From pos (1, 2)
    // with offsets (0.5, 0) a single plane rises to (1.5, 2.3), one of a pair to (1.5, 2.5).
    const float dy = offsetY == 0.0f ? t.defaultLift : offsetY;
    Tweens().MoveLocal(plane, {pos.x + offsetX, pos.y + dy, 0}, t.moveSeconds).SetDelay(t.moveDelay);
    Tweens().Scale(plane, {1.4f, 1.4f, 0}, t.scaleSeconds);
    // The turn from -30 degrees to level takes 0.15 s for both kinds of flight; it is not part of
    // TakeOff.
    Tweens().RotateLocal(plane, {0, 0, 0}, 0.15f);
    plane->SetName("planeEffect");
    SetSorting(plane, "UIEffect", 80);

    SceneObject* shadow = SpawnShadow("exploder_1_shadow", plane, 25, t.shadowSeconds);
    if (auto* sprite = ViewAssets::SpriteOf(shadow)) sprite->SetSortingLayerName("Shadow");
    return {plane, shadow};
}

// What a loop needs after the function that built the group has returned. It is copied into the
// callbacks, so it holds ids and a string of its own, no pointers.
struct LoopParts
{
    Platform::SceneObjectId self;
    Platform::SceneObjectId glow;
    std::string tag;
};

// One half of a round: x linear, rotation and size with the default ease; the size either
// over the whole half or to `scaleMid` in its first half and on to `scale1` in its second.
struct Half
{
    float x0, x1;
    float angle0, angle1;
    float scale0, scaleMid, scale1;
    bool split;
};

// Half 0 (0 to 0.44 s) and half 1 (0.44 to 0.88 s) of the plane's round and the carried special's.
constexpr Half PlaneRound[2] = {{0.7f, -0.7f, 20, -20, 1.4f, 0, 1.2f, false},
                                {-0.7f, 0.7f, -20, 20, 1.2f, 1.7f, 1.4f, true}};
// The plane's halves in swapped order, so the two parts are at opposite x at the same moment. In
// both tables a half must start with the x, angle and scale the other one ends with, or the part
// jumps at the change.
constexpr Half OtherRound[2] = {{-0.7f, 0.7f, -20, 20, 1.2f, 1.7f, 1.4f, true},
                                {0.7f, -0.7f, 20, -20, 1.4f, 0, 1.2f, false}};

// u runs from 0 to 1 within the half. Halfway through the plane's second half x is 0 and the scale
// 1.7, so the plane is largest just as it crosses in front of the special.
void ApplyPose(SceneObject* part, const Half& h, float u)
{
    const float e = Platform::Evaluate(Platform::Ease::Unset, u);
    float scale = h.scale0 + (h.scale1 - h.scale0) * e;
    if (h.split)
        scale = u < 0.5f ? h.scale0 + (h.scaleMid - h.scale0) * Platform::Evaluate(Platform::Ease::Unset, 2 * u)
                         : h.scaleMid + (h.scale1 - h.scaleMid) * Platform::Evaluate(Platform::Ease::Unset, 2 * u - 1);
    part->SetLocalPosition({h.x0 + (h.x1 - h.x0) * u, 0, 0});
    part->SetLocalEulerAngles({0, 0, h.angle0 + (h.angle1 - h.angle0) * e});
    part->SetLocalScale({scale, scale, 0});
}

// An endless round of 0.88 s: the pose follows the loop's time, and `onHalf` runs as each
// half begins (0 at the round's start, 1 at 0.44 s). One tween per part keeps the two
// halves from writing the same transform at once.
void StartRound(const LoopParts& parts, const Half (&round)[2], void (*onHalf)(const LoopParts&, int))
{
    // The callback keeps a reference to `round`, so the table must outlive the tween; PlaneRound
    // and OtherRound are constants with static lifetime.
    if (!ViewAssets::Resolve(parts.self)) return;
    // Starts at -1, which matches neither half, so the first update already runs onHalf. Held by
    // pointer so that copies of the callback share one value.
    auto half = std::make_shared<int>(-1);
    Tweens()
        .Float(0.0f, 2 * LoopHalf, 2 * LoopHalf,
               [parts, &round, onHalf, half](float t)
               {
                   SceneObject* part = ViewAssets::Resolve(parts.self);
                   if (!part) return;
                   const int now = t < LoopHalf ? 0 : 1;
                   // Compared with the last half seen, so onHalf runs on a change and not on each
                   // frame; when the loop starts over, 1 turns to 0 and it runs again.
                   if (now != *half)
                   {
                       *half = now;
                       onHalf(parts, now);
                   }
                   // At t = 0.66 the half is 1 and u is 0.22 / 0.44 = 0.5. The min keeps rounding
                   // at the end of a half from passing 1.
                   ApplyPose(part, round[now], std::min(1.0f, (t - now * LoopHalf) / LoopHalf));
               })
        .SetEase(Platform::Ease::Linear)
        .SetLoops(-1)
        .SetId(parts.tag);
}

// The plane passes behind the carried special in the first half and in front in the second.
void StartPlaneLoop(const LoopParts& parts)
{
    StartRound(parts, PlaneRound,
               [](const LoopParts& p, int half)
               {
                   SetOrder(p.self, half == 0 ? 78 : 80);
                   // The special is at 78 in this half, so 79 puts the glow just above it and
                   // still below the plane.
                   if (half == 1) SetGlowOrder(p.glow, 79);
               });
}

void StartOtherLoop(const LoopParts& parts)
{
    StartRound(parts, OtherRound,
               [](const LoopParts& p, int half)
               {
                   SetOrder(p.self, half == 0 ? 80 : 78);
                   // The two loops share the glow: this one lifts it over the special's 80 in the
                   // first half, the plane's loop lowers it in the second.
                   if (half == 0) SetGlowOrder(p.glow, 81);
               });
}

// Moves the part aside in 0.1 s, then starts its loop.
void Separate(SceneObject* part, float x, float scale, float angle, LoopParts parts,
              void (*startLoop)(const LoopParts&))
{
    auto& tw = Tweens();
    Platform::Tween seq = tw.Sequence();
    seq.Append(tw.MoveLocalAxis(part, 0, x, 0.1f));
    seq.Join(tw.Scale(part, {scale, scale, 0}, 0.1f));
    seq.Join(tw.RotateLocal(part, {0, 0, angle}, 0.1f));
    // The same tag as the loop that follows, so one kill by tag stops the group in either phase.
    seq.SetId(parts.tag);
    seq.OnComplete([parts, startLoop]() { startLoop(parts); });
}
} // namespace

std::pair<SceneObject*, SceneObject*> CreateFlyPlaneView(SceneObject* rootParent, const Match::Vector3& pos,
                                                         float offsetX, float offsetY)
{
    return MakeFlyPlane(rootParent, pos, offsetX, offsetY, TakeOff{});
}

std::pair<SceneObject*, SceneObject*> CreateFlyPlanePlaneView(SceneObject* rootParent, const Match::Vector3& pos,
                                                              float offsetX, float offsetY)
{
    TakeOff t;
    t.defaultLift = 0.5f;
    t.moveSeconds = 0.16f;
    t.moveDelay = 0.05f;
    t.scaleSeconds = 0.16f;
    t.shadowSeconds = 0.25f;
    return MakeFlyPlane(rootParent, pos, offsetX, offsetY, t);
}

SceneObject* CreateFlyPlaneOtherView(SceneObject* rootParent, const Match::Vector3& pos,
                                     Constant::ExploderType exploderType, std::vector<Platform::SceneObjectId>& objList)
{
    BoardEffectPool& pool = BoardEffectPool::Instance();
    SceneObject* group = ViewAssets::NewObject("planeOtherEffect", rootParent);
    group->SetLocalPosition(ViewAssets::ToEngine(pos));

    SceneObject* plane = SpawnPlane(group, {0, 0, 0}, 5.0f);
    SetSorting(plane, "UIEffect", 80);
    objList.push_back(plane->Id());

    SceneObject* planeShadow = SpawnShadow("exploder_1_shadow", plane, 20, 0.1f);
    SetSorting(planeShadow, "Shadow", 75);
    objList.push_back(planeShadow->Id());

    // The enum's number is part of the sprite names: a value of 2 asks for "exploder_2" and
    // "exploder_2_shadow". Renumbering the enum changes the art.
    const int type = static_cast<int>(exploderType);
    SceneObject* other = pool.SpawnSprite(ViewAssets::Sprite(fmt::format("exploder_{0:d}", type)), group);
    other->SetLayer(Constant::Layer::UILayerId);
    other->SetLocalPosition({0, 0, 0});
    SetSorting(other, "UIEffect", 78);
    objList.push_back(other->Id());

    Platform::SceneObjectId glowId;
    if (exploderType == Constant::ExploderType::Square)
    {
        SceneObject* glow = pool.SpawnEffect(ViewAssets::Particle("Effect_zhadan_light/Effect_zhadan_light"), other);
        // OnSpawn has zeroed the position, so a reused copy also ends at (0.4, 0.22), measured
        // from the special it hangs on.
        glow->SetLocalPosition(glow->LocalPosition() + Vector3{0.4f, 0.22f, 0});
        glowId = glow->Id();
        SetGlowOrder(glowId, 79);
        objList.push_back(glowId);
    }

    SceneObject* otherShadow = SpawnShadow(fmt::format("exploder_{0:d}_shadow", type), other, 0, 0.1f);
    SetSorting(otherShadow, "Shadow", 75);
    objList.push_back(otherShadow->Id());

    // The group's id makes the tag its own, so killing one group leaves others circling.
    const std::string tag = fmt::format("planeOtherEffect#{0}", group->Id().Value());
    // These end poses equal the first poses of PlaneRound and OtherRound (x 0.7, scale 1.4, angle
    // 20 for the plane), so the loops take over without a jump. Change them together.
    Separate(plane, 0.7f, 1.4f, 20, LoopParts{plane->Id(), glowId, tag}, &StartPlaneLoop);
    Separate(other, -0.7f, 1.2f, -20, LoopParts{other->Id(), glowId, tag}, &StartOtherLoop);
    planeSeqDic()[group->Id()] = tag;
    return group;
}

void KillPlaneAction(SceneObject* go)
{
    if (!go) return;
    auto found = planeSeqDic().find(go->Id());
    if (found == planeSeqDic().end()) return;
    // Copied first, because erasing the entry destroys the string.
    const std::string tag = found->second;
    planeSeqDic().erase(found);
    // Stopped without completing: a completed separation would start the endless loop.
    Tweens().KillById(tag, false);
}

size_t PlaneGroupCount()
{
    return planeSeqDic().size();
}

void KillAllPlaneActions()
{
    // The entries are taken out before the engine test, so the map ends up empty even when there
    // is no engine left to ask for tweens.
    auto dic = std::move(planeSeqDic());
    planeSeqDic().clear();
    if (!Platform::Engine::Current()) return;
    for (const auto& [group, tag] : dic)
        Tweens().KillById(tag, false);
}

SceneObject* FindChildByName(SceneObject* go, std::string_view name)
{
    return EngUtils::FindChildByName(go, name);
}

} // namespace Orvik::Match::BoardEffect
