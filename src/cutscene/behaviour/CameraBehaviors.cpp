/*
 * Moves, zooms and shakes the main camera over an action's time, or makes it follow a scene
 * object. The timed behaviours record the camera's starting value in Init, work from it or return
 * to it later, and put it back in Stop; End sets the final value, except for the shake, which goes
 * back to the recorded position. The follow records its start in Trigger instead and puts a cancel
 * callback into one shared slot, which the cancel behaviour calls. The camera is looked up again
 * on each call, so no pointer to it is kept between frames.
 */
#include "cutscene/behaviour/CameraBehaviors.h"

#include "cutscene/behaviour/BehaviourMath.h"
#include "cutscene/behaviour/DramaWorld.h"
#include "cutscene/runner/DramaHelper.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Drama
{
namespace
{
Platform::Camera* MainCamera()
{
    // The engine is checked first because Main takes it by reference.
    Platform::Engine* engine = Platform::Engine::Current();
    return engine != nullptr ? Platform::Camera::Main(*engine) : nullptr;
}

Platform::SceneObject* CameraObject()
{
    Platform::Camera* camera = MainCamera();
    return camera != nullptr ? camera->Object() : nullptr;
}

// Progress through the record's curve; a curve without keys is linear.
float Fraction(const std::optional<DramaCurve>& curve, float x)
{
    return curve && !curve->keys.empty() ? curve->Evaluate(x) : x;
}

// The follow whose callback sits in the slot. Just this instance may clear the slot, so an older
// follow that stops or is destroyed leaves a newer one's callback alone.
CameraFollowEventBehavior* s_SlotOwner = nullptr;
} // namespace

// ---- move ----
void CameraMoveActionBehavior::Init(BehaviorDataBase& data)
{
    RecordBehavior::Init(data);
    Platform::SceneObject* camera = CameraObject();
    // Each update blends from this fixed start and not from the camera's current place, so the
    // result depends on the time alone and frames do not add up.
    _cameraStartPosV3 = camera != nullptr ? camera->Position() : Platform::Vector3{};
}

void CameraMoveActionBehavior::UpdateTime(float time, float)
{
    Platform::SceneObject* camera = CameraObject();
    if (camera == nullptr || m_Record == nullptr) return;
    // Progress is not held at 1 here: 1.2 seconds into a move of 1 second, the curve is asked for
    // 1.2. A duration of zero gives 1 from the first update.
    const float x = Orvik::BehaviourMath::Progress(time, m_Record->Duration, false);
    const float f = Fraction(m_Record->Curve, x);
    // With a start x of 2, an end x of 10 and f at 0.25, the camera stands at 2 + 8 * 0.25 = 4.
    camera->SetPosition(_cameraStartPosV3 + (m_Record->EndPos - _cameraStartPosV3) * f);
}

void CameraMoveActionBehavior::Stop()
{
    if (Platform::SceneObject* camera = CameraObject()) camera->SetPosition(_cameraStartPosV3);
}

void CameraMoveActionBehavior::End()
{
    Platform::SceneObject* camera = CameraObject();
    // Sets the end position exactly, whatever the curve gave in the last update.
    if (camera != nullptr && m_Record != nullptr) camera->SetPosition(m_Record->EndPos);
}

// ---- scale ----
void CameraScaleActionBehavior::Init(BehaviorDataBase& data)
{
    RecordBehavior::Init(data);
    Platform::Camera* camera = MainCamera();
    _fCameraBeginSize = camera != nullptr ? camera->OrthographicSize() : 0.0f;
}

void CameraScaleActionBehavior::UpdateTime(float time, float)
{
    Platform::Camera* camera = MainCamera();
    if (camera == nullptr || m_Record == nullptr) return;
    const float f = Fraction(m_Record->Curve, Orvik::BehaviourMath::Progress(time, m_Record->Duration, false));
    // From size 5 to size 3, f at 0.5 gives 4. A curve value above 1 goes beyond the end size
    // until End settles it.
    camera->SetOrthographicSize(_fCameraBeginSize + (m_Record->fCameraEndSize - _fCameraBeginSize) * f);
}

void CameraScaleActionBehavior::Stop()
{
    if (Platform::Camera* camera = MainCamera()) camera->SetOrthographicSize(_fCameraBeginSize);
}

void CameraScaleActionBehavior::End()
{
    Platform::Camera* camera = MainCamera();
    if (camera != nullptr && m_Record != nullptr) camera->SetOrthographicSize(m_Record->fCameraEndSize);
}

// ---- scale ratio ----
void CameraScaleRatioActionBehavior::Init(BehaviorDataBase& data)
{
    RecordBehavior::Init(data);
    Platform::Camera* camera = MainCamera();
    _fCameraBeginSize = camera != nullptr ? camera->OrthographicSize() : 0.0f;
    // The end is a share of the default size, not of the current one: a default of 5 and a ratio
    // of 0.8 end at 4, whatever size the zoom starts from. Without a record the ratio is 1.
    _fCameraEndSize = DramaHelper::CaleCameraDefaultSize() * (m_Record != nullptr ? m_Record->fScaleRatio : 1.0f);
}

void CameraScaleRatioActionBehavior::UpdateTime(float time, float)
{
    Platform::Camera* camera = MainCamera();
    if (camera == nullptr || m_Record == nullptr) return;
    // Held at 1, unlike the plain zoom, so a late update stays on the curve's value at 1.
    const float g = Fraction(m_Record->Curve, Orvik::BehaviourMath::Progress(time, m_Record->Duration, true));
    camera->SetOrthographicSize(_fCameraBeginSize + (_fCameraEndSize - _fCameraBeginSize) * g);
}

void CameraScaleRatioActionBehavior::Stop()
{
    if (Platform::Camera* camera = MainCamera()) camera->SetOrthographicSize(_fCameraBeginSize);
}

void CameraScaleRatioActionBehavior::End()
{
    // Needs no record check, since Init has already worked out the end size.
    if (Platform::Camera* camera = MainCamera()) camera->SetOrthographicSize(_fCameraEndSize);
}

void CameraScaleRatioActionBehavior::Jump()
{
    // The default size, not the end size: kept so a skipped zoom leaves the usual view.
    if (Platform::Camera* camera = MainCamera()) camera->SetOrthographicSize(DramaHelper::CaleCameraDefaultSize());
}

// ---- shake ----
void CameraShakeActionBehavior::Init(BehaviorDataBase& data)
{
    RecordBehavior::Init(data);
    // Stop, End and Jump all return to this position, so Init has to run while the camera stands
    // at its resting place.
    if (Platform::SceneObject* camera = CameraObject()) _cameraPosV3 = camera->Position();
}

void CameraShakeActionBehavior::UpdateTime(float time, float)
{
    Platform::SceneObject* camera = CameraObject();
    Platform::Engine* engine = Platform::Engine::Current();
    if (camera == nullptr || engine == nullptr || m_Record == nullptr) return;
    const float x = Orvik::BehaviourMath::Progress(time, m_Record->Duration, false);
    // The curve is the strength over time. Without one the strength is 0 and the camera keeps
    // still, where the move and the zooms fall back to linear progress.
    const float a = m_Record->Curve ? m_Record->Curve->Evaluate(x) : 0.0f;
    // Only the size of the direction counts: a strength of 0.5 and a direction x of -2 give
    // offsets between -1 and 1.
    const float ax = a * std::fabs(m_Record->ShakeDirV2.x);
    const float ay = a * std::fabs(m_Record->ShakeDirV2.y);
    const float dx = engine->Random().Range(-ax, ax);
    const float dy = engine->Random().Range(-ay, ay);
    // Adds to the current position, so offsets build up from one update to the next until Stop
    // puts the recorded position back.
    camera->SetPosition(camera->Position() + Platform::Vector3{dx, dy, 0.0f});
}

void CameraShakeActionBehavior::Stop()
{
    if (Platform::SceneObject* camera = CameraObject()) camera->SetPosition(_cameraPosV3);
}

void CameraShakeActionBehavior::End()
{
    Stop();
}

void CameraShakeActionBehavior::Jump()
{
    Stop();
}

// ---- follow ----
std::function<void()>& CameraFollowEventBehavior::OnCancleFollowSlot()
{
    static std::function<void()> s_Slot;
    return s_Slot;
}

CameraFollowEventBehavior::~CameraFollowEventBehavior()
{
    // The slot may outlive this behaviour's command; it must never call a dead one.
    if (s_SlotOwner == this)
    {
        OnCancleFollowSlot() = nullptr;
        s_SlotOwner = nullptr;
    }
}

void CameraFollowEventBehavior::Trigger()
{
    _fLerpValue = 0.0f;
    Platform::SceneObject* camera = CameraObject();
    if (camera == nullptr || m_Record == nullptr) return;
    _cameraSouPosV3 = camera->Position();
    const DramaWorld& world = DramaWorld::Instance();
    Platform::SceneObject* target = SEAM(world, findObject).Or(nullptr, m_Record->MapItemName);
    if (target == nullptr) return; // nothing to follow: the camera stays and following stays off
    _targetTf = target->Id();
    _targetSouPosV3 = target->Position();
    _targetLastPosV3 = _targetSouPosV3;
    const Platform::Vector3 c = camera->Position();
    // Jumps to the target plus its offset at once and keeps the camera's own z; the smoothing in
    // UpdateTime applies to what comes after.
    camera->SetPosition(
        {_targetSouPosV3.x + m_Record->CameraOffsetV2.x, _targetSouPosV3.y + m_Record->CameraOffsetV2.y, c.z});
    _bFollow = true;
    // The callback holds a bare this, which is why Stop and the destructor clear the slot. A newer
    // follow replaces it, so a cancel reaches the latest one.
    OnCancleFollowSlot() = [this] { OnCancleFollow(); };
    s_SlotOwner = this;
}

void CameraFollowEventBehavior::UpdateTime(float, float)
{
    Platform::SceneObject* camera = CameraObject();
    Platform::Engine* engine = Platform::Engine::Current();
    // Resolved on each update, so a target destroyed during the follow leaves the camera where it
    // is.
    Platform::SceneObject* target = engine != nullptr ? engine->Resolve(_targetTf) : nullptr;
    if (camera == nullptr || target == nullptr || m_Record == nullptr || !_bFollow) return;
    const Platform::Vector3 c = camera->Position();
    const Platform::Vector3 t = target->Position();
    const Platform::Vector3 desired{t.x + m_Record->CameraOffsetV2.x, t.y + m_Record->CameraOffsetV2.y, c.z};
    // Closes a share of the gap to 1 on each call: with a CameraLerpValue of 0.5 the factor goes
    // from 0 to 0.5 and then 0.75.
    _fLerpValue = _fLerpValue + (1.0f - _fLerpValue) * m_Record->CameraLerpValue;
    const float k = std::clamp(_fLerpValue, 0.0f, 1.0f);
    camera->SetPosition(c + (desired - c) * k);
    if (Platform::Vector3::Distance(_targetLastPosV3, t) <= 0.1f)
    {
        _fLerpValue = 0.0f;
        _targetLastPosV3 = t;
    }
}

void CameraFollowEventBehavior::Stop()
{
    _bFollow = false;
    _fLerpValue = 0.0f;
    // Undoes the whole follow: the camera and, if it still exists, the target go back to where
    // Trigger found them. A cancel just ends the following and leaves both in place.
    if (Platform::SceneObject* camera = CameraObject()) camera->SetPosition(_cameraSouPosV3);
    if (Platform::Engine* engine = Platform::Engine::Current())
        if (Platform::SceneObject* target = engine->Resolve(_targetTf)) target->SetPosition(_targetSouPosV3);
    if (s_SlotOwner == this)
    {
        OnCancleFollowSlot() = nullptr;
        s_SlotOwner = nullptr;
    }
}

// ---- cancel follow ----
void CameraCancleFollowEventBehavior::Trigger()
{
    // An empty slot means no follow is registered. The slot is not cleared here, so a second
    // cancel sets the same flag again.
    if (const std::function<void()>& cancel = CameraFollowEventBehavior::OnCancleFollowSlot()) cancel();
}

} // namespace Drama
