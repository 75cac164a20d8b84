/*
 * Starts tweens on scene objects, cameras, renderers, labels and canvas groups. An operation first
 * checks its target with Alive, then builds the tween and passes it to Finish, which attaches the
 * completion callback. Some properties use the engine's own tween calls directly; others run a 0
 * to 1 value through Progress, or a getter and setter pair for cameras. Callbacks built here find
 * the object again by id at each step, because it may be gone by then. Start values they need are
 * read at the first step and kept behind a shared pointer, so copies of a callback share them.
 */
#include "ui/tween/DoTweenHelper.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RichText.h"

#include <cmath>
#include <memory>
#include <optional>

namespace Orvik
{
using Platform::Color;
using Platform::Quaternion;
using Platform::SceneObject;
using Platform::SceneObjectId;
using Platform::Tween;
using Platform::Vector3;

namespace
{
// An object whose destruction has been requested already counts as gone. The pointer must be null
// or still readable, since the flag is read through it.
bool Alive(const SceneObject* o)
{
    return o != nullptr && !o->IsDestroyRequested();
}

// The owner is checked as well, because callers go on to use Object() without testing it.
bool Alive(const Platform::Component* c)
{
    return c != nullptr && !c->IsDestroyed() && Alive(c->Object());
}

// An invalid tween or an empty action is left alone, so operations can pass their callback on
// unchecked.
void Finish(Tween tween, const DoTweenHelper::Action& action)
{
    if (tween.IsValid() && action) tween.OnComplete(action);
}

// A progress tween 0..1 over the object, resolved by id at every step.
Tween Progress(SceneObject& target, float duration, std::function<void(SceneObject&, float)> apply)
{
    Platform::Engine& engine = target.GetEngine();
    // The id is kept instead of the pointer, which would dangle if the object were destroyed
    // halfway through; a step whose id no longer resolves does nothing. The engine itself is held
    // by reference and must outlive the tween.
    const SceneObjectId id = target.Id();
    return engine.Tweens()
        .Float(0.0f, 1.0f, duration,
               [&engine, id, apply](float t)
               {
                   if (SceneObject* o = engine.Resolve(id)) apply(*o, t);
               })
        .SetTarget(id);
}

// Adds the change of each step, so tweens on one property add up.
Tween Additive(SceneObject& target, float duration, std::function<void(SceneObject&, float delta)> apply)
{
    // Holds the progress of the previous step. Progress of 0.25, 0.5 and 1 hands out 0.25, 0.25
    // and 0.5, which add up to 1, so the whole change is applied however the steps fall.
    auto last = std::make_shared<float>(0.0f);
    return Progress(target, duration,
                    [last, apply](SceneObject& o, float t)
                    {
                        apply(o, t - *last);
                        *last = t;
                    });
}

Tween WorldAxis(SceneObject& target, int axis, float value, float duration)
{
    // Stays empty until the first step, so the tween starts from where the object is then, not
    // from where it was at the call. From 2 to 10, a progress of 0.25 gives 2 + 8 * 0.25 = 4.
    auto from = std::make_shared<std::optional<float>>();
    return Progress(target, duration,
                    [from, axis, value](SceneObject& o, float t)
                    {
                        // The position is read anew at each step and only one component replaced,
                        // so tweens on different axes can run on one object together.
                        Vector3 p = o.Position();
                        float* c = axis == 0 ? &p.x : axis == 1 ? &p.y : &p.z;
                        if (!*from) *from = *c;
                        *c = **from + (value - **from) * t;
                        o.SetPosition(p);
                    });
}

// Turns from the rotation found at the first step to `end`. The `local` flag has to pick both the
// read and the write, or start and result would belong to different spaces.
Tween Turn(SceneObject& target, Quaternion end, float duration, bool local)
{
    auto from = std::make_shared<std::optional<Quaternion>>();
    return Progress(target, duration,
                    [from, end, local](SceneObject& o, float t)
                    {
                        if (!*from) *from = local ? o.LocalRotation() : o.Rotation();
                        // Interpolates from the saved start, not the current rotation: t is the
                        // whole progress so far, and applying it to a rotation that has already
                        // moved would run ahead of the ease.
                        const Quaternion q = Quaternion::Slerp(**from, end, t);
                        if (local)
                            o.SetLocalRotation(q);
                        else
                            o.SetRotation(q);
                    });
}

// Shared by the camera operations on a float value, which name the property by its getter and
// setter. `end` is an absolute value, not a change.
Tween CameraFloat(Platform::Camera* camera, float end, float duration, float (Platform::Camera::*get)() const,
                  void (Platform::Camera::*set)(float))
{
    Platform::Engine& engine = camera->GetEngine();
    const SceneObjectId id = camera->Object()->Id();
    // Finds the camera again on each read and write. Once the object or its camera is gone, the
    // getter yields 0 and the setter does nothing.
    auto cam = [&engine, id]() -> Platform::Camera*
    {
        SceneObject* o = engine.Resolve(id);
        return o ? o->GetComponent<Platform::Camera>() : nullptr;
    };
    return engine.Tweens()
        .To([cam, get] { return cam() ? (cam()->*get)() : 0.0f; },
            [cam, set](float v)
            {
                if (cam()) (cam()->*set)(v);
            },
            end, duration)
        .SetTarget(id)
        .SetEase(Platform::Ease::Linear);
}
// A rectangle tweened through a four-value carrier (x, y, width, height), unclamped.
Tween CameraRect(Platform::Camera* camera, Platform::Rect end, float duration,
                 Platform::Rect (Platform::Camera::*get)() const, void (Platform::Camera::*set)(Platform::Rect))
{
    Platform::Engine& engine = camera->GetEngine();
    const SceneObjectId id = camera->Object()->Id();
    auto cam = [&engine, id]() -> Platform::Camera*
    {
        SceneObject* o = engine.Resolve(id);
        return o ? o->GetComponent<Platform::Camera>() : nullptr;
    };
    return engine.Tweens()
        .To(
            [cam, get]
            {
                if (cam() == nullptr) return Color{};
                const Platform::Rect r = (cam()->*get)();
                // x, y, width and height travel as r, g, b and a, and the setter below must unpack
                // them in the same order. A width of 1920 is simply carried as a b of 1920.
                return Color{r.x, r.y, r.width, r.height};
            },
            [cam, set](Color v)
            {
                if (cam()) (cam()->*set)(Platform::Rect{v.r, v.g, v.b, v.a});
            },
            Color{end.x, end.y, end.width, end.height}, duration)
        .SetTarget(id)
        .SetEase(Platform::Ease::Linear);
}
} // namespace

void DoTweenHelper::Move(Pos target, Vector3 Trans, float Times, Ease ease, Action onComplete, Action onUpdata)
{
    if (!Alive(target)) return;
    Tween t = target->GetEngine().Tweens().Move(target, Trans, Times).SetEase(ease);
    if (onUpdata) t.OnUpdate(onUpdata);
    Finish(t, onComplete);
}

void DoTweenHelper::MoveX(Pos target, float x, float Times, Action action)
{
    if (Alive(target)) Finish(WorldAxis(*target, 0, x, Times).SetEase(Ease::Linear), action);
}

void DoTweenHelper::MoveY(Pos target, float y, float Times, Ease ease, Action action)
{
    if (Alive(target)) Finish(WorldAxis(*target, 1, y, Times).SetEase(ease), action);
}

void DoTweenHelper::MoveZ(Pos target, float z, float Times, Action action)
{
    if (Alive(target)) Finish(WorldAxis(*target, 2, z, Times).SetEase(Ease::Linear), action);
}

void DoTweenHelper::LocalMove(Pos target, Vector3 Trans, float Times, Action action)
{
    if (Alive(target))
        Finish(target->GetEngine().Tweens().MoveLocal(target, Trans, Times).SetEase(Ease::Linear), action);
}

void DoTweenHelper::LocalMoveX(Pos target, float x, float Times, Ease ease, Action action)
{
    if (Alive(target)) Finish(target->GetEngine().Tweens().MoveLocalAxis(target, 0, x, Times).SetEase(ease), action);
}

void DoTweenHelper::LocalMoveY(Pos target, float y, float Times, Ease ease, Action action)
{
    if (Alive(target)) Finish(target->GetEngine().Tweens().MoveLocalAxis(target, 1, y, Times).SetEase(ease), action);
}

void DoTweenHelper::LocalMoveZ(Pos target, float z, float Times, Action action)
{
    if (Alive(target))
        Finish(target->GetEngine().Tweens().MoveLocalAxis(target, 2, z, Times).SetEase(Ease::Linear), action);
}

void DoTweenHelper::ScalesEase(Pos target, Vector3 Trans, float Times, Ease ease, Action action, bool Set)
{
    if (!Alive(target)) return;
    Tween t = target->GetEngine().Tweens().Scale(target, Trans, Times).SetEase(ease);
    // The library's default loop type: restart.
    if (Set) t.SetLoops(-1);
    Finish(t, action);
}

void DoTweenHelper::Scales(Pos target, Vector3 Trans, float Times, Action action, bool Set, Platform::LoopType type)
{
    if (!Alive(target)) return;
    Tween t = target->GetEngine().Tweens().Scale(target, Trans, Times).SetEase(Ease::Linear);
    if (Set) t.SetLoops(-1, type);
    Finish(t, action);
}

void DoTweenHelper::Rotations(Pos target, Vector3 Trans, float Times, Action action)
{
    if (Alive(target)) Finish(target->GetEngine().Tweens().Rotate(target, Trans, Times).SetEase(Ease::Linear), action);
}

void DoTweenHelper::LocalRotations(Pos target, Vector3 Trans, float Times, Action action)
{
    if (Alive(target))
        Finish(target->GetEngine().Tweens().RotateLocal(target, Trans, Times).SetEase(Ease::Linear), action);
}

void DoTweenHelper::Quaternions(Pos target, Quaternion Trans, float Times, Action action)
{
    // Normalised because Slerp expects unit quaternions; one with all four components doubled
    // stands for the same rotation and gives the same end here.
    if (Alive(target)) Finish(Turn(*target, Trans.Normalized(), Times, false).SetEase(Ease::Linear), action);
}

void DoTweenHelper::LocalQuaternions(Pos target, Quaternion Trans, float Times, Action action)
{
    if (Alive(target)) Finish(Turn(*target, Trans.Normalized(), Times, true).SetEase(Ease::Linear), action);
}

void DoTweenHelper::Look(Pos target, Vector3 Trans, float Times, Action action)
{
    if (!Alive(target)) return;
    // The direction is fixed at the call, so moving the object during the turn does not change the
    // rotation it ends on.
    const Vector3 forward = Trans - target->Position();
    // A point exactly at the object's position gives no direction to look along. The tween then
    // heads for the rotation held at the call, which keeps the timing: action still waits for
    // Times.
    if (forward.Length() == 0.0f) return Finish(Turn(*target, target->Rotation(), Times, false), action);
    Finish(Turn(*target, Quaternion::LookRotation(forward, Vector3::Up()), Times, false).SetEase(Ease::Linear), action);
}

void DoTweenHelper::PunchPos(Pos target, Vector3 Punch, float duration, int vibrato, float, Action action)
{
    if (Alive(target)) Finish(target->GetEngine().Tweens().PunchPosition(target, Punch, duration, vibrato), action);
}

void DoTweenHelper::PunchRot(Pos target, Vector3 Punch, float duration, int vibrato, float, Action action)
{
    if (Alive(target)) Finish(target->GetEngine().Tweens().PunchRotation(target, Punch, duration, vibrato), action);
}

void DoTweenHelper::PunchScale(Pos target, Vector3 Punch, float duration, int vibrato, float, Action action)
{
    if (Alive(target)) Finish(target->GetEngine().Tweens().PunchScale(target, Punch, duration, vibrato), action);
}

void DoTweenHelper::ShakePos(Pos target, float duration, Vector3 Punch, int vibrato, float, bool Group, Action action)
{
    if (!Alive(target)) return;
    // The last argument is the fade, fixed to true here. Group means snapping in this overload,
    // unlike in ShakeRot and the camera ShakePos, which pass it on as that argument.
    Tween t = target->GetEngine().Tweens().ShakePosition(target, duration, Punch, vibrato, true);
    if (Group)
    {
        Platform::Engine& engine = target->GetEngine();
        const SceneObjectId id = target->Id();
        t.OnUpdate(
            [&engine, id]
            {
                SceneObject* o = engine.Resolve(id);
                if (o == nullptr) return;
                const Vector3 p = o->LocalPosition();
                // std::round takes halves away from zero, so (3.4, -1.6, 2.5) becomes (3, -2, 3).
                o->SetLocalPosition({std::round(p.x), std::round(p.y), std::round(p.z)});
            });
    }
    Finish(t, action);
}

void DoTweenHelper::ShakeRot(Pos target, float duration, Vector3 Punch, int vibrato, float, bool Group, Action action)
{
    if (Alive(target))
        Finish(target->GetEngine().Tweens().ShakeRotation(target, duration, Punch, vibrato, Group), action);
}

void DoTweenHelper::ShakeScale(Pos target, float duration, Vector3 Punch, int vibrato, float, bool Group, Action action)
{
    if (!Alive(target)) return;
    auto from = std::make_shared<std::optional<Vector3>>();
    // At least one turn, so a vibrato of 0 or below still shakes. A whole number of turns brings
    // the sine back to zero at the end.
    const float turns = static_cast<float>(std::max(1, vibrato));
    Finish(Progress(*target, duration,
                    [from, Punch, turns, Group](SceneObject& o, float t)
                    {
                        if (!*from) *from = o.LocalScale();
                        // Ends where it began: the wave is back at 0 after whole turns.
                        const float wave = std::sin(t * turns * 6.2831853f) * (Group ? 1.0f - t : 1.0f);
                        // With vibrato 2 and Group set, t = 0.125 gives sin(pi / 2) * 0.875, so
                        // the scale is the start plus 0.875 * Punch. The offset is forced to 0 at
                        // the end because the sine of a rounded multiple of pi leaves a small
                        // remainder.
                        o.SetLocalScale(**from + Punch * (t >= 1.0f ? 0.0f : wave));
                    })
               .SetEase(Ease::Linear),
           action);
}

void DoTweenHelper::BlendMove(Pos target, Vector3 Trans, float Times, Action action)
{
    if (!Alive(target)) return;
    // Trans is a distance to add, not a destination. Calls with (4, 0, 0) and (0, 2, 0) running
    // together move the object by (4, 2, 0), since each adds its share to the position it finds.
    Finish(Additive(*target, Times, [Trans](SceneObject& o, float d) { o.SetPosition(o.Position() + Trans * d); })
               .SetEase(Ease::Linear),
           action);
}

void DoTweenHelper::BlendLocalMove(Pos target, Vector3 Trans, float Times, Action action)
{
    if (!Alive(target)) return;
    Finish(Additive(*target, Times,
                    [Trans](SceneObject& o, float d) { o.SetLocalPosition(o.LocalPosition() + Trans * d); })
               .SetEase(Ease::Linear),
           action);
}

void DoTweenHelper::BlendRot(Pos target, Vector3 Trans, float Times, Action action)
{
    if (!Alive(target)) return;
    // The small turn is multiplied on the left, which applies it about the world axes. With Trans
    // = (0, 90, 0), a step of 0.25 adds 22.5 about y.
    Finish(Additive(*target, Times,
                    [Trans](SceneObject& o, float d) { o.SetRotation(Quaternion::Euler(Trans * d) * o.Rotation()); })
               .SetEase(Ease::Linear),
           action);
}

void DoTweenHelper::BlendLocalRot(Pos target, Vector3 Trans, float Times, Action action)
{
    if (!Alive(target)) return;
    // Multiplied on the right instead, so the turn is about the object's own axes; swapping the
    // factors would turn it about its parent's axes.
    Finish(Additive(*target, Times,
                    [Trans](SceneObject& o, float d)
                    { o.SetLocalRotation(o.LocalRotation() * Quaternion::Euler(Trans * d)); })
               .SetEase(Ease::Linear),
           action);
}

void DoTweenHelper::BlendPunchRot(Pos target, Vector3 Trans, float Times, Action action)
{
    if (!Alive(target)) return;
    // A punch of vibrato 10 and elasticity 1 as an added offset: out and back ten times, fading.
    auto last = std::make_shared<Vector3>();
    Finish(Progress(*target, Times,
                    [last, Trans](SceneObject& o, float t)
                    {
                        // Trans.z = 30 at t = 0.05 gives 30 * sin(pi / 2) * 0.95 = 28.5. The
                        // factor 1 - t makes the final offset zero.
                        const Vector3 now = Trans * (std::sin(t * 10.0f * 3.1415927f) * (1.0f - t));
                        // Only the difference from the last offset is applied, so the differences
                        // sum to zero over the tween and turns added by other blends are kept.
                        // Remembering t alone, as Additive does, would not do, since the offset
                        // does not grow evenly with t.
                        const Vector3 delta = now - *last;
                        *last = now;
                        o.SetLocalRotation(o.LocalRotation() * Quaternion::Euler(delta));
                    })
               .SetEase(Ease::Linear),
           action);
}

void DoTweenHelper::BlendScale(Pos target, Vector3 Trans, float Times, Action action, bool Set)
{
    if (!Alive(target)) return;
    Tween t =
        Additive(*target, Times, [Trans](SceneObject& o, float d) { o.SetLocalScale(o.LocalScale() + Trans * d); })
            .SetEase(Ease::Linear);
    // On the way back t falls from 1 to 0, so Additive hands out negative changes and the added
    // scale is taken off again before the next loop.
    if (Set) t.SetLoops(-1, Platform::LoopType::Yoyo);
    Finish(t, action);
}

void DoTweenHelper::Aspect(Platform::Camera* camera, float Trans, float Times, Action action)
{
    if (Alive(camera))
        Finish(CameraFloat(camera, Trans, Times, &Platform::Camera::Aspect, &Platform::Camera::SetAspect), action);
}

void DoTweenHelper::DoColor(Platform::Camera* camera, Color color, float Times, Action action)
{
    if (!Alive(camera)) return;
    Platform::Engine& engine = camera->GetEngine();
    const SceneObjectId id = camera->Object()->Id();
    auto cam = [&engine, id]() -> Platform::Camera*
    {
        SceneObject* o = engine.Resolve(id);
        return o ? o->GetComponent<Platform::Camera>() : nullptr;
    };
    Finish(engine.Tweens()
               .To([cam] { return cam() ? cam()->BackgroundColor() : Color{}; },
                   [cam](Color c)
                   {
                       if (cam()) cam()->SetBackgroundColor(c);
                   },
                   color, Times)
               .SetTarget(id)
               .SetEase(Ease::Linear),
           action);
}

void DoTweenHelper::NearClipPlane(Platform::Camera* camera, float Trans, float Times, Action action)
{
    if (Alive(camera))
        Finish(CameraFloat(camera, Trans, Times, &Platform::Camera::NearClipPlane, &Platform::Camera::SetNearClipPlane),
               action);
}

void DoTweenHelper::FarClipPlane(Platform::Camera* camera, float Trans, float Times, Action action)
{
    if (Alive(camera))
        Finish(CameraFloat(camera, Trans, Times, &Platform::Camera::FarClipPlane, &Platform::Camera::SetFarClipPlane),
               action);
}

void DoTweenHelper::FieldOfView(Platform::Camera* camera, float Trans, float Times, Action action)
{
    if (Alive(camera))
        Finish(CameraFloat(camera, Trans, Times, &Platform::Camera::FieldOfView, &Platform::Camera::SetFieldOfView),
               action);
}

void DoTweenHelper::OrthoSize(Platform::Camera* camera, float Trans, float Times, Action action)
{
    if (Alive(camera))
        Finish(CameraFloat(camera, Trans, Times, &Platform::Camera::OrthographicSize,
                           &Platform::Camera::SetOrthographicSize),
               action);
}

void DoTweenHelper::PixelRect(Platform::Camera* camera, Platform::Rect Trans, float Times, Action action)
{
    if (Alive(camera))
        Finish(CameraRect(camera, Trans, Times, &Platform::Camera::PixelRect, &Platform::Camera::SetPixelRect), action);
}

void DoTweenHelper::Rect(Platform::Camera* camera, Platform::Rect Trans, float Times, Action action)
{
    if (Alive(camera))
        Finish(CameraRect(camera, Trans, Times, &Platform::Camera::GetRect, &Platform::Camera::SetRect), action);
}

void DoTweenHelper::ShakePos(Platform::Camera* camera, float duration, Vector3 Punch, int vibrato, float, bool Group,
                             Action action)
{
    if (Alive(camera))
        Finish(camera->GetEngine().Tweens().ShakePosition(camera->Object(), duration, Punch, vibrato, Group), action);
}

void DoTweenHelper::DoColor(Platform::Renderer* material, Color color, float Times, Action action)
{
    if (!Alive(material)) return;
    auto from = std::make_shared<std::optional<Color>>();
    Finish(Progress(*material->Object(), Times,
                    [from, color, material](SceneObject& o, float t)
                    {
                        // The renderer is looked up at each step, and a step that finds none is
                        // skipped. This does not stop the tween, so action can still be called at
                        // the end.
                        auto* r = o.GetComponent<Platform::Renderer>();
                        if (r == nullptr) return;
                        if (!*from) *from = r->GetMaterialColor("_Color");
                        r->SetMaterialColor("_Color", Color::LerpUnclamped(**from, color, t));
                    })
               .SetEase(Ease::Linear),
           action);
}

void DoTweenHelper::DOFade(Platform::Renderer* material, float Trans, float Times, Action action)
{
    if (!Alive(material)) return;
    // The fade is a colour tween whose red, green and blue targets are those held at the call.
    // They are written at every step too, so a change other code makes to them during the fade
    // does not last.
    Color target = material->GetMaterialColor("_Color");
    target.a = Trans;
    DoColor(material, target, Times, std::move(action));
}

void DoTweenHelper::DOOffset(Platform::Renderer* material, Platform::Vector2 Trans, float Times, Action action)
{
    if (!Alive(material)) return;
    auto from = std::make_shared<std::optional<Platform::Vector2>>();
    Finish(Progress(*material->Object(), Times,
                    [from, Trans](SceneObject& o, float t)
                    {
                        auto* r = o.GetComponent<Platform::Renderer>();
                        if (r == nullptr) return;
                        // Both offsets are read before either is written, so one saved start
                        // serves x and y. From 0.5 to 1.5, t = 0.25 gives 0.75.
                        if (!*from)
                            *from = Platform::Vector2{r->GetMaterialFloat("_MainTexOffsetX"),
                                                      r->GetMaterialFloat("_MainTexOffsetY")};
                        r->SetMaterialFloat("_MainTexOffsetX", (*from)->x + (Trans.x - (*from)->x) * t);
                        r->SetMaterialFloat("_MainTexOffsetY", (*from)->y + (Trans.y - (*from)->y) * t);
                    })
               .SetEase(Ease::Linear),
           action);
}

void DoTweenHelper::DoColor(Platform::TextLabel* text, Color color, float Times, Action action)
{
    if (Alive(text)) Finish(text->GetEngine().Tweens().ColorTo(text, color, Times).SetEase(Ease::Linear), action);
}

void DoTweenHelper::DOFade(Platform::TextLabel* text, float Trans, float Times, Action action)
{
    if (Alive(text)) Finish(text->GetEngine().Tweens().Fade(text, Trans, Times).SetEase(Ease::Linear), action);
}

void DoTweenHelper::BlendableColor(Platform::TextLabel* text, Color color, float Times, Action action)
{
    if (!Alive(text)) return;
    // Unlike Trans in BlendMove, `color` is a destination, turned into a difference at the first
    // step. Red going from 0.2 to 1 is a change of 0.8, and a step of 0.25 adds 0.2 to whatever
    // red the label has by then.
    auto change = std::make_shared<std::optional<Color>>();
    Finish(Additive(*text->Object(), Times,
                    [color, change](SceneObject& o, float d)
                    {
                        auto* label = o.GetComponent<Platform::TextLabel>();
                        if (label == nullptr) return;
                        const Color c = label->GetColor();
                        // The change from the start toward the colour, added a step at a time, so
                        // other blends on the text add theirs.
                        if (!*change) *change = Color{color.r - c.r, color.g - c.g, color.b - c.b, color.a - c.a};
                        const Color k = **change;
                        label->SetColor({c.r + k.r * d, c.g + k.g * d, c.b + k.b * d, c.a + k.a * d});
                    })
               .SetEase(Ease::Linear),
           action);
}

void DoTweenHelper::DOText(Platform::TextLabel* text, const std::string& Context, float Times, Action action)
{
    if (!Alive(text)) return;
    // Tags take no typing time: the count comes from the text without them, while the part shown
    // is cut from Context with them.
    const std::string plain = Platform::RichText::StripTags(Context);
    int count = 0;
    // Counts UTF-8 characters, not bytes: continuation bytes have the form 10xxxxxx and are
    // skipped, so a two-byte letter such as é (C3 A9) counts once.
    for (unsigned char c : plain)
        if ((c & 0xC0) != 0x80) ++count;
    Finish(Progress(*text->Object(), Times,
                    [Context, count](SceneObject& o, float t)
                    {
                        // Rounded down, so a character appears only once its share of the progress
                        // is complete: 7 characters at t = 0.5 show 3. The full count is set
                        // outright at the end, so rounding cannot leave off the last one.
                        const int shown = t >= 1.0f ? count : static_cast<int>(std::floor(t * count));
                        const std::string part = Platform::RichText::TruncateVisible(Context, shown);
                        // A RichText takes the part with its markup; an object with only a plain
                        // label gets the same part with the tags removed.
                        if (auto* rich = o.GetComponent<Platform::RichText>())
                            rich->SetRichText(part);
                        else if (auto* label = o.GetComponent<Platform::TextLabel>())
                            label->SetText(Platform::RichText::StripTags(part));
                    })
               .SetEase(Ease::Linear),
           action);
}

void DoTweenHelper::DoColor(Platform::SpriteRenderer* spriteRenderer, Color color, Action action)
{
    if (Alive(spriteRenderer))
        Finish(spriteRenderer->GetEngine().Tweens().ColorTo(spriteRenderer, color, 2.0f).SetEase(Ease::Linear), action);
}

void DoTweenHelper::Group(Platform::CanvasGroup* group, float Value, float Times, Action action)
{
    if (!Alive(group)) return;
    auto from = std::make_shared<std::optional<float>>();
    Finish(Progress(*group->Object(), Times,
                    [from, Value](SceneObject& o, float t)
                    {
                        auto* g = o.GetComponent<Platform::CanvasGroup>();
                        if (g == nullptr) return;
                        // Read once, since mixing the current alpha in at each step would apply
                        // the progress on top of earlier progress. From 1 to 0, t = 0.25 gives
                        // 0.75.
                        if (!*from) *from = g->Alpha();
                        g->SetAlpha(**from + (Value - **from) * t);
                    })
               .SetEase(Ease::Linear),
           action);
}

} // namespace Orvik
