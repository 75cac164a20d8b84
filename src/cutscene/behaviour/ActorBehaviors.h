/*
 * Declares the behaviours that act on a cutscene's actors and their animations. Trigger starts an
 * action, UpdateTime advances the ones that take time, and Stop, End, Jump and the reverse calls
 * decide the state it leaves behind. A class overrides just the calls it needs, and several send a
 * reverse call to their own Stop or End. Between calls an instance keeps scene object ids, saved
 * positions and angles, and play flags as members, so it carries the state of one action.
 */
#pragma once
// Actor behaviours (create, show, hide, state, walk, turn, polyline move) and animation
// behaviours (play with a follow-up, a timed chain, a random pick). An actor is found by its
// config id through DramaWorld; a missing actor or object is skipped silently.

#include "cutscene/format/ActorActionData.h"
#include "cutscene/format/AnimationActionData.h"
#include "cutscene/runner/BehaviorBase.h"
#include "platform/engine/SceneObjectId.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Drama
{

class ActorCreateEventBehavior final : public RecordBehavior<ActorCreateEventData>
{
public:
    void Stop() override;
    void Trigger() override;
    void Jump() override;

private:
    void Create();
    // An id instead of a pointer, so an object destroyed between two calls is found missing when
    // the id is resolved.
    Platform::SceneObjectId _actorGo;
    // Lives as long as this behaviour unless a shared copy is kept elsewhere; a weak_ptr to it can
    // tell a late callback that the behaviour is gone.
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};

// Show (true) and hide (false) share one body.
class ActorVisibilityBehavior : public QuietBehavior
{
public:
    explicit ActorVisibilityBehavior(bool show) : m_Show(show) {}
    void Init(BehaviorDataBase& data) override;
    void Stop() override;
    // Going backwards over the event is the same as stopping it, so a change to Stop changes both.
    void Reverse() override { Stop(); }
    void Trigger() override;
    void Jump() override;

private:
    int ConfigId() const;
    bool m_Show;
    // Held as the common base type because this class serves both the show and the hide event;
    // null until it is set.
    BehaviorDataBase* m_Data = nullptr;
    Platform::SceneObjectId _actorGo;
    Platform::SceneObjectId _actorMove;
    bool _bDefaultState = true;
};

// The default constructor fixes the flag, so the type alone decides which way the visibility goes.
class ActorShowEventBehavior final : public ActorVisibilityBehavior
{
public:
    ActorShowEventBehavior() : ActorVisibilityBehavior(true) {}
};

class ActorHideEventBehavior final : public ActorVisibilityBehavior
{
public:
    ActorHideEventBehavior() : ActorVisibilityBehavior(false) {}
};

class ActorStateEventBehavior final : public RecordBehavior<ActorStateEventData>
{
public:
    void Trigger() override;
    // A skipped state event still takes full effect, because the jump runs the same code as a
    // normal start.
    void Jump() override { Trigger(); }
    void Reverse() override;

private:
    Platform::SceneObjectId _actorMoveGo;
    Platform::SceneObjectId _actorRotateGo;
    bool _bDefaultActive = true;
    Platform::Vector3 _defaultPosV3;
    Platform::Vector3 _defaultAngleV3;
};

class ActorMoveActionBehavior final : public RecordBehavior<ActorMoveActionData>
{
public:
    void Trigger() override;
    void ReverseTrigger() override;

private:
    Platform::SceneObjectId _actorGo;
    Platform::Vector3 _actorPosV3;
};

class ActorRotationActionBehavior final : public RecordBehavior<ActorRotationActionData>
{
public:
    void Trigger() override;
    void UpdateTime(float time, float deltaTime) override;
    void Stop() override;
    void End() override;
    void Jump() override;
    // The reverse calls reuse the forward ones: ReverseTrigger takes the Stop path and ReverseEnd
    // the End path.
    void ReverseTrigger() override { Stop(); }
    void ReverseEnd() override { End(); }

private:
    Platform::SceneObjectId _targetRotateGo;
    Platform::Vector3 _angleSouV3;
    Platform::Vector3 _angleTargetV3;
    float _fRunningTime = 0.0f;
    bool m_Found = false;
};

class ModelMoveActionBehavior final : public RecordBehavior<ModelMoveActionData>
{
public:
    void Trigger() override;
    void UpdateTime(float time, float deltaTime) override;
    void Stop() override;
    void End() override;
    void ReverseTrigger() override;
    void ReverseEnd() override { End(); }

private:
    // Returns a pointer, so the list is not copied and can be absent; check it for null before
    // use.
    const std::vector<Platform::Vector3>* Points() const;
    Platform::SceneObjectId _targetGo;
    Platform::Vector3 _sourceTargetV3;
    std::vector<float> _pathMoveTime;
    int _nPathIndex = 0;
    float _fMoveRunningTime = 0.0f;
};

class AnimatorPlayActionBehavior final : public RecordBehavior<AnimatorPlayActionData>
{
public:
    void Trigger() override;
    void UpdateTime(float time, float deltaTime) override;
    void Stop() override;
    void End() override;
    void Jump() override;
    void SpeedUp() override;

private:
    bool HasActor() const;
    bool _bSpeedState = false;
    bool _bActionEnd = false;
    bool _bPlayNextAnimation = false;
    bool m_Triggered = false;
    std::string _souAnimationName;
};

class AnimatorGroupPlayActionBehavior final : public RecordBehavior<AnimatorGroupPlayActionData>
{
public:
    void Trigger() override;
    void UpdateTime(float time, float deltaTime) override;
    void Stop() override;
    void End() override;
    int Current() const { return current; }

private:
    const AnimationData* Entry(int index) const;
    // Points at an entry without copying it, so it is valid only as long as the list holding that
    // entry.
    const AnimationData* _currentData = nullptr;
    // Starts below the first index, so Current() gives -1 until an entry is chosen.
    int current = -1;
    float _fCurPlayTime = 0.0f;
    bool m_HasActor = false;
};

class PlayRandomAnimationActionBehavior final : public RecordBehavior<PlayRandomAnimationActionData>
{
public:
    void Init(BehaviorDataBase& data) override;
    void Trigger() override;
    void UpdateTime(float time, float deltaTime) override;
    void Stop() override;
    void End() override;
    void Jump() override;
    void SpeedUp() override;
    // Only stores the callback; a second call replaces the first.
    void GameRunEnd(std::function<void()> callback) override { ac = std::move(callback); }
    // Without a record the answer is -1, which no real duration can be confused with.
    float RefreshDuration() override { return m_Record != nullptr ? m_Record->Duration : -1.0f; }
    const std::string& Drawn() const { return AnimationName; }

private:
    std::string AnimationName;
    bool _bSpeedState = false;
    bool _bActionEnd = false;
    bool m_HasActor = false;
    std::function<void()> ac;
};

} // namespace Drama
