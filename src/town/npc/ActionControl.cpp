/*
 * Drives a town character through a cycle of states. Tick handles the waiting, the choice of a
 * room point and the running action, while the path callbacks start the walk and OnWalkEnd leads
 * from the walk to the next action. Room points, paths, animation and the character's removal go
 * through g_World, one table shared by the controllers, whose entries may be unfilled; calls that
 * need an answer then use a fallback or are skipped. Initial must come first, as it sets the id
 * that path results are matched against.
 */
#include "town/npc/ActionControl.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRRole.h"
#include "config/datatable/rows/DRRoleaction.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "town/npc/ActorMove.h"

namespace Orvik
{
namespace
{
NpcWorld g_World;

int Random(int lo, int hi)
{
    // The first argument is the fallback: with no random source filled in, each draw gives its
    // lower bound.
    return SEAM(g_World, random).Or(lo, lo, hi);
}

bool CinemaRunning()
{
    return SEAM(g_World, cinemaRunning).Or(false);
}

Platform::Vector3 WorldOf(const Town::LogicRoomPoint& point)
{
    return {point.WorldX(), point.WorldY(), 0.0f};
}
} // namespace

NpcWorld& NpcWorld::Current()
{
    return g_World;
}

void NpcWorld::Set(NpcWorld world)
{
    // Replaces the whole table, so an entry left empty in the new one is unfilled afterwards even
    // if it was set before.
    g_World = std::move(world);
}

ActionControl::~ActionControl()
{
    Destroy();
}

int ActionControl::BornRoom() const
{
    return SEAM(g_World, bornRoomId).Or(-1, _nConfigId);
}

void ActionControl::Initial(int roleId, Town::LogicRoomPoint* spawnPoint, IActionOwner* entity)
{
    _nConfigId = roleId;
    _curRoomPoint = spawnPoint;
    _entity = entity;
    _role = DataTableUtility::GetRoleById(roleId);
    if (_role == nullptr)
        Platform::Log::Error("Role config is not find, id {0}", roleId);
    else if (_role->ActionArray())
        for (const SingleArrayItemIdRef& id : *_role->ActionArray())
        {
            const DRRoleaction* row = DataTableUtility::GetDRRoleactionById(id.itemId);
            if (row == nullptr)
                Platform::Log::Error("Role Action is not find , id {0}", id.itemId);
            else
                _roleActions.Add(row);
        }
    // Between 1.01 and 1.99 seconds, drawn once and kept for each later wait, so characters set up
    // together do not all set off in the same frame.
    _fWaitTime = 1.0f + static_cast<float>(Random(1, 99)) * 0.01f;
    // Type 1 is what this controller treats as a lead: it gets the greeting here, and
    // EntityDestroy never lets it give way.
    const bool lead = _role != nullptr && _role->Type() == 1;
    if (!(SEAM(g_World, firstEnterMap).Or(false)) || !lead)
    {
        _state = eActionState::Wait;
        return;
    }
    const DRRoleaction* hello = DataTableUtility::CaleSayHelloRoleaction();
    if (hello != nullptr)
        StartAction(*hello);
    else
        Platform::Log::Error("Cale Roleaction error !!!");
    SEAM(g_World, clearFirstEnterMap)();
}

// Also used by Initial for the greeting, so an action can run before the first walk. If
// CaleActionBase gives nothing for the type, the state still becomes ActionLoop, and the next Tick
// turns that into Wait without counting an action.
void ActionControl::StartAction(const DRRoleaction& row)
{
    if (_entity != nullptr)
        _entity->SetModelRotate({0.0f, static_cast<float>(RandomActionAngle(row.ActionParam6(), Random)), 0.0f});
    _curActionBase = CaleActionBase(row.ActionType());
    if (_curActionBase)
    {
        Platform::SceneObject* rotate = _entity != nullptr ? _entity->ModelRotateGo() : nullptr;
        IActionOwner* owner = _entity;
        // The action gets a function instead of a fixed position, so it reads where the model is
        // at the time of asking and gets nullopt once the model is gone. The function holds the
        // owner's raw pointer, so the owner must outlive the action.
        _curActionBase->Trigger(_nConfigId, row.Id(), rotate,
                                [owner]() -> std::optional<Platform::Vector3>
                                {
                                    Platform::SceneObject* model = owner != nullptr ? owner->Model2dGo() : nullptr;
                                    if (model == nullptr) return std::nullopt;
                                    return model->Position();
                                });
    }
    _state = eActionState::ActionLoop;
}

// With a limit of 5, this first holds at a count of 6. The waiting character is asked for anew
// each time, so the answer can turn back to false when the roster empties.
bool ActionControl::EntityDestroy() const
{
    const bool lead = _role != nullptr && _role->Type() == 1;
    return SEAM(g_World, haveWaittingNpc).Or(false) && !lead && _nExecuteCount > _nMaxExecuteCount;
}

bool ActionControl::ModelVisible() const
{
    Platform::SceneObject* model = Model();
    return model != nullptr && SEAM(g_World, isCameraVisible).Or(false, model->Position());
}

// Tick does nothing in FindPathing; the character stands until OnActionFindPathCallBack brings the
// result. The target is stored first because that callback turns it into the current point.
void ActionControl::RequestPath(Town::LogicRoomPoint* target)
{
    _targetRoomPoint = target;
    Platform::SceneObject* model = Model();
    if (model != nullptr && SEAM(g_World, findWay).Ready())
        g_World.findWay(model->Position(), WorldOf(*target), _role != nullptr ? _role->Id() : _nConfigId, 0.0f);
    _state = eActionState::FindPathing;
}

void ActionControl::Tick(float dt)
{
    // Freezes the timers as well as the state, so a wait or an action goes on from where it was
    // when the cutscene ends.
    if (CinemaRunning()) return;
    switch (_state)
    {
    case eActionState::Wait:
        _fWaitRunningTime += dt;
        if (_fWaitRunningTime >= _fWaitTime)
        {
            _state = eActionState::FindPath;
            _fWaitRunningTime = 0.0f;
        }
        break;
    case eActionState::FindPath:
    {
        Town::LogicRoomPoint* target = nullptr;
        // A character due to leave is removed only out of the camera's view. While visible it is
        // sent to a leaving point instead: first the one worked out from its position, else a
        // random one.
        if (EntityDestroy())
        {
            if (!ModelVisible())
            {
                SEAM(g_World, destroyEntityNpc)(_nConfigId);
                _state = eActionState::None;
                return;
            }
            Platform::SceneObject* model = Model();
            if (model != nullptr && SEAM(g_World, caleDestroyRoomPoint).Ready())
                target = g_World.caleDestroyRoomPoint(model->Position().x, model->Position().y);
            if (target == nullptr && SEAM(g_World, randomDestroyRoomPoint).Ready())
                target = g_World.randomDestroyRoomPoint();
        }
        else if (_role != nullptr && SEAM(g_World, getPathPointByNpc).Ready())
            target = g_World.getPathPointByNpc(*_role);
        // With no target the state stays FindPath, so the choice is tried again on the next Tick.
        if (target != nullptr) RequestPath(target);
        break;
    }
    case eActionState::ActionReady:
    {
        const DRRoleaction* row = CaleRoleaction(_roleActions, Random);
        if (row == nullptr)
        {
            // Nothing playable (no rows, or only weightless ones): wait and walk on instead of
            // staying here and logging every frame.
            if (!_roleActions.Empty()) Platform::Log::Error("Cale Roleaction error !!!");
            _state = eActionState::Wait;
            break;
        }
        StartAction(*row);
        break;
    }
    case eActionState::ActionLoop:
        if (!_curActionBase)
        {
            _state = eActionState::Wait;
            break;
        }
        // The time-out is read again after the tick, so an action that finishes in this frame is
        // ended in this frame, and one already timed out is not ticked again.
        if (!_curActionBase->IsTimeOut()) _curActionBase->Tick(dt);
        if (_curActionBase->IsTimeOut())
        {
            ++_nExecuteCount;
            _curActionBase->End();
            _curActionBase.reset();
            _state = eActionState::Wait;
        }
        break;
    default:
        break;
    }
}

// Takes the field itself by reference and nulls it, so a second call on the same field does
// nothing.
void ActionControl::Release(Town::LogicRoomPoint*& point)
{
    if (point != nullptr) SEAM(g_World, releaseRoomPoint)(BornRoom(), point->nPointId);
    point = nullptr;
}

void ActionControl::PlayAnimation(const char* name)
{
    Platform::SceneObject* rotate = _entity != nullptr ? _entity->ModelRotateGo() : nullptr;
    SEAM(g_World, animatorPlay)
    (rotate != nullptr ? rotate->GetComponent<Platform::Animator>() : nullptr, _nConfigId, name);
}

void ActionControl::OnActionFindPathCallBack(int roleId, const std::optional<std::vector<Platform::Vector3>>& points,
                                             float speed)
{
    // Results carry a role id, and those for other characters are ignored. In state None, after
    // ActionStop for example, a late result must not set the character walking.
    if (roleId != _nConfigId || _state == eActionState::None) return;
    Platform::SceneObject* model = Model();
    Platform::SceneObject* rotate = _entity != nullptr ? _entity->ModelRotateGo() : nullptr;
    if (model == nullptr || rotate == nullptr) return;
    if (points && !points->empty())
    {
        // The point being left is released before the field is overwritten; afterwards nothing
        // here would know it any more.
        Release(_curRoomPoint);
        _curRoomPoint = _targetRoomPoint;
        // A speed of exactly 0 stands for the role's configured move speed; another value is used
        // as given.
        const float moveSpeed = speed == 0.0f && _role != nullptr ? _role->MoveSpeed() : speed;
        ActorMove* mover = CharacterMove::SetRoleMove(
            model, rotate, *points, [this] { PlayAnimation(strWalkAnimationName); }, [this] { OnWalkEnd(); },
            moveSpeed);
        _actorMoveOf = mover != nullptr ? model->Id() : Platform::SceneObjectId{};
        if (mover != nullptr) mover->Start();
        return;
    }
    if (CinemaRunning()) return;
    // No way was found, so the target is given back before another is chosen. A character that
    // stays, or is in view, chooses again through FindPath; one that is due to leave unseen asks
    // for a way to a random leaving point.
    Release(_targetRoomPoint);
    if (ModelVisible() || !EntityDestroy())
    {
        _state = eActionState::FindPath;
        return;
    }
    Town::LogicRoomPoint* exit = SEAM(g_World, randomDestroyRoomPoint).Or(nullptr);
    if (exit == nullptr) return;
    RequestPath(exit);
}

// The timed walk used by cutscenes. Unlike the worker's result it is accepted in state None too,
// and it leaves the state alone. An empty path only gives the target back, with no new attempt.
void ActionControl::OnActionFindPathTimeMoveCallBack(int roleId, const std::vector<Platform::Vector3>& points,
                                                     const std::vector<float>& durations)
{
    if (roleId != _nConfigId) return;
    Platform::SceneObject* model = Model();
    Platform::SceneObject* rotate = _entity != nullptr ? _entity->ModelRotateGo() : nullptr;
    if (model == nullptr || rotate == nullptr) return;
    if (points.empty())
    {
        Release(_targetRoomPoint);
        return;
    }
    Release(_curRoomPoint);
    _curRoomPoint = _targetRoomPoint;
    ActorMove* mover = CharacterMove::SetRoleMoveByTime(
        model, rotate, points, [this] { PlayAnimation(strWalkAnimationName); }, [this] { OnWalkEnd(); }, durations);
    _actorMoveOf = mover != nullptr ? model->Id() : Platform::SceneObjectId{};
    if (mover != nullptr) mover->StartByTime();
}

void ActionControl::OnWalkEnd()
{
    // The walk is over, so Destroy has no mover left to break off.
    _actorMoveOf = {};
    // In a cutscene the character just stands idle; the state stays as it was and no action is
    // started.
    if (CinemaRunning())
    {
        PlayAnimation(strIdleAnimationName);
        return;
    }
    if (EntityDestroy() && !ModelVisible())
    {
        _state = eActionState::None;
        // Last: the map root destroys this character, and this controller with it.
        SEAM(g_World, destroyEntityNpc)(_nConfigId);
        return;
    }
    PlayAnimation(strIdleAnimationName);
    _state = eActionState::ActionReady;
}

// Restarts the cycle from Wait with a full waiting time. With resetpos the character is first
// placed at a born point, if one is found; otherwise it goes on from where it stands. The animator
// speed is set back to 1 in both cases.
void ActionControl::ActionBegin(bool resetpos)
{
    if (resetpos && SEAM(g_World, getBornPointByNpcId).Ready() && _entity != nullptr)
        if (Town::LogicRoomPoint* born = g_World.getBornPointByNpcId(_nConfigId))
            _entity->RefreshExportRoleData(WorldOf(*born), {});
    if (Platform::SceneObject* rotate = _entity != nullptr ? _entity->ModelRotateGo() : nullptr)
        if (auto* animator = rotate->GetComponent<Platform::Animator>()) animator->SetSpeed(1.0f);
    _fWaitRunningTime = 0.0f;
    _state = eActionState::Wait;
}

// Gives both room points back and ends the action at once. State None has no case in Tick, so the
// character rests until ActionBegin.
void ActionControl::ActionStop()
{
    Release(_curRoomPoint);
    Release(_targetRoomPoint);
    if (_curActionBase)
    {
        _curActionBase->Break();
        _curActionBase->End();
        _curActionBase.reset();
    }
    _state = eActionState::None;
}

void ActionControl::Destroy()
{
    // The mover's callbacks hold this controller's address, so a walk still under way is broken
    // off before the controller goes.
    if (ActorMove* mover = CharacterMove::FindActor(_actorMoveOf)) mover->Break();
    _actorMoveOf = {};
}

void ActionControl::WdShowHandler()
{
    Platform::SceneObject* model = Model();
    // Only breaks the action off; Tick ends and frees it once it reads as timed out, and then
    // counts it like a finished one.
    if (model != nullptr && _curActionBase && SEAM(g_World, calePointInRoof).Or(false, model->Position()))
        _curActionBase->Break();
}

} // namespace Orvik
