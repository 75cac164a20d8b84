/*
 * Carries out the steps of the login graph, from the SDK login through registration, server login
 * and configuration to user initialisation and the cache sync. A step subscribes in OnPrepare,
 * sends its request in OnStart, ends through Complete and lets go in OnCleanup. Steps pass state
 * on through LoginModel: registration leaves the uid and key that server login sends, and server
 * login sets the online flag on which user initialisation branches. Constants, test groups and
 * user initialisation share a scheme of trying online first and then a local source with its own
 * time limit.
 */
#include "player/login/LoginTasks.h"

#include "config/abtest/ABTestMgr.h"
#include "config/constants/ConstantsEvents.h"
#include "config/constants/ConstantsMgr.h"
#include "config/constants/RemoteConfigEnvironment.h"
#include "config/constants/ServerValueControl.h"
#include "frame/analytics/Analytics.h"
#include "frame/analytics/AnalyticsGuard.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "frame/time/WallClock.h"
#include "frame/timer/TimerMgr.h"
#include "net/protocol/CommunicationComponent.h"
#include "net/protocol/CommunicationTime.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/EventComponent.h"
#include "player/login/LevelPatch.h"
#include "player/login/LoginManager.h"
#include "player/login/LoginModel.h"
#include "player/login/LoginServices.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>

namespace Orvik
{
namespace
{
constexpr Platform::LogColor Cyan{0, 255, 255, 255};
constexpr Platform::LogColor Red{255, 0, 0, 255};

int32_t ProtocolVersion()
{
    CommunicationComponent* comm = Framework::HasCommunication();
    return comm ? comm->GetProtocolVersionNum() : RemoteConfigEnvironment::Current().ProtocolVersionNum();
}

std::string DeviceId()
{
    const LoginServices& s = LoginServices::Current();
    return SEAM(s, deviceUniqueIdentifier)
        .OrElse([&] { return RemoteConfigEnvironment::Current().DeviceUniqueIdentifier(); });
}

std::string CurrentEnv()
{
    return RemoteConfigEnvironment::Current().EnvironmentName();
}

} // namespace

// ---------------------------------------------------------------- base

void LoginTask::Retry()
{
    // Only a finished step that did not succeed starts again; a running or successful one is left
    // alone.
    if (!CanRetry() || !IsCompleted || Result == TaskResult::Success) return;
    // Set before Start, so the new run is timed by the limit for a login by hand.
    _timeoutInMs = ManualLoginTimeoutInMs;
    Start();
}

std::string LoginTask::TimeoutMessage() const
{
    return fmt::format("Task {0} timeout {1}", TypeName(), TimeoutInMs());
}

// ---------------------------------------------------------------- SDK login

void SDKLoginTask::OnPrepare()
{
    // A subscription still held is dropped first, so one SDK answer cannot reach this step twice.
    if (m_Subscription != 0) SDKLoginManager::Instance().OnSDKLogin.Remove(m_Subscription);
    m_Subscription = SDKLoginManager::Instance().OnSDKLogin.Add(
        [this, token = Token()](bool success, const std::string& message)
        {
            if (!token.expired()) OnLogin(success, message);
        });
    Analytics::TrackLoadingNetwork(TrackPrefix + "Halvologin", true, true);
}

void SDKLoginTask::OnStart()
{
    SDKLoginManager& sdk = SDKLoginManager::Instance();
    // Asks the SDK unless it is already logged in with the type wanted; Auto accepts whichever
    // type is current. A login that arrived after this step had timed out is thus taken over by
    // the retry, without a second dialog. A guest who asks for Facebook does not match, so that
    // request goes out.
    if ((RequestUserType != UserType::Auto && RequestUserType != sdk.CurrentUserType) || !sdk.IsLogin)
    {
        switch (RequestUserType)
        {
        case UserType::Auto:
            SDKLoginManager::RequestAutoLogin();
            break;
        case UserType::Facebook:
            // Only the player's answer in the SDK dialog ends a Facebook login.
            _timeoutInMs = ThirdPartyLoginTimeoutInMs;
            SDKLoginManager::RequestThirdPartyLogin("Facebook");
            break;
        case UserType::Guest:
            SDKLoginManager::RequestThirdPartyLogin("");
            break;
        }
        return;
    }
    Platform::Log::Info("SDKLoginTask Login success after timeout");
    Complete(TaskResult::Success, std::string());
}

void SDKLoginTask::OnLogin(bool success, const std::string& message)
{
    if (IsCleanup)
    {
        Platform::Log::Warning("SDKLoginTask OnLogin IsCleanup");
        return;
    }
    const LoginModel& model = LoginModel::Instance();
    if (model.userTypeSDK == SDKLoginManager::FacebookCode)
    {
        AnalyticsProperties p = {{"g_sign_result", success ? 0 : 1}};
        Analytics::TrackFacebookSignInResult(p); // guarded by the facade
    }
    const int fbSign = success && model.userType == SDKLoginManager::FacebookCode ? 1 : 0;
    AnalyticsGuarded("Track ",
                     [&]
                     {
                         Analytics::UserSet({{"g_fb_sign", fbSign}});
                         Analytics::SetSuperProperties({{"g_fb_sign", fbSign}});
                     });
    if (success)
        Complete(TaskResult::Success, std::string());
    else
        Complete(TaskResult::Fail, "SDK OnLogin failed");
}

void SDKLoginTask::OnCleanup()
{
    if (m_Subscription != 0) SDKLoginManager::Instance().OnSDKLogin.Remove(m_Subscription);
    // Zero marks the subscription as gone, so a second cleanup removes nothing.
    m_Subscription = 0;
    Analytics::TrackLoadingNetwork(TrackPrefix + "Halvologin", false, true);
}

// ---------------------------------------------------------------- registration

void InitWithPlayerId(int64_t playerId)
{
    // Both ways into an account, TrySkip and OnAnswer, pass through here, so a cached and a fresh
    // registration set up the same per-player state. The model and the settings get the id before
    // the offline cache and the hooks run.
    Platform::Log::Info("PlayerID: {0}", playerId);
    // The offline cache below is the player's own folder, which it finds by the model's id.
    LoginModel::Instance().playerId = playerId;
    if (PlayerSettingComponent* settings = Framework::HasPlayerSetting()) settings->SetPlayerId(playerId);
    CommunicationTime::Instance().Init();
    if (CommunicationComponent* comm = Framework::HasCommunication()) comm->InitOfflineCache();
    const LoginServices& s = LoginServices::Current();
    SEAM(s.localServer, initialPlayer)(playerId);
    SEAM(s.player, initWithPlayerId)(playerId);
}

// Standard exceptions are logged and dropped here, so a tracking failure does not turn a good
// registration into a failed step.
void SetTrackData(int64_t playerId)
{
    try
    {
        const std::string id = std::to_string(playerId);
        Analytics::SetSuperProperties({{"roleId", id}});
        Analytics::SetUserID(id);
        const LoginSdkHooks& sdk = LoginServices::Current().sdk;
        SEAM(sdk, bindUserID)(std::string(), id);
        // The ad attribution record gets the player id only: the account key is a credential.
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("SetTrackData Error: {0}", e.what());
    }
}

// Doubles from one second: failures 1 to 5 wait 1000, 2000, 4000, 8000 and 16000 ms. The sixth
// would be 1000 << 5 = 32000 and is cut to 30000. The shift stops at 5, so a long row of failures
// cannot overflow it. A count of zero or less gives no delay.
int64_t ServerRegisterTaskBase::AutoRetryDelayMs(int failedAttempts)
{
    if (failedAttempts <= 0) return 0;
    const int shift = std::min(failedAttempts - 1, 5);
    return std::min<int64_t>(int64_t{1000} << shift, 30000);
}

void ServerRegisterTaskBase::OnPrepare()
{
    Analytics::TrackLoadingNetwork(NetworkStep(), true, true);
}

void ServerRegisterTaskBase::OnCleanup()
{
    Analytics::TrackLoadingNetwork(NetworkStep(), false, true);
    // The callbacks given to the exchange hold a plain this without a lifetime token, so a request
    // still out is cancelled here.
    m_Exchange.Cancel();
}

// True means the step is already complete, so the caller must return at once and send nothing.
bool ServerRegisterTaskBase::TrySkip(const std::string& key, int32_t type, const char* skipLog)
{
    LoginModel& model = LoginModel::Instance();
    // The order counts: HasCache only looks, UpdateCurrentPlayer then loads the match into the
    // model, and the last two tests judge what was loaded. Without a match the model is left
    // untouched.
    if (!model.HasCache(key, type) || !model.UpdateCurrentPlayer(key, type) || model.env != CurrentEnv() ||
        model.playerId == 0)
        return false;
    Platform::Log::Info("{0}", skipLog);
    InitWithPlayerId(model.playerId);
    SetTrackData(model.playerId);
    Complete(TaskResult::Success, std::string());
    return true;
}

void ServerRegisterTaskBase::SendRegister(const LoginRegisterParam& param)
{
    // TrySkip needs no request, so a cached account still gets in offline; only a real
    // registration fails here.
    if (LoginServices::Current().offline)
        return Complete(TaskResult::Fail, fmt::format("{0} register failed: offline", m_Name));
    const bool sent = m_Exchange.Send(
        param, [this](const std::vector<uint8_t>& body) { OnAnswer(body); },
        [this](const std::string& error) { OnFailure(error); });
    // A refused send ends the step at once, which lets OnComplete plan the next attempt.
    if (!sent) Complete(TaskResult::Fail, fmt::format("{0} register failed", m_Name));
}

void ServerRegisterTaskBase::OnAnswer(const std::vector<uint8_t>& body)
{
    // A late answer to a step already cleaned up must not change the identity or the cache.
    if (IsCleanup)
    {
        Platform::Log::Warning("{0} OnRegRequestSuccess IsCleanup", m_Name);
        return;
    }
    // Parsing, player set-up and completion all lie inside the try, so an exception on the way
    // becomes a failed step with its text as the message.
    try
    {
        const auto answer =
            RegResponseParam::Parse(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
        if (!answer) return Complete(TaskResult::Fail, fmt::format("{0} respObj is null", m_Name));
        if (answer->result != 1)
            return Complete(TaskResult::Fail, fmt::format("{0} server return fail: {1}", m_Name, answer->message));
        // Only an account the server has just created gets a creation time. It is local time,
        // padded to fixed widths, so hour 7 prints as 07.
        if (answer->isNew)
        {
            const DateTime local = WallClock::Now();
            const std::string now =
                fmt::format("{0:04}-{1:02}-{2:02} {3:02}:{4:02}:{5:02}", local.Year(), local.Month(), local.Day(),
                            local.Hour(), local.Minute(), local.Second());
            AnalyticsGuarded(
                "Track ",
                [&]
                {
                    Analytics::UserSetOnce({{"roleId", std::to_string(answer->playerId)}, {"create_role_time", now}});
                    Analytics::UserSet({{"FirstTime", now}});
                    AnalyticsProperties p = {{"time", now}, {"sdk_register_result", true}};
                    Analytics::Track("SDK_Register", p);
                });
        }
        InitWithPlayerId(answer->playerId);
        // Follows InitWithPlayerId, because that calls Init on the same clock object; the anchor
        // from this answer comes last.
        CommunicationTime::Instance().UpdateServerAnchorTime(answer->ancTs);
        const LoginServices& s = LoginServices::Current();
        SEAM(s.player, setNeedCG)(answer->isNew);
        LoginModel& model = LoginModel::Instance();
        // Stored under the key that was sent, since the server's sk may differ from it; the next
        // start looks up by that sent key. A failed write does not stop the login, as the model
        // already holds the identity.
        model.AddToCache(answer->uid, answer->sk, answer->playerId, m_Exchange.SentKey());
        model.ip = answer->ip;
        SetTrackData(answer->playerId);
        // The editor step shares this method, so the type name is tested to count only SDK
        // registrations as a first Facebook sign-in.
        if (answer->isNew && model.userTypeSDK == SDKLoginManager::FacebookCode &&
            TypeName() == "ServerRegisterSDKTask")
        {
            AnalyticsProperties p = {{"g_sign_result", 0}, {"g_sign_first", true}};
            Analytics::TrackFacebookSignInResult(p); // guarded by the facade
        }
        Complete(TaskResult::Success, std::string());
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("{0} OnRegRequestSuccess failed {1}", m_Name, e.what());
        Complete(TaskResult::Fail, e.what());
    }
}

void ServerRegisterTaskBase::OnFailure(const std::string& error)
{
    if (IsCleanup)
    {
        Platform::Log::Warning("{0} OnRegRequestFailure IsCleanup", m_Name);
        return;
    }
    // No server is an expected state (the game retries); a warning, not an error.
    Platform::Log::Warning("{0}", error);
    Complete(TaskResult::Fail, std::string(m_Name) == "ServerRegisterSDKTask"
                                   ? "ServerRegisterSDKTask OnRegRequestFailure failed"
                                   : "ServerRegisterEditorTask register failed");
}

void ServerRegisterTaskBase::OnComplete(TaskResult result, const std::string& message)
{
    // A success clears the count, so the next row of failures starts again at one second. During a
    // manual login no timer is set and the retry is left to Play.
    if (result == TaskResult::Success)
        m_FailedAttempts = 0;
    else if (!LoginManager::Instance().IsManualLogin)
    {
        // Each failed attempt is logged; the next one waits longer, up to 30 s.
        ++m_FailedAttempts;
        const int64_t delay = AutoRetryDelayMs(m_FailedAttempts);
        Platform::Log::Warning("{0} auto retry in {1} ms after: {2}", m_Name, delay, message);
        // One timer per step at most: a pending one is stopped before the next is set.
        if (m_RetryTimer != 0) TimerMgr::Stop(m_RetryTimer);
        m_RetryTimer = TimerMgr::SetTimeout(
            [this, token = Token()]
            {
                if (token.expired()) return;
                // Cleared before Start, because the new run may fail at once and store a new timer
                // id, which clearing afterwards would lose.
                m_RetryTimer = 0;
                // A retry by Play or a new graph may have come first.
                if (IsCompleted && Result != TaskResult::Success && !LoginManager::Instance().IsCleanup) Start();
            },
            static_cast<float>(delay) / 1000.0f);
    }
    // Runs after a failure as well as after a success.
    LevelPatchManager::Instance().CheckUpdate();
}

void ServerRegisterSDKTask::OnStart()
{
    // Works on the fields the SDK login left in the model, so that step must have succeeded
    // before.
    const LoginModel& model = LoginModel::Instance();
    if (TrySkip(model.userIdSDK, model.userTypeSDK,
                "ServerRegisterSDKTask LoginCache.dat is valid, skip ServerRegisterHalvo"))
        return;
    SendRegister(LoginRegisterParam(model.userIdSDK, model.timestamp, model.sign, model.userTypeSDK,
                                    WallClock::UnixMillisecondsNow(), ProtocolVersion(), model.area));
}

// Tries three sources in turn: the login cached under the device id, a login found by
// FindLostLogin, and last a new registration.
void ServerRegisterEditorTask::OnStart()
{
    LoginModel& model = LoginModel::Instance();
    const LoginServices& s = LoginServices::Current();
    const bool developer = SEAM(s, isDeveloperMode).Or(false);
    std::string key;
    // The simulated logout bypasses both lookups, so the fake id goes to registration even when
    // the device has a cached login.
    if (developer && LoginManager::IsSimulateLogout)
    {
        key = LoginManager::SimulateFakeID;
        model.userIdSDK = key;
    }
    else
    {
        key = DeviceId();
        if (TrySkip(key, model.userTypeSDK,
                    "ServerRegisterEditorTask LoginCache.dat is valid, skip GuestRegisterEditor"))
            return;
        // FindLostLogin files what it finds under this key. AddToCache reads an empty key as "same
        // as Sk", so the lookup that follows would miss the entry; hence the test.
        if (!key.empty() && FindLostLogin(key)) return;
    }
    // Without a device identifier nothing can be registered; fail now instead of waiting.
    if (key.empty()) return Complete(TaskResult::Fail, "ServerRegisterEditorTask register failed");
    SendRegister(LoginRegisterParam(key, WallClock::UnixMillisecondsNow(), ProtocolVersion(), "HK"));
}

// True means a login was found and the step is complete; false sends the caller on to register a
// new account. The cache is asked before the stored player file.
bool ServerRegisterEditorTask::FindLostLogin(const std::string& key)
{
    // A device id is no secret and registers a new account: a device whose id was lost logs in
    // again as its cached player, or as the one its stored player file names.
    LoginModel& model = LoginModel::Instance();
    if (const std::optional<LoginModel::Cache> cached = model.NewestDeviceLogin(model.userTypeSDK))
    {
        Platform::Log::Error("ServerRegisterEditorTask: no cached login for this device id; player {0}, the newest "
                             "login this device cached, logs in again",
                             cached->PlayerId);
        // AddToCache files the login with userTypeSDK and the current environment, the same pair
        // TrySkip looks up, so the call below finds it. The entry under the old id stays in the
        // list.
        model.AddToCache(cached->Uid, cached->Sk, cached->PlayerId, key); // the new id finds it from now on
        return TrySkip(key, model.userTypeSDK,
                       "ServerRegisterEditorTask LoginCache.dat is valid, skip GuestRegisterEditor");
    }
    const LoginServices& s = LoginServices::Current();
    // An empty hook gives player id 0, the same answer as a device without a player file.
    const StoredLogin stored = SEAM(s.localServer, storedLogin).Or(StoredLogin{});
    if (stored.playerId == 0) return false; // a device that never held a player
    if (stored.uid == 0 || stored.sk.empty())
    {
        Platform::Log::Error("ServerRegisterEditorTask: the login of player {0}, whose files this device keeps, is "
                             "lost: LoginCache.dat holds none and the game server is not this device's own; a new "
                             "account is registered",
                             stored.playerId);
        return false;
    }
    Platform::Log::Error("ServerRegisterEditorTask: no cached login for this device; player {0}, whose files this "
                         "device keeps, logs in again with the account its own game server holds",
                         stored.playerId);
    // Cached under the device id, so the next start gets in through TrySkip without asking the
    // hook.
    model.AddToCache(stored.uid, stored.sk, stored.playerId, key);
    return TrySkip(key, model.userTypeSDK,
                   "ServerRegisterEditorTask LoginCache.dat is valid, skip GuestRegisterEditor");
}

// ---------------------------------------------------------------- server login

void ServerLoginTask::OnStart()
{
    Analytics::TrackLoadingNetwork(TrackPrefix + "login", true, true);
    CommunicationComponent* comm = Framework::HasCommunication();
    if (LoginServices::Current().offline)
    {
        if (ForceOnline) return Complete(TaskResult::Fail, "ServerLoginTask offline");
        // The online flag must be settled before Complete, since user initialisation reads it when
        // it starts.
        SetOffline();
        return Complete(TaskResult::Success, "ServerLoginTask offline");
    }
    if (comm == nullptr)
    {
        // A missing protocol component is treated as a refusal with code 0 and takes the same
        // offline way as a server error.
        OnLoginFailed(0);
        return;
    }
    const LoginModel& model = LoginModel::Instance();
    // Session key and uid come from registration and must be in place before the request goes out.
    comm->SetSessionKey(model.sk);
    comm->SetUid(model.uid);
    auto token = Token();
    comm->SendLoginRequest(
        [this, token]
        {
            if (!token.expired()) OnLoginSuccess();
        },
        [this, token](int code)
        {
            if (!token.expired()) OnLoginFailed(code);
        });
}

// The player counts as logged in even without a server; isOnlineMode alone tells the two cases
// apart.
void ServerLoginTask::SetOffline()
{
    LoginModel& model = LoginModel::Instance();
    model.isOnlineMode = false;
    model.isLogin = true;
    Analytics::TrackLoadingNetwork("login", false, false);
}

void ServerLoginTask::OnLoginSuccess()
{
    if (IsCleanup)
    {
        Platform::Log::Warning("ServerLoginTask OnLoginSuccess IsCleanup");
        return;
    }
    try
    {
        Platform::Log::Info(Cyan, "ProtocolFacade Login Success......");
        LoginModel& model = LoginModel::Instance();
        model.isOnlineMode = true;
        model.isLogin = true;
        Analytics::TrackLoadingNetwork(TrackPrefix + "login", false, true);
        Complete(TaskResult::Success, std::string());
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("ServerLoginTask OnLoginSuccess failed {0}", e.what());
        // An exception after the server's acceptance still lets the player in, offline and with
        // the error as message; a forced online login fails instead.
        if (ForceOnline) return Complete(TaskResult::Fail, e.what());
        SetOffline();
        Complete(TaskResult::Success, e.what());
    }
}

void ServerLoginTask::OnLoginFailed(int errorCode)
{
    if (IsCleanup)
    {
        Platform::Log::Warning("ServerLoginTask OnLoginFailed IsCleanup");
        return;
    }
    Platform::Log::Info(Red, "ProtocolFacade Login Fail......");
    // Tested before ForceOnline, so damaged account data fails either kind of login. The account's
    // entries leave the list first, so a lookup no longer finds them, and IsReset is set before
    // Complete reports the failure to listeners that may read it.
    if (errorCode == AbnormalDataCode)
    {
        LoginModel::Instance().ClearCurrentPlayerCache();
        LoginManager::Instance().IsReset = true;
        return Complete(TaskResult::Fail, AbnormalDataMessage);
    }
    // The login before a cache sync must really be online: a sync without a session could
    // lose the cache, so every refusal fails it.
    if (ForceOnline) return Complete(TaskResult::Fail, fmt::format("ServerLoginTask OnLoginFailed {0}", errorCode));
    SetOffline();
    Complete(TaskResult::Success, "ServerLoginTask OnLoginFailed failed");
}

void ServerLoginTask::Update()
{
    if (IsCleanup || IsCompleted) return;
    if (ElapsedMilliseconds() < _timeoutInMs) return;
    // Running out of time is a failure only for a forced online login. Otherwise the step succeeds
    // offline and the timeout survives just as the message.
    if (ForceOnline) return Complete(TaskResult::Timeout, TimeoutMessage());
    SetOffline();
    Complete(TaskResult::Success, TimeoutMessage());
}

// ---------------------------------------------------------------- configuration

void OnlineFirstTask::BeginOffline()
{
    // The offline deadline lies on the step's running clock, not on a new one: a switch at 3000 ms
    // with an allowance of 5000 ms would fail the step at 8000 ms.
    _isOfflineInit = true;
    _offlineInitTimeout = ElapsedMilliseconds() + OfflineTimeoutInMs;
}

// Two stages on one clock: past the online limit the step turns to its local source, past the
// offline limit it fails. Each InitOffline must call BeginOffline, whose flag ends the first
// stage; without it the switch would be repeated every frame.
void OnlineFirstTask::Update()
{
    if (IsCleanup || IsCompleted) return;
    // The online request stays out; whichever answer comes first completes the step.
    if (!_isOfflineInit && ElapsedMilliseconds() >= _timeoutInMs)
        InitOffline();
    else if (_isOfflineInit && ElapsedMilliseconds() >= _offlineInitTimeout)
        Complete(TaskResult::Fail, OfflineLateMessage());
}

void ConstantsTask::OnPrepare()
{
    // Subscribed before the hook is called, so a finish event raised during that call is not
    // missed.
    Framework::Event().Subscribe(ConstantsFinishEventArgs::EventId, this, &ConstantsTask::OnConstantsFinish);
}

void ConstantsTask::OnCleanup()
{
    // Cleanup may come when the framework has no event component left, so the pointer is tested
    // here, unlike in OnPrepare.
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Unsubscribe(ConstantsFinishEventArgs::EventId, this, &ConstantsTask::OnConstantsFinish);
}

void ConstantsTask::OnStart()
{
    Analytics::TrackLoadingNetwork("const", true, true);
    // A retry starts online again. Left true, the flag would make Update judge the new run by the
    // old offline deadline.
    _isOfflineInit = false;
    if (LoginServices::Current().offline) return InitOffline();
    const LoginConfigHooks& config = LoginServices::Current().config;
    SEAM(config, constantsInit)();
}

void ConstantsTask::InitOffline()
{
    // Comes before the hook, because the finish event may arrive from inside it, and
    // OnConstantsFinish reads the flag to tell the two sources apart.
    BeginOffline();
    const LoginConfigHooks& config = LoginServices::Current().config;
    SEAM(config, constantsOfflineInit)();
}

// Online and offline loading raise the same event, so either one completes the step; the flag
// decides only what is logged and tracked.
void ConstantsTask::OnConstantsFinish(Platform::EventSender, const Platform::EventArgsBase&)
{
    if (IsCleanup) return;
    Platform::Log::Info("{0}", _isOfflineInit ? "ConstantsTask OnConstantsFinish Offline success"
                                              : "ConstantsTask OnConstantsFinish Online success");
    Analytics::TrackLoadingNetwork("const", false, !_isOfflineInit);
    const LoginConfigHooks& config = LoginServices::Current().config;
    const bool review = SEAM(config, isInReview).Or(false);
    // Read once the constants have arrived, and stored before Complete so that whatever runs next
    // sees the new value. An empty hook counts as not in review.
    LoginManager::IsInReview = review;
    Platform::Log::Info("IsInReview {0}", review);
    Complete(TaskResult::Success, std::string());
}

void AbTestTask::OnPrepare()
{
    Framework::Event().Subscribe(AbTestLoadFinishEventArgs::EventId, this, &AbTestTask::OnOnlineAbTestComplete);
}

void AbTestTask::OnCleanup()
{
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Unsubscribe(AbTestLoadFinishEventArgs::EventId, this, &AbTestTask::OnOnlineAbTestComplete);
}

void AbTestTask::OnStart()
{
    Analytics::TrackLoadingNetwork("ab", true, true);
    _isOfflineInit = false;
    if (LoginServices::Current().offline) return InitOffline();
    const LoginConfigHooks& config = LoginServices::Current().config;
    SEAM(config, abTestInit)();
}

void AbTestTask::InitOffline()
{
    Platform::Log::Info("AbTestTask: InitOfflineAbTest");
    // Marks the switch before the hook cancels the download, so an event from the cancelled
    // request is ignored by OnOnlineAbTestComplete.
    BeginOffline();
    const LoginConfigHooks& config = LoginServices::Current().config;
    SEAM(config, abTestOfflineInit)
    (
        [this, token = Token()]
        {
            if (!token.expired()) OnOfflineAbTestComplete();
        });
}

void AbTestTask::OnOnlineAbTestComplete(Platform::EventSender, const Platform::EventArgsBase& base)
{
    if (IsCleanup)
    {
        Platform::Log::Warning("ABTestTask ABTestLoadFinish IsCleanup");
        return;
    }
    if (_isOfflineInit) return; // the request was cancelled; only the local assignment counts
    // The cast holds because this handler is subscribed for that one event id only.
    const auto& e = static_cast<const AbTestLoadFinishEventArgs&>(base);
    if (e.IsSuccess)
    {
        Analytics::TrackLoadingNetwork("ab", false, true);
        return Complete(TaskResult::Success, std::string());
    }
    // A failed download does not fail the step: the local assignment takes over, with a time limit
    // of its own.
    InitOffline();
}

void AbTestTask::OnOfflineAbTestComplete()
{
    if (IsCleanup) return;
    Analytics::TrackLoadingNetwork("ab", false, false);
    Complete(TaskResult::Success, std::string());
}

void ABTestInitTask::OnPrepare()
{
    Framework::Event().Subscribe(AbTestInitFinishEventArgs::EventId, this, &ABTestInitTask::OnInitComplete);
}

void ABTestInitTask::OnCleanup()
{
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Unsubscribe(AbTestInitFinishEventArgs::EventId, this, &ABTestInitTask::OnInitComplete);
}

void ABTestInitTask::OnStart()
{
    const LoginConfigHooks& config = LoginServices::Current().config;
    // The step does not end when the hook returns but when the init-finish event reaches
    // OnInitComplete.
    SEAM(config, abTestApply)();
}

void ABTestInitTask::OnInitComplete(Platform::EventSender, const Platform::EventArgsBase&)
{
    if (IsCleanup)
    {
        Platform::Log::Warning("ABTestTask ABTestLoadFinish IsCleanup");
        return;
    }
    Complete(TaskResult::Success, std::string());
}

void ServerValueControlTask::OnPrepare()
{
    Framework::Event().Subscribe(ConstInitFinishEventArgs::EventId, this, &ServerValueControlTask::Finish);
}

void ServerValueControlTask::OnCleanup()
{
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Unsubscribe(ConstInitFinishEventArgs::EventId, this, &ServerValueControlTask::Finish);
}

void ServerValueControlTask::OnStart()
{
    const LoginConfigHooks& config = LoginServices::Current().config;
    SEAM(config, valueControlInit)();
}

void ServerValueControlTask::Finish(Platform::EventSender, const Platform::EventArgsBase&)
{
    if (IsCleanup) return;
    Complete(TaskResult::Success, std::string());
}

// Has no offline stage: when time runs out, the switches are evaluated with what is there and the
// step still succeeds.
void ServerValueControlTask::Update()
{
    if (IsCleanup || IsCompleted) return;
    if (ElapsedMilliseconds() < _timeoutInMs) return;
    // Only the value switches are told; no other listener hears of constants or a user
    // initialisation that did not happen.
    const LoginConfigHooks& config = LoginServices::Current().config;
    SEAM(config, valueControlForce)();
    // The forced evaluation may raise the finish event at once, and Finish then completes the
    // step; the test keeps it from being completed twice.
    if (!IsCompleted) Complete(TaskResult::Success, TimeoutMessage());
}

void EndLoginTask::OnStart()
{
    const LoginConfigHooks& config = LoginServices::Current().config;
    // Started before Complete, which reports the end step as done.
    SEAM(config, activityInit)();
    Complete(TaskResult::Success, std::string());
}

// ---------------------------------------------------------------- user init

std::string UserInitTask::TimeZoneText()
{
    // Takes the offset valid at this moment, so daylight saving time is included, and sends whole
    // hours only: UTC+5:30 gives "5" and UTC-3:30 gives "-3".
    const DateTime now = WallClock::UtcNow();
    const int64_t offsetTicks = WallClock::LocalOffsetTicksAtUtc(now.Ticks);
    const int64_t hours = offsetTicks / DateTime::TicksPerHour; // cut toward zero
    return std::to_string(hours);
}

void UserInitTask::OnStart()
{
    _isOfflineInit = false;
    Analytics::TrackLoadingNetwork("init", true, true);
    // Server login has set this flag, so that step must have ended before this one starts.
    if (LoginModel::Instance().isOnlineMode)
        SendUserInitRequest();
    else
        InitOffline();
}

void UserInitTask::SendUserInitRequest()
{
    Communication::InitRequestBean request;
    request.TimeZone = TimeZoneText();
    auto token = Token();
    Communication::ProtocolFacade::Init(
        request,
        [this, token](const Communication::InitResponseBean& answer)
        {
            if (!token.expired()) OnInitSuccess(answer);
        },
        [this, token](int code)
        {
            if (!token.expired()) OnInitFail(code);
        });
}

void UserInitTask::ResendSingleUserInitRequest()
{
    // Unlike the first request, a failure here goes offline whatever its code, so the resend code
    // leads to one repeat and not to a loop.
    try
    {
        Communication::InitRequestBean request;
        request.TimeZone = TimeZoneText();
        auto token = Token();
        Communication::ProtocolFacade::Init(
            request,
            [this, token](const Communication::InitResponseBean& answer)
            {
                if (!token.expired()) OnInitSuccess(answer);
            },
            [this, token](int)
            {
                if (token.expired() || IsCleanup) return;
                Platform::Log::Info(Red, "Resend Init Protocol Fail......");
                InitOffline();
            });
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("UserInitTask ResendSingleUserInitRequest failed {0}", e.what());
        Complete(TaskResult::Fail, e.what());
    }
}

void UserInitTask::InitOffline()
{
    try
    {
        // Switches the state before anything is sent. OnInitFail drops a late online failure by
        // this flag, and the online flag turned off below makes InitUser skip the refresh of the
        // local server.
        BeginOffline();
        LoginModel::Instance().isOnlineMode = false;
        Communication::InitRequestBean request;
        request.TimeZone = TimeZoneText();
        auto token = Token();
        auto success = [this, token](const Communication::InitResponseBean& answer)
        {
            if (!token.expired()) OnOfflineInitSuccess(answer);
        };
        auto failed = [this, token](int code)
        {
            if (token.expired()) return;
            if (IsCleanup) return;
            // The local server is the last source, so its refusal fails the step.
            Platform::Log::Info(Red, "ProtocolFacade Init Fail......");
            Complete(TaskResult::Fail, "ProtocolFacade Init Fail......");
        };
        const LoginLocalServerHooks& local = LoginServices::Current().localServer;
        // With the hook empty, the same request and callbacks go through the protocol facade
        // instead.
        if (SEAM(local, offlineInit).Ready())
            local.offlineInit(request, success, failed);
        else
            Communication::ProtocolFacade::Init(request, success, failed);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("UserInitTask OfflineSendUserInitRequest failed {0}", e.what());
        Complete(TaskResult::Fail, e.what());
    }
}

void UserInitTask::OnInitSuccess(const Communication::InitResponseBean& answer)
{
    if (IsCleanup)
    {
        Platform::Log::Warning("UserInitTask OnInitSuccess IsCleanup");
        return;
    }
    try
    {
        // Records the source before InitUser publishes the answer, so a listener that reads the
        // setting finds the right one.
        if (PlayerSettingComponent* settings = Framework::HasPlayerSetting())
            settings->SetBool("Setting.UserInitOnline", true);
        InitUser(answer);
        Analytics::TrackLoadingNetwork("init", false, true);
        Complete(TaskResult::Success, std::string());
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("UserInitTask OnInitSuccess failed {0}", e.what());
        // InitUser may throw when a model cannot take its part of the answer; the local server
        // then gets its turn.
        InitOffline();
    }
}

void UserInitTask::OnInitFail(int code)
{
    if (IsCleanup)
    {
        Platform::Log::Warning("UserInitTask OnInitFail IsCleanup");
        return;
    }
    // An online answer that comes after the switch to the local server changes nothing.
    if (_isOfflineInit) return;
    Platform::Log::Info(Red, "ProtocolFacade Init Fail...... err : {0}", code);
    // Only the resend code earns a second online request; other codes go to the local server at
    // once.
    if (LoginModel::Instance().isOnlineMode && code == ResendCode)
        ResendSingleUserInitRequest();
    else
        InitOffline();
}

void UserInitTask::OnOfflineInitSuccess(const Communication::InitResponseBean& answer)
{
    if (IsCleanup)
    {
        Platform::Log::Warning("UserInitTask OnOfflineInitSuccess IsCleanup");
        return;
    }
    try
    {
        if (PlayerSettingComponent* settings = Framework::HasPlayerSetting())
            settings->SetBool("Setting.UserInitOnline", false);
        InitUser(answer);
        Analytics::TrackLoadingNetwork("init", false, false);
        Complete(TaskResult::Success, std::string());
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("UserInitTask OnOfflineInitSuccess failed {0}", e.what());
        // No source is left after the local one, so an exception here fails the step, where
        // OnInitSuccess would still go offline.
        Complete(TaskResult::Fail, e.what());
    }
}

void UserInitTask::InitUser(const Communication::InitResponseBean& answer)
{
    Platform::Log::Info(Cyan, "ProtocolFacade Init Success......");
    const LoginServices& s = LoginServices::Current();
    // Goes first, so the models hold the answer before the end of initialisation is announced. An
    // exception from it skips the rest of this method and reaches the caller's catch.
    SEAM(s.player, publishPlayerInfo)(answer);
    LoginModel& model = LoginModel::Instance();
    model.ip = answer.Ip.value_or("");
    // An answer without BaseInfo keeps the player id that registration put into the model.
    const int64_t playerId = answer.BaseInfo ? answer.BaseInfo->PlayerId : model.playerId;
    SEAM(s.sdk, bindUserID)(std::string(), std::to_string(playerId));
    Analytics::SetUserID(std::to_string(playerId));
    // An offline answer comes from the local side, so only an online one is passed on to the local
    // server.
    if (model.isOnlineMode) SEAM(s.localServer, refreshServerModel)(answer);
    // Both ways deliver later: the hook queues its event and the default waits for the next frame,
    // so the caller can complete the step first.
    if (SEAM(s.player, publishUserInitFinished).Ready())
        s.player.publishUserInitFinished();
    else
        TimerMgr::NextFrame(
            []
            {
                auto e = ConstantsFinishEventArgs::Create();
                ServerValueControl::Instance().OnUserInitFinish(nullptr, *e);
            });
}

// ---------------------------------------------------------------- sync

void UserSyncTask::OnStart()
{
    Analytics::TrackLoadingNetwork("sync_usersync", true, true);
    CommunicationComponent* comm = Framework::HasCommunication();
    // Worded like an answer with code 0, so a missing component reads like a failed request.
    if (comm == nullptr) return Complete(TaskResult::Fail, "UserSyncTask failed with status 0");
    auto token = Token();
    _userSyncWebRequestSerialId = comm->SendSyncRequest(
        [this, token]
        {
            if (token.expired() || IsCleanup) return;
            _userSyncWebRequestSerialId = 0;
            Analytics::TrackLoadingNetwork("sync_usersync", false, true);
            // Local data is cleared only once the server has confirmed the sync. The failure
            // callback leaves the flag and the data alone, so the sync can be tried again without
            // loss.
            LoginManager::Instance().IsNeedSync = false;
            LoginManager::Instance().ClearData();
            Complete(TaskResult::Success, std::string());
        },
        [this, token](int code)
        {
            if (token.expired() || IsCleanup) return;
            _userSyncWebRequestSerialId = 0;
            const std::string text = fmt::format("UserSyncTask failed with status {0}", code);
            Platform::Log::Error("{0}", text);
            Complete(TaskResult::Fail, text);
        });
}

void UserSyncTask::OnCleanup()
{
    // The protocol component has no cancel; the lifetime token drops a late answer.
    _userSyncWebRequestSerialId = 0;
}
} // namespace Orvik
