/*
 * Runs one behaviour along the script's clock. Initial takes the behaviour and the borrowed
 * record, Tick triggers it once and then feeds it local time, and IsTimeOut tells the runner when
 * to drop it. Destroy ends the behaviour, while Clear releases it without calling End. _bTrigger
 * ties these together: a command that holds a behaviour cannot time out before it has been
 * triggered.
 */
#include "cutscene/runner/CinemaCmdBase.h"

#include "cutscene/format/BehaviorDataBase.h"

namespace Drama
{

namespace
{
// Set through the behaviour's end callback; Jump and SpeedUp then see the command as done.
constexpr float EndMarkerTime = 1000.0f;
} // namespace

bool CinemaCmdBase::Initial(BehaviorDataBase* data, std::unique_ptr<BehaviorBase> behavior)
{
    if (data == nullptr || behavior == nullptr) return false;
    _behaviorDataBase = data;
    _behaviorBase = std::move(behavior);
    // The command is pooled and outlives no play; the behaviour it owns holds the callback.
    _behaviorBase->GameRunEnd([this] { _fAllRunningTime = EndMarkerTime; });
    _fCurRunningTime = 0.0f;
    _bRunning = true;
    // Provisional: with FireTime 2 and Duration 3 this is 5, and a RefreshDuration of 4 at the
    // trigger makes it 6.
    _fRunningEndTime = data->FireTime + data->Duration;
    return true;
}

void CinemaCmdBase::Tick(float time, float deltaTime)
{
    if (!_bRunning || _behaviorBase == nullptr || _behaviorDataBase == nullptr) return;
    _fAllRunningTime = time;
    const float fireTime = _behaviorDataBase->FireTime;
    if (time >= fireTime && !_bTrigger)
    {
        // Init comes first because RefreshDuration and Trigger may depend on the record.
        _behaviorBase->Init(*_behaviorDataBase);
        const float d = _behaviorBase->RefreshDuration();
        if (d > 0.0f) _fRunningEndTime = fireTime + d;
        _behaviorBase->Trigger();
        _fAllRunningTime = 0.0f;
        _fCurRunningTime = 0.0f;
        _bTrigger = true;
    }
    if (!_bTrigger) return;
    // Runs in the trigger frame too, so the first local time equals deltaTime, however late the
    // frame was.
    _fCurRunningTime += deltaTime;
    _behaviorBase->UpdateTime(_fCurRunningTime, deltaTime);
}

bool CinemaCmdBase::IsTimeOut(float time)
{
    if (_behaviorDataBase == nullptr || _behaviorBase == nullptr) return true;
    _fAllRunningTime = time;
    // A long frame can pass the whole span: going from 0.9 to 1.1, an action at 1.0 with no
    // Duration is still triggered before it is dropped.
    return time >= _fRunningEndTime && _bTrigger;
}

void CinemaCmdBase::Jump()
{
    if (_behaviorBase == nullptr || IsTimeOut(_fAllRunningTime)) return;
    // A command not yet triggered gets here as well, so its behaviour needs the record first.
    _behaviorBase->Init(*_behaviorDataBase);
    _behaviorBase->Jump();
}

void CinemaCmdBase::SpeedUp()
{
    if (_behaviorBase == nullptr || IsTimeOut(_fAllRunningTime)) return;
    _behaviorBase->Init(*_behaviorDataBase);
    _behaviorBase->SpeedUp();
}

void CinemaCmdBase::Destroy()
{
    if (_behaviorBase != nullptr) _behaviorBase->End();
    _fAllRunningTime = 0.0f;
    _fCurRunningTime = 0.0f;
    _bTrigger = false;
    _bRunning = false;
}

void CinemaCmdBase::Clear()
{
    _fAllRunningTime = 0.0f;
    _fCurRunningTime = 0.0f;
    _bTrigger = false;
    _bRunning = false;
    // Back in the pool the command lets go of its behaviour and of the script's record.
    _behaviorBase.reset();
    _behaviorDataBase = nullptr;
    _fRunningEndTime = 0.0f;
}

float CinemaCmdBase::fStartTime() const
{
    return _behaviorDataBase ? _behaviorDataBase->FireTime : -1.0f;
}

bool CinemaCmdBase::bDialogEventCmd() const
{
    if (_behaviorDataBase == nullptr) return false;
    const eDramaType t = _behaviorDataBase->DataType();
    return t == eDramaType::NpcDialog || t == eDramaType::DialogTextEnd;
}

float CinemaCmdBase::fJumpEventCmdStartTime() const
{
    if (_behaviorDataBase == nullptr || _behaviorDataBase->DataType() != eDramaType::Jump) return 0.0f;
    return _behaviorDataBase->FireTime;
}

float CinemaCmdBase::GetFireTIme() const
{
    return _behaviorDataBase ? _behaviorDataBase->FireTime : 0.0f;
}

} // namespace Drama
