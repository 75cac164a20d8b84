#pragma once
// The story cutscene runner: plays one script at a time in the town. It turns each action
// into a timed command, waits for the furniture and actors the script needs, advances
// script time every frame (paused while a dialogue or a choice waits), fast-forwards to the
// jump marker on a skip, and closes the cutscene by giving the town back.
// One instance for the process; its per-frame step runs in the late step of the frame.
// Main thread only.

#include "cutscene/format/ExportDramaData.h"
#include "cutscene/format/FurnitureActionData.h"
#include "cutscene/runner/CinemaCmdBase.h"
#include "frame/events/DramaEvents.h"
#include "platform/framework/ReferencePool.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Drama
{
class BehaviorRegistry;
class ICinemaStage;
} // namespace Drama

namespace Orvik
{

class CinemaRunRoot
{
public:
    static CinemaRunRoot& Instance();
    // Tests: a fresh runner.
    static void ResetForTests();

    CinemaRunRoot();
    ~CinemaRunRoot();

    // A stage and a registry installed by the app root (or a test); null puts back the
    // defaults (the town's stage, the process-wide registry). The runner borrows both.
    void SetStage(Drama::ICinemaStage* stage);
    void SetRegistry(Drama::BehaviorRegistry* registry);

    // First play (task and story ids) or replay (-1, -1) of the script asset.
    void OnPlayInitial(const std::string& strDramaName, int taskId, int storyId);
    // A play from raw bytes (developer preview); keeps the previous task and story ids.
    void OnPlayInitial(std::string_view bytes);

    eCinemaRunState CinemaRunState() const { return _cinemaRunState; }
    // Pause (Parse), resume (Loop), skip (Skip).
    void SeteCinemaRunState(eCinemaRunState state);
    void SetRunSpeed(float speed) { _fPlaySpeed = speed; }
    float RunSpeed() const { return _fPlaySpeed; }
    int GetStoryId() const { return _storyId; }
    std::pair<int, int> GetMarkData() const { return {_curTaskId, _storyId}; }
    float CaleNextDialogEventTime(float fBeginTime) const;
    void SpeedUp(float fBeginTime, float fEndTime);

    // The per-frame step, with the frame's delta in seconds.
    void Step(float deltaTime);

    // ---- read by tests, the command line and the developer log ----
    static const char* StateLabel(eCinemaRunState state);
    bool IsRunning() const { return _bRunning; }
    // A play was asked for and its script still loads (the state is None until it has).
    bool IsLoading() const { return m_Loading; }
    float RunningTime() const { return _fRunningTime; }
    int Jumped() const { return jump; }
    const Drama::ExportDramaData* DramaData() const { return _dramaData ? &*_dramaData : nullptr; }
    size_t CommandCount() const { return _cmdBaseArray.size(); }
    const Drama::CinemaCmdBase& Command(size_t i) const { return *_cmdBaseArray[i]; }
    // Commands that reached their trigger in this play.
    int TriggeredCount() const { return m_TriggeredCount; }
    // Whether the last play was skipped (1) or ran to its end (0), kept after it closes.
    int LastEndType() const { return m_LastEndType; }

private:
    void SetState(eCinemaRunState state);
    void CutOffRunning();
    void BeginRequest();
    void StartDecoded(std::string_view bytes, const char* where);
    void OpeningCameraMove();
    void BuildCommands();
    void CheckLoaded();
    void LoopStep(float dt);
    void PauseStep(float dt);
    void Skip();
    void End();
    void SendEndAnalytics();
    void FinishCheck();
    void StepCameraTween(float dt);
    void StartCameraTween(float target, float duration, float delay, bool setsFinish);
    Drama::ICinemaStage& Stage();
    Drama::BehaviorRegistry& Registry();

    eCinemaRunState _cinemaRunState = eCinemaRunState::None;
    bool _bRunning = false;
    float _fRunningTime = 0.0f;
    float _fPlaySpeed = 1.0f;
    float _fDeltaTime = 0.0f;
    std::vector<Platform::Pooled<Drama::CinemaCmdBase>> _cmdBaseArray;
    std::optional<Drama::ExportDramaData> _dramaData;
    int _curTaskId = -1;
    int _storyId = -1;
    double _currentTime = 0.0;
    std::vector<int32_t> _dramaNpcList;
    int jump = 0;
    bool finish = false;
    const Drama::FurnitureSpineEventData* _furnitureSpineEventData = nullptr; // borrowed from _dramaData

    struct CameraTween
    {
        bool active = false;
        float from = 0.0f;
        float to = 0.0f;
        float duration = 0.0f;
        float delay = 0.0f;
        float elapsed = 0.0f;
        bool setsFinish = false;
    };
    CameraTween m_CameraTween;
    int m_TriggeredCount = 0;
    int m_LastEndType = 0;
    int m_LoadRequest = 0; // bumps on every play, so a late script load of an older one is dropped
    bool m_Loading = false;
    Drama::ICinemaStage* m_Stage = nullptr;
    Drama::BehaviorRegistry* m_Registry = nullptr;
};

} // namespace Orvik
