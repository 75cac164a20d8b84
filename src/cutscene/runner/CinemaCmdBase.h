#pragma once
// The one kind of cutscene command: triggers its behaviour at the record's FireTime, feeds
// it local time every tick and times out at FireTime + Duration (or + RefreshDuration when
// that is positive). Times are script seconds. Main thread only.

#include "cutscene/runner/BehaviorBase.h"
#include "cutscene/runner/CmdBase.h"

#include <memory>

namespace Drama
{

class CinemaCmdBase final : public CmdBase
{
public:
    bool Initial(BehaviorDataBase* data, std::unique_ptr<BehaviorBase> behavior) override;
    void Tick(float time, float deltaTime) override;
    bool Triggering() const override { return _bTrigger; }
    bool IsTimeOut(float time) override;
    void Destroy() override;
    void Clear() override;

    // Skip and dialogue fast-forward; nothing once the command has timed out.
    void Jump();
    void SpeedUp();

    float fStartTime() const; // FireTime, or -1 without a record
    bool bDialogEventCmd() const;
    float fJumpEventCmdStartTime() const; // FireTime of a jump marker, else 0
    float GetFireTIme() const;
    BehaviorDataBase* Data() const { return _behaviorDataBase; }
    BehaviorBase* Behavior() const { return _behaviorBase.get(); }
    float RunningEndTime() const { return _fRunningEndTime; }

private:
    BehaviorDataBase* _behaviorDataBase = nullptr; // borrowed from the runner's script
    std::unique_ptr<BehaviorBase> _behaviorBase;
    bool _bTrigger = false;
    bool _bRunning = false;
    float _fRunningEndTime = 0.0f;
    float _fAllRunningTime = 0.0f; // 1000 once the behaviour reported its own end
    float _fCurRunningTime = 0.0f;
};

} // namespace Drama
