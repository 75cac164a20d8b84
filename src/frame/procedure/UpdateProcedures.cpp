#include "frame/procedure/UpdateProcedures.h"

#include "frame/analytics/Analytics.h"
#include "frame/hotupdate/UpdateManager.h"
#include "frame/procedure/ChangeSceneProcedure.h"
#include "frame/procedure/PreloadProcedure.h"
#include "frame/procedure/StartupFailure.h"
#include "frame/procedure/StartupProcedures.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

#include <cmath>

namespace Orvik
{
namespace
{
UpdateUiHooks g_Hooks;

void ShowError(const char* code)
{
    if (g_Hooks.showErrorCode) g_Hooks.showErrorCode(code);
    else Platform::Log::Error("error code {0}", code);
}
} // namespace

void UpdateUiHooks::Install(UpdateUiHooks hooks) { g_Hooks = std::move(hooks); }
const UpdateUiHooks& UpdateUiHooks::Current() { return g_Hooks; }

void ProcedureUpdateCheckRemote::OnEnter(ProcedureOwner& fsm)
{
    ProcedureBase::OnEnter(fsm);
    Platform::Log::Info("Update: ProcedureUpdateCheckRemote Start {0}", SecondsSinceStart());
    _checkRemoteProcessor.SetOnComplete([this](TaskResult result, const std::string& message) {
        _isComplete = true;
        _taskResult = result;
        if (result != TaskResult::Success) Platform::Log::Warning("UpdateCheckRemote fail.\n{0}", message);
    });
    _checkRemoteProcessor.Init();
}

void ProcedureUpdateCheckRemote::OnUpdate(ProcedureOwner& fsm, float, float)
{
    if (!_isComplete) return;
    if (_taskResult == TaskResult::Success)
    {
        Platform::Log::Info("UpdateCheckRemote success");
        ChangeState<ProcedureUpdateCheckLocal>(fsm);
        return;
    }
    // The failure stays on screen; asking (and logging) again every frame would only fill the log.
    if (m_FailureLogged) return;
    m_FailureLogged = true;
    Platform::Log::Info("UpdateCheckRemote fail");
    StartupFailure::Record("the remote update check failed (error code 100)");
    ShowError("100");
}

void ProcedureUpdateCheckLocal::OnEnter(ProcedureOwner& fsm)
{
    ProcedureBase::OnEnter(fsm);
    Platform::Log::Info("Update: ProcedureUpdateCheckLocal Start {0}", SecondsSinceStart());
    _checkLocalProcessor.SetOnComplete([this](TaskResult result, const std::string& message) {
        _isComplete = true;
        _taskResult = result;
        if (result != TaskResult::Success) Platform::Log::Warning("UpdateCheckLocal fail.\n{0}", message);
    });
    _checkLocalProcessor.Init();
}

void ProcedureUpdateCheckLocal::OnUpdate(ProcedureOwner& fsm, float, float)
{
    if (!_isComplete) return;
    if (_taskResult == TaskResult::Success)
    {
        Platform::Log::Info("UpdateCheckLocal success");
        ChangeState<ProcedurePreload>(fsm);
        UpdateManager::Instance().UpdateResources();
        return;
    }
    if (m_FailureLogged) return;
    m_FailureLogged = true;
    Platform::Log::Info("UpdateCheckLocal fail");
    StartupFailure::Record("the local update check failed (error code 101)");
    ShowError("101");
}

void ProcedureUpdateDownload::OnEnter(ProcedureOwner& fsm)
{
    ProcedureBase::OnEnter(fsm);
    Platform::Log::Info("Update: ProcedureUpdateDownload Start {0}", SecondsSinceStart());
    _needWaiting = UpdateManager::Instance().IsNeedWaitingDownloadComplete();
    if (_needWaiting)
    {
        if (g_Hooks.closeMenuPanel) g_Hooks.closeMenuPanel();
        if (Platform::Engine* engine = Platform::Engine::Current())
            if (Platform::SceneObject* splash = engine->Find(SplashUtility::ScenePath)) splash->SetActive(false);
        if (g_Hooks.openUpdatePanel) g_Hooks.openUpdatePanel(this);
    }
    Analytics::TrackUpdateResources("procedure_update_download", true, GetUpdateType());
}

void ProcedureUpdateDownload::OnUpdate(ProcedureOwner& fsm, float, float)
{
    if (!_needWaiting || std::fabs(UpdateManager::Instance().Progress() - 1.0f) < 0.000001f)
        ChangeState<ProcedureChangeScene>(fsm);
}

void ProcedureUpdateDownload::OnLeave(ProcedureOwner&, bool)
{
    if (_needWaiting && g_Hooks.closeUpdatePanel) g_Hooks.closeUpdatePanel();
    Analytics::TrackUpdateResources("procedure_update_download", false, GetUpdateType());
}
} // namespace Orvik
