#pragma once
// The resource-update phases of the updatable modes (remote check, local check) and the
// wait for the background download before the first scene change after login.

#include "frame/hotupdate/HotUpdateTasks.h"
#include "frame/procedure/ProcedureBase.h"
#include "platform/core/SeamAudit.h"

#include <functional>
#include <string>

namespace Orvik
{
#define UPDATE_UI_HOOKS(X)                                                                                             \
    /* ErrorCodeDesc::ToString(code): logs the code and asks for the error panel. */                                   \
    X(showErrorCode, void(const std::string& code))                                                                    \
    X(closeMenuPanel, void())                                                                                          \
    X(openUpdatePanel, void(const void* procedure))                                                                    \
    X(closeUpdatePanel, void())
// What these phases need of the interface layer and the error texts.
struct UpdateUiHooks
{
    SEAM_TABLE(UpdateUiHooks, UPDATE_UI_HOOKS)
    static void Install(UpdateUiHooks hooks);
    static const UpdateUiHooks& Current();
};

// The two update checks run a processor and wait for it; they differ in the processor and
// in where a success leads.
class UpdateCheckProcedureBase : public ProcedureBase
{
public:
    bool UseNativeDialog() const override { return true; }

protected:
    // Logs the start and records the processor's result when it completes.
    void StartCheck(Processor& processor, const char* procedureName, const char* checkName);
    // True once the check succeeded. A failure is logged, recorded and shown once: it stays on
    // screen, and asking (and logging) again every frame would only fill the log.
    bool CheckSucceeded(const char* checkName, const char* failure, const char* code);

    bool _isComplete = false;
    TaskResult _taskResult = TaskResult::Fail;
    bool m_FailureLogged = false;
};

class ProcedureUpdateCheckRemote final : public UpdateCheckProcedureBase
{
protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed) override;

private:
    CheckRemoteProcessor _checkRemoteProcessor;
};

class ProcedureUpdateCheckLocal final : public UpdateCheckProcedureBase
{
protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed) override;

private:
    CheckLocalProcessor _checkLocalProcessor;
};

class ProcedureUpdateDownload final : public ProcedureBase
{
public:
    bool UseNativeDialog() const override { return true; }
    int GetUpdateType() const { return _needWaiting ? 1 : 2; }

protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed) override;
    void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;

private:
    bool _needWaiting = false;
};
} // namespace Orvik
