#include "match/view/effects/ShakeEffects.h"

#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

#include <span>

namespace Orvik::Match::BoardEffect
{

using Platform::SceneObject;
using Platform::Vector3;

namespace
{
constexpr const char* ShakeId = "BoardShake";
constexpr const char* JoltId = "BoardJolt";
constexpr float ShakeStep = 1.0f / 30.0f;

bool shaking = false;

struct Offset
{
    float x, y;
};
constexpr Offset MediumSteps[] = {{0.38f, -0.09f}, {-0.18f, 0.16f},  {0.33f, 0.22f},  {0.28f, -0.23f},
                                  {0.1f, 0.44f},   {0.16f, -0.21f},  {-0.14f, 0.49f}, {0.11f, -0.35f},
                                  {0.08f, 0.31f},  {-0.28f, -0.13f}, {0.17f, 0.13f},  {-0.38f, -0.16f}};
constexpr Offset BigSteps[] = {{0.39f, -0.53f}, {-0.22f, -0.71f}, {0.49f, -0.21f}, {0.77f, 0.18f}, {0.14f, -0.28f},
                               {0.38f, -0.51f}, {0.71f, 0.1f},    {0.08f, -0.41f}, {0.57f, 0.13f}, {0.15f, -0.5f},
                               {-0.03f, 0.2f},  {0.56f, 0.17f},   {0.01f, -0.27f}, {0.55f, 0.25f}, {0.16f, -0.2f},
                               {0.51f, 0.26f},  {0.0f, 0.45f},    {-0.17f, 0.27f}};

Platform::TweenManager& Tweens()
{
    return ViewAssets::GetEngine().Tweens();
}

// Puts the root back on p when the sequence ends; a shake also clears the flag, whether it
// completed or was stopped.
void Finish(Platform::Tween& seq, SceneObject* viewRoot, Vector3 p, bool shake)
{
    const Platform::SceneObjectId id = viewRoot->Id();
    seq.OnComplete(
        [id, p]()
        {
            if (SceneObject* root = ViewAssets::Resolve(id)) root->SetLocalPosition(p);
        });
    seq.SetId(shake ? ShakeId : JoltId);
    if (shake) seq.OnKill([]() { shaking = false; });
}

bool BeginShake(SceneObject* viewRoot)
{
    if (!viewRoot || shaking) return false;
    shaking = true;
    return true;
}

// The push along the axis to +0.4 in 0.08 s runs together with a move back to p in 0.03 s,
// which holds the root on p while it lasts: the root stays for 0.03 s, then jumps to
// where the push has got to and goes on to +0.4. One tween gives that pose per moment, so
// the outcome does not hang on the order in which two tweens of one transform are applied.
void PlayJolt(SceneObject* viewRoot, int axis)
{
    if (!viewRoot) return;
    constexpr float Push = 0.08f, Hold = 0.03f;
    const Vector3 p = viewRoot->LocalPosition();
    const Platform::SceneObjectId id = viewRoot->Id();
    Platform::Tween seq = Tweens().Sequence();
    seq.Append(Tweens()
                   .Float(0.0f, Push, Push,
                          [id, p, axis](float t)
                          {
                              SceneObject* root = ViewAssets::Resolve(id);
                              if (!root) return;
                              if (t < Hold)
                              {
                                  root->SetLocalPosition(p);
                                  return;
                              }
                              Vector3 now = root->LocalPosition();
                              (axis == 0 ? now.x : now.y) = (axis == 0 ? p.x : p.y) + 0.4f * t / Push;
                              root->SetLocalPosition(now);
                          })
                   .SetEase(Platform::Ease::Linear));
    Finish(seq, viewRoot, p, false);
}

void PlaySteps(SceneObject* viewRoot, std::span<const Offset> steps)
{
    if (!BeginShake(viewRoot)) return;
    auto& tw = Tweens();
    const Vector3 p = viewRoot->LocalPosition();
    Platform::Tween seq = tw.Sequence();
    // Every step is taken from the rest position, not from the step before.
    for (const Offset& o : steps)
        seq.Append(tw.MoveLocal(viewRoot, {p.x + o.x, p.y + o.y, p.z}, ShakeStep));
    seq.Append(tw.MoveLocal(viewRoot, p, ShakeStep));
    Finish(seq, viewRoot, p, true);
}
} // namespace

void PlayViewActionByDarts(SceneObject* viewRoot)
{
    PlayJolt(viewRoot, 0);
}

void PlayViewActionByFist(SceneObject* viewRoot)
{
    PlayJolt(viewRoot, 1);
}

void PlayPrimaryShake(SceneObject* viewRoot)
{
    if (!BeginShake(viewRoot)) return;
    auto& tw = Tweens();
    const Vector3 p = viewRoot->LocalPosition();
    const Vector3 s = viewRoot->LocalScale();
    const auto linear = Platform::Ease::Linear;
    Platform::Tween seq = tw.Sequence();
    seq.Append(tw.MoveLocalAxis(viewRoot, 1, p.y - 0.22f, 0.05f).SetEase(linear));
    seq.Join(tw.Scale(viewRoot, {s.x * 0.91f, s.y * 0.91f, s.z}, 0.03f).SetEase(linear));
    seq.Append(tw.MoveLocal(viewRoot, p, 0.05f).SetEase(linear));
    seq.Join(tw.Scale(viewRoot, s, 0.03f).SetEase(linear));
    seq.Append(tw.MoveLocal(viewRoot, {p.x + 0.1f, p.y - 0.2f, 0}, 0.03f).SetEase(linear));
    seq.Append(tw.MoveLocalAxis(viewRoot, 1, p.y - 0.1f, 0.03f).SetEase(linear));
    seq.Append(tw.MoveLocal(viewRoot, p, 0.03f).SetEase(linear));
    Finish(seq, viewRoot, p, true);
}

void PlayMediumShakeAnimation(SceneObject* viewRoot)
{
    PlaySteps(viewRoot, MediumSteps);
}

void PlayBigShakeAnimation(SceneObject* viewRoot)
{
    PlaySteps(viewRoot, BigSteps);
}

bool IsShaking()
{
    return shaking;
}

void StopShakes()
{
    if (Platform::Engine::Current())
    {
        Tweens().KillById(JoltId, true);
        Tweens().KillById(ShakeId, true);
    }
    shaking = false;
}

} // namespace Orvik::Match::BoardEffect
