/*
 * Drives the login as a graph of dependent tasks and handles signing out of a linked account.
 * ThirdPartyLogin builds a graph for the platform and user type and puts its roots in
 * _currentTasks; a per-frame timer calls Update, which starts the available tasks and updates the
 * running ones. A task that succeeds is replaced in the list by its successors, and an empty list
 * means the login succeeded. ManualLogin retries failed steps or runs the graph again.
 * SyncAndLogout sends the pending progress first, then goes through SDK logout and automatic
 * login, with IsInLogout linking the callbacks.
 */
#include "player/login/LoginManager.h"

#include "config/constants/RemoteConfigEnvironment.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/core/ModelComponent.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/timer/TimerMgr.h"
#include "net/protocol/CommunicationComponent.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/EventComponent.h"
#include "player/login/LoginModel.h"
#include "player/login/LoginServices.h"
#include "player/login/LoginTasks.h"

#include <algorithm>
#include <exception>

namespace Orvik
{
namespace
{
bool IsDeveloper()
{
    const LoginServices& s = LoginServices::Current();
    return SEAM(s, isDeveloperMode).Or(false);
}

// When the service gives no platform answer, every AppPlatform value except 3 counts as mobile.
// Elsewhere a developer can still choose the SDK graphs with IsSimulateInEditor.
bool UsesSdkGraphs()
{
    const LoginServices& s = LoginServices::Current();
    const bool mobile =
        SEAM(s, isMobilePlatform).OrElse([&] { return RemoteConfigEnvironment::Current().AppPlatform() != 3; });
    return mobile || (IsDeveloper() && LoginManager::IsSimulateInEditor);
}

void ShowPopup(const std::string& title, const std::string& content)
{
    const LoginServices& s = LoginServices::Current();
    if (SEAM(s, showPopup).Ready())
        s.showPopup(title, content);
    else
        Platform::Log::Info("Pop-up {0} / {1}", title, content);
}
} // namespace

LoginManager::LoginManager()
{
    m_Stopwatch.Restart();
    m_Pump = TimerMgr::LoopFrames([this] { Update(); });
    SDKLoginManager& sdk = SDKLoginManager::Instance();
    m_LogoutSubscription = sdk.OnSDKLogout.Add([this](bool success, const std::string& m) { OnLogout(success, m); });
    m_LoginSubscription = sdk.OnSDKLogin.Add([this](bool success, const std::string& m) { OnLogin(success, m); });
}

LoginManager::~LoginManager()
{
    // The timer and both SDK subscriptions capture this, so they have to be removed before the
    // object goes. HasInstance avoids asking for an SDK manager that no longer exists.
    if (m_Pump != 0) TimerMgr::Stop(m_Pump);
    if (SDKLoginManager::HasInstance())
    {
        SDKLoginManager::Instance().OnSDKLogout.Remove(m_LogoutSubscription);
        SDKLoginManager::Instance().OnSDKLogin.Remove(m_LoginSubscription);
    }
    for (Task* t : _currentTasks)
        t->Cleanup();
}

// _graph owns the task; the returned pointer, like those in _roots and _currentTasks, is only
// borrowed. It stays valid until the graph is retired and the next Update clears m_Retired.
template <class T> T* LoginManager::Make()
{
    auto task = std::make_unique<T>();
    T* raw = task.get();
    _graph.push_back(std::move(task));
    return raw;
}

std::vector<Task*> LoginManager::GraphTasks() const
{
    std::vector<Task*> tasks;
    for (const auto& t : _graph)
        tasks.push_back(t.get());
    return tasks;
}

void LoginManager::ThirdPartyLogin(UserType userType)
{
    Analytics::TrackLoadingNetworkStart();
    _requestUserType = userType;
    // Cleanup raises IsCleanup while the old steps are shut down, so OnTaskComplete ignores what
    // they report meanwhile. The flags are reset only afterwards, for the new graph.
    Cleanup();
    IsCompleted = false;
    IsCleanup = false;
    // The old steps may be on the call stack (a callback that restarts the login).
    for (auto& t : _graph)
        m_Retired.push_back(std::move(t));
    _graph.clear();
    _roots.clear();
    if (UsesSdkGraphs())
    {
        if (userType == UserType::Facebook)
        {
            const CommunicationComponent* comm = Framework::HasCommunication();
            const bool hasCache =
                (comm != nullptr && comm->HasOfflineCacheRequests()) || (IsDeveloper() && IsSimulateHasCache);
            BuildFacebookGraph(hasCache);
        }
        else
            BuildSdkGraph(userType);
    }
    else
    {
        BuildGuestGraph();
    }
    if (IsCleanup) return;
    for (Task* root : _roots)
        AddCurrent(root);
}

// The value control and the SDK login are both roots, so neither waits for the other. No later
// step depends on the value control here, yet the login still waits for it, because success needs
// an empty _currentTasks.
void LoginManager::BuildSdkGraph(UserType)
{
    auto* valueControl = Make<ServerValueControlTask>();
    auto* sdkLogin = Make<SDKLoginTask>();
    sdkLogin->RequestUserType = UserType::Auto;
    BuildSdkServerSteps(sdkLogin, nullptr);
    _roots = {valueControl, sdkLogin};
}

// Once registration is done, constants, server login and the A/B test can run side by side.
// UserInitTask needs only the server login, while ABTestInitTask needs both the A/B test and the
// constants; EndLoginTask joins the two branches and, if given, alsoBeforeEnd.
void LoginManager::BuildSdkServerSteps(Task* sdkLogin, Task* alsoBeforeEnd)
{
    auto* registerSdk = Make<ServerRegisterSDKTask>();
    registerSdk->WhenAll({sdkLogin});
    auto* constants = Make<ConstantsTask>();
    constants->WhenAll({registerSdk});
    auto* serverLogin = Make<ServerLoginTask>();
    serverLogin->WhenAll({registerSdk});
    auto* abTest = Make<AbTestTask>();
    abTest->WhenAll({registerSdk});
    auto* userInit = Make<UserInitTask>();
    userInit->WhenAll({serverLogin});
    auto* abTestInit = Make<ABTestInitTask>();
    abTestInit->WhenAll({abTest, constants});
    auto* endLogin = Make<EndLoginTask>();
    if (alsoBeforeEnd != nullptr)
        endLogin->WhenAll({alsoBeforeEnd, userInit, abTestInit});
    else
        endLogin->WhenAll({userInit, abTestInit});
}

void LoginManager::BuildGuestGraph()
{
    // This graph has the same server steps as the SDK one, but begins with
    // ServerRegisterEditorTask and has no SDK login.
    LoginModel::Instance().area.clear();
    auto* valueControl = Make<ServerValueControlTask>();
    auto* registerEditor = Make<ServerRegisterEditorTask>();
    auto* serverLogin = Make<ServerLoginTask>();
    serverLogin->WhenAll({registerEditor});
    auto* constants = Make<ConstantsTask>();
    constants->WhenAll({registerEditor});
    auto* abTest = Make<AbTestTask>();
    abTest->WhenAll({registerEditor});
    auto* userInit = Make<UserInitTask>();
    userInit->WhenAll({serverLogin});
    auto* abTestInit = Make<ABTestInitTask>();
    abTestInit->WhenAll({abTest, constants});
    auto* endLogin = Make<EndLoginTask>();
    endLogin->WhenAll({userInit, abTestInit});
    _roots = {valueControl, registerEditor};
}

void LoginManager::BuildFacebookGraph(bool withSync)
{
    auto* valueControl = Make<ServerValueControlTask>();
    Task* syncTail = nullptr;
    if (withSync)
    {
        // The current account goes online and sends its offline progress before the switch.
        auto* syncSdk = Make<SDKLoginTask>();
        syncSdk->TrackPrefix = "sync_";
        syncSdk->RequestUserType = UserType::Auto;
        auto* syncRegister = Make<ServerRegisterSDKTask>();
        syncRegister->TrackPrefix = "sync_";
        syncRegister->WhenAll({syncSdk});
        auto* syncLogin = Make<ServerLoginTask>();
        syncLogin->TrackPrefix = "sync_";
        syncLogin->ForceOnline = true;
        syncLogin->WhenAll({syncRegister});
        auto* userSync = Make<UserSyncTask>();
        userSync->WhenAll({syncLogin});
        syncTail = userSync;
        _roots = {valueControl, syncSdk};
    }
    auto* sdkLogin = Make<SDKLoginTask>();
    sdkLogin->RequestUserType = UserType::Facebook;
    // With a sync the Facebook sign-in waits for UserSyncTask, so the chain is sync_ login,
    // upload, then the new account. Without one, sdkLogin has no predecessor and becomes a root
    // itself.
    if (syncTail != nullptr) sdkLogin->WhenAll({syncTail});
    BuildSdkServerSteps(sdkLogin, withSync ? valueControl : nullptr);
    if (!withSync) _roots = {valueControl, sdkLogin};
}

void LoginManager::ManualLogin()
{
    IsManualLogin = true;
    // The graph has already finished, so the success is only reported again to the callback.
    if (IsCompleted)
    {
        Complete(TaskResult::Success, std::string());
        return;
    }
    if (IsReset)
    {
        IsReset = false;
        ThirdPartyLogin(_requestUserType);
        return;
    }
    try
    {
        bool restart = false;
        // Walks a copy because Retry can end in OnTaskComplete, which changes _currentTasks.
        const std::vector<Task*> copy = _currentTasks;
        for (Task* t : copy)
        {
            if (!t->IsAvailable()) continue;
            auto* step = dynamic_cast<LoginTask*>(t);
            // A failed step without a retry would leave Play doing nothing: run the graph again.
            if (step != nullptr && t->IsCompleted && t->Result != TaskResult::Success && !step->CanRetry())
                restart = true;
            else
                t->Retry();
            // A retry may have led to Cleanup; the remaining steps then belong to a login that was
            // given up.
            if (IsCleanup) return;
        }
        if (restart) ThirdPartyLogin(_requestUserType);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("LoginManager Trigger failed {0}", e.what());
        Complete(TaskResult::Fail, e.what());
    }
}

void LoginManager::Cleanup()
{
    // Set before the walk, so that a step reporting back from its own Cleanup cannot change
    // _currentTasks while it is being iterated.
    IsCleanup = true;
    for (Task* t : _currentTasks)
        t->Cleanup();
    _currentTasks.clear();
}

// A step with several predecessors is offered once by each of them. EndLoginTask, for example,
// follows both UserInitTask and ABTestInitTask but must be listed only once.
void LoginManager::AddCurrent(Task* task)
{
    if (std::find(_currentTasks.begin(), _currentTasks.end(), task) == _currentTasks.end())
        _currentTasks.push_back(task);
}

void LoginManager::Update()
{
    // Out of every walk of the old graph by now.
    m_Retired.clear();
    if (IsCleanup || IsCompleted) return;
    if (!_currentTasks.empty()) TryToStart();
    // Updating a step can complete it and change the list, or even restart the login. The raw
    // pointers in the snapshot stay valid in that case, since a retired graph is kept until the
    // next frame.
    const std::vector<Task*> snapshot = _currentTasks;
    for (Task* t : snapshot)
    {
        if (IsCleanup || IsCompleted) return;
        if (t->IsStarted && !t->IsCompleted) t->Update();
    }
}

void LoginManager::TryToStart()
{
    // StartAvailable works on a copy, because OnTaskComplete edits _currentTasks.
    _runningTasks = _currentTasks;
    StartAvailable(
        _runningTasks, IsCleanup, "LoginManager",
        [this](Task& task, const std::string& message) { OnTaskComplete(task, message); },
        [this](const std::string& what) { Complete(TaskResult::Fail, what); });
}

void LoginManager::OnTaskComplete(Task& task, const std::string& message)
{
    if (IsCleanup) return;
    // Drops reports from steps that are no longer current, such as those of an earlier graph.
    if (std::find(_currentTasks.begin(), _currentTasks.end(), &task) == _currentTasks.end()) return;
    if (task.Result != TaskResult::Success)
    {
        // The step stays in the list, completed with a failure, for Play to retry.
        Complete(task.Result, message);
        return;
    }
    // Successors are added before the emptiness test; otherwise a graph down to one running step
    // would count as finished with steps still to come.
    std::erase(_currentTasks, &task);
    for (Task* next : task.GetSubsequentTasks())
        AddCurrent(next);
    if (_currentTasks.empty()) Complete(TaskResult::Success, std::string());
}

void LoginManager::Complete(TaskResult result, const std::string& message)
{
    // Only success sets IsCompleted. After a failure Update goes on driving the other steps, and
    // ManualLogin can retry the failed one.
    if (result == TaskResult::Success) IsCompleted = true;
    IsManualLogin = false;
    if (!_onComplete) return;
    // Calls a copy, so the callback may replace _onComplete without destroying the function that
    // is running.
    auto callback = _onComplete;
    try
    {
        callback(result, message);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("LoginManager OnComplete failed {0}", e.what());
    }
}

// ---------------------------------------------------------------- logout and account switch

void LoginManager::SyncAndLogout()
{
    // A newer logout replaces a pending one: only its answer counts.
    const uint64_t generation = ++m_SyncGeneration;
    _userSyncWebRequestSerialId = 0;
    Analytics::TrackLoadingNetwork("sync_usersync", true, true);
    CommunicationComponent* comm = Framework::HasCommunication();
    if (comm == nullptr)
    {
        OnSyncFail(0);
        return;
    }
    // Each callback carries the generation of its own call. If a second logout raises
    // m_SyncGeneration from 1 to 2, the first request's answer still holds 1 and is ignored.
    _userSyncWebRequestSerialId = comm->SendSyncRequest(
        [this, generation]
        {
            if (generation == m_SyncGeneration) OnSyncSuccess();
        },
        [this, generation](int code)
        {
            if (generation == m_SyncGeneration) OnSyncFail(code);
        });
}

void LoginManager::OnSyncSuccess()
{
    Analytics::TrackLoadingNetwork("sync_usersync", false, true);
    _userSyncWebRequestSerialId = 0;
    // Both values are set before RequestLogout: OnLogout and OnLogin ignore calls while IsInLogout
    // is false, and OnLogin needs the old ID after the SDK has changed accounts.
    IsInLogout = true;
    PreviousUserID = LoginModel::Instance().userIdSDK;
    SDKLoginManager::RequestLogout();
    if (OnSyncComplete) OnSyncComplete();
}

void LoginManager::OnSyncFail(int status)
{
    Platform::Log::Error("UserSyncTask failed with status {0}", status);
    _userSyncWebRequestSerialId = 0;
    // The player stays logged in; the protocol keeps every request the server did not answer.
    ShowPopup("fb_title_1", "fb_notice_05");
    if (OnSyncComplete) OnSyncComplete();
}

void LoginManager::OnLogout(bool success, const std::string& message)
{
    // Logouts not begun by OnSyncSuccess are ignored. After a successful one the automatic login
    // is requested, and its result arrives in OnLogin.
    if (!IsInLogout) return;
    if (success)
    {
        SDKLoginManager::RequestAutoLogin();
        return;
    }
    Platform::Log::Warning("LoginManager OnLogout failed {0}", message);
    ShowPopup("fb_title_1", "fb_notice_02");
}

void LoginManager::OnLogin(bool success, const std::string&)
{
    // Ordinary logins also raise this event; only the one that follows a logout is handled here.
    if (!IsInLogout) return;
    IsInLogout = false;
    if (IsDeveloper())
    {
        // Flips the simulated ID on each developer logout: first "test_facebook_logout", next time
        // the device identifier, then the test ID again.
        IsSimulateFakeID = !IsSimulateFakeID;
        SimulateFakeID =
            IsSimulateFakeID ? "test_facebook_logout" : RemoteConfigEnvironment::Current().DeviceUniqueIdentifier();
    }
    // Getting the same account back means the sign-out had no effect, so the player is told and
    // stays where they are. A different account or a failed login leads to the menu with the data
    // cleared.
    if (success && PreviousUserID == LoginModel::Instance().userIdSDK)
    {
        Analytics::TrackFacebookSignOutResult(0);
        ShowPopup("fb_title_2", "fb_notice_01");
        return;
    }
    Analytics::TrackFacebookSignOutResult(1);
    GotoLoginMenu();
}

void LoginManager::GotoLoginMenu()
{
    // Cleared before the scene change is fired, so the menu does not start with the previous
    // account's data. Without an event component only the clearing happens.
    ClearData();
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Fire(nullptr, ChangeSceneEventArgs::Create(ChangeSceneEventArgs::ChangeSceneId::Menu));
}

void LoginManager::ClearData()
{
    ClearMemoryData();
    Analytics::SetUserID(std::string());
}

void LoginManager::ClearMemoryData()
{
    // Without a model component, only LoginModel is cleared and set up again. The player and
    // configuration services are told to drop their data in both cases.
    if (ModelComponent* models = Framework::HasModel())
    {
        models->Clear();
        models->Initialize();
    }
    else
    {
        LoginModel::Instance().Clear();
        LoginModel::Instance().Initial();
    }
    const LoginServices& s = LoginServices::Current();
    SEAM(s.player, clearMemoryData)();
    SEAM(s.config, clearConfig)();
}
} // namespace Orvik
