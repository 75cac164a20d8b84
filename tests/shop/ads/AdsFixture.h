/*
 * Base for the ad tests. SetUp builds the platform components, hands them to the Framework and
 * fits both bridge agents with the same ScriptedNetwork, net. Calls from the ad code end up as
 * entries in net, and the listeners it registers are kept there, so a test can answer a request
 * whenever it likes. TearDown takes the agents and global hooks away before the components they
 * may use are destroyed.
 */
#pragma once
// Installs the settings store, the event pool and web requests, steps the ad clock by
// hand, and replaces the bridge agents with a scripted network the test drives.

#include "frame/core/Framework.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/WebRequestComponent.h"
#include "shop/ads/OrvikAdsClock.h"
#include "shop/ads/OrvikAdsTrack.h"
#include "shop/ads/OrvikMainThreadDispatcher.h"
#include "shop/ads/OrvikSDKFacades.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Testing
{
// Records every load and show; the test answers them through the listeners.
struct ScriptedNetwork
{
    using Unit = std::tuple<std::string, std::string, std::string>;
    // Entries hold the three strings in the order the agent received them, for example {"unity",
    // "a", "1"}. Repeated requests are kept.
    std::vector<Unit> loads;
    std::vector<Unit> shows;
    // Filled by the test alone. A recorded load does not make a unit available.
    std::set<Unit> available;
    // Both listeners are borrowed pointers, null until the ad code calls Init on the matching
    // agent.
    OrvikSDK::Runtime::Ad::IOrvikSDKDownloadListener* download = nullptr;
    OrvikSDK::Runtime::Ad::IOrvikSDKRewardVideoListener* reward = nullptr;
};

// Holds a reference to the fixture's net, so the agent must be dropped while the fixture is alive;
// ResetAgents in TearDown does that.
class ScriptedDownload final : public OrvikSDK::Runtime::Platforms::Interface::IOrvikSDKDownloadAgent
{
public:
    explicit ScriptedDownload(ScriptedNetwork& n) : m_N(n) {}
    void Init(OrvikSDK::Runtime::Ad::IOrvikSDKDownloadListener* l) override { m_N.download = l; }
    void DownloadVideoAd(const std::string& a, const std::string& p, const std::string& t) override
    {
        // The request stays open until the test reports a result, which lets it order, delay or
        // omit completions.
        m_N.loads.emplace_back(a, p, t);
    }
    bool IsVideoAdAvailable(const std::string& a, const std::string& p, const std::string& t) override
    {
        return m_N.available.count({a, p, t}) != 0;
    }
    void Update(float) override {}

private:
    ScriptedNetwork& m_N;
};

class ScriptedReward final : public OrvikSDK::Runtime::Platforms::Interface::IOrvikSDKRewardVideoAdAgent
{
public:
    explicit ScriptedReward(ScriptedNetwork& n) : m_N(n) {}
    void Init(OrvikSDK::Runtime::Ad::IOrvikSDKRewardVideoListener* l) override { m_N.reward = l; }
    void ShowVideoAd(const std::string& a, const std::string& p, const std::string& t) override
    {
        m_N.shows.emplace_back(a, p, t);
    }

private:
    ScriptedNetwork& m_N;
};

class AdsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Events = std::make_unique<Platform::EventComponent>();
        // The web component keeps to the event component passed here, so events are created first
        // and released last in TearDown.
        m_Web = std::make_unique<Platform::WebRequestComponent>(*m_Events);
        m_Settings = std::make_unique<Platform::SettingComponent>();
        // Carries raw pointers; ownership stays with the fixture, and Uninstall must run before
        // the unique_ptrs are reset.
        Orvik::BuiltinComponents builtin;
        builtin.Event = m_Events.get();
        builtin.WebRequest = m_Web.get();
        builtin.Setting = m_Settings.get();
        Orvik::Framework::InitBuiltinComponents(builtin);
        // Reads now at every call, so assigning to now is enough to move the ad clock.
        OrvikSDK::Runtime::Ad::OrvikAdsClock::SetSource([this] { return now; });
        OrvikSDK::Runtime::API::ResetAgents();
        OrvikSDK::Runtime::API::OrvikSDKDownloadManager::Instance().SetAgent(std::make_unique<ScriptedDownload>(net));
        OrvikSDK::Runtime::API::OrvikSDKRewardVideo::Instance().SetAgent(std::make_unique<ScriptedReward>(net));
        OrvikSDK::Runtime::Ad::OrvikAdsTrack::Reset();
    }

    void TearDown() override
    {
        OrvikSDK::Runtime::API::ResetAgents();
        OrvikSDK::Runtime::Ad::OrvikAdsClock::SetSource(nullptr);
        OrvikSDK::Runtime::Ad::OrvikAdsTrack::Reset();
        m_Events->Shutdown();
        Orvik::Framework::Uninstall();
        m_Web.reset();
        m_Settings.reset();
        m_Events.reset();
    }

    // Seconds, not milliseconds.
    int64_t now = 1'767'225'600; // 2026-01-01 00:00:00 UTC
    ScriptedNetwork net;
    std::unique_ptr<Platform::EventComponent> m_Events;
    std::unique_ptr<Platform::WebRequestComponent> m_Web;
    std::unique_ptr<Platform::SettingComponent> m_Settings;
};
} // namespace Testing
