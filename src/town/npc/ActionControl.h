#pragma once
// Keeps one town character busy: wait, pick a room point, ask the path worker for a way,
// walk it, face a random way and play one action chosen by weight, then start over. After
// more than five actions a character that is not a lead gives way to one waiting in the
// roster. Cutscenes freeze it and may walk it along a path with fixed timing.

#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "town/npc/ActionChoice.h"
#include "town/npc/Actions.h"
#include "town/npc/NpcWorld.h"

#include <memory>
#include <optional>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
class ActorMove;
class DRRole;

// The character entity as its behaviour sees it.
class IActionOwner
{
public:
    virtual ~IActionOwner() = default;
    virtual Platform::SceneObject* Model2dGo() const = 0;     // the plane on the map; null once gone
    virtual Platform::SceneObject* ModelRotateGo() const = 0; // the model's rotation object
    virtual void SetModelRotate(Platform::Vector3 euler) = 0;
    virtual void RefreshExportRoleData(Platform::Vector3 pos, Platform::Vector3 angle) = 0;
};

enum class eActionState : int32_t
{
    None = 0,
    Wait = 1,
    FindPath = 2,
    FindPathing = 3,
    ActionReady = 4,
    ActionLoop = 5,
};

class ActionControl
{
public:
    ActionControl() = default;
    ~ActionControl();
    ActionControl(const ActionControl&) = delete;
    ActionControl& operator=(const ActionControl&) = delete;

    void Initial(int roleId, Town::LogicRoomPoint* spawnPoint, IActionOwner* entity);
    void Tick(float dt);
    void ActionBegin(bool resetpos);
    void ActionStop();
    void Destroy();
    void WdShowHandler();
    void CaleExecuteCount() { ++_nExecuteCount; }

    // Path results, from the worker and from scripted cutscene walks.
    void OnActionFindPathCallBack(int roleId, const std::optional<std::vector<Platform::Vector3>>& points, float speed);
    void OnActionFindPathTimeMoveCallBack(int roleId, const std::vector<Platform::Vector3>& points,
                                          const std::vector<float>& durations);

    eActionState State() const { return _state; }
    float WaitTime() const { return _fWaitTime; }
    int ExecuteCount() const { return _nExecuteCount; }
    const ActionBase* CurrentAction() const { return _curActionBase.get(); }
    const RoleActionMap& RoleActions() const { return _roleActions; }
    Town::LogicRoomPoint* CurRoomPoint() const { return _curRoomPoint; }
    Town::LogicRoomPoint* TargetRoomPoint() const { return _targetRoomPoint; }

    static constexpr const char* strIdleAnimationName = "idle";
    static constexpr const char* strWalkAnimationName = "walk";

private:
    bool EntityDestroy() const;
    bool ModelVisible() const;
    void StartAction(const DRRoleaction& row);
    void RequestPath(Town::LogicRoomPoint* target);
    void Release(Town::LogicRoomPoint*& point);
    void OnWalkEnd();
    void PlayAnimation(const char* name);
    int BornRoom() const;
    Platform::SceneObject* Model() const { return _entity != nullptr ? _entity->Model2dGo() : nullptr; }

    IActionOwner* _entity = nullptr;
    int _nConfigId = 0;
    const DRRole* _role = nullptr;
    eActionState _state = eActionState::None;
    float _fWaitTime = 1.0f;
    float _fWaitRunningTime = 0.0f;
    Town::LogicRoomPoint* _curRoomPoint = nullptr;
    Town::LogicRoomPoint* _targetRoomPoint = nullptr;
    RoleActionMap _roleActions;
    std::unique_ptr<ActionBase> _curActionBase;
    int _nExecuteCount = 0;
    int _nMaxExecuteCount = 5;
    // The moved object, not its mover: leaving the town forgets every mover, so a kept pointer
    // would dangle; the mover is looked up again when it is to be stopped.
    Platform::SceneObjectId _actorMoveOf;
};

} // namespace Orvik
