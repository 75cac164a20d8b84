/*
 * Implements the actor steps of a cutscene: creating, showing, placing, walking, turning and
 * animating actors. Each behaviour reads its settings from a record, finds the actor by config id
 * through the DramaWorld seams, and usually stores what it changes in Trigger so that Stop or a
 * reverse call can restore it. UpdateTime advances the steps that run over time, while End and
 * Jump bring a step to its final state. Scene objects are remembered by id and resolved again at
 * each use, so every lookup is tested for null.
 */
#include "cutscene/behaviour/ActorBehaviors.h"

#include "cutscene/behaviour/BehaviourMath.h"
#include "cutscene/behaviour/DramaWorld.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <charconv>

namespace Drama
{
namespace
{
DramaWorld& World()
{
    return DramaWorld::Instance();
}

// Gives null when no engine is running, which lets the callers treat that the same as an object
// that is not found.
Platform::SceneObject* Resolve(Platform::SceneObjectId id)
{
    Platform::Engine* engine = Platform::Engine::Current();
    return engine != nullptr ? engine->Resolve(id) : nullptr;
}

Platform::SceneObjectId IdOf(Platform::SceneObject* o)
{
    return o != nullptr ? o->Id() : Platform::SceneObjectId{};
}

// The lookups by config id fall back to null, so a behaviour without an actor does nothing.
Platform::SceneObject* Plane(int configId)
{
    return SEAM(World(), actorPlane).Or(nullptr, configId);
}

Platform::SceneObject* Entity(int configId)
{
    return SEAM(World(), actorObject).Or(nullptr, configId);
}

Platform::SceneObject* Rotate(int configId)
{
    return SEAM(World(), actorRotate).Or(nullptr, configId);
}

bool HasRotate(int configId)
{
    return Rotate(configId) != nullptr;
}

void Play(int configId, const std::string& name)
{
    // An empty name is ignored here, so callers can pass an optional NextAnimationName without
    // testing it first.
    if (!name.empty()) SEAM(World(), animatorPlay)(configId, name);
}

void Speed(int configId, float speed)
{
    SEAM(World(), animatorSpeed)(configId, speed);
}

std::string CurrentName(int configId)
{
    return SEAM(World(), animatorCurrent).Or(std::string(), configId);
}

float Progress(int configId)
{
    // The fallback of zero stays below the 0.9 and 0.95 thresholds used further down, so without a
    // progress source no animation counts as finished.
    return SEAM(World(), animatorProgress).Or(0.0f, configId);
}
} // namespace

// ---- create ----
void ActorCreateEventBehavior::Create()
{
    if (m_Record == nullptr || !SEAM(World(), createActor).Ready()) return;
    // The callback may run after this behaviour is gone. The weak pointer detects that, and the
    // default state is copied now so the callback need not read the record.
    std::weak_ptr<char> alive = m_Alive;
    const bool shown = m_Record->ActorDefaultState;
    World().createActor(m_Record->ActorUId, m_Record->ActorConfigId, m_Record->ActorPosV3, m_Record->ActorAngleV3,
                        [this, alive, shown](Platform::SceneObject* go)
                        {
                            // Applied before the lifetime test, as it touches only the new object
                            // and the copied flag; storing the id needs this behaviour to be
                            // alive.
                            if (go != nullptr) go->SetActive(shown);
                            if (alive.expired()) return; // the actor still takes its state
                            _actorGo = IdOf(go);
                        });
}

void ActorCreateEventBehavior::Trigger()
{
    Create();
}

void ActorCreateEventBehavior::Jump()
{
    // An actor that already exists is kept, so a jump after a finished Trigger does not create a
    // second one.
    if (Resolve(_actorGo) == nullptr) Create();
}

void ActorCreateEventBehavior::Stop()
{
    if (Platform::SceneObject* go = Resolve(_actorGo)) go->GetEngine().Destroy(go);
}

// ---- show / hide ----
void ActorVisibilityBehavior::Init(BehaviorDataBase& data)
{
    m_Data = &data;
}

// Show and hide records are separate types that share this behaviour, so the id is found by trying
// each cast; -1 means the data is neither.
int ActorVisibilityBehavior::ConfigId() const
{
    if (auto* show = dynamic_cast<ActorShowEventData*>(m_Data)) return show->ActorConfigId;
    if (auto* hide = dynamic_cast<ActorHideEventData*>(m_Data)) return hide->ActorConfigId;
    return -1;
}

void ActorVisibilityBehavior::Trigger()
{
    if (m_Data == nullptr) return;
    Platform::SceneObject* plane = Plane(ConfigId());
    Platform::SceneObject* entity = Entity(ConfigId());
    _actorMove = IdOf(plane);
    _actorGo = IdOf(entity);
    if (plane == nullptr || entity == nullptr) return;
    // Read before either object is changed. This single flag, taken from the plane, is what Stop
    // applies to both plane and entity.
    _bDefaultState = plane->ActiveSelf();
    plane->SetActive(m_Show);
    entity->SetActive(m_Show);
}

// Unlike Trigger, this sets whichever of the two objects is found and records no earlier state.
void ActorVisibilityBehavior::Jump()
{
    if (m_Data == nullptr) return;
    if (Platform::SceneObject* plane = Plane(ConfigId())) plane->SetActive(m_Show);
    if (Platform::SceneObject* entity = Entity(ConfigId())) entity->SetActive(m_Show);
}

void ActorVisibilityBehavior::Stop()
{
    if (Platform::SceneObject* plane = Resolve(_actorMove)) plane->SetActive(_bDefaultState);
    if (Platform::SceneObject* entity = Resolve(_actorGo)) entity->SetActive(_bDefaultState);
}

// ---- state ----
void ActorStateEventBehavior::Trigger()
{
    if (m_Record == nullptr) return;
    if (Platform::SceneObject* plane = Plane(m_Record->ActorConfigId))
    {
        // The active flag and position are saved before the record's values overwrite them, since
        // Reverse has no other source for them.
        _actorMoveGo = plane->Id();
        _bDefaultActive = plane->ActiveSelf();
        _defaultPosV3 = plane->Position();
        plane->SetPosition(m_Record->ActorPosV3);
        plane->SetActive(m_Record->ActorDefaultState);
    }
    if (Platform::SceneObject* rotate = Rotate(m_Record->ActorConfigId))
    {
        _actorRotateGo = rotate->Id();
        // Kept: the record is fixed in place, as later reads expect the positive angle.
        m_Record->ActorAngleV3.y = Orvik::BehaviourMath::PositiveYaw(m_Record->ActorAngleV3.y);
        _defaultAngleV3 = rotate->LocalEulerAngles();
        rotate->SetLocalEulerAngles(m_Record->ActorAngleV3);
        Platform::SceneObject* up = rotate;
        // Climbs three levels, so the object switched is the great-grandparent of the rotate node.
        // With a shorter chain the pointer becomes null, the loop ends early and nothing is
        // switched. Reverse climbs the same number of levels and must be kept in step.
        for (int i = 0; i < 3 && up != nullptr; ++i)
            up = up->Parent();
        if (up != nullptr) up->SetActive(m_Record->ActorDefaultState);
    }
}

void ActorStateEventBehavior::Reverse()
{
    if (Platform::SceneObject* rotate = Resolve(_actorRotateGo))
    {
        rotate->SetLocalEulerAngles(_defaultAngleV3);
        Platform::SceneObject* up = rotate;
        for (int i = 0; i < 3 && up != nullptr; ++i)
            up = up->Parent();
        if (up != nullptr) up->SetActive(_bDefaultActive);
    }
    if (Platform::SceneObject* plane = Resolve(_actorMoveGo))
    {
        plane->SetPosition(_defaultPosV3);
        plane->SetActive(_bDefaultActive);
    }
}

// ---- walk ----
void ActorMoveActionBehavior::Trigger()
{
    if (m_Record == nullptr) return;
    Platform::SceneObject* plane = Plane(m_Record->ActorConfigId);
    if (plane == nullptr) return;
    _actorGo = plane->Id();
    _actorPosV3 = plane->Position();
    SEAM(World(), actorMove)
    (m_Record->ActorConfigId, m_Record->Duration, m_Record->ActorPosV2.x, m_Record->ActorPosV2.y);
}

void ActorMoveActionBehavior::ReverseTrigger()
{
    if (Platform::SceneObject* plane = Resolve(_actorGo)) plane->SetPosition(_actorPosV3);
}

// ---- turn ----
void ActorRotationActionBehavior::Trigger()
{
    _fRunningTime = 0.0f;
    // Cleared before the early returns, so a Trigger that finds no actor also makes a later Jump
    // do nothing.
    m_Found = false;
    if (m_Record == nullptr) return;
    Platform::SceneObject* rotate = Rotate(m_Record->ActorConfigId);
    if (rotate == nullptr) return;
    m_Found = true;
    _targetRotateGo = rotate->Id();
    _angleSouV3 = rotate->LocalEulerAngles();
    _angleTargetV3 = Orvik::BehaviourMath::TurnTarget(_angleSouV3, m_Record->ActorAngleEndValue);
}

void ActorRotationActionBehavior::UpdateTime(float, float deltaTime)
{
    Platform::SceneObject* rotate = Resolve(_targetRotateGo);
    if (m_Record == nullptr || rotate == nullptr) return;
    _fRunningTime += deltaTime;
    const float k = Orvik::BehaviourMath::Progress(_fRunningTime, m_Record->Duration, true);
    // Interpolates from the stored start angles and not from the current ones, so small steps do
    // not add up to an error. From 10 to 100 degrees with k at 0.5 gives 10 + 90 * 0.5 = 55.
    rotate->SetLocalEulerAngles(_angleSouV3 + (_angleTargetV3 - _angleSouV3) * k);
}

void ActorRotationActionBehavior::Stop()
{
    if (Platform::SceneObject* rotate = Resolve(_targetRotateGo)) rotate->SetLocalEulerAngles(_angleSouV3);
}

void ActorRotationActionBehavior::End()
{
    if (Platform::SceneObject* rotate = Resolve(_targetRotateGo)) rotate->SetLocalEulerAngles(_angleTargetV3);
}

void ActorRotationActionBehavior::Jump()
{
    if (m_Found) End(); // a turn not yet begun does nothing
}

// ---- polyline move ----
const std::vector<Platform::Vector3>* ModelMoveActionBehavior::Points() const
{
    return m_Record != nullptr && m_Record->PathPoints ? &*m_Record->PathPoints : nullptr;
}

void ModelMoveActionBehavior::Trigger()
{
    if (m_Record == nullptr) return;
    // "a|b|roleId|uid": the third field is the actor's config id.
    std::vector<std::string> parts;
    size_t start = 0;
    const std::string& name = m_Record->ModelItemName;
    // Splits by hand and keeps empty fields, so positions stay fixed: "a||12|7" still has 12 as
    // its third part. The last piece has no bar after it and ends the loop.
    for (;;)
    {
        const size_t at = name.find('|', start);
        parts.push_back(name.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    int configId = 0;
    // At least four parts are required, so "a|b|12" is rejected although its third part is a
    // number. The conversion accepts leading digits, so "12x" yields 12.
    if (parts.size() < 4 ||
        std::from_chars(parts[2].data(), parts[2].data() + parts[2].size(), configId).ec != std::errc{})
    {
        Platform::Log::Error("ModelMoveActionBehavior: malformed ModelItemName \"{0}\"; nothing moves", name);
        return;
    }
    Platform::SceneObject* plane = Plane(configId);
    if (plane == nullptr) return;
    // Saved before the path is checked, so Stop can put the actor back even when there are no
    // points to follow.
    _targetGo = plane->Id();
    _sourceTargetV3 = plane->Position();
    const std::vector<Platform::Vector3>* points = Points();
    if (points == nullptr || points->empty()) return;
    _pathMoveTime = Orvik::BehaviourMath::SegmentTimes(*points, m_Record->Duration);
    _nPathIndex = 0;
    _fMoveRunningTime = 0.0f;
    plane->SetPosition(points->front());
}

void ModelMoveActionBehavior::UpdateTime(float, float deltaTime)
{
    Platform::SceneObject* plane = Resolve(_targetGo);
    const std::vector<Platform::Vector3>* points = Points();
    if (plane == nullptr || points == nullptr) return;
    // Also the normal end of the move: after the last segment the index equals the number of
    // segment times, and further updates do nothing.
    if (_nPathIndex < 0 || _nPathIndex >= static_cast<int>(_pathMoveTime.size())) return;
    _fMoveRunningTime += deltaTime;
    const size_t i = static_cast<size_t>(_nPathIndex);
    const float t = Orvik::BehaviourMath::Progress(_fMoveRunningTime, _pathMoveTime[i], true);
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    // Segment i runs from point i to point i + 1, so there must be fewer segment times than
    // points. With points at x = 0, 4 and 10, index 1 and half progress give 4 + 6 * 0.5 = 7.
    plane->SetPosition((*points)[i] + ((*points)[i + 1] - (*points)[i]) * clamped);
    // At most one segment is completed per update, and the next one starts timing from zero.
    if (clamped >= 1.0f)
    {
        ++_nPathIndex;
        _fMoveRunningTime = 0.0f;
    }
}

void ModelMoveActionBehavior::Stop()
{
    if (Platform::SceneObject* plane = Resolve(_targetGo)) plane->SetPosition(_sourceTargetV3);
}

// Goes straight to the last point whatever the current segment is, so the actor ends in the right
// place even if updates were skipped.
void ModelMoveActionBehavior::End()
{
    Platform::SceneObject* plane = Resolve(_targetGo);
    const std::vector<Platform::Vector3>* points = Points();
    if (plane != nullptr && points != nullptr && !points->empty()) plane->SetPosition(points->back());
}

void ModelMoveActionBehavior::ReverseTrigger()
{
    Platform::SceneObject* plane = Resolve(_targetGo);
    const std::vector<Platform::Vector3>* points = Points();
    if (plane != nullptr && points != nullptr && !points->empty()) plane->SetPosition(points->front());
}

// ---- play ----
bool AnimatorPlayActionBehavior::HasActor() const
{
    return m_Record != nullptr && HasRotate(m_Record->ActorConfigId);
}

void AnimatorPlayActionBehavior::Trigger()
{
    if (!HasActor()) return;
    m_Triggered = true;
    const int id = m_Record->ActorConfigId;
    // An earlier step may have left the animator frozen at speed 0, so normal speed is set before
    // playing.
    Speed(id, 1.0f);
    _souAnimationName = CurrentName(id);
    Play(id, m_Record->AnimationName);
    _bActionEnd = false;
    _bPlayNextAnimation = false;
}

void AnimatorPlayActionBehavior::UpdateTime(float, float)
{
    if (!m_Triggered || !HasActor() || _bSpeedState) return;
    const int id = m_Record->ActorConfigId;
    // Progress belongs to whatever is playing now, so the name is compared first. Once the next
    // animation has taken over, this test ends the update early.
    if (CurrentName(id) != m_Record->AnimationName || Progress(id) < 0.95f) return;
    if (m_Record->bLoop)
    {
        Play(id, m_Record->AnimationName); // restart at once
        return;
    }
    // When the next animation has the same name as this one, the second test fails and the code
    // falls through to holding the last frame.
    if (!m_Record->NextAnimationName.empty() && CurrentName(id) != m_Record->NextAnimationName)
    {
        // The animator may still report the old name on the following update; the flag stops the
        // next animation from being started again.
        if (!_bPlayNextAnimation)
        {
            Play(id, m_Record->NextAnimationName);
            _bPlayNextAnimation = true;
        }
        return;
    }
    Speed(id, 0.0f); // hold the last frame
}

// Releases a held last frame, then starts the next animation only if this one is still current and
// its successor has not been played.
void AnimatorPlayActionBehavior::End()
{
    _bActionEnd = true;
    if (!HasActor()) return;
    const int id = m_Record->ActorConfigId;
    Speed(id, 1.0f);
    if (CurrentName(id) == m_Record->AnimationName && !m_Record->NextAnimationName.empty() && !_bPlayNextAnimation)
    {
        Play(id, m_Record->NextAnimationName);
        _bPlayNextAnimation = true;
    }
}

// Does not ask which animation is current, since a skipped step may never have started its own;
// only the flag prevents a second start.
void AnimatorPlayActionBehavior::Jump()
{
    if (!HasActor()) return;
    const int id = m_Record->ActorConfigId;
    Speed(id, 1.0f);
    if (!m_Record->NextAnimationName.empty() && !_bPlayNextAnimation)
    {
        Play(id, m_Record->NextAnimationName);
        _bPlayNextAnimation = true;
    }
}

void AnimatorPlayActionBehavior::Stop()
{
    Jump();
}

void AnimatorPlayActionBehavior::SpeedUp()
{
    if (HasActor())
    {
        const int id = m_Record->ActorConfigId;
        Speed(id, 1.0f);
        if (!m_Record->NextAnimationName.empty() && !_bActionEnd && !_bPlayNextAnimation)
        {
            Play(id, m_Record->NextAnimationName);
            _bPlayNextAnimation = true;
        }
    }
    // Set even without an actor, and it makes UpdateTime return at once, so looping and holding no
    // longer interfere after a speed-up.
    _bSpeedState = true;
}

// ---- chain ----
const AnimationData* AnimatorGroupPlayActionBehavior::Entry(int index) const
{
    if (m_Record == nullptr || !m_Record->AnimationData) return nullptr;
    if (index < 0 || index >= static_cast<int>(m_Record->AnimationData->size())) return nullptr;
    return &(*m_Record->AnimationData)[static_cast<size_t>(index)];
}

void AnimatorGroupPlayActionBehavior::Trigger()
{
    m_HasActor = m_Record != nullptr && HasRotate(m_Record->ActorConfigId);
    if (!m_HasActor) return;
    Speed(m_Record->ActorConfigId, 1.0f);
    current = -1;
    _fCurPlayTime = 0.0f;
    _currentData = Entry(++current);
    if (_currentData != nullptr) Play(m_Record->ActorConfigId, _currentData->name);
}

void AnimatorGroupPlayActionBehavior::UpdateTime(float, float deltaTime)
{
    if (!m_HasActor || _currentData == nullptr) return;
    const int id = m_Record->ActorConfigId;
    // The size of the step is added whatever its sign, so time in the chain only grows, even with
    // a negative delta.
    _fCurPlayTime += deltaTime < 0.0f ? -deltaTime : deltaTime;
    // The time of the entry, not the length of its clip, decides when to move on. With a time of
    // 1.0, 0.98 plus a step of 0.05 makes 1.03, so the next entry starts and its timer is set to
    // 0.
    if (_fCurPlayTime >= _currentData->time)
    {
        _currentData = Entry(++current);
        if (_currentData == nullptr) return; // the chain is over
        Speed(id, 1.0f);
        Play(id, _currentData->name);
        _fCurPlayTime = 0.0f;
        return;
    }
    // A clip shorter than its entry's time is frozen near its end until the next entry, which sets
    // the speed back to 1. Looping entries run on.
    if (CurrentName(id) == _currentData->name && Progress(id) >= 0.9f && !_currentData->isLoop) Speed(id, 0.0f);
}

void AnimatorGroupPlayActionBehavior::End()
{
    // After the chain has run out the current entry is null, so the speed is left alone.
    if (m_HasActor && _currentData != nullptr && !_currentData->isLoop) Speed(m_Record->ActorConfigId, 0.0f);
}

void AnimatorGroupPlayActionBehavior::Stop()
{
    if (m_HasActor) Speed(m_Record->ActorConfigId, 1.0f);
}

// ---- random ----
void PlayRandomAnimationActionBehavior::Init(BehaviorDataBase& data)
{
    RecordBehavior::Init(data);
    AnimationName.clear();
    m_HasActor = false;
    if (m_Record == nullptr) return;
    const std::vector<std::string>* list = m_Record->AnimationList ? &*m_Record->AnimationList : nullptr;
    Platform::Engine* engine = Platform::Engine::Current();
    // The list size is passed as the upper bound and must be excluded from the result: with three
    // names the valid indexes are 0 to 2.
    if (list != nullptr && !list->empty() && engine != nullptr)
        AnimationName = (*list)[static_cast<size_t>(engine->Random().Range(0, static_cast<int32_t>(list->size())))];
    m_HasActor = HasRotate(m_Record->ActorConfigId);
    if (!m_HasActor || AnimationName.empty() || !SEAM(World(), clipLength).Ready()) return;
    const float length = World().clipLength(m_Record->ActorConfigId, AnimationName);
    // A 1.5 second clip gives a Duration of 1.7. When no length is known, the record keeps its own
    // value.
    if (length > 0.0f) m_Record->Duration = length + 0.2f; // the record itself is changed
}

void PlayRandomAnimationActionBehavior::Trigger()
{
    if (m_Record == nullptr) return;
    if (!m_Record->AnimationList || m_Record->AnimationList->empty())
    {
        Platform::Log::Error("No action to pick at random");
        return;
    }
    if (!m_HasActor) return;
    const int id = m_Record->ActorConfigId;
    Speed(id, 1.0f);
    Play(id, AnimationName);
    _bActionEnd = false;
}

void PlayRandomAnimationActionBehavior::UpdateTime(float, float)
{
    if (!m_HasActor || _bSpeedState || AnimationName.empty()) return;
    const int id = m_Record->ActorConfigId;
    // Checking the name first keeps the progress of another clip from ending this one; 0.9
    // switches slightly before the clip's end.
    if (CurrentName(id) != AnimationName || Progress(id) < 0.9f) return;
    if (!m_Record->bLoop) Play(id, m_Record->NextAnimationName);
    if (ac) ac();
}

void PlayRandomAnimationActionBehavior::End()
{
    if (m_HasActor)
    {
        const int id = m_Record->ActorConfigId;
        Speed(id, 1.0f);
        // Skipped when UpdateTime has already moved on to another animation, so that one is not
        // restarted.
        if (CurrentName(id) == AnimationName) Play(id, m_Record->NextAnimationName);
    }
    _bActionEnd = true;
}

void PlayRandomAnimationActionBehavior::Jump()
{
    // Without a next animation this leaves even the speed untouched, whereas Stop sets it to 1 in
    // any case.
    if (m_Record == nullptr || m_Record->NextAnimationName.empty() || !m_HasActor) return;
    Speed(m_Record->ActorConfigId, 1.0f);
    Play(m_Record->ActorConfigId, m_Record->NextAnimationName);
}

void PlayRandomAnimationActionBehavior::Stop()
{
    if (!m_HasActor) return;
    Speed(m_Record->ActorConfigId, 1.0f);
    Play(m_Record->ActorConfigId, m_Record->NextAnimationName);
}

void PlayRandomAnimationActionBehavior::SpeedUp()
{
    if (m_HasActor)
    {
        Speed(m_Record->ActorConfigId, 1.0f);
        // After End the next animation has had its chance to start, so it is not played again
        // here.
        if (!_bActionEnd) Play(m_Record->ActorConfigId, m_Record->NextAnimationName);
    }
    _bSpeedState = true;
}

} // namespace Drama
