/*
 * Plays one cutscene at a time as a state machine that Step advances. A request cuts off the
 * running play, loads and decodes the script and enters Initial; there the actions become sorted
 * commands, Check waits for the furniture and actors, and Loop runs the commands on the script's
 * clock. End closes the windows and gives the town back, and EndDo waits for the last camera move
 * before None. Skip leads back to Loop at a jump marker or on to End. Commands borrow records from
 * _dramaData, so they have to be gone before the script is replaced.
 */
#include "cutscene/runner/CinemaRunRoot.h"

#include "cutscene/format/DramaDataCodec.h"
#include "cutscene/runner/BehaviorRegistry.h"
#include "cutscene/runner/CinemaRunRootDriver.h"
#include "cutscene/runner/DramaHelper.h"
#include "cutscene/runner/TownCinemaStage.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/framework/EventComponent.h"

#include <algorithm>

namespace Orvik
{

using Drama::eDramaType;

namespace
{
// Never destroyed at exit: its pooled commands must not go back to a pool that static
// destruction may already have taken down.
std::unique_ptr<CinemaRunRoot>& Slot()
{
    static auto* runner = new std::unique_ptr<CinemaRunRoot>();
    return *runner;
}

void Fire(const void* sender, Platform::EventArgsPtr e)
{
    if (Platform::EventComponent* events = Framework::HasEvent()) events->Fire(sender, std::move(e));
}

// Seconds. The opening move waits 0.15 and then runs 0.85, so it settles 1 second after the script
// starts.
constexpr float OpeningMoveSeconds = 0.85f;
constexpr float OpeningMoveDelay = 0.15f;
constexpr float ClosingMoveSeconds = 0.5f;
constexpr float SkipResumeLead = 0.1f;
} // namespace

CinemaRunRoot& CinemaRunRoot::Instance()
{
    if (!Slot()) Slot() = std::make_unique<CinemaRunRoot>();
    CinemaRunRootDriver::Ensure();
    return *Slot();
}

void CinemaRunRoot::ResetForTests()
{
    Slot().reset();
    CinemaRunStateNow::Set(eCinemaRunState::None);
}

CinemaRunRoot::CinemaRunRoot() = default;
CinemaRunRoot::~CinemaRunRoot() = default;

void CinemaRunRoot::SetStage(Drama::ICinemaStage* stage)
{
    m_Stage = stage;
}

void CinemaRunRoot::SetRegistry(Drama::BehaviorRegistry* registry)
{
    m_Registry = registry;
}

Drama::ICinemaStage& CinemaRunRoot::Stage()
{
    if (m_Stage != nullptr) return *m_Stage;
    static Drama::TownCinemaStage town;
    return town;
}

Drama::BehaviorRegistry& CinemaRunRoot::Registry()
{
    return m_Registry != nullptr ? *m_Registry : Drama::BehaviorRegistry::Instance();
}

const char* CinemaRunRoot::StateLabel(eCinemaRunState state)
{
    switch (state)
    {
    case eCinemaRunState::None:
        return "Not started";
    case eCinemaRunState::Initial:
        return "Initial";
    case eCinemaRunState::Loop:
        return "Looping";
    case eCinemaRunState::Check:
        return "Checking";
    case eCinemaRunState::Parse:
        return "Paused";
    case eCinemaRunState::Skip:
        return "Skipped";
    case eCinemaRunState::End:
        return "Ended";
    case eCinemaRunState::EndDo:
        return "Finished";
    }
    return "";
}

// ---- starting a play ----

void CinemaRunRoot::CutOffRunning()
{
    if (_cinemaRunState == eCinemaRunState::None) return;
    if (_cinemaRunState == eCinemaRunState::EndDo)
    {
        // The closing step already ran: only the camera move is left, so it lands at once.
        if (m_CameraTween.active) Stage().SetCameraSize(m_CameraTween.to);
        m_CameraTween = {};
        finish = true;
        FinishCheck();
        return;
    }
    // Skip may stop at a jump marker and set Loop; End then discards what is left and moves the
    // state on, so the order matters.
    Skip();
    End(); // no analytics for a play that is cut off
    // The new play starts at once, so the closing camera move lands now.
    if (m_CameraTween.active) Stage().SetCameraSize(m_CameraTween.to);
    m_CameraTween = {};
    // End leaves finish false while a camera move is pending; forcing it lets FinishCheck reach
    // None before the new play begins.
    finish = true;
    FinishCheck();
}

void CinemaRunRoot::BeginRequest()
{
    // Comes before the resets, because cutting off sets jump and finish.
    CutOffRunning();
    // A load still under way carries the older number: if request 4 is loading and this makes 5,
    // the answer to 4 is ignored.
    ++m_LoadRequest;
    // Mended: a skip or the closing flag of an earlier play no longer leaks into this one.
    jump = 0;
    finish = false;
    m_TriggeredCount = 0;
    Drama::DramaHelper::Instance().ResetForPlay();
    Stage().ClearLastSceneWindow();
    Fire(this, DramaBeginPlayEventArgs::Create());
}

void CinemaRunRoot::OnPlayInitial(const std::string& strDramaName, int taskId, int storyId)
{
    BeginRequest();
    const int request = m_LoadRequest;
    // Set before the call, since a stage that answers at once runs the callback inside
    // LoadDramaData.
    m_Loading = true;
    Stage().LoadDramaData(strDramaName,
                          [this, request, strDramaName, taskId, storyId](std::optional<std::string> bytes)
                          {
                              if (request != m_LoadRequest) return; // a newer play took over
                              m_Loading = false;
                              if (!bytes)
                              {
                                  Platform::Log::Error("Cutscene script '{0}' cannot be loaded; the town is given back",
                                                       strDramaName);
                                  // Mended: the town's main screen closed on the begin event and
                                  // only comes back on End, so a failed load still announces it.
                                  Fire(this, DramaStateChangeEventArgs::Create(eCinemaRunState::End, strDramaName));
                                  return;
                              }
                              _curTaskId = taskId;
                              _storyId = storyId;
                              StartDecoded(*bytes, strDramaName.c_str());
                          });
}

void CinemaRunRoot::OnPlayInitial(std::string_view bytes)
{
    BeginRequest();
    m_Loading = false;
    StartDecoded(bytes, "bytes");
}

void CinemaRunRoot::StartDecoded(std::string_view bytes, const char* where)
{
    auto decoded = Drama::DramaDataCodec::Decode(bytes);
    if (!decoded)
    {
        Platform::Log::Error("Cutscene script '{0}' does not decode ({1}); the town is given back", where,
                             decoded.error);
        Fire(this, DramaStateChangeEventArgs::Create(eCinemaRunState::End, where));
        return;
    }
    // This points into the script that the next line replaces.
    _furnitureSpineEventData = nullptr;
    _dramaData = std::move(decoded.value);
    OpeningCameraMove();
    SetState(eCinemaRunState::Initial);
    _bRunning = true;
}

void CinemaRunRoot::OpeningCameraMove()
{
    if (_dramaData->dramaDataActions)
    {
        for (const auto& action : *_dramaData->dramaDataActions)
        {
            if (!action || !action->extension) continue;
            const eDramaType t = action->dramaType;
            if (action->extension->FireTime == 0.0f &&
                (t == eDramaType::CameraScale || t == eDramaType::CameraScaleRatio))
                return; // the script sets the camera itself
        }
    }
    const float target = Stage().CameraDefaultSize();
    const std::optional<float> size = Stage().CameraSize();
    if (!size || *size == target) return;
    StartCameraTween(target, OpeningMoveSeconds, OpeningMoveDelay, false);
}

// ---- the per-frame step ----

void CinemaRunRoot::Step(float deltaTime)
{
    if (!_bRunning) return;
    // Goes before the switch so that a move landing in this frame sets finish in time for
    // FinishCheck.
    StepCameraTween(deltaTime);
    switch (_cinemaRunState)
    {
    case eCinemaRunState::Initial:
        BuildCommands();
        _currentTime = Stage().EngineTime();
        break;
    case eCinemaRunState::Loop:
        LoopStep(deltaTime);
        break;
    case eCinemaRunState::Check:
        CheckLoaded();
        break;
    case eCinemaRunState::Parse:
        PauseStep(deltaTime);
        break;
    case eCinemaRunState::Skip:
        Skip();
        break;
    case eCinemaRunState::End:
        End();
        SendEndAnalytics();
        break;
    case eCinemaRunState::EndDo:
        FinishCheck();
        break;
    case eCinemaRunState::None:
        break;
    }
    Stage().CameraScaleUpdate();
}

void CinemaRunRoot::SeteCinemaRunState(eCinemaRunState state)
{
    SetState(state);
}

void CinemaRunRoot::SetState(eCinemaRunState state)
{
    // The member and the published copy have to change together, so state changes go through here.
    _cinemaRunState = state;
    CinemaRunStateNow::Set(state);
}

// Sorting by FireTime is what later lets Skip work from the front up to the first jump marker and
// CaleNextDialogEventTime return its first match. The path worker paused here is released in End,
// the camera control in FinishCheck.
void CinemaRunRoot::BuildCommands()
{
    Stage().PausePathWorker(true);
    Drama::DramaHelper::Instance().OpenDramaMainUI();
    Stage().HideTownRoles();
    _cmdBaseArray.clear();
    if (_dramaData->dramaDataActions)
    {
        for (const auto& action : *_dramaData->dramaDataActions)
        {
            if (!action) continue; // a nil action in the list has no type to report
            const eDramaType type = action->dramaType;
            // No record means no behaviour; Initial then refuses the command, and the action is
            // logged and left out like one whose type has no factory.
            std::unique_ptr<Drama::BehaviorBase> behavior = action->extension ? Registry().Create(type) : nullptr;
            auto cmd = Platform::ReferencePool::Take<Drama::CinemaCmdBase>();
            if (!cmd->Initial(action->extension.get(), std::move(behavior)))
            {
                Platform::Log::Error("{0}", Drama::DramaDefine::TypeName(type));
                continue; // the pooled command goes home
            }
            _cmdBaseArray.push_back(std::move(cmd));
        }
    }
    // Equal fire times keep file order.
    std::stable_sort(_cmdBaseArray.begin(), _cmdBaseArray.end(),
                     [](const auto& a, const auto& b) { return a->GetFireTIme() < b->GetFireTIme(); });
    _dramaNpcList.clear();
    if (_dramaData->rolesData)
    {
        for (const auto& role : *_dramaData->rolesData)
        {
            if (!role) continue;
            _dramaNpcList.push_back(role->nRoleConfigId);
            Stage().AddActor(*role);
        }
    }
    Stage().SetCameraMove(false);
    SetState(eCinemaRunState::Check);
}

void CinemaRunRoot::CheckLoaded()
{
    bool furnitureReady = true;
    // The search has no break, so of several spine events the last in file order is the one waited
    // for. Once found it is kept until End or the next script.
    if (_furnitureSpineEventData == nullptr && _dramaData->dramaDataActions)
    {
        for (const auto& action : *_dramaData->dramaDataActions)
            if (action && action->dramaType == eDramaType::FurnitureSpineEvent && action->extension)
                _furnitureSpineEventData = static_cast<const Drama::FurnitureSpineEventData*>(action->extension.get());
    }
    if (_furnitureSpineEventData != nullptr)
        furnitureReady = Stage().HasFurnitureGo(_furnitureSpineEventData->FurnitureId);
    std::vector<Drama::ExportRoleData> roles;
    if (_dramaData->rolesData)
        for (const auto& role : *_dramaData->rolesData)
            if (role) roles.push_back(*role);
    const bool actorsReady = Stage().CaleCinemaRoleLoaded(roles);
    if (furnitureReady && actorsReady) SetState(eCinemaRunState::Loop);
}

void CinemaRunRoot::LoopStep(float dt)
{
    _fDeltaTime = _fPlaySpeed * dt;
    _fRunningTime += _fDeltaTime;
    for (size_t i = 0; i < _cmdBaseArray.size();)
    {
        Drama::CinemaCmdBase& cmd = *_cmdBaseArray[i];
        // Checked before Tick, so a timed-out command gets no further update, only its End. After
        // the erase the next command sits at index i, hence no increment.
        if (cmd.IsTimeOut(_fRunningTime))
        {
            cmd.Destroy();
            _cmdBaseArray.erase(_cmdBaseArray.begin() + static_cast<std::ptrdiff_t>(i)); // back to the pool
            continue;
        }
        const bool was = cmd.Triggering();
        cmd.Tick(_fRunningTime, _fDeltaTime);
        if (!was && cmd.Triggering()) ++m_TriggeredCount;
        ++i;
    }
    // Whichever comes first ends the play. At the total duration, commands still in the list are
    // discarded without their own End.
    if (_cmdBaseArray.empty() || _fRunningTime >= _dramaData->dramaDataTotalDuration) SetState(eCinemaRunState::End);
}

// Keeps triggered commands going while the script's clock stands still: _fRunningTime is not
// advanced and waiting commands are passed over, yet local time goes on. With the clock held at
// 3.0, a command ending at 3.5 keeps ticking and one ending at 2.9 is dropped.
void CinemaRunRoot::PauseStep(float dt)
{
    _fDeltaTime = _fPlaySpeed * dt;
    for (size_t i = 0; i < _cmdBaseArray.size();)
    {
        Drama::CinemaCmdBase& cmd = *_cmdBaseArray[i];
        if (!cmd.Triggering())
        {
            ++i;
            continue;
        }
        if (cmd.IsTimeOut(_fRunningTime))
        {
            cmd.Destroy();
            _cmdBaseArray.erase(_cmdBaseArray.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        cmd.Tick(_fRunningTime, _fDeltaTime);
        ++i;
    }
}

// Works from the front of the sorted list: commands before the first jump marker get Jump and are
// removed, and the marker and what follows stay for Loop. A marker at 12 sets the clock to 11.9.
// Without one the list empties and the play goes to End.
void CinemaRunRoot::Skip()
{
    while (!_cmdBaseArray.empty())
    {
        Drama::CinemaCmdBase& first = *_cmdBaseArray.front();
        const float marker = first.fJumpEventCmdStartTime();
        if (marker != 0.0f)
        {
            jump = 1;
            _fRunningTime = marker - SkipResumeLead;
            SetState(eCinemaRunState::Loop);
            return;
        }
        first.Jump();
        _cmdBaseArray.erase(_cmdBaseArray.begin()); // no End for a jumped command
    }
    jump = 1;
    SetState(eCinemaRunState::End);
}

void CinemaRunRoot::End()
{
    Drama::ICinemaStage& stage = Stage();
    stage.SetEnterDrama();
    Drama::DramaHelper& helper = Drama::DramaHelper::Instance();
    helper.CloseDramaMainUI();
    helper.ClosePictureUI();
    helper.CloseBgUI();
    helper.CloseDramaLoadingUI();
    helper.HideNpcDialogUI();
    helper.SetDialogOpen(false);
    const std::string name = _dramaData ? _dramaData->dramaDataName : std::string();
    stage.DramaPlayeEnd(_dramaNpcList, _curTaskId, name);
    _cmdBaseArray.clear(); // discarded without End
    _fDeltaTime = 0.0f;
    finish = false;
    _furnitureSpineEventData = nullptr;
    // Starting a play does not set the clock or the speed, so they go back here for the next one.
    _fRunningTime = 0.0f;
    _fPlaySpeed = 1.0f;
    // Kept apart because the next request clears jump.
    m_LastEndType = jump;
    const float target = stage.CameraDefaultSize();
    const std::optional<float> size = stage.CameraSize();
    // Either the move sets finish when it lands after 0.5 seconds, or nothing needs to move and
    // finish is set at once.
    if (size && *size != target)
        StartCameraTween(target, ClosingMoveSeconds, 0.0f, true);
    else
    {
        m_CameraTween = {};
        finish = true;
    }
    // Set before the event goes out, so a listener that starts a new play meets EndDo and the
    // closing step is not run twice.
    SetState(eCinemaRunState::EndDo);
    Fire(this, DramaStateChangeEventArgs::Create(eCinemaRunState::End, name));
    stage.PausePathWorker(false);
}

void CinemaRunRoot::SendEndAnalytics()
{
    // g_plot_dur is engine time since the commands were built, so waiting in Check and pauses
    // count, while loading the script and skipped script time do not.
    AnalyticsProperties properties = {
        {"g_task_id", _curTaskId},
        {"g_plot_id", _storyId},
        {"g_plot_dur", static_cast<float>(Stage().EngineTime() - _currentTime)},
        {"g_end_type", jump},
    };
    Analytics::Track("g_plot_end", properties);
}

void CinemaRunRoot::FinishCheck()
{
    if (!finish) return;
    SetState(eCinemaRunState::None);
    _bRunning = false;
    Stage().SetCameraMove(true);
}

// ---- dialogue fast-forward ----

float CinemaRunRoot::CaleNextDialogEventTime(float fBeginTime) const
{
    // The comparison with fBeginTime is strict: with dialogue at 2 and 5, starting from 2 gives 5.
    // The -1 for no match is what SpeedUp takes as nothing to do.
    for (const auto& cmd : _cmdBaseArray)
    {
        const float fire = cmd->GetFireTIme();
        if (fire >= 0.0f && fire > fBeginTime && cmd->bDialogEventCmd()) return fire;
    }
    return -1.0f;
}

void CinemaRunRoot::SpeedUp(float fBeginTime, float fEndTime)
{
    if (fEndTime == -1.0f) return;
    for (auto& cmd : _cmdBaseArray)
    {
        const float fire = cmd->GetFireTIme();
        // Both bounds are included, so a span of 2 to 5 also speeds up the command at 5; timed-out
        // commands ignore the call.
        if (fire >= 0.0f && fire >= fBeginTime && fire <= fEndTime) cmd->SpeedUp();
    }
}

// ---- camera size moves (linear) ----

void CinemaRunRoot::StartCameraTween(float target, float duration, float delay, bool setsFinish)
{
    // Clears the elapsed time and finish flag of an earlier move, which this one replaces from the
    // current size.
    m_CameraTween = {};
    m_CameraTween.active = true;
    m_CameraTween.from = Stage().CameraSize().value_or(target);
    m_CameraTween.to = target;
    m_CameraTween.duration = duration;
    m_CameraTween.delay = delay;
    m_CameraTween.setsFinish = setsFinish;
}

void CinemaRunRoot::StepCameraTween(float dt)
{
    CameraTween& t = m_CameraTween;
    if (!t.active) return;
    t.elapsed += dt;
    // Negative during the delay. From size 10 to 6 with the opening times, 0.575 elapsed gives
    // 0.425 of 0.85 moving, which is half way, so size 8.
    const float moving = t.elapsed - t.delay;
    if (moving < 0.0f) return;
    // The duration test also keeps a zero out of the division below. Landing sets the target
    // itself, because the opening and closing moves compare sizes exactly.
    if (moving >= t.duration || t.duration <= 0.0f)
    {
        Stage().SetCameraSize(t.to);
        t.active = false;
        if (t.setsFinish) finish = true;
        return;
    }
    Stage().SetCameraSize(t.from + (t.to - t.from) * (moving / t.duration));
}

} // namespace Orvik
