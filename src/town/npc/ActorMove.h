#pragma once
// Carries one town character's plane along world points: at a constant speed with the
// model's rotation object turning toward each next point by at most 6 degrees a frame, or
// segment by segment with a duration each and an immediate turn. CharacterMove keeps one
// mover per moved object and reuses it; ActorMoveUpdate pumps the speed-based movers.

#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/engine/Tween.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Platform
{
class Engine;
class SceneObject;
} // namespace Platform

namespace Orvik
{

class ActorMove
{
public:
    using Callback = std::function<void()>;

    explicit ActorMove(Platform::Engine& engine) : m_Engine(engine) {}
    ~ActorMove();
    ActorMove(const ActorMove&) = delete;
    ActorMove& operator=(const ActorMove&) = delete;

    void SetData(Platform::SceneObject* obj, Platform::SceneObject* rotateObj, std::vector<Platform::Vector3> points,
                 Callback startAc, Callback endAc, float moveSpeed);
    void SetDataTime(Platform::SceneObject* obj, Platform::SceneObject* rotateObj,
                     std::vector<Platform::Vector3> points, Callback startAc, Callback endAc,
                     std::vector<float> durations);
    void Start();
    void StartByTime();
    void Do();
    void DoTime();
    void Move();
    // Stops the walk without its end callback. A timed segment's tween is killed too, so a
    // broken walk never goes on to its next point or reports an end later.
    void Break();
    void Stop();
    void StopTime();

    int CurrentIndex() const { return m_CurrentIdx; }
    float speed = 1.0f;
    float rotateSpeed = 6.0f;

private:
    Platform::SceneObject* Obj() const;
    Platform::SceneObject* RotateObj() const;
    void Face(Platform::Vector3 target);
    void Prepare(Platform::SceneObject* obj, Platform::SceneObject* rotateObj, std::vector<Platform::Vector3> points,
                 Callback startAc, Callback endAc);

    Platform::Engine& m_Engine;
    Platform::SceneObjectId m_Obj;
    Platform::SceneObjectId m_RotateObj;
    std::vector<Platform::Vector3> m_Vector3s;
    int m_CurrentIdx = -1;
    Platform::Vector3 m_CurrentVector3;
    std::vector<float> m_Time;
    Platform::Quaternion targetRotation;
    Callback m_StartAc;
    Callback m_EndAc;
    Platform::Tween m_SegmentTween;
};

// The per-frame pump of the speed-based movers; one per process, created on first use.
class ActorMoveUpdate
{
public:
    static ActorMoveUpdate* Instance(); // null while the application quits
    static void DestroyInstance();

    void Register(ActorMove* mover);
    // Removes the last registration of the mover.
    void UnRegister(ActorMove* mover);
    // A mover being destroyed leaves the pass it may be part of.
    void Forget(ActorMove* mover);
    // Once per frame: each registered mover's Move, over the list as it stood when the pass
    // began (a mover removed during the pass still belongs to it).
    void Tick();
    size_t Count() const { return m_OnUpdate.size(); }

private:
    std::vector<ActorMove*> m_OnUpdate;
    std::vector<ActorMove*> m_Pass;
};

class CharacterMove
{
public:
    static ActorMove* SetRoleMove(Platform::SceneObject* obj, Platform::SceneObject* rotateObj,
                                  std::vector<Platform::Vector3> points, ActorMove::Callback startAc,
                                  ActorMove::Callback endAc, float moveSpeed);
    static ActorMove* SetRoleMoveByTime(Platform::SceneObject* obj, Platform::SceneObject* rotateObj,
                                        std::vector<Platform::Vector3> points, ActorMove::Callback startAc,
                                        ActorMove::Callback endAc, std::vector<float> durations);
    static ActorMove* GetActor(const Platform::SceneObject* obj);
    // The mover of the object with this id, if one is recorded (none for the none id).
    static ActorMove* FindActor(Platform::SceneObjectId id);
    // Breaks every recorded mover, then forgets them all.
    static void ClearMoveActor();

private:
    static ActorMove* MoverOf(Platform::SceneObject* obj);
    // Never destroyed at exit: a mover must not outlive the engine's tweens in a static
    // destructor. ClearMoveActor empties it whenever the town is left.
    static std::map<Platform::SceneObjectId, std::unique_ptr<ActorMove>>& MoveRole();
};

} // namespace Orvik
