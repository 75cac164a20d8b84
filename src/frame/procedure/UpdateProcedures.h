#pragma once
// The resource-update phases of the updatable modes (remote check, local check) and the
// wait for the background download before the first scene change after login.

#include "frame/hotupdate/HotUpdateTasks.h"
#include "frame/procedure/ProcedureBase.h"

#include <functional>
#include <string>

namespace Orvik
{
// What these phases need of the interface layer and the error texts.
struct UpdateUiHooks
{
    // ErrorCodeDesc::ToString(code): logs the code and asks for the error panel.
    std::function<void(const std::string& code)> showErrorCode;
    std::function<void()> closeMenuPanel;
    std::function<void(const void* procedure)> openUpdatePanel;
    std::function<void()> closeUpdatePanel;
    static void Install(UpdateUiHooks hooks);
    static const UpdateUiHooks& Current();
};

class ProcedureUpdateCheckRemote final : public ProcedureBase
{
public:
    bool UseNativeDialog() const override { return true; }

protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed) override;

private:
    CheckRemoteProcessor _checkRemoteProcessor;
    bool _isComplete = false;
    TaskResult _taskResult = TaskResult::Fail;
    bool m_FailureLogged = false;
};

class ProcedureUpdateCheckLocal final : public ProcedureBase
{
public:
    bool UseNativeDialog() const override { return true; }

protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed) override;

private:
    CheckLocalProcessor _checkLocalProcessor;
    bool _isComplete = false;
    TaskResult _taskResult = TaskResult::Fail;
    bool m_FailureLogged = false;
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
