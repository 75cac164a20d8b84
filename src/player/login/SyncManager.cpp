/*
 * Logs the player in again by running a chain of steps: SDK login on mobile platforms,
 * registration, login to the game server and, for ProtocolSync, a protocol sync. Each step's
 * completion callback starts the next step, and the first failure ends the chain. Steps hand their
 * results on through LoginModel, so their order matters. A step with nothing to do completes
 * inside Start, so a whole chain can finish, and its callback run, before SyncStart returns.
 */
#include "player/login/SyncManager.h"

#include "config/constants/RemoteConfigEnvironment.h"
#include "frame/core/Framework.h"
#include "frame/time/WallClock.h"
#include "frame/timer/TimerMgr.h"
#include "net/protocol/CommunicationComponent.h"
#include "net/protocol/CommunicationTime.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "player/login/LoginModel.h"
#include "player/login/LoginServices.h"
#include "player/login/Registration.h"
#include "player/login/SDKLoginManager.h"

#include <exception>
#include <memory>
#include <vector>

namespace Orvik
{
namespace
{
bool IsMobile()
{
    const LoginServices& s = LoginServices::Current();
    // Without the hook, every platform code except 3 counts as mobile; this decides whether the
    // chain uses the SDK.
    return SEAM(s, isMobilePlatform).OrElse([&] { return RemoteConfigEnvironment::Current().AppPlatform() != 3; });
}

std::string DeviceId()
{
    const LoginServices& s = LoginServices::Current();
    return SEAM(s, deviceUniqueIdentifier)
        .OrElse([&] { return RemoteConfigEnvironment::Current().DeviceUniqueIdentifier(); });
}

int32_t ProtocolVersion()
{
    CommunicationComponent* comm = Framework::HasCommunication();
    return comm ? comm->GetProtocolVersionNum() : RemoteConfigEnvironment::Current().ProtocolVersionNum();
}

// One step of a chain: Start, then exactly one of Complete or Failed (the first wins).
class SyncStep
{
public:
    virtual ~SyncStep()
    {
        if (m_Timer != 0) TimerMgr::Stop(m_Timer);
    }
    virtual void Start() = 0;
    virtual void CleanUp()
    {
        // This flag makes the first result win: Complete and Failed return at once when it is set.
        isCleanUp = true;
        if (m_Timer != 0) TimerMgr::Stop(m_Timer);
        m_Timer = 0;
    }
    void OnComplete(std::function<void()> action) { onComplete = std::move(action); }
    void OnFailed(std::function<void(int)> action) { onFailed = std::move(action); }

protected:
    void Complete()
    {
        if (isCleanUp) return;
        // The callback is taken out before CleanUp and called last: it starts the next step or
        // ends the chain, and by then this step's timer, subscription or request must be gone.
        // CleanUp is virtual, so the derived step's own release runs too.
        auto action = std::move(onComplete);
        CleanUp();
        if (action) action();
    }
    void Failed(int code)
    {
        if (isCleanUp) return;
        auto action = std::move(onFailed);
        CleanUp();
        if (action) action(code);
    }
    // A step waiting on the SDK or the network gives up after the time-out.
    void ArmTimeout(const char* name)
    {
        m_Timer = TimerMgr::SetTimeout(
            [this, name]
            {
                // The timer has already fired, so its id is cleared first and the CleanUp inside
                // Failed does not try to stop it.
                m_Timer = 0;
                if (isCleanUp) return;
                Platform::Log::Warning("{0} timed out", name);
                Failed(0);
            },
            SyncManager::StepTimeoutSeconds);
    }

    bool isCleanUp = false;
    std::function<void()> onComplete;
    std::function<void(int)> onFailed;

private:
    uint64_t m_Timer = 0;
};

class SyncSDKLoginTask final : public SyncStep
{
public:
    void Start() override
    {
        SDKLoginManager& sdk = SDKLoginManager::Instance();
        // SDKLoginManager hears the SDK even after this step has timed out, so a late success
        // still sets IsLogin, and the next chain completes here without asking again.
        if (sdk.IsLogin)
        {
            Platform::Log::Info("SDKLoginTask Login success after timeout");
            return Complete();
        }
        // Subscription and time-out come before the request, so that an answer given inside
        // RequestAutoLogin is caught and CleanUp finds both ids to release.
        m_Subscription =
            sdk.OnSDKLogin.Add([this](bool success, const std::string& message) { OnLogin(success, message); });
        ArmTimeout("SyncSDKLoginTask");
        SDKLoginManager::RequestAutoLogin();
    }
    void CleanUp() override
    {
        SyncStep::CleanUp();
        // Can run inside OnSDKLogin.Invoke, by way of Complete. Invoke walks a copy of the list,
        // so removing the running handler does not disturb its loop.
        if (m_Subscription != 0) SDKLoginManager::Instance().OnSDKLogin.Remove(m_Subscription);
        m_Subscription = 0;
    }

private:
    void OnLogin(bool success, const std::string& message)
    {
        if (isCleanUp) return;
        try
        {
            Platform::Log::Info("SDKLoginTask OnLogin {0} {1}", success, message);
            if (success)
                Complete();
            else
                Failed(0);
        }
        catch (const std::exception& e)
        {
            Platform::Log::Error("SDKLoginTask OnLogin failed {0}", e.what());
            Failed(0);
        }
    }
    int m_Subscription = 0;
};

// Covers both kinds of registration: with m_Sdk set, key, signature and area come from the SDK
// login kept in LoginModel; otherwise the device id is registered in the short guest form with
// area "HK".
class SyncRegisterStep : public SyncStep
{
public:
    explicit SyncRegisterStep(bool sdk) : m_Sdk(sdk) {}
    void Start() override
    {
        LoginModel& model = LoginModel::Instance();
        const std::string key = m_Sdk ? model.userIdSDK : DeviceId();
        // The order of the tests matters: UpdateCurrentPlayer is called only for a cached key, and
        // env and playerId are looked at after it. If one test fails, the step registers anew.
        if (model.HasCache(key, model.userTypeSDK) && model.UpdateCurrentPlayer(key, model.userTypeSDK) &&
            model.env == RemoteConfigEnvironment::Current().EnvironmentName() && model.playerId != 0)
        {
            Platform::Log::Info("{0}", m_Sdk
                                           ? "SyncRegisterHalvoTask LoginCache.dat is valid, skip GuestRegisterHalvo"
                                           : "SyncRegisterEditorTask LoginCache.dat is valid, skip GuestRegisterHalvo");
            return Complete();
        }
        // Without a key nothing can be registered: fail now instead of waiting.
        if (key.empty()) return Failed(0);
        const LoginRegisterParam param =
            m_Sdk ? LoginRegisterParam(key, model.timestamp, model.sign, model.userTypeSDK,
                                       WallClock::UnixMillisecondsNow(), ProtocolVersion(), model.area)
                  : LoginRegisterParam(key, WallClock::UnixMillisecondsNow(), ProtocolVersion(), "HK");
        const bool sent = m_Exchange.Send(
            param, [this](const std::vector<uint8_t>& body) { OnAnswer(body); },
            [this](const std::string& error) { OnFailure(error); });
        if (!sent) return Failed(0);
        ArmTimeout(m_Sdk ? "SyncRegisterHalvoTask" : "SyncRegisterEditorTask");
    }
    void CleanUp() override
    {
        SyncStep::CleanUp();
        m_Exchange.Cancel();
    }

private:
    const char* Name() const { return m_Sdk ? "ServerRegisterSDKTask" : "ServerRegisterEditorTask"; }
    void OnAnswer(const std::vector<uint8_t>& body)
    {
        if (isCleanUp)
        {
            Platform::Log::Warning("{0} OnRegRequestSuccess IsCleanup", Name());
            return;
        }
        try
        {
            if (m_Sdk) Platform::Log::Info("ServerRegisterSDKTask OnRegRequestSuccess success");
            const auto answer =
                RegResponseParam::Parse(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
            // A body without "result" still parses, but with result 0, and so fails here.
            if (!answer || answer->result != 1) return Failed(0);
            CommunicationTime::Instance().UpdateServerAnchorTime(answer->ancTs);
            const LoginServices& s = LoginServices::Current();
            SEAM(s.player, setNeedCG)(answer->isNew);
            Platform::Log::Info("Opening comic needed: {0}", answer->isNew);
            LoginModel& model = LoginModel::Instance();
            // The model is filled before Complete, which starts SyncLoginTask at once, and that
            // step reads sk and uid from it.
            model.AddToCache(answer->uid, answer->sk, answer->playerId, m_Exchange.SentKey());
            model.ip = answer->ip;
            Complete();
        }
        catch (const std::exception& e)
        {
            Platform::Log::Error("{0} OnRegRequestSuccess failed {1}", Name(), e.what());
            Failed(0);
        }
    }
    void OnFailure(const std::string& error)
    {
        if (isCleanUp)
        {
            Platform::Log::Warning("{0} OnRegRequestFailure IsCleanup", Name());
            return;
        }
        Platform::Log::Error("{0}{1}",
                             m_Sdk ? "ServerRegisterSDKTask OnRegRequestFailure failed "
                                   : "ServerRegisterEditorTask register failed ",
                             error);
        Failed(0);
    }

    bool m_Sdk;
    RegisterExchange m_Exchange;
};

class SyncLoginTask final : public SyncStep
{
public:
    void Start() override
    {
        LoginModel& model = LoginModel::Instance();
        if (model.isOnlineMode) return Complete();
        CommunicationComponent* comm = Framework::HasCommunication();
        if (comm == nullptr) return Failed(0);
        comm->SetSessionKey(model.sk);
        comm->SetUid(model.uid);
        ArmTimeout("SyncLoginTask");
        auto alive = m_Alive;
        comm->SendLoginRequest(
            [this, alive]
            {
                // expired() is tested first because the step may already be destroyed, and
                // isCleanUp can be read only while it lives. A success that arrives after the
                // time-out is dropped and leaves isOnlineMode as it was.
                if (alive.expired() || isCleanUp) return;
                Platform::Log::Info("ProtocolFacade Login Success......");
                LoginModel& m = LoginModel::Instance();
                m.isOnlineMode = true;
                m.isLogin = true;
                Complete();
            },
            [this, alive](int)
            {
                if (alive.expired() || isCleanUp) return;
                Platform::Log::Info("ProtocolFacade Login Fail......");
                Platform::Log::Info("sync login failed");
                Failed(0);
            });
    }

private:
    // The step holds the only strong reference, so the weak copies in the callbacks expire when it
    // is destroyed. m_Token must stay declared before m_Alive, which is initialised from it.
    std::shared_ptr<char> m_Token = std::make_shared<char>(0);
    std::weak_ptr<char> m_Alive = m_Token;
};

class SyncProtocolTask final : public SyncStep
{
public:
    void Start() override
    {
        CommunicationComponent* comm = Framework::HasCommunication();
        if (comm == nullptr) return Failed(0);
        // The component answers every sync exactly once; it keeps or drops the cache itself.
        auto alive = m_Alive;
        comm->SendSyncRequest(
            [this, alive]
            {
                if (!alive.expired()) Complete();
            },
            [this, alive](int code)
            {
                if (alive.expired()) return;
                Platform::Log::Warning("SyncProtocol failed error code: {0}", code);
                // Passes on the code of the sync itself; the other failures in the chain report 0,
                // so a caller of ProtocolSync sees 0 when, say, the registration fails.
                Failed(code);
            });
    }

private:
    std::shared_ptr<char> m_Token = std::make_shared<char>(0);
    std::weak_ptr<char> m_Alive = m_Token;
};

// Keeps its steps alive until the chain has ended, then lets them go.
struct Chain : std::enable_shared_from_this<Chain>
{
    // While the chain runs, its steps hold callbacks that hold the chain, which keeps it alive
    // without an outside owner. End breaks this ring by moving the steps out.
    std::vector<std::unique_ptr<SyncStep>> steps;
    std::function<void()> success;
    std::function<void(int)> failed;

    void Run()
    {
        // The chain must be owned by a shared_ptr, and steps must not be empty because of front()
        // below. BuildLoginChain provides both, with at least two steps.
        auto self = shared_from_this();
        // The callbacks are set on all steps before the first Start, since that step may complete
        // at once. With four steps, i = 0 to 2 start steps 1 to 3, and i = 3 ends the chain.
        for (size_t i = 0; i < steps.size(); ++i)
        {
            const bool last = i + 1 == steps.size();
            steps[i]->OnComplete(
                [self, i, last]
                {
                    if (last)
                        self->End(true, 0);
                    else
                        self->steps[i + 1]->Start();
                });
            steps[i]->OnFailed([self](int code) { self->End(false, code); });
        }
        steps.front()->Start();
    }
    void End(bool ok, int code)
    {
        auto s = std::move(success);
        auto f = std::move(failed);
        // Released on a later frame: a step is still on the call stack here.
        auto held = std::make_shared<std::vector<std::unique_ptr<SyncStep>>>(std::move(steps));
        TimerMgr::NextFrame([held] {});
        if (ok && s) s();
        if (!ok && f) f(code);
    }
};

std::shared_ptr<Chain> BuildLoginChain(bool withSync)
{
    auto chain = std::make_shared<Chain>();
    // A mobile chain has three steps, or four with the sync; on other platforms it has two or
    // three, as the SDK login is left out.
    if (IsMobile())
    {
        chain->steps.push_back(std::make_unique<SyncSDKLoginTask>());
        chain->steps.push_back(std::make_unique<SyncRegisterStep>(true));
    }
    else
    {
        chain->steps.push_back(std::make_unique<SyncRegisterStep>(false));
    }
    chain->steps.push_back(std::make_unique<SyncLoginTask>());
    if (withSync) chain->steps.push_back(std::make_unique<SyncProtocolTask>());
    return chain;
}
} // namespace

void SyncManager::SyncStart(std::function<void()> success, std::function<void()> failed)
{
    auto chain = BuildLoginChain(false);
    chain->success = [success = std::move(success)]
    {
        Platform::Log::Info("sync login success");
        if (success) success();
    };
    // The failure code is dropped here, so callers of SyncStart learn only that the chain failed.
    chain->failed = [failed = std::move(failed)](int)
    {
        if (failed) failed();
    };
    chain->Run();
}

void SyncManager::ProtocolSync(std::function<void()> success, std::function<void(int code)> failed)
{
    auto chain = BuildLoginChain(true);
    chain->success = std::move(success);
    chain->failed = std::move(failed);
    chain->Run();
}
} // namespace Orvik
