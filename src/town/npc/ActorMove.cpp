/*
 * Moves scene objects along lists of points in one of two ways. After SetData, Start registers the
 * mover with the shared pump, whose Tick calls Move each frame, and Do picks the next point. After
 * SetDataTime, StartByTime chains one tween per point, each completion calling DoTime. Movers hold
 * object ids and resolve them on use, since an object may vanish during a walk. CharacterMove owns
 * the movers it hands out, while the pump keeps bare pointers that a mover withdraws when
 * destroyed.
 */
#include "town/npc/ActorMove.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Orvik
{
namespace
{
// Made on first use and never destroyed at exit (see CharacterMove::MoveRole).
ActorMoveUpdate* g_Pump = nullptr;

// Turns by at most maxDegrees: with 90 degrees to go and a limit of 6, the slerp fraction is 6/90,
// about 0.067. The absolute value treats q and -q as the same rotation, and the cap at 1 keeps
// rounding from pushing acos out of its domain.
Platform::Quaternion RotateTowards(Platform::Quaternion from, Platform::Quaternion to, float maxDegrees)
{
    float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    dot = std::min(1.0f, std::abs(dot));
    const float angle = 2.0f * std::acos(dot) * 57.29578f;
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    return Platform::Quaternion::Slerp(from, to, maxDegrees / angle);
}
} // namespace

ActorMove::~ActorMove()
{
    // The tween manager belongs to the engine; only a live engine's tweens are touched.
    if (Platform::Engine::Current() == &m_Engine) m_SegmentTween.Kill();
    // Tested directly, because Instance would create a pump just to search an empty list.
    if (g_Pump != nullptr) g_Pump->Forget(this);
}

Platform::SceneObject* ActorMove::Obj() const
{
    Platform::SceneObject* o = m_Engine.Resolve(m_Obj);
    return o != nullptr && !o->IsDestroyRequested() ? o : nullptr;
}

Platform::SceneObject* ActorMove::RotateObj() const
{
    Platform::SceneObject* o = m_Engine.Resolve(m_RotateObj);
    return o != nullptr && !o->IsDestroyRequested() ? o : nullptr;
}

void ActorMove::Prepare(Platform::SceneObject* obj, Platform::SceneObject* rotateObj,
                        std::vector<Platform::Vector3> points, Callback startAc, Callback endAc)
{
    m_Obj = obj != nullptr ? obj->Id() : Platform::SceneObjectId{};
    m_RotateObj = rotateObj != nullptr ? rotateObj->Id() : Platform::SceneObjectId{};
    m_Vector3s = std::move(points);
    m_StartAc = std::move(startAc);
    m_EndAc = std::move(endAc);
    // Do and DoTime increment before reading, so -1 makes the first point index 0.
    m_CurrentIdx = -1;
    // A walk in progress stops without its end callback.
    if (ActorMoveUpdate* pump = ActorMoveUpdate::Instance()) pump->UnRegister(this);
    // A surviving tween would call DoTime on completion and advance through the new points.
    m_SegmentTween.Kill();
}

void ActorMove::SetData(Platform::SceneObject* obj, Platform::SceneObject* rotateObj,
                        std::vector<Platform::Vector3> points, Callback startAc, Callback endAc, float moveSpeed)
{
    Prepare(obj, rotateObj, std::move(points), std::move(startAc), std::move(endAc));
    speed = moveSpeed;
}

void ActorMove::SetDataTime(Platform::SceneObject* obj, Platform::SceneObject* rotateObj,
                            std::vector<Platform::Vector3> points, Callback startAc, Callback endAc,
                            std::vector<float> durations)
{
    Prepare(obj, rotateObj, std::move(points), std::move(startAc), std::move(endAc));
    m_Time = std::move(durations);
}

// Maps the walking plane's x and y to the model's x and z. From (0, 0) to (3, 4), d is (-0.6,
// -0.8), pointing away from the target, and the added 180 degrees turns it round. Only the yaw is
// kept.
void ActorMove::Face(Platform::Vector3 target)
{
    Platform::SceneObject* obj = Obj();
    Platform::SceneObject* rotate = RotateObj();
    if (obj == nullptr || rotate == nullptr) return;
    const Platform::Vector3 d = (obj->Position() - target).Normalized();
    rotate->LookAt(rotate->Position() + Platform::Vector3{d.x, 0.0f, d.y});
    const Platform::Vector3 e = rotate->LocalEulerAngles();
    rotate->SetLocalEulerAngles({0.0f, e.y + 180.0f, 0.0f});
}

// With no points, Do stops at once: both callbacks run and the mover is not registered.
void ActorMove::Start()
{
    if (m_StartAc) m_StartAc();
    Do();
    if (ActorMoveUpdate* pump = ActorMoveUpdate::Instance())
        if (m_CurrentIdx < static_cast<int>(m_Vector3s.size())) pump->Register(this);
}

void ActorMove::Do()
{
    ++m_CurrentIdx;
    if (m_CurrentIdx < static_cast<int>(m_Vector3s.size()))
    {
        m_CurrentVector3 = m_Vector3s[size_t(m_CurrentIdx)];
        Platform::SceneObject* rotate = RotateObj();
        if (rotate == nullptr) return;
        // Face turns the object immediately, so its result is read as the goal and the old
        // rotation is put back.
        const Platform::Quaternion kept = rotate->Rotation();
        Face(m_CurrentVector3);
        targetRotation = rotate->Rotation();
        rotate->SetRotation(kept); // the turn happens in Move
        return;
    }
    Stop();
}

void ActorMove::Move()
{
    Platform::SceneObject* obj = Obj();
    if (obj == nullptr)
    {
        // The character went away under its walk: nothing is left to move.
        if (ActorMoveUpdate* pump = ActorMoveUpdate::Instance()) pump->UnRegister(this);
        return;
    }
    const Platform::Vector3 p = obj->Position();
    const Platform::Vector3 to = m_CurrentVector3 - p;
    const float step = speed * Platform::Time::DeltaTime();
    const float length = to.Length();
    // Lands on the point when the step would overshoot; the tiny-length test avoids dividing by
    // zero. At speed 2 and a 0.02 second frame the step is 0.04, so a point 1 unit away is 4
    // percent nearer.
    obj->SetPosition(length <= step || length < 1e-6f ? m_CurrentVector3 : p + to * (step / length));
    if (Platform::SceneObject* rotate = RotateObj())
        rotate->SetRotation(RotateTowards(rotate->Rotation(), targetRotation, rotateSpeed));
    if (Platform::Vector3::Distance(obj->Position(), m_CurrentVector3) <= 0.05f) Do();
}

void ActorMove::Stop()
{
    if (m_EndAc) m_EndAc();
    if (ActorMoveUpdate* pump = ActorMoveUpdate::Instance()) pump->UnRegister(this);
}

void ActorMove::StartByTime()
{
    if (m_StartAc) m_StartAc();
    DoTime();
}

void ActorMove::DoTime()
{
    ++m_CurrentIdx;
    if (m_CurrentIdx >= static_cast<int>(m_Vector3s.size()))
    {
        // Cleared before the end callback, which may start another timed walk whose tween handle
        // must survive.
        m_SegmentTween = {};
        if (m_EndAc) m_EndAc();
        return;
    }
    m_CurrentVector3 = m_Vector3s[size_t(m_CurrentIdx)];
    Face(m_CurrentVector3);
    Platform::SceneObject* obj = Obj();
    if (obj == nullptr) return;
    // A point without a matching duration gets 0: with three points and two durations, that is the
    // third.
    const float duration = size_t(m_CurrentIdx) < m_Time.size() ? m_Time[size_t(m_CurrentIdx)] : 0.0f;
    m_SegmentTween = m_Engine.Tweens().Move(obj, m_CurrentVector3, duration);
    // The callback captures this, which is why the destructor, Prepare and Break kill the tween.
    m_SegmentTween.SetEase(Platform::Ease::Linear).OnComplete([this] { DoTime(); });
}

void ActorMove::Break()
{
    if (ActorMoveUpdate* pump = ActorMoveUpdate::Instance()) pump->UnRegister(this);
    m_SegmentTween.Kill();
    m_SegmentTween = {};
}

void ActorMove::StopTime()
{
    if (m_EndAc) m_EndAc();
}

ActorMoveUpdate* ActorMoveUpdate::Instance()
{
    if (g_Pump == nullptr) g_Pump = new ActorMoveUpdate();
    return g_Pump;
}

void ActorMoveUpdate::DestroyInstance()
{
    delete g_Pump;
    g_Pump = nullptr;
}

void ActorMoveUpdate::Register(ActorMove* mover)
{
    m_OnUpdate.push_back(mover);
}

// The same mover may be listed more than once. A reverse iterator's base lies one past its
// element, so the extra std::next is needed to erase the match: removing A from [A, B, A] leaves
// [A, B].
void ActorMoveUpdate::UnRegister(ActorMove* mover)
{
    auto it = std::find(m_OnUpdate.rbegin(), m_OnUpdate.rend(), mover);
    if (it != m_OnUpdate.rend()) m_OnUpdate.erase(std::next(it).base());
}

void ActorMoveUpdate::Forget(ActorMove* mover)
{
    m_OnUpdate.erase(std::remove(m_OnUpdate.begin(), m_OnUpdate.end(), mover), m_OnUpdate.end());
    std::replace(m_Pass.begin(), m_Pass.end(), mover, static_cast<ActorMove*>(nullptr));
}

// Works on a copy because Move can register and unregister movers. One added during the pass first
// moves on the next Tick, and Forget nulls a destroyed one in place so the loop's indices stay
// valid.
void ActorMoveUpdate::Tick()
{
    if (m_OnUpdate.empty()) return;
    m_Pass.assign(m_OnUpdate.begin(), m_OnUpdate.end());
    for (size_t i = 0; i < m_Pass.size(); ++i)
        if (ActorMove* mover = m_Pass[i]) mover->Move();
    m_Pass.clear();
}

std::map<Platform::SceneObjectId, std::unique_ptr<ActorMove>>& CharacterMove::MoveRole()
{
    static auto* movers = new std::map<Platform::SceneObjectId, std::unique_ptr<ActorMove>>();
    return *movers;
}

// Creates the mover on first use. Later calls for the same object reuse it, so preparing a new
// walk cancels the one in progress. The map keeps ownership, and returned pointers die with
// ClearMoveActor.
ActorMove* CharacterMove::MoverOf(Platform::SceneObject* obj)
{
    if (obj == nullptr) return nullptr;
    auto& slot = MoveRole()[obj->Id()];
    if (!slot) slot = std::make_unique<ActorMove>(obj->GetEngine());
    return slot.get();
}

ActorMove* CharacterMove::SetRoleMove(Platform::SceneObject* obj, Platform::SceneObject* rotateObj,
                                      std::vector<Platform::Vector3> points, ActorMove::Callback startAc,
                                      ActorMove::Callback endAc, float moveSpeed)
{
    ActorMove* mover = MoverOf(obj);
    if (mover != nullptr)
        mover->SetData(obj, rotateObj, std::move(points), std::move(startAc), std::move(endAc), moveSpeed);
    return mover;
}

ActorMove* CharacterMove::SetRoleMoveByTime(Platform::SceneObject* obj, Platform::SceneObject* rotateObj,
                                            std::vector<Platform::Vector3> points, ActorMove::Callback startAc,
                                            ActorMove::Callback endAc, std::vector<float> durations)
{
    ActorMove* mover = MoverOf(obj);
    if (mover != nullptr)
        mover->SetDataTime(obj, rotateObj, std::move(points), std::move(startAc), std::move(endAc),
                           std::move(durations));
    return mover;
}

// Uses find because operator[] would add an empty entry for an object that never walked.
ActorMove* CharacterMove::GetActor(const Platform::SceneObject* obj)
{
    if (obj == nullptr) return nullptr;
    auto it = MoveRole().find(obj->Id());
    return it != MoveRole().end() ? it->second.get() : nullptr;
}

ActorMove* CharacterMove::FindActor(Platform::SceneObjectId id)
{
    if (!id) return nullptr;
    auto it = MoveRole().find(id);
    return it != MoveRole().end() ? it->second.get() : nullptr;
}

// Break kills each tween unconditionally, whereas the destructor does so only while its engine is
// current.
void CharacterMove::ClearMoveActor()
{
    for (auto& [id, mover] : MoveRole())
        mover->Break();
    MoveRole().clear();
}

} // namespace Orvik
