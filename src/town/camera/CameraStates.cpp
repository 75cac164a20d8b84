/*
 * Turns touches, mouse input and the last delta of a finished drag into camera moves and zooms.
 * Drags and zooms compare the world point under the pointer before and after a change and shift
 * the camera by the difference, then pass through ClampView; the glide keeps its own limits
 * instead. Modes never call each other: they fire a state change event, and a drag hands its delta
 * to the glide that way. The main camera is looked up on each use, so every path has to cope with
 * there being none.
 */
#include "town/camera/CameraStates.h"

#include "frame/core/Framework.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/framework/EventComponent.h"
#include "town/camera/CameraComponent.h"

#include <algorithm>

namespace Orvik
{
namespace
{
using Platform::Vector2;
using Platform::Vector3;

// Lower bound when below it, else upper bound when above it (the bounds may cross).
float ClampTo(float value, float lower, float upper)
{
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

bool IsZero(Vector3 v)
{
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

bool IsZero(Vector2 v)
{
    return v.x == 0.0f && v.y == 0.0f;
}

void FireNowState(eCameraOperate state, std::any param)
{
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->FireNow(nullptr, CameraStateChangeEventArgs::Create(state, std::move(param)));
}

void FireNowSizeChange()
{
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->FireNow(nullptr, CameraSizeChangeEventArgs::Create());
}
} // namespace

Platform::Camera* CameraStateBase::Cam() const
{
    return _owner.MainCamera();
}

// Without a camera the result is zero, which DragStep takes as no earlier point, so nothing is
// dragged.
Vector3 CameraStateBase::ScreenPointToWorldPoint(Vector2 screen) const
{
    const Platform::Camera* camera = Cam();
    return camera != nullptr ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}) : Vector3{};
}

Vector3 CameraStateBase::CameraPosition() const
{
    const Platform::Camera* camera = Cam();
    return camera != nullptr ? camera->Object()->Position() : Vector3{};
}

void CameraStateBase::MoveCamera(Vector3 position)
{
    if (Platform::Camera* camera = Cam()) camera->Object()->SetPosition(position);
}

void CameraStateBase::MoveClamped(Vector3 target)
{
    const Platform::Camera* camera = Cam();
    // The limit depends on the size the camera has now, so a zoom must set its new size before
    // calling this.
    const Vector3 held = _owner.ClampView(target, camera != nullptr ? camera->OrthographicSize() : 0.0f);
    MoveCamera({held.x, held.y, CameraPosition().z});
}

void CameraStateBase::DragStep(Vector2 screen, Vector3& last, Vector3& direction)
{
    const Vector3 world = ScreenPointToWorldPoint(screen);
    // Zero stands for no earlier point; the first step then only records where the drag starts.
    if (!IsZero(last))
    {
        // With the camera at x 10, the last point at 4 and the pointer now over 5, delta is 1 and
        // the camera goes to 9, which puts 4 back under the pointer. Keeping 5 as the last point
        // would make a still pointer pull the camera back on the next step.
        const Vector3 delta = world - last;
        direction = delta;
        MoveClamped(CameraPosition() - delta);
    }
    // The moved camera sees another world point under the pointer; the next step starts there.
    last = ScreenPointToWorldPoint(screen);
}

// One finger.

void SingleFingerOperate::OnEnter(const std::any&)
{
    _lastInputPosition = {};
    _directionVector3 = {};
    // If this mode is entered with a finger already down, no Began phase arrives, and the zeroed
    // last point keeps the first step from jumping.
    _touchBeginV2 = {};
}

void SingleFingerOperate::LateUpdate()
{
    const auto& touches = _owner.Touches();
    if (touches.empty() || _owner.IsPointerOverGameobject()) return;
    const Platform::Touch& touch = touches.front();
    if (touch.phase == Platform::TouchPhase::Began)
    {
        _touchBeginV2 = touch.position;
        _lastInputPosition = ScreenPointToWorldPoint(touch.position);
    }
    else if (touch.phase == Platform::TouchPhase::Moved)
    {
        // A finger must be more than 10 screen units from where it landed, so a tap does not shift
        // the map. The last point is still the landing point when the threshold is passed, so the
        // first step makes up the whole distance.
        if ((touch.position - _touchBeginV2).Length() > 10.0f) CamaraMove(touch.position);
    }
}

void SingleFingerOperate::CamaraMove(Vector2 screen)
{
    DragStep(screen, _lastInputPosition, _directionVector3);
}

void SingleFingerOperate::OnLeave(const std::any&)
{
    // A touch that never dragged leaves the direction zero and starts no glide.
    if (!IsZero(_directionVector3)) FireNowState(eCameraOperate::InertiaOperate, _directionVector3);
}

// Two fingers.

void DoubleFingerOperate::OnEnter(const std::any&)
{
    _oldPos1 = {};
    _oldPos2 = {};
    const Platform::Camera* camera = Cam();
    // Both sizes start from the camera's present one, so the first pinch does not jump.
    _fCurrentDistance = _fTargetDistance = camera != nullptr ? camera->OrthographicSize() : 0.0f;
}

void DoubleFingerOperate::Update(bool)
{
    const auto& touches = _owner.Touches();
    if (touches.size() < 2 || _owner.IsPointerOverGameobject()) return;
    if (touches[0].phase != Platform::TouchPhase::Moved && touches[1].phase != Platform::TouchPhase::Moved) return;
    Platform::Camera* camera = Cam();
    const Vector2 p1 = touches[0].position;
    const Vector2 p2 = touches[1].position;
    // The first frame with two fingers has no earlier spread to compare with and only stores the
    // positions.
    if (camera != nullptr && !IsZero(_oldPos1) && !IsZero(_oldPos2))
    {
        const float dt = Platform::Time::DeltaTime();
        const Vector2 mid = p1 + (p2 - p1) / 2.0f;
        const Vector3 before = ScreenPointToWorldPoint(mid);
        // Spreading the fingers shrinks the view: from 100 to 140 apart with dt 0.02 the target
        // drops by 40 * 0.02 * 5 = 4.
        _fTargetDistance -= ((p1 - p2).Length() - (_oldPos1 - _oldPos2).Length()) * dt * _fWheelSensitivity;
        _fTargetDistance = std::clamp(_fTargetDistance, _owner.fMinCameraSize(), _owner.fMaxCameraSize());
        // The size covers a share of the remaining gap per step, 5 * 0.02 = 0.1 here; the cap at 1
        // keeps a long frame from overshooting the target.
        const float t = std::min(1.0f, _fDamper * dt);
        _fCurrentDistance = _fCurrentDistance + (_fTargetDistance - _fCurrentDistance) * t;
        camera->SetOrthographicSize(_fCurrentDistance);
        FireNowSizeChange();
        const Vector3 after = ScreenPointToWorldPoint(mid);
        // Resizing slides the world under the midpoint; moving back by that shift keeps the same
        // spot between the fingers.
        MoveClamped(CameraPosition() - (after - before));
    }
    _oldPos1 = p1;
    _oldPos2 = p2;
}

// Glide and spring-back.

void InertiaOperate::OnEnter(const std::any& param)
{
    // The pointer form of any_cast gives null for an empty or differently typed parameter instead
    // of throwing.
    const Vector3* delta = std::any_cast<Vector3>(&param);
    if (delta == nullptr) return;
    _fRunningTime = 0.0f;
    _fMoveIndex = 0.5f;
    const Vector3 p = CameraPosition();
    const CameraLimit x = _owner.SceneXlimit();
    const CameraLimit y = _owner.SceneYlimit();
    const CameraLimit ix = _owner.SceneIntertiaXLimit();
    const CameraLimit iy = _owner.SceneIntertiaYLimit();
    float a = 0.0f;
    float b = 0.0f;
    _bTriggerLimit = false;
    // Between the outer and the inner limit lies a margin from which the camera springs back. With
    // x limits -20 and 20 and inner ones -18 and 18, a camera at -19 gets the target -18.
    if (x.first <= p.x && p.x <= ix.first) _bTriggerLimit = true, a = ix.first;
    if (ix.second <= p.x && p.x <= x.second) _bTriggerLimit = true, a = ix.second;
    // The y pairs hold the upper bound first: with 12 and -12 outside and 10 and -10 inside, a
    // camera at 11 gets the target 10.
    if (iy.first <= p.y && p.y <= y.first) _bTriggerLimit = true, b = iy.first;
    if (y.second <= p.y && p.y <= iy.second) _bTriggerLimit = true, b = iy.second;
    if (_bTriggerLimit)
    {
        // An axis outside its margin keeps the camera's own coordinate, so only the other one
        // springs back.
        if (a == 0.0f) a = p.x;
        if (b == 0.0f) b = p.y;
        _targetVector3 = {a, b, 0.0f};
    }
    else
    {
        _directionVector3 = *delta;
        // The glide goes against the pointer's delta, as the drag itself did.
        _targetVector3 = -*delta;
    }
    // A click without any drag gives a zero delta; with nothing to glide, control goes back to the
    // mouse mode.
    if (IsZero(_targetVector3)) FireNowState(eCameraOperate::EditorOperate, {});
}

void InertiaOperate::Update(bool)
{
    _fRunningTime += Platform::Time::DeltaTime();
}

void InertiaOperate::LateUpdate()
{
    const Vector3 p = CameraPosition();
    Vector3 next;
    if (_bTriggerLimit)
    {
        const float t = std::min(1.0f, _fMaxRunningTime > 0.0f ? _fRunningTime / _fMaxRunningTime : 1.0f);
        // Each step starts from the present position, so the pull grows stronger: at 0.25 of 0.5
        // seconds it covers half of what is left, and at 0.5 it lands on the target.
        next = p + (_targetVector3 - p) * t;
    }
    else
    {
        const float dt = Platform::Time::DeltaTime();
        // The factor falls by dt each frame and stops at zero. With a delta of 2 and dt 0.1, the
        // first steps are 0.4 * 2 = 0.8 and 0.3 * 2 = 0.6.
        const float k = _fMoveIndex - dt > 0.0f ? _fMoveIndex - dt : 0.0f;
        _fMoveIndex -= dt;
        next = p + _targetVector3 * k;
        const CameraLimit ix = _owner.SceneIntertiaXLimit();
        const CameraLimit iy = _owner.SceneIntertiaYLimit();
        next.x = ClampTo(next.x, ix.first, ix.second);
        // The bounds are passed in reverse because the y pair holds the upper one first.
        next.y = ClampTo(next.y, iy.second, iy.first);
    }
    // The spring-back target has z 0 and would draw the camera into the map plane, so the depth is
    // set anew each frame.
    next.z = -10.0f;
    MoveCamera(next);
}

// Mouse and wheel.

void EditorOperate::OnEnter(const std::any&)
{
    const Platform::Camera* camera = Cam();
    _fDesSize = camera != nullptr ? camera->OrthographicSize() : 0.0f;
    _directionVector3 = {};
    _bCamraMove = false;
}

void EditorOperate::Update(bool bTick)
{
    const Platform::Input& input = _owner.GetInputState();
    if (input.GetMouseButtonDown(0))
    {
        _bCamraMove = true;
        // A new press must not measure from where the previous drag ended.
        _lastInputPosition = {};
    }
    if (input.GetMouseButtonUp(0))
    {
        if (bTick) FireNowState(eCameraOperate::InertiaOperate, _directionVector3);
        _bCamraMove = false;
    }
    Zoom();
}

void EditorOperate::Zoom()
{
    const float w = _owner.WheelAxis();
    Platform::Camera* camera = Cam();
    if (w == 0.0f || camera == nullptr) return;
    const Vector2 mouse = _owner.GetInputState().MousePosition();
    const Vector3 before = ScreenPointToWorldPoint(mouse);
    // The step scales with the size, so zooming feels alike near and far: size 10, wheel 0.1 and
    // dt 0.02 give 0.1 * 0.02 * 40 * 10 = 0.8, hence 9.2.
    _fDesSize -= w * Platform::Time::DeltaTime() * fZoomSpeed * std::abs(_fDesSize);
    _fDesSize = std::clamp(_fDesSize, _owner.fMinCameraSize(), _owner.fMaxCameraSize());
    camera->SetOrthographicSize(_fDesSize);
    FireNowSizeChange();
    MoveClamped(CameraPosition() + (before - ScreenPointToWorldPoint(mouse)));
}

void EditorOperate::LateUpdate()
{
    if (!_bCamraMove) return;
    const Vector2 mouse = _owner.GetInputState().MousePosition();
    DragStep(mouse, _lastInputPosition, _directionVector3);
}

void EditorOperate::OnReset()
{
    // Ends a drag in progress; the camera then stays put until the next press.
    _bCamraMove = false;
    _lastInputPosition = {};
}

} // namespace Orvik
