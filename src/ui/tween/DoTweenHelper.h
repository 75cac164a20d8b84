#pragma once
// One-call animations for the screens: each operation starts exactly one tween of one
// property of the target and calls `action` (when given) once it completes. An absent or
// destroyed target starts nothing and calls nothing. Eases are linear unless the operation
// takes one. Blend operations are additive: several may run on one property at once and their
// changes add up. Shakes and punches end where they started.

#include "frame/core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Tween.h"

#include <functional>
#include <string>

namespace Platform
{
class Camera;
class CanvasGroup;
class Renderer;
class SceneObject;
class SpriteRenderer;
class TextLabel;
} // namespace Platform

namespace Orvik
{

class DoTweenHelper final : public Singleton<DoTweenHelper>
{
public:
    using Action = std::function<void()>;
    using Ease = Platform::Ease;
    using Vector3 = Platform::Vector3;
    using Pos = Platform::SceneObject*;

    void Move(Pos Pos, Vector3 Trans, float Times, Ease ease, Action onComplete, Action onUpdata);
    void MoveX(Pos Pos, float x, float Times, Action action);
    void MoveY(Pos Pos, float y, float Times, Ease ease, Action action);
    void MoveZ(Pos Pos, float z, float Times, Action action);
    void LocalMove(Pos Pos, Vector3 Trans, float Times, Action action);
    void LocalMoveX(Pos Pos, float x, float Times, Ease ease, Action action);
    void LocalMoveY(Pos Pos, float y, float Times, Ease ease, Action action);
    void LocalMoveZ(Pos Pos, float z, float Times, Action action);
    void ScalesEase(Pos Pos, Vector3 Trans, float Times, Ease ease, Action action, bool Set);
    void Scales(Pos Pos, Vector3 Trans, float Times, Action action, bool Set, Platform::LoopType type);
    void Rotations(Pos Pos, Vector3 Trans, float Times, Action action);
    void LocalRotations(Pos Pos, Vector3 Trans, float Times, Action action);
    void Quaternions(Pos Pos, Platform::Quaternion Trans, float Times, Action action);
    void LocalQuaternions(Pos Pos, Platform::Quaternion Trans, float Times, Action action);
    void Look(Pos Pos, Vector3 Trans, float Times, Action action);
    void PunchPos(Pos Pos, Vector3 Punch, float duration, int vibrato, float elascity, Action action);
    void PunchRot(Pos Pos, Vector3 Punch, float duration, int vibrato, float elascity, Action action);
    void PunchScale(Pos Pos, Vector3 Punch, float duration, int vibrato, float elascity, Action action);
    // Group: positions snap to whole units.
    void ShakePos(Pos Pos, float duration, Vector3 Punch, int vibrato, float Randoms, bool Group, Action action);
    // Group: the shake fades out.
    void ShakeRot(Pos Pos, float duration, Vector3 Punch, int vibrato, float Randoms, bool Group, Action action);
    void ShakeScale(Pos Pos, float duration, Vector3 Punch, int vibrato, float Randoms, bool Group, Action action);
    void BlendMove(Pos Pos, Vector3 Trans, float Times, Action action);
    void BlendLocalMove(Pos Pos, Vector3 Trans, float Times, Action action);
    void BlendRot(Pos Pos, Vector3 Trans, float Times, Action action);
    void BlendLocalRot(Pos Pos, Vector3 Trans, float Times, Action action);
    void BlendPunchRot(Pos Pos, Vector3 Trans, float Times, Action action);
    void BlendScale(Pos Pos, Vector3 Trans, float Times, Action action, bool Set);

    void Aspect(Platform::Camera* Pos, float Trans, float Times, Action action);
    void DoColor(Platform::Camera* Pos, Platform::Color color, float Times, Action action);
    void NearClipPlane(Platform::Camera* Pos, float Trans, float Times, Action action);
    void FarClipPlane(Platform::Camera* Pos, float Trans, float Times, Action action);
    void FieldOfView(Platform::Camera* Pos, float Trans, float Times, Action action);
    void OrthoSize(Platform::Camera* Pos, float Trans, float Times, Action action);
    // Pixel rectangle (x, y, width, height from the bottom-left) and viewport rectangle in
    // normalised units; both stay clipped to the screen.
    void PixelRect(Platform::Camera* Pos, Platform::Rect Trans, float Times, Action action);
    void Rect(Platform::Camera* Pos, Platform::Rect Trans, float Times, Action action);
    // Group: the shake fades out.
    void ShakePos(Platform::Camera* Pos, float duration, Vector3 Punch, int vibrato, float Randoms, bool Group,
                  Action action);

    // Material main colour ("_Color"), its alpha and the main texture offset ("_MainTexOffsetX", "_MainTexOffsetY").
    void DoColor(Platform::Renderer* Pos, Platform::Color color, float Times, Action action);
    void DOFade(Platform::Renderer* Pos, float Trans, float Times, Action action);
    void DOOffset(Platform::Renderer* Pos, Platform::Vector2 Trans, float Times, Action action);

    void DoColor(Platform::TextLabel* text, Platform::Color color, float Times, Action action);
    void DOFade(Platform::TextLabel* text, float Trans, float Times, Action action);
    void BlendableColor(Platform::TextLabel* text, Platform::Color color, float Times, Action action);
    // Types the text in toward Context, rich-text tags kept whole.
    void DOText(Platform::TextLabel* text, const std::string& Context, float Times, Action action);
    // Always 2 seconds.
    void DoColor(Platform::SpriteRenderer* spriteRenderer, Platform::Color color, Action action);
    void Group(Platform::CanvasGroup* Pos, float Value, float Times, Action action);

private:
    friend class Singleton<DoTweenHelper>;
    DoTweenHelper() = default;
};

} // namespace Orvik
