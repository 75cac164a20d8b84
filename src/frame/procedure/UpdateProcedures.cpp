/*
 * Checks the remote and then the local resource state, and later waits for the download when that
 * is required. Each check starts a processor in OnEnter; its completion callback stores a result
 * that OnUpdate polls, and only success moves on. A passed local check enters preload and calls
 * UpdateResources on the UpdateManager, which ProcedureUpdateDownload later asks whether the scene
 * change has to wait. Panels and error codes go through the shared g_Hooks table.
 */
#include "frame/procedure/UpdateProcedures.h"

#include "frame/analytics/Analytics.h"
#include "frame/hotupdate/UpdateManager.h"
#include "frame/procedure/ChangeSceneProcedure.h"
#include "frame/procedure/PreloadProcedure.h"
#include "frame/procedure/StartupFailure.h"
#include "frame/procedure/StartupProcedures.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"

#include <cmath>

namespace Orvik
{
namespace
{
UpdateUiHooks g_Hooks;

void ShowError(const char* code)
{
    if (SEAM(g_Hooks, showErrorCode).Ready())
        g_Hooks.showErrorCode(code);
    else
        Platform::Log::Error("error code {0}", code);
}
} // namespace

void UpdateUiHooks::Install(UpdateUiHooks hooks)
{
    g_Hooks = std::move(hooks);
    Platform::SeamAudit::RegisterTable([]() -> const UpdateUiHooks& { return g_Hooks; });
}
const UpdateUiHooks& UpdateUiHooks::Current()
{
    return g_Hooks;
}

// The callback is set before Init so that a processor completing inside Init is still heard. It
// keeps this and the bare checkName pointer, so both have to live until completion; the callers
// pass string literals.
void UpdateCheckProcedureBase::StartCheck(Processor& processor, const char* procedureName, const char* checkName)
{
    Platform::Log::Info("Update: {0} Start {1}", procedureName, SecondsSinceStart());
    processor.SetOnComplete(
        [this, checkName](TaskResult result, const std::string& message)
        {
            _isComplete = true;
            _taskResult = result;
            if (result != TaskResult::Success) Platform::Log::Warning("{0} fail.\n{1}", checkName, message);
        });
    processor.Init();
}

// False covers both a running check and a failed one, and the caller stays in its phase for
// either.
bool UpdateCheckProcedureBase::CheckSucceeded(const char* checkName, const char* failure, const char* code)
{
    if (!_isComplete) return false;
    if (_taskResult == TaskResult::Success)
    {
        Platform::Log::Info("{0} success", checkName);
        return true;
    }
    if (m_FailureLogged) return false;
    m_FailureLogged = true;
    Platform::Log::Info("{0} fail", checkName);
    StartupFailure::Record(failure);
    ShowError(code);
    return false;
}

void ProcedureUpdateCheckRemote::OnEnter(ProcedureOwner& fsm)
{
    ProcedureBase::OnEnter(fsm);
    StartCheck(_checkRemoteProcessor, "ProcedureUpdateCheckRemote", "UpdateCheckRemote");
}

void ProcedureUpdateCheckRemote::OnUpdate(ProcedureOwner& fsm, float, float)
{
    if (!CheckSucceeded("UpdateCheckRemote", "the remote update check failed (error code 100)", "100")) return;
    ChangeState<ProcedureUpdateCheckLocal>(fsm);
}

void ProcedureUpdateCheckLocal::OnEnter(ProcedureOwner& fsm)
{
    ProcedureBase::OnEnter(fsm);
    StartCheck(_checkLocalProcessor, "ProcedureUpdateCheckLocal", "UpdateCheckLocal");
}

void ProcedureUpdateCheckLocal::OnUpdate(ProcedureOwner& fsm, float, float)
{
    if (!CheckSucceeded("UpdateCheckLocal", "the local update check failed (error code 101)", "101")) return;
    ChangeState<ProcedurePreload>(fsm);
    UpdateManager::Instance().UpdateResources();
}

void ProcedureUpdateDownload::OnEnter(ProcedureOwner& fsm)
{
    ProcedureBase::OnEnter(fsm);
    Platform::Log::Info("Update: ProcedureUpdateDownload Start {0}", SecondsSinceStart());
    // Decided once and kept: asking again later could close a panel that was never opened, or give
    // the start and end events different update types.
    _needWaiting = UpdateManager::Instance().IsNeedWaitingDownloadComplete();
    if (_needWaiting)
    {
        SEAM(g_Hooks, closeMenuPanel)();
        if (Platform::Engine* engine = Platform::Engine::Current())
            if (Platform::SceneObject* splash = engine->Find(SplashUtility::ScenePath)) splash->SetActive(false);
        SEAM(g_Hooks, openUpdatePanel)(this);
    }
    Analytics::TrackUpdateResources("procedure_update_download", true, GetUpdateType());
}

void ProcedureUpdateDownload::OnUpdate(ProcedureOwner& fsm, float, float)
{
    // Progress is a float, so it is compared with 1 within a millionth: 0.99 keeps waiting, 1.0
    // leaves. When no wait is needed, the first update leaves.
    if (!_needWaiting || std::fabs(UpdateManager::Instance().Progress() - 1.0f) < 0.000001f)
        ChangeState<ProcedureChangeScene>(fsm);
}

void ProcedureUpdateDownload::OnLeave(ProcedureOwner&, bool)
{
    if (_needWaiting) SEAM(g_Hooks, closeUpdatePanel)();
    Analytics::TrackUpdateResources("procedure_update_download", false, GetUpdateType());
}
} // namespace Orvik
