#pragma once
// The processor path: a second way of driving the networks, with a ring of five rewarded
// processors (one batch per applied strategy), one interstitial processor, its own strategy
// and a watchdog that forces a strategy download while no rewarded video is ready. The game
// does not start it; its interstitial request answers Failed until a host starts it.

#include "shop/ads/OrvikAdsProcessor.h"
#include "shop/ads/OrvikAdsStrategy.h"
#include "shop/ads/OrvikAdsTrack.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OrvikSDK::Runtime::Logic
{
class OrvikAdsLogic
{
public:
    static constexpr int32_t MaxProcessorsCount = 5;

    OrvikAdsLogic();
    ~OrvikAdsLogic();
    OrvikAdsLogic(const OrvikAdsLogic&) = delete;
    OrvikAdsLogic& operator=(const OrvikAdsLogic&) = delete;

    void Init(const std::string& serverURL, const std::string& version, const std::string& area);
    void StartUpdate(const std::string& uid, const std::string& area);
    void Update(float deltaTime);
    bool ShowHighestAd(const std::string& adScene, std::function<void()> onRewarded, std::function<void()> onFailed);
    bool IsRewardAdsAvailable() const;
    bool IsInterstitialAvailable() const { return _interstitialProcessor.IsDownloaded(); }
    bool IsAdSDKInitialized(const std::string& advertiserType) const;
    void ShowInterstitial(const std::string& adScene, std::function<void(Ad::OrvikAdsStatus)> callback);
    void DownloadStrategy() { _strategy.SetElapsedTime(Ad::OrvikAdsStrategy::UpdateInterval); }
    void OnDownloadComplete();

    Processor::OrvikAdsProcessor* DownloadProcessor();
    Processor::OrvikAdsProcessor* ShowProcessor();
    int32_t DownloadProcessorIndex() const { return _downloadProcessorIndex; }
    int32_t ShowProcessorIndex() const { return _showProcessorIndex; }
    const std::vector<std::unique_ptr<Processor::OrvikAdsProcessor>>& Processors() const { return _processors; }
    Ad::OrvikAdsStrategy& Strategy() { return _strategy; }
    Processor::OrvikAdsProcessor& InterstitialProcessor() { return _interstitialProcessor; }
    bool IsSentryWorking() const { return m_SentryWorking; }

    // Listener entries (the bridge reaches them through the listeners).
    void OnInit(const std::string& advertiserType, bool success);
    void OnDownload(const std::string& advertiserType, const std::string& placementId, const std::string& adType,
                    int32_t status);
    void OnRewardShow(const std::string& advertiserType, const std::string& placementId, Ad::OrvikAdsStatus status);
    void OnInterstitialShow(const std::string& advertiserType, const std::string& placementId,
                            Ad::OrvikAdsStatus status);

private:
    class Listeners;
    void CacheAds();
    void RequestNewProcessor();
    void SetShowProcessor(Processor::OrvikAdsProcessor& processor);
    Processor::OrvikAdsProcessor* GetHighestProcessor() const;
    void SentryUpdate(float deltaTime);

    bool _startUpdate = false;
    bool m_Initialised = false;
    std::unique_ptr<Listeners> m_Listeners;
    Ad::OrvikAdsStrategy _strategy;
    std::vector<std::unique_ptr<Processor::OrvikAdsProcessor>> _processors;
    int32_t _downloadProcessorIndex = 0;
    int32_t _showProcessorIndex = 0;
    std::string _lastAdScene = "cache";
    Processor::OrvikAdsProcessor _interstitialProcessor;
    std::map<std::string, bool> _adSDKInitialized;
    // The watchdog: idle while a rewarded video is ready, else forcing downloads after 10,
    // 30, 60, 120 s and then every 60 s.
    bool m_SentryWorking = false;
    float m_SentryElapsed = 0.0f;
    double m_WorkSeconds = 0.0;
    int64_t _maxWaitTime = 10;
    int32_t _waitIndex = 0;
};
} // namespace OrvikSDK::Runtime::Logic
