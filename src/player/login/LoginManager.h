#pragma once
// Runs the login of the game: builds the graph of login steps for the platform and the
// account type asked for, starts each step once the steps it waits for have succeeded,
// and reports one result per outcome to the start menu. A failed step stays in the graph
// for Play to retry; a failed step that cannot be retried, or damaged account data (108),
// makes Play restart the whole graph. Also carries logout and the account switch.
//
// One process-wide instance with its own per-frame pump; main thread only.

#include "frame/core/Singleton.h"
#include "frame/task/Task.h"
#include "frame/time/RealClock.h"
#include "frame/timer/CoreCoroutines.h"
#include "player/login/SDKLoginManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Orvik
{
class LoginManager final : public Singleton<LoginManager>
{
public:
    using CompleteCallback = std::function<void(TaskResult result, const std::string& message)>;

    bool IsCompleted = false;
    bool IsManualLogin = false;
    bool IsCleanup = true; // idle until the first login starts
    bool IsInLogout = false;
    std::string PreviousUserID;
    std::function<void()> OnSyncComplete;
    bool IsNeedSync = false;
    bool IsReset = false;
    CompleteCallback _onComplete;

    // Developer simulation switches (consulted only with --dev).
    static inline bool IsSimulateInEditor = false;
    static inline bool IsSimulateHasCache = false;
    static inline bool IsSimulateLogout = false;
    static inline bool IsSimulateFakeID = false;
    static inline std::string SimulateFakeID;
    // The review build flag the constants set (the live-ops screens read it).
    static inline bool IsInReview = false;

    UserType RequestUserType() const { return _requestUserType; }
    UserType CurrentUserType() const { return SDKLoginManager::Instance().CurrentUserType; }

    void AutoLogin() { ThirdPartyLogin(UserType::Auto); }
    void ThirdPartyLogin(UserType userType);
    void ManualLogin();
    void Cleanup();
    // One loop step; the pump runs it every frame.
    void Update();

    // Logout and account switch.
    void SyncAndLogout();
    void GotoLoginMenu();
    void ClearData();
    void ClearMemoryData();

    const std::vector<Task*>& CurrentTasks() const { return _currentTasks; }
    // Every step of the graph being run, in creation order (tests and logs).
    std::vector<Task*> GraphTasks() const;

    ~LoginManager();

private:
    friend class Singleton<LoginManager>;
    LoginManager();

    void BuildGuestGraph();
    void BuildSdkGraph(UserType userType);
    void BuildFacebookGraph(bool withSync);
    // The register, server, constants and test-group steps after an SDK login, up to the end step;
    // alsoBeforeEnd (may be null) is one more step the end waits for.
    void BuildSdkServerSteps(Task* sdkLogin, Task* alsoBeforeEnd);
    template <class T> T* Make();
    void TryToStart();
    void OnTaskComplete(Task& task, const std::string& message);
    void AddCurrent(Task* task);
    void Complete(TaskResult result, const std::string& message);

    void OnSyncSuccess();
    void OnSyncFail(int status);
    void OnLogout(bool success, const std::string& message);
    void OnLogin(bool success, const std::string& message);

    UserType _requestUserType = UserType::Auto;
    std::vector<std::unique_ptr<Task>> _graph; // owns the steps of the current graph
    std::vector<Task*> _roots;
    std::vector<Task*> _currentTasks;
    std::vector<Task*> _runningTasks;
    RoutineHandle m_Pump = 0;
    Stopwatch m_Stopwatch;
    int m_LoginSubscription = 0;
    int m_LogoutSubscription = 0;
    int _userSyncWebRequestSerialId = 0;
    uint64_t m_SyncGeneration = 0; // a newer logout makes an older sync answer stale
    // Old graphs stay alive until the end of the frame that replaced them: a step may
    // restart the graph from inside its own callback.
    std::vector<std::unique_ptr<Task>> m_Retired;
};
} // namespace Orvik
