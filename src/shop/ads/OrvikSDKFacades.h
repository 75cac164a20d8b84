/*
 * Gives callers one access point for each kind of agent. Forwarding goes through Agent(), so the
 * first call, whichever it is, gets the agent built. The facades keep no listener themselves: they
 * hand it to the current agent, so after SetAgent or ResetAgents the new agent knows none until
 * Init is called again.
 */
#pragma once
// The bridge facades: each holds one agent that the agent factory builds when the facade
// is first used, and forwards to it unchanged.

#include "shop/ads/OrvikSDKAgents.h"

#include <memory>
#include <string>

namespace OrvikSDK::Runtime::API
{
using namespace Platforms::Interface;

class OrvikSDKDownloadManager
{
public:
    static OrvikSDKDownloadManager& Instance();
    void Init(IOrvikSDKDownloadListener* listener) { Agent().Init(listener); }
    void DownloadAd(const std::string& advertiserType, const std::string& placementId, const std::string& adsType)
    {
        Agent().DownloadVideoAd(advertiserType, placementId, adsType);
    }
    bool IsAdAvailable(const std::string& advertiserType, const std::string& placementId, const std::string& adsType)
    {
        return Agent().IsVideoAdAvailable(advertiserType, placementId, adsType);
    }
    // Also goes through Agent(), so a frame update alone is enough to have the agent built.
    void Update(float deltaTime) { Agent().Update(deltaTime); }
    // The reference is good until SetAgent or ResetAgents destroys the agent, so take it afresh
    // for each use.
    IOrvikSDKDownloadAgent& Agent();
    // Takes ownership and destroys the previous agent at once; it must not be called from inside
    // that agent's own methods.
    void SetAgent(std::unique_ptr<IOrvikSDKDownloadAgent> agent) { m_Agent = std::move(agent); }

private:
    std::unique_ptr<IOrvikSDKDownloadAgent> m_Agent;
};

class OrvikSDKRewardVideo
{
public:
    static OrvikSDKRewardVideo& Instance();
    void Init(IOrvikSDKRewardVideoListener* listener) { Agent().Init(listener); }
    void ShowVideoAd(const std::string& advertiserType, const std::string& placementId, const std::string& adsType)
    {
        Agent().ShowVideoAd(advertiserType, placementId, adsType);
    }
    IOrvikSDKRewardVideoAdAgent& Agent();
    // Changes the showing side only. The download facade keeps its own agent, so a replacement
    // pair that shares loaded ads has to be set on both.
    void SetAgent(std::unique_ptr<IOrvikSDKRewardVideoAdAgent> agent) { m_Agent = std::move(agent); }

private:
    std::unique_ptr<IOrvikSDKRewardVideoAdAgent> m_Agent;
};

class OrvikSDKInterstitialAds
{
public:
    static OrvikSDKInterstitialAds& Instance();
    void Init(IOrvikSDKInterstitialAdsListener* listener) { Agent().Init(listener); }
    void ShowVideoAd(const std::string& advertiserType, const std::string& placementId, const std::string& adsType)
    {
        Agent().ShowVideoAd(advertiserType, placementId, adsType);
    }
    IOrvikSDKInterstitialAdAgent& Agent();
    void SetAgent(std::unique_ptr<IOrvikSDKInterstitialAdAgent> agent) { m_Agent = std::move(agent); }

private:
    std::unique_ptr<IOrvikSDKInterstitialAdAgent> m_Agent;
};

class OrvikSDKAPI
{
public:
    static OrvikSDKAPI& Instance();
    // Reaches the general agent only; the Init calls of the other three facades are separate and
    // are not made from here.
    void InitAds(IOrvikSDKInitListener* listener) { Agent().InitApplication(listener); }
    IOrvikSDKAgent& Agent();
    void SetAgent(std::unique_ptr<IOrvikSDKAgent> agent) { m_Agent = std::move(agent); }

private:
    std::unique_ptr<IOrvikSDKAgent> m_Agent;
};

// Drops every agent, so the next use builds them anew (tests, a changed fake mode).
void ResetAgents();
} // namespace OrvikSDK::Runtime::API
