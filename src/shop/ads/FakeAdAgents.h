#pragma once
// The desktop's advertising network: loads complete after FakeLoadTime seconds of
// updates, and every callback reaches the listener through the main-thread dispatcher,
// never inside the call that caused it.

#include "shop/ads/OrvikSDKAgentFactory.h"
#include "shop/ads/OrvikSDKAgents.h"

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace OrvikSDK::Runtime::Platforms::Fake
{
// The state the four agents share; the dispatcher's closures hold it, so a callback that
// is still queued when the agents are rebuilt finds a live record.
struct FakeAdNetwork
{
    using Unit = std::tuple<std::string, std::string, std::string>;
    struct Task
    {
        Unit unit;
        float elapsed = 0.0f;
    };
    FakeAdsMode mode = FakeAdsMode::NoFill;
    std::set<Unit> loaded;
    std::vector<Task> downloading;
    Interface::IOrvikSDKDownloadListener* download = nullptr;
    Interface::IOrvikSDKRewardVideoListener* reward = nullptr;
    Interface::IOrvikSDKInterstitialAdsListener* interstitial = nullptr;
    Interface::IOrvikSDKInitListener* init = nullptr;
};

std::shared_ptr<FakeAdNetwork> SharedNetwork();
void ResetSharedNetwork();

inline constexpr float FakeLoadTime = 1.0f;
inline constexpr int32_t NoFillStatus = 3;

class FakeSDKAgent final : public Interface::IOrvikSDKAgent
{
public:
    void InitApplication(Interface::IOrvikSDKInitListener* listener) override;
};

class FakeDownloadAgent final : public Interface::IOrvikSDKDownloadAgent
{
public:
    void Init(Interface::IOrvikSDKDownloadListener* listener) override;
    void DownloadVideoAd(const std::string& advertiserType, const std::string& placementId,
                         const std::string& adsType) override;
    bool IsVideoAdAvailable(const std::string& advertiserType, const std::string& placementId,
                            const std::string& adsType) override;
    void Update(float deltaTime) override;
};

class FakeRewardVideoAdAgent final : public Interface::IOrvikSDKRewardVideoAdAgent
{
public:
    void Init(Interface::IOrvikSDKRewardVideoListener* listener) override;
    void ShowVideoAd(const std::string& advertiserType, const std::string& placementId,
                     const std::string& adsType) override;
};

class FakeInterstitialAdAgent final : public Interface::IOrvikSDKInterstitialAdAgent
{
public:
    void Init(Interface::IOrvikSDKInterstitialAdsListener* listener) override;
    void ShowVideoAd(const std::string& advertiserType, const std::string& placementId,
                     const std::string& adsType) override;
};
} // namespace OrvikSDK::Runtime::Platforms::Fake
