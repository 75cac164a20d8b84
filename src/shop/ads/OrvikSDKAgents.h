/*
 * Sets the contract between the facades, which call these interfaces, and the agents the factory
 * builds. An agent gets its listener through Init or InitApplication; loading and showing return
 * nothing, so a caller learns no outcome from the call itself. The same three strings name an ad
 * to the agent that loads it and to the agents that show it.
 */
#pragma once
// The four kinds of platform agent between the ad layer and the device's advertising code.

#include "shop/ads/OrvikAdsTypes.h"

#include <string>

namespace OrvikSDK::Runtime::Platforms::Interface
{
using Ad::IOrvikSDKDownloadListener;
using Ad::IOrvikSDKInitListener;
using Ad::IOrvikSDKInterstitialAdsListener;
using Ad::IOrvikSDKRewardVideoListener;

class IOrvikSDKAgent
{
public:
    // The facades own agents through a unique_ptr to the interface, so deletion needs a virtual
    // destructor to reach the concrete class.
    virtual ~IOrvikSDKAgent() = default;
    virtual void InitApplication(IOrvikSDKInitListener* listener) = 0;
};

class IOrvikSDKDownloadAgent
{
public:
    virtual ~IOrvikSDKDownloadAgent() = default;
    virtual void Init(IOrvikSDKDownloadListener* listener) = 0;
    virtual void DownloadVideoAd(const std::string& advertiserType, const std::string& placementId,
                                 const std::string& adsType) = 0;
    virtual bool IsVideoAdAvailable(const std::string& advertiserType, const std::string& placementId,
                                    const std::string& adsType) = 0;
    // Only this kind of agent is given time; its facade passes deltaTime on as received.
    virtual void Update(float deltaTime) = 0;
};

class IOrvikSDKInterstitialAdAgent
{
public:
    virtual ~IOrvikSDKInterstitialAdAgent() = default;
    virtual void Init(IOrvikSDKInterstitialAdsListener* listener) = 0;
    virtual void ShowVideoAd(const std::string& advertiserType, const std::string& placementId,
                             const std::string& adsType) = 0;
};

class IOrvikSDKRewardVideoAdAgent
{
public:
    virtual ~IOrvikSDKRewardVideoAdAgent() = default;
    virtual void Init(IOrvikSDKRewardVideoListener* listener) = 0;
    virtual void ShowVideoAd(const std::string& advertiserType, const std::string& placementId,
                             const std::string& adsType) = 0;
};
} // namespace OrvikSDK::Runtime::Platforms::Interface
