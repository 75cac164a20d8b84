/*
 * Gives each test its own cache folder, local server and framework parts, and clears the
 * configuration singletons afterwards. SetUp installs the parts and then points the environment at
 * the server. Starter runs a routine's first step and stores the routine, and Pump then alternates
 * between updating web requests and resuming routines whose wait is over. EventCounter can listen
 * on the same event component while a test runs.
 */
#pragma once
// Installs the framework pieces the remote configuration uses (event pool, web requests,
// settings, per-player settings) and a loopback HTTP server; drives routines by hand.

#include "config/abtest/ABTestMgr.h"
#include "config/constants/ConstantsMgr.h"
#include "config/constants/ConstantsModel.h"
#include "config/constants/RemoteConfigEnvironment.h"
#include "config/constants/ServerValueControl.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/WebRequestComponent.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <thread>

namespace Testing
{
class LoopbackHttp
{
public:
    // The port is bound before the thread starts, so m_Port is final by the time anyone reads it.
    // Waiting for is_running means that the first request finds a listening server and that an
    // early Stop really ends the loop.
    LoopbackHttp()
    {
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running())
            std::this_thread::yield();
    }
    ~LoopbackHttp() { Stop(); }
    // No handler runs after this: a fixture stops serving before the members its handlers use go.
    void Stop()
    {
        m_Server.stop();
        // Stop runs twice, from TearDown and from the destructor. Joining a thread that is already
        // joined would throw, so the second call skips it.
        if (m_Thread.joinable()) m_Thread.join();
    }
    httplib::Server& Server() { return m_Server; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/"; }

private:
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
};

class RemoteConfigFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id separates test programs running side by side, and the counter separates
        // the tests within one program.
        m_Folder = std::filesystem::temp_directory_path() /
                   ("orvik_config_test_" + std::to_string(::getpid()) + "_" + std::to_string(s_Counter++));
        std::filesystem::create_directories(m_Folder);
        // The event component comes first because the web component is built on a reference to it.
        // TearDown releases the two in the opposite order.
        m_Events = std::make_unique<Platform::EventComponent>();
        m_Web = std::make_unique<Platform::WebRequestComponent>(*m_Events);
        m_Settings = std::make_unique<Platform::SettingComponent>();
        m_PlayerSettings = std::make_unique<Orvik::PlayerSettingComponent>();
        Orvik::BuiltinComponents builtin;
        builtin.Event = m_Events.get();
        builtin.WebRequest = m_Web.get();
        builtin.Setting = m_Settings.get();
        Orvik::Framework::InitBuiltinComponents(builtin);
        Orvik::CustomComponents custom;
        custom.PlayerSetting = m_PlayerSettings.get();
        Orvik::Framework::InitCustomComponents(custom);
        Orvik::ConstantsModel::SetCacheFolder(m_Folder);
        Orvik::RemoteConfigEnvironment::Reset();
        auto& env = Orvik::RemoteConfigEnvironment::Current();
        env.serverUrl = [this] { return m_Http.Base(); };
        env.protocolVersionNum = [] { return 10002; };
        // This id does not fit in 32 bits, so code that narrows it would send a different number.
        env.uid = [] { return int64_t{123456789012}; };
        env.area = [] { return std::string("EU"); };
        env.deviceUniqueIdentifier = [] { return std::string("device-abc-123"); };
    }

    void TearDown() override
    {
        m_Http.Stop();
        // The singletons go while the framework and its parts are still installed, so anything
        // their destructors reach for is still there.
        Orvik::ConstantsMgr::DestroyInstance();
        Orvik::ConstantsModel::DestroyInstance();
        Orvik::ABTestMgr::DestroyInstance();
        Orvik::ServerValueControl::DestroyInstance();
        Orvik::RemoteConfigEnvironment::Reset();
        m_Events->Shutdown();
        Orvik::Framework::Uninstall();
        m_PlayerSettings.reset();
        m_Web.reset();
        m_Settings.reset();
        m_Events.reset();
        // With an error code, remove_all reports a failure instead of throwing, so a leftover file
        // cannot fail the test.
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }

    // Starts routines at once and keeps them for Pump.
    Orvik::ConstantsMgr::RoutineStarter Starter()
    {
        return [this](Platform::RoutineStep step)
        {
            // The first step runs inside the call, before Pump, as far as the routine's first
            // wait.
            Platform::Wait wait = step();
            m_Routines.push_back({std::move(step), std::move(wait)});
        };
    }

    // Steps web requests and routines until every routine is done (real time is bounded).
    void Pump(int maxRounds = 400)
    {
        for (int round = 0; round < maxRounds && !m_Routines.empty(); ++round)
        {
            m_Web->Update(0.0f, 0.0f);
            for (auto it = m_Routines.begin(); it != m_Routines.end();)
            {
                auto& r = *it;
                // Only an Until wait can hold a routine back, for as long as its predicate is
                // false. Other waits resume in the next round, so a timed delay does not take its
                // real length.
                bool resume = r.wait.GetKind() != Platform::Wait::Kind::Until || r.wait.Predicate()();
                if (resume) r.wait = r.step();
                if (r.wait.GetKind() == Platform::Wait::Kind::Done)
                    it = m_Routines.erase(it);
                else
                    ++it;
            }
            if (!m_Routines.empty()) m_Web->WaitForActivity(10);
        }
        // Delivers the events that the last steps have queued. It also runs when there are no
        // routines.
        m_Events->Update(0.0f, 0.0f);
    }

    // A started routine together with the wait that its latest step returned.
    struct Running
    {
        Platform::RoutineStep step;
        Platform::Wait wait;
    };
    static inline int s_Counter = 0;
    std::filesystem::path m_Folder;
    LoopbackHttp m_Http;
    std::unique_ptr<Platform::EventComponent> m_Events;
    std::unique_ptr<Platform::WebRequestComponent> m_Web;
    std::unique_ptr<Platform::SettingComponent> m_Settings;
    std::unique_ptr<Orvik::PlayerSettingComponent> m_PlayerSettings;
    std::vector<Running> m_Routines;
};

// Counts the events of one id.
class EventCounter
{
public:
    EventCounter(Platform::EventComponent& events, int id) : m_Events(events), m_Id(id)
    {
        m_Events.Subscribe(m_Id, this, &EventCounter::On);
    }
    // The subscription is registered under this object's address, so it has to end with the
    // object. The counter must not outlive the event component.
    ~EventCounter() { m_Events.UnsubscribeAll(this); }
    void On(Platform::EventSender, const Platform::EventArgsBase& e)
    {
        ++count;
        if (inspect) inspect(e); // the event goes back to its pool after dispatch
    }
    int count = 0;
    std::function<void(const Platform::EventArgsBase&)> inspect;

private:
    Platform::EventComponent& m_Events;
    int m_Id;
};
} // namespace Testing
