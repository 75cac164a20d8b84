/*
 * Builds a complete login environment for each test and takes it down again. SetUp starts the
 * server, puts the rig on its address, registers the components and installs hooks that mostly
 * read the fixture's members when they are called, so a test can change deviceId or abTestApplies
 * halfway through. StartLogin begins a login and collects its reports, while RunUntil and
 * RunFrames move it forward, because web answers, events and timers advance only in Frame. Time is
 * simulated through s_Now, so timeouts depend on the number of frames and not on the wall clock.
 */
#pragma once
// The login against the loopback game server: the protocol rig (event pool, web requests,
// communication component), per-player settings, a frame clock that advances 1/60 s per
// frame, and configuration steps that answer on the next frame (the real managers are
// tested in config/). Every singleton the login touches is dropped in TearDown.

#include "config/constants/ConstantsEvents.h"
#include "config/constants/RemoteConfigEnvironment.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "frame/time/RealClock.h"
#include "frame/timer/TimerMgr.h"
#include "net/protocol/ProtocolTestRig.h"
#include "platform/framework/SettingComponent.h"
#include "player/login/LevelPatch.h"
#include "player/login/LoginManager.h"
#include "player/login/LoginModel.h"
#include "player/login/LoginServices.h"
#include "player/login/LoginTasks.h"
#include "player/login/SDKLoginManager.h"
#include "player/login/SyncManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Testing
{
class LoginFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // s_Now is static and would otherwise carry on from the previous test.
        s_Now = 0.0;
        Orvik::RealClock::SetSource([] { return s_Now; });
        server = std::make_unique<LoopbackGameServer>();
        // The server answers the key it was sent, so the login cache finds the account again.
        server->SetScript(Script());
        // Needs the server's address, so the server has to exist first; TearDown releases the two
        // in the opposite order.
        rig = std::make_unique<ProtocolTestRig>(server->BaseUrl(), "test");
        rig->InstallLocalServer();
        settings = std::make_unique<Platform::SettingComponent>();
        playerSettings = std::make_unique<Orvik::PlayerSettingComponent>();
        Orvik::BuiltinComponents builtin;
        builtin.Event = &rig->events;
        builtin.WebRequest = rig->web.get();
        builtin.Setting = settings.get();
        Orvik::Framework::InitBuiltinComponents(builtin);
        Orvik::CustomComponents custom;
        custom.Communication = rig->comm.get();
        custom.PlayerSetting = playerSettings.get();
        Orvik::Framework::InitCustomComponents(custom);

        Orvik::RemoteConfigEnvironment::Reset();
        auto& env = Orvik::RemoteConfigEnvironment::Current();
        env.environmentName = [this] { return environment; };
        env.appPlatform = [] { return 3; };
        env.protocolVersionNum = [] { return 10002; };
        rig->online = false;
        // From here on the communication component takes online mode and player id from
        // LoginModel.
        rig->comm->SetHooks(Hooks());

        // The folders have to be set before Initial() below reads the login cache, so that each
        // test works on the rig's own files.
        Orvik::LoginModel::SetCacheFolder(rig->dataDir);
        Orvik::LevelPatchModel::SetCacheFolder(rig->dataDir);
        Orvik::LoginServices::Install(Services());
        Orvik::LoginModel::Instance().Clear();
        Orvik::LoginModel::Instance().Initial();
    }

    void TearDown() override
    {
        // The managers go first, while the models, services and rig they work with still exist.
        // The installed services and the environment hold lambdas that capture this fixture, so
        // they are reset before the rig and server are released.
        Orvik::LoginManager::DestroyInstance();
        Orvik::SDKLoginManager::DestroyInstance();
        Orvik::LevelPatchManager::DestroyInstance();
        Orvik::LevelPatchModel::DestroyInstance();
        Orvik::SyncManager::DestroyInstance();
        Orvik::LoginModel::DestroyInstance();
        Orvik::TimerMgr::DestroyHost();
        Orvik::LoginServices::Reset();
        Orvik::RemoteConfigEnvironment::Reset();
        rig.reset();
        server.reset();
        Orvik::RealClock::SetSource({});
    }

    // The starting point for a test's own script. One built from a bare LoopbackScript would lack
    // the registerSk setting the login cache depends on.
    static LoopbackScript Script()
    {
        LoopbackScript script;
        script.registerSk.clear();
        return script;
    }

    // The lambdas ask the model on every call, so a login that switches to offline halfway is seen
    // at once.
    Orvik::CommunicationHooks Hooks()
    {
        Orvik::CommunicationHooks hooks;
        hooks.isOnlineMode = [] { return Orvik::LoginModel::Instance().isOnlineMode; };
        hooks.playerId = [] { return Orvik::LoginModel::Instance().playerId; };
        hooks.showError = [](int) {};
        return hooks;
    }

    // Configuration steps that answer on the next frame, as the managers' events do.
    Orvik::LoginServices Services()
    {
        Orvik::LoginServices s;
        // Reads the member at call time: a test changes deviceId between two logins without
        // installing the services again.
        s.deviceUniqueIdentifier = [this] { return deviceId; };
        s.isMobilePlatform = [this] { return mobile; };
        // Takes a function that makes the event, not a finished event, so every call of the hook
        // fires a new object.
        auto fire = [this](auto make) { return [this, make] { rig->events.Fire(nullptr, make()); }; };
        s.config.constantsInit = fire([] { return Orvik::ConstantsFinishEventArgs::Create(); });
        s.config.constantsOfflineInit = fire([] { return Orvik::ConstantsFinishEventArgs::Create(); });
        s.config.abTestInit = fire([] { return Orvik::AbTestLoadFinishEventArgs::Create(true); });
        // This step is told through a callback instead of an event, so NextFrame gives it the same
        // one-frame delay.
        s.config.abTestOfflineInit = [](std::function<void()> finish) { Orvik::TimerMgr::NextFrame(finish); };
        s.config.abTestApply = [this]
        {
            // With abTestApplies false nothing is fired, and the step that waits for the event can
            // end only by its timeout.
            if (abTestApplies) rig->events.Fire(nullptr, Orvik::AbTestInitFinishEventArgs::Create());
        };
        s.config.valueControlInit = fire([] { return Orvik::ConstInitFinishEventArgs::Create(); });
        // Stores a copy, so a test can still read the answer after the call has returned.
        s.player.publishPlayerInfo = [this](const Orvik::Communication::InitResponseBean& answer)
        { initAnswers.push_back(answer); };
        s.player.publishUserInitFinished = [] {};
        s.showPopup = [this](const std::string& title, const std::string& content)
        { popups.push_back(title + "/" + content); };
        return s;
    }

    // One frame: web requests, events, the component, then the clock and the routines.
    void Frame()
    {
        rig->Frame();
        // The clock moves before Tick, so whatever Tick runs already reads the new time from
        // RealClock.
        s_Now += 1.0 / 60.0;
        Orvik::TimerMgr::Tick(1.0 / 60.0);
    }
    // Tests the condition before the first frame and once more after the last. A condition that is
    // already true therefore runs no frame at all, which is why tests clear reports before a
    // second login. The default of 3000 frames is 50 simulated seconds.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    void RunFrames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    // Starts the automatic login and records every report.
    void StartLogin(Orvik::UserType type = Orvik::UserType::Auto)
    {
        auto& login = Orvik::LoginManager::Instance();
        // Set before the login starts so that no report is missed. It stays on the manager, so
        // what a later ManualLogin reports lands in the same list.
        login._onComplete = [this](Orvik::TaskResult r, const std::string& m) { reports.push_back({r, m}); };
        login.ThirdPartyLogin(type);
    }
    // False while nothing has been reported. Only the newest report counts, since a login that
    // retries can report Fail before its Success.
    bool LastReportIs(Orvik::TaskResult result) const { return !reports.empty() && reports.back().result == result; }

    struct Report
    {
        Orvik::TaskResult result;
        std::string message;
    };

    // Static because the clock source set in SetUp captures nothing and so cannot reach a member
    // of the fixture.
    static inline double s_Now = 0.0;
    // Gathers lines over the whole test, so in a loop over cases it also holds the lines of
    // earlier cases.
    LogCapture logs;
    std::unique_ptr<LoopbackGameServer> server;
    std::unique_ptr<ProtocolTestRig> rig;
    std::unique_ptr<Platform::SettingComponent> settings;
    std::unique_ptr<Orvik::PlayerSettingComponent> playerSettings;
    std::string environment = "test";
    std::string deviceId = "device-1";
    bool mobile = false;
    bool abTestApplies = true;
    std::vector<Report> reports;
    std::vector<Orvik::Communication::InitResponseBean> initAnswers;
    std::vector<std::string> popups;
};
} // namespace Testing
