#pragma once
// The steps of the login graph (LoginManager builds the graphs): publisher-SDK login,
// registration (with the SDK result or as a device guest), server login with its offline
// fallback, constants, A/B assignment and its application, remote value switches, user
// initialisation, the live-event start, and the cache sync before an account change.
// Each object is used by one graph and may be started again (retries). Main thread only.
//
// Index: base | SDK login | registration | server login | configuration | user init | sync.

#include "frame/task/Task.h"
#include "platform/core/Lifetime.h"
#include "platform/framework/EventComponent.h"
#include "player/login/Registration.h"
#include "player/login/SDKLoginManager.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace Orvik
{
namespace Communication
{
struct InitResponseBean;
}

// [base] Time-outs in milliseconds and the common retry: only a step that completed with
// a result other than Success restarts, with the manual time-out.
class LoginTask : public Task
{
public:
    static constexpr int64_t AutoLoginTimeoutInMs = 10000;
    static constexpr int64_t ManualLoginTimeoutInMs = 5000;
    static constexpr int64_t OfflineTimeoutInMs = 5000;
    static constexpr int64_t ThirdPartyLoginTimeoutInMs = std::numeric_limits<int64_t>::max();

    explicit LoginTask(int64_t timeoutInMs = AutoLoginTimeoutInMs) : _timeoutInMs(timeoutInMs) {}
    int64_t TimeoutInMs() const override { return _timeoutInMs; }
    void Retry() override;
    // Whether Retry restarts this kind of step at all (false: only a new graph leads on).
    virtual bool CanRetry() const { return true; }

protected:
    void OnPrepare() override {}
    void OnCleanup() override {}
    std::weak_ptr<void> Token() const { return m_Lifetime.Token(); }
    std::string TimeoutMessage() const;

    int64_t _timeoutInMs;

private:
    Platform::Lifetime m_Lifetime;
};

// [SDK login]
class SDKLoginTask final : public LoginTask
{
public:
    std::string TrackPrefix;
    UserType RequestUserType = UserType::Auto;

protected:
    void OnPrepare() override;
    void OnStart() override;
    void OnCleanup() override;

private:
    void OnLogin(bool success, const std::string& message);
    int m_Subscription = 0;
};

// [registration] Both register steps: the cache check and skip, the answer handling, the
// automatic retry while no manual login is pending (with a growing pause between attempts,
// so a missing server is not hammered), and a level-patch check after every attempt.
class ServerRegisterTaskBase : public LoginTask
{
public:
    // Pause before automatic attempt n + 1 after n failed ones: 1 s, 2 s, 4 s ... 30 s.
    static int64_t AutoRetryDelayMs(int failedAttempts);
    int FailedAttempts() const { return m_FailedAttempts; }

protected:
    explicit ServerRegisterTaskBase(const char* name) : m_Name(name) {}
    void OnPrepare() override;
    void OnCleanup() override;
    void OnComplete(TaskResult result, const std::string& message) override;

    // True when the cache holds the account; the player is then prepared and the step done.
    bool TrySkip(const std::string& key, int32_t type, const char* skipLog);
    void SendRegister(const LoginRegisterParam& param);
    virtual std::string NetworkStep() const = 0;

private:
    void OnAnswer(const std::vector<uint8_t>& body);
    void OnFailure(const std::string& error);

    const char* m_Name;
    RegisterExchange m_Exchange;
    int m_FailedAttempts = 0;
    uint64_t m_RetryTimer = 0;
};

class ServerRegisterSDKTask final : public ServerRegisterTaskBase
{
public:
    ServerRegisterSDKTask() : ServerRegisterTaskBase("ServerRegisterSDKTask") {}
    std::string TrackPrefix;

protected:
    void OnStart() override;
    std::string NetworkStep() const override { return TrackPrefix + "reg"; }
};

class ServerRegisterEditorTask final : public ServerRegisterTaskBase
{
public:
    ServerRegisterEditorTask() : ServerRegisterTaskBase("ServerRegisterEditorTask") {}

protected:
    void OnStart() override;
    std::string NetworkStep() const override { return "reg"; }

private:
    // True when a login for a device id the cache does not know was found (and the step done).
    bool FindLostLogin(const std::string& key);
};

// The per-account preparation after registration or a cache hit; shared with the chains.
void InitWithPlayerId(int64_t playerId);
void SetTrackData(int64_t playerId);

// [server login] Any failure but 108 switches to offline mode and counts as success, unless
// ForceOnline (the login before an offline-cache sync), where every failure fails.
class ServerLoginTask final : public LoginTask
{
public:
    static constexpr int AbnormalDataCode = 108;
    static constexpr const char* AbnormalDataMessage = "Abnormal Game data! Please click Play button to retry.";
    bool ForceOnline = false;
    std::string TrackPrefix;
    bool CanRetry() const override { return false; }
    void Update() override;

protected:
    void OnStart() override;

private:
    void SetOffline();
    void OnLoginSuccess();
    void OnLoginFailed(int errorCode);
};

// A step that asks online first and turns to a local answer after its time-out (or a failure);
// the local answer has OfflineTimeoutInMs before the step fails.
class OnlineFirstTask : public LoginTask
{
public:
    using LoginTask::LoginTask;
    void Update() override;
    bool IsOfflineInit() const { return _isOfflineInit; }

protected:
    virtual void InitOffline() = 0;
    // The failure once the local answer is late too.
    virtual std::string OfflineLateMessage() const { return TimeoutMessage(); }
    // Marks the switch and starts the local answer's clock.
    void BeginOffline();

    bool _isOfflineInit = false;

private:
    int64_t _offlineInitTimeout = 0;
};

// [configuration]
class ConstantsTask final : public OnlineFirstTask
{
protected:
    void OnPrepare() override;
    void OnStart() override;
    void OnCleanup() override;
    void InitOffline() override;
    std::string OfflineLateMessage() const override { return "ConstantsTask Online and Offline Init failed"; }

private:
    void OnConstantsFinish(Platform::EventSender sender, const Platform::EventArgsBase& e);
};

class AbTestTask final : public OnlineFirstTask
{
protected:
    void OnPrepare() override;
    void OnStart() override;
    void OnCleanup() override;
    void InitOffline() override;
    std::string OfflineLateMessage() const override { return "AbTestTask Online and Offline Init failed"; }

private:
    void OnOnlineAbTestComplete(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnOfflineAbTestComplete();
};

class ABTestInitTask final : public LoginTask
{
public:
    ABTestInitTask() : LoginTask(5000) {}
    bool CanRetry() const override { return false; }

protected:
    void OnPrepare() override;
    void OnStart() override;
    void OnCleanup() override;

private:
    void OnInitComplete(Platform::EventSender sender, const Platform::EventArgsBase& e);
};

// Waits for the remote value switches; at its time-out it makes them evaluate with what has
// arrived, without announcing constants or a user initialisation that did not happen.
class ServerValueControlTask final : public LoginTask
{
public:
    ServerValueControlTask() : LoginTask(30000) {}
    void Update() override;

protected:
    void OnPrepare() override;
    void OnStart() override;
    void OnCleanup() override;

private:
    void Finish(Platform::EventSender sender, const Platform::EventArgsBase& e);
};

class EndLoginTask final : public LoginTask
{
public:
    EndLoginTask() : LoginTask(30000) {}
    bool CanRetry() const override { return false; }

protected:
    void OnStart() override;
};

// [user init] Online "init" first (one more attempt after 207), the local server after a
// failure or the online time-out; the local server has OfflineTimeoutInMs to answer.
class UserInitTask final : public OnlineFirstTask
{
public:
    static constexpr int ResendCode = 207;
    // Whole hours of the device's offset from UTC, cut toward zero ("8", "-5", "-3").
    static std::string TimeZoneText();

protected:
    void OnStart() override;
    // Asks the local server.
    void InitOffline() override;

private:
    void SendUserInitRequest();
    void ResendSingleUserInitRequest();
    void OnInitSuccess(const Communication::InitResponseBean& answer);
    void OnInitFail(int code);
    void OnOfflineInitSuccess(const Communication::InitResponseBean& answer);
    void InitUser(const Communication::InitResponseBean& answer);
};

// [sync] Sends the offline request cache before the account changes.
class UserSyncTask final : public LoginTask
{
protected:
    void OnStart() override;
    void OnCleanup() override;

private:
    int _userSyncWebRequestSerialId = 0;
};
} // namespace Orvik
