/*
 * Connects the ad facades, the strategy and the processors that load and show ads. Init hooks up
 * the listeners and starts the strategy, but Update does nothing until StartUpdate has been
 * called. Each finished strategy download leads to CacheAds, which gives the rewarded batch to
 * another processor and refills the interstitial one. SDK callbacks return through the nested
 * Listeners class: download results go to the processor now loading, rewarded show events to the
 * one last marked as shown. Closing an ad asks for a new strategy, which starts the cycle again.
 */
#include "shop/ads/OrvikAdsLogic.h"

#include "shop/ads/AdvertisementComponent.h"
#include "shop/ads/OrvikAdsManager.h"
#include "shop/ads/OrvikSDKFacades.h"
#include "shop/ads/OrvikSDKLog.h"

#include <algorithm>
#include <array>

namespace OrvikSDK::Runtime::Logic
{
using Ad::OrvikAdsStatus;
using Ad::OrvikAdsTrack;
using Core::OrvikSDKLog;
using Processor::OrvikAdsProcessor;

// Translates SDK callbacks into the owner's status calls and adds tracking and play counting. It
// is owned by the object it refers to, so the reference stays valid for its whole life, and being
// nested lets it reach the private members.
class OrvikAdsLogic::Listeners final : public Ad::IOrvikSDKInitListener,
                                       public Ad::IOrvikSDKDownloadListener,
                                       public Ad::IOrvikSDKRewardVideoListener,
                                       public Ad::IOrvikSDKInterstitialAdsListener
{
public:
    explicit Listeners(OrvikAdsLogic& l) : m_L(l) {}
    void InitSuccess(const std::string& a) override { m_L.OnInit(a, true); }
    void InitFail(const std::string& a, const std::string&) override { m_L.OnInit(a, false); }
    void OnDownloadSuccess(const std::string& a, const std::string& p, const std::string& t, const std::string&) override
    {
        OrvikAdsTrack::TrackGameEvent("custom_iaa", "video_loaded", "cache", a, p);
        // The status passed on is 0 for a loaded unit and 1 for a failed one.
        m_L.OnDownload(a, p, t, 0);
    }
    void OnDownloadFail(const std::string& a, const std::string& p, const std::string& t, const std::string&) override
    {
        m_L.OnDownload(a, p, t, 1);
    }
    void OnRewardedVideoAdOpened(const std::string& a, const std::string& p, int32_t, const std::string&) override
    {
        OrvikAdsTrack::TrackGameEvent("custom_iaa", "video_play", m_L._lastAdScene, a, p);
        m_L.OnRewardShow(a, p, OrvikAdsStatus::Opened);
        // A play counts against the limit when the ad opens, so one closed without a reward has
        // still used up a play.
        m_L._strategy.RewardAdsStrategyConfig().IncreasePlay();
        // AddCount is an optional hook and may be empty.
        if (Ad::OrvikAdsManager::AddCount) Ad::OrvikAdsManager::AddCount(1, false);
    }
    void OnRewardedVideoAdClosed(const std::string& a, const std::string& p) override
    {
        OrvikAdsTrack::TrackGameEvent("custom_iaa", "video_end", m_L._lastAdScene, a, p);
        m_L.OnRewardShow(a, p, OrvikAdsStatus::Closed);
        m_L.DownloadStrategy();
        OrvikAdsTrack::TrackAdImpression();
    }
    void OnRewardedVideoAdPlayClicked(const std::string& a, const std::string& p) override
    {
        m_L.OnRewardShow(a, p, OrvikAdsStatus::Clicked);
    }
    void OnRewardedVideoAdRewarded(const std::string& a, const std::string& p, bool rewarded) override
    {
        // Only a granted reward is tracked, but both outcomes reach the processor.
        if (rewarded) OrvikAdsTrack::TrackGameEvent("custom_iaa", "video_reward", m_L._lastAdScene, a, p);
        m_L.OnRewardShow(a, p, rewarded ? OrvikAdsStatus::RewardedSuccess : OrvikAdsStatus::RewardedFailed);
    }
    void OnRewardedVideoAdShowFailed(const std::string& a, const std::string& p, int32_t, const std::string&) override
    {
        m_L.OnRewardShow(a, p, OrvikAdsStatus::Failed);
    }
    void OnRewardedVideoAdShowPrice(const std::string& a, const std::string& p, int64_t price,
                                    const std::string& code) override
    {
        // There is no show processor before Init has filled the list, so the pointer is tested.
        if (OrvikAdsProcessor* show = m_L.ShowProcessor()) show->OnShowPrice(a, p, price, code);
    }
    void OnInterstitialAdOpened(const std::string& a, const std::string& p, int32_t, const std::string&) override
    {
        m_L.OnInterstitialShow(a, p, OrvikAdsStatus::Opened);
        m_L._strategy.InterstitialStrategyConfig().IncreasePlay();
        if (Ad::OrvikAdsManager::AddCount) Ad::OrvikAdsManager::AddCount(1, false);
    }
    void OnInterstitialAdClosed(const std::string& a, const std::string& p) override
    {
        m_L.OnInterstitialShow(a, p, OrvikAdsStatus::Closed);
        m_L.DownloadStrategy();
        OrvikAdsTrack::TrackAdImpression();
    }
    void OnInterstitialAdPlayClicked(const std::string& a, const std::string& p) override
    {
        m_L.OnInterstitialShow(a, p, OrvikAdsStatus::Clicked);
    }
    void OnInterstitialAdRewarded(const std::string& a, const std::string& p, bool rewarded) override
    {
        m_L.OnInterstitialShow(a, p, rewarded ? OrvikAdsStatus::RewardedSuccess : OrvikAdsStatus::RewardedFailed);
    }
    void OnInterstitialAdShowFailed(const std::string& a, const std::string& p, int32_t, const std::string&) override
    {
        m_L.OnInterstitialShow(a, p, OrvikAdsStatus::Failed);
    }
    void OnInterstitialAdShowPrice(const std::string& a, const std::string& p, int64_t price,
                                   const std::string& code) override
    {
        m_L._interstitialProcessor.OnShowPrice(a, p, price, code);
    }

private:
    OrvikAdsLogic& m_L;
};

// The bridge only stores the reference, so it doesn't matter that the later members are not
// constructed yet.
OrvikAdsLogic::OrvikAdsLogic() : m_Listeners(std::make_unique<Listeners>(*this)) {}

// The facades and the IsAdSDKInitialized hook outlive this object, so the pointers Init gave them
// are taken back here. An object that was never initialised leaves them alone, as they may belong
// to another one.
OrvikAdsLogic::~OrvikAdsLogic()
{
    if (!m_Initialised) return;
    API::OrvikSDKDownloadManager::Instance().Init(nullptr);
    API::OrvikSDKRewardVideo::Instance().Init(nullptr);
    API::OrvikSDKInterstitialAds::Instance().Init(nullptr);
    Processor::OrvikAdCommand::IsAdSDKInitialized = nullptr;
}

void OrvikAdsLogic::Init(const std::string& serverURL, const std::string& version, const std::string& area)
{
    // A second call would throw away the filled processors and register the completion callback
    // twice.
    if (m_Initialised) return;
    m_Initialised = true;
    API::OrvikSDKDownloadManager::Instance().Init(m_Listeners.get());
    API::OrvikSDKRewardVideo::Instance().Init(m_Listeners.get());
    API::OrvikSDKInterstitialAds::Instance().Init(m_Listeners.get());
    // The lambda captures this, which is why the destructor clears the hook.
    Processor::OrvikAdCommand::IsAdSDKInitialized = [this](const std::string& a) { return IsAdSDKInitialized(a); };
    // Comes after the other listeners are hooked up.
    API::OrvikSDKAPI::Instance().InitAds(m_Listeners.get());
    _processors.clear();
    for (int32_t i = 0; i < MaxProcessorsCount; ++i)
        _processors.push_back(std::make_unique<OrvikAdsProcessor>());
    _downloadProcessorIndex = 0;
    _strategy.OnDownloadComplete.push_back([this] { OnDownloadComplete(); });
    _strategy.Init(serverURL, area, version, "1", Ad::OrvikAdsManager::GetPlatformCode(), "com.orvik.town", true);
}

void OrvikAdsLogic::StartUpdate(const std::string& uid, const std::string& area)
{
    _startUpdate = true;
    _strategy.StartUpdate(uid, area);
}

// The watchdog runs before the strategy, so a download it asks for is seen by the strategy's
// update in the same call. Of the rewarded processors only the one now loading is ticked.
void OrvikAdsLogic::Update(float deltaTime)
{
    if (!_startUpdate) return;
    SentryUpdate(deltaTime);
    _strategy.Update(deltaTime);
    if (OrvikAdsProcessor* p = DownloadProcessor()) p->Update(deltaTime);
    _interstitialProcessor.Update(deltaTime);
    API::OrvikSDKDownloadManager::Instance().Update(deltaTime);
}

// Checks once per accumulated second whether a rewarded ad is ready, and asks for a strategy
// download while none is. _maxWaitTime is a running total compared with the time since the
// watchdog woke, not a single wait: 10, then 10 + 20 = 30, then 30 + 30 = 60, then 60 + 60 = 120.
void OrvikAdsLogic::SentryUpdate(float deltaTime)
{
    static constexpr std::array<int64_t, 4> waits = {10, 20, 30, 60};
    m_SentryElapsed += deltaTime;
    if (m_SentryWorking) m_WorkSeconds += deltaTime;
    if (m_SentryElapsed < 1.0f) return;
    // Subtracting keeps the remainder, so 1.4 s leaves 0.4 for the next check. A long step still
    // gives one check per call: 3.5 s leaves 2.5, which the following calls work off.
    m_SentryElapsed -= 1.0f;
    if (!m_SentryWorking)
    {
        // Waking up only starts the count; the first forced download comes 10 s later.
        if (IsRewardAdsAvailable()) return;
        m_SentryWorking = true;
        _waitIndex = 0;
        _maxWaitTime = waits[0];
        m_WorkSeconds = 0.0;
        return;
    }
    if (IsRewardAdsAvailable())
    {
        // The next idle spell starts again from the first wait.
        m_SentryWorking = false;
        return;
    }
    if (static_cast<int64_t>(m_WorkSeconds) >= _maxWaitTime)
    {
        OrvikSDKLog::I("Sentry: DownloadStrategy after idle for {0}", _maxWaitTime);
        DownloadStrategy();
        // Stops at the last index of waits, so every later wait is 60 s.
        _waitIndex = std::min(_waitIndex + 1, 3);
        _maxWaitTime += waits[static_cast<size_t>(_waitIndex)];
    }
}

// Runs from the strategy's completion list. The play limits are set up from the new configuration
// before any ad is requested under it.
void OrvikAdsLogic::OnDownloadComplete()
{
    OrvikSDKLog::D("OrvikAdsLogic OnDownloadComplete");
    _strategy.RewardAdsStrategyConfig().InitPlayLimit();
    _strategy.InterstitialStrategyConfig().InitPlayLimit();
    CacheAds();
}

// Chooses the slot for the next batch. The index climbs from 0 to 4 over the first four calls and
// then stays there. From the fifth on the list turns instead: A B C D E becomes B C D E A, so A,
// which was at the front, is refilled while the others keep their ads.
void OrvikAdsLogic::RequestNewProcessor()
{
    if (_processors.empty()) return;
    if (_downloadProcessorIndex < static_cast<int32_t>(_processors.size()) - 1)
        ++_downloadProcessorIndex;
    else
    {
        std::rotate(_processors.begin(), _processors.begin() + 1, _processors.end());
    }
}

// Moves to another slot first, so the batch loaded before remains available to GetHighestProcessor
// while the new one loads.
void OrvikAdsLogic::CacheAds()
{
    RequestNewProcessor();
    if (OrvikAdsProcessor* p = DownloadProcessor())
    {
        const auto& config = _strategy.RewardAdsStrategyConfig();
        // The last argument lets the processor name itself as the shown one, which decides where
        // later show callbacks go. The interstitial needs none, as it has a single processor.
        p->Init(&config.CommandDataList(), config.MaxParallelRequestCount(), config.RequestTime(), nullptr,
                [this](OrvikAdsProcessor& shown) { SetShowProcessor(shown); });
        p->CacheAds();
    }
    const auto& inter = _strategy.InterstitialStrategyConfig();
    _interstitialProcessor.Init(&inter.CommandDataList(), inter.MaxParallelRequestCount(), inter.RequestTime(), nullptr,
                                nullptr);
    _interstitialProcessor.CacheAds();
}

// Looks the processor up by address, because its position changes when the list is rotated. An
// unknown one falls back to the download slot and logs an error.
void OrvikAdsLogic::SetShowProcessor(OrvikAdsProcessor& processor)
{
    for (size_t i = 0; i < _processors.size(); ++i)
        if (_processors[i].get() == &processor)
        {
            _showProcessorIndex = static_cast<int32_t>(i);
            return;
        }
    _showProcessorIndex = _downloadProcessorIndex;
    OrvikSDKLog::E("OrvikAdsLogic wrong show processor");
}

// Null until Init has created the processors, so callers test the result.
OrvikAdsProcessor* OrvikAdsLogic::DownloadProcessor()
{
    return _downloadProcessorIndex < static_cast<int32_t>(_processors.size()) ? _processors[_downloadProcessorIndex].get()
                                                                              : nullptr;
}

OrvikAdsProcessor* OrvikAdsLogic::ShowProcessor()
{
    return _showProcessorIndex < static_cast<int32_t>(_processors.size()) ? _processors[_showProcessorIndex].get()
                                                                          : nullptr;
}

// Searches the slots up to the download index, as those above it have had no batch yet. The
// comparison is strict and starts at 0: with prices 2.0, 3.5 and 3.5 the second wins, and a
// downloaded processor priced 0 is not chosen.
OrvikAdsProcessor* OrvikAdsLogic::GetHighestProcessor() const
{
    OrvikAdsProcessor* best = nullptr;
    float price = 0.0f;
    for (int32_t i = 0; i <= _downloadProcessorIndex && i < static_cast<int32_t>(_processors.size()); ++i)
    {
        OrvikAdsProcessor* p = _processors[static_cast<size_t>(i)].get();
        if (!p->IsDownloaded()) continue;
        const float pp = p->GetHighestPrice();
        if (pp > price)
        {
            best = p;
            price = pp;
        }
    }
    return best;
}

bool OrvikAdsLogic::IsRewardAdsAvailable() const
{
    return !_processors.empty() && GetHighestProcessor() != nullptr;
}

bool OrvikAdsLogic::IsAdSDKInitialized(const std::string& advertiserType) const
{
    // Uses find rather than operator[], which would insert an entry; an advertiser that has not
    // reported counts as not initialised.
    auto it = _adSDKInitialized.find(advertiserType);
    return it != _adSDKInitialized.end() && it->second;
}

// Returns true once the request has been handed to a processor, which doesn't yet mean a reward.
// On false, onFailed has already been called, so the caller should not report the failure again.
bool OrvikAdsLogic::ShowHighestAd(const std::string& adScene, std::function<void()> onRewarded,
                                  std::function<void()> onFailed)
{
    OrvikAdsTrack::TrackSDK(OrvikAdsTrack::Ad::AdRequestUser, OrvikAdsTrack::Ad::AdTypeReward, adScene, "", 0.0, "", 0.0,
                            "");
    if (!_processors.empty())
    {
        if (_strategy.RewardAdsStrategyConfig().IsPlayLimited())
            OrvikSDKLog::W("OrvikAdsLogic Reach play limit");
        else if (OrvikAdsProcessor* best = GetHighestProcessor())
        {
            // Remembered because the SDK callbacks carry no scene, and the play, end and reward
            // events need it.
            _lastAdScene = adScene;
            // The reward opens one claim for the game's reward request, as on the slot road.
            auto rewarded = [onRewarded = std::move(onRewarded)]
            {
                // Opened before the caller's callback, so a reward request made from it finds the
                // claim.
                Orvik::AdvertisementComponent::OpenClaim();
                if (onRewarded) onRewarded();
            };
            best->RequestAds(adScene, std::move(rewarded), std::move(onFailed));
            return true;
        }
        else
            OrvikSDKLog::W("OrvikAdsLogic highest processor not found");
    }
    // Reached when there are no processors, the play limit is hit or no ad is ready; onFailed has
    // not been moved from on these paths.
    if (onFailed) onFailed();
    return false;
}

// The callback reports RewardedSuccess or Failed from the processor. When no request is made it
// gets Limited if an ad was loaded but the play limit is reached, and Failed if none was loaded.
void OrvikAdsLogic::ShowInterstitial(const std::string& adScene, std::function<void(OrvikAdsStatus)> callback)
{
    OrvikAdsTrack::TrackSDK(OrvikAdsTrack::Ad::AdRequestUser, OrvikAdsTrack::Ad::AdTypeInterstitial, adScene, "", 0.0,
                            "", 0.0, "");
    const bool loaded = _interstitialProcessor.IsDownloaded();
    if (loaded && !_strategy.InterstitialStrategyConfig().IsPlayLimited())
    {
        _lastAdScene = adScene;
        _interstitialProcessor.RequestAds(
            adScene, [callback] { if (callback) callback(OrvikAdsStatus::RewardedSuccess); },
            [callback] { if (callback) callback(OrvikAdsStatus::Failed); });
        return;
    }
    if (callback) callback(loaded ? OrvikAdsStatus::Limited : OrvikAdsStatus::Failed);
}

// The latest report wins, so a later failure overwrites an earlier success. Only unity's success
// also moves the strategy's elapsed time forward.
void OrvikAdsLogic::OnInit(const std::string& advertiserType, bool success)
{
    if (!success) OrvikSDKLog::W("OrvikAdsLogic SDK InitFail {0}", advertiserType);
    _adSDKInitialized[advertiserType] = success;
    if (success && advertiserType == "unity") _strategy.SetElapsedTime(1795.0f);
}

// The callback names a unit but not the processor that asked for it, so both the loading rewarded
// processor and the interstitial one are told.
void OrvikAdsLogic::OnDownload(const std::string& advertiserType, const std::string& placementId,
                               const std::string& adType, int32_t status)
{
    if (OrvikAdsProcessor* p = DownloadProcessor()) p->OnDownloadEvent(advertiserType, placementId, adType, status);
    _interstitialProcessor.OnDownloadEvent(advertiserType, placementId, adType, status);
}

// Goes to the show slot rather than the download slot, since a new batch may be loading while an
// older one is on screen.
void OrvikAdsLogic::OnRewardShow(const std::string& advertiserType, const std::string& placementId, OrvikAdsStatus status)
{
    if (OrvikAdsProcessor* p = ShowProcessor()) p->OnShowEvent(advertiserType, placementId, status);
}

void OrvikAdsLogic::OnInterstitialShow(const std::string& advertiserType, const std::string& placementId,
                                       OrvikAdsStatus status)
{
    _interstitialProcessor.OnShowEvent(advertiserType, placementId, status);
}
} // namespace OrvikSDK::Runtime::Logic
