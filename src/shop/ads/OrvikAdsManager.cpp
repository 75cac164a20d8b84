/*
 * Connects the ad bridge's callbacks to the slot managers, the play limits and the tracking, and
 * decides whether a rewarded video may be offered. Init hands listeners to the bridge agents, and
 * StartUpdate then lets Update advance the strategy, the downloads and the slots. A finished
 * strategy download sets the play limits and starts the loads; changes in availability reach
 * subscribers through RaiseHasRewardVideoAd. A show request leaves its scene in LastAdScene, which
 * the rewarded video listener reads when the ad opens, closes or grants its reward.
 */
#include "shop/ads/OrvikAdsManager.h"

#include "shop/ads/AdvertisementComponent.h"
#include "shop/ads/OrvikMainThreadDispatcher.h"
#include "shop/ads/OrvikSDKFacades.h"
#include "shop/ads/OrvikSDKLog.h"

namespace OrvikSDK::Runtime::Ad
{
using Core::OrvikSDKLog;

// Passes both load outcomes to RewardVideoAd; only a success is also tracked as a game event. It
// holds a plain reference, so it must not outlive the manager that owns it.
class OrvikAdsManager::DownloadListener final : public IOrvikSDKDownloadListener
{
public:
    explicit DownloadListener(OrvikAdsManager& m) : m_M(m) {}
    void OnDownloadSuccess(const std::string& a, const std::string& p, const std::string& t,
                           const std::string& message) override
    {
        OrvikSDKLog::D("DownloadListener OnDownloadSuccess advertiserType {0} placementId {1} adType {2}", a, p, t);
        OrvikAdsTrack::TrackGameEvent("custom_iaa", "video_loaded", "cache", a, p);
        m_M.RewardVideoAd.OnEvent(OrvikAdsEvent::DownloadSuccess, a, p, t);
    }
    void OnDownloadFail(const std::string& a, const std::string& p, const std::string& t,
                        const std::string& message) override
    {
        OrvikSDKLog::D("DownloadListener OnDownloadFail advertiserType {0} placementId {1} adType {2}", a, p, t);
        m_M.RewardVideoAd.OnEvent(OrvikAdsEvent::DownloadFail, a, p, t);
    }

private:
    OrvikAdsManager& m_M;
};

// Takes the scene for its game events from m_M.LastAdScene, because the callbacks carry none. That
// scene belongs to the latest accepted show request, so it fits as long as one show runs at a
// time.
class OrvikAdsManager::RewardVideoAdsListener final : public IOrvikSDKRewardVideoListener
{
public:
    explicit RewardVideoAdsListener(OrvikAdsManager& m) : m_M(m) {}
    void OnRewardedVideoAdOpened(const std::string& a, const std::string& p, int32_t, const std::string&) override
    {
        OrvikSDKLog::D("RewardVideoAdsListener OnRewardedVideoAdOpened advertiserType {0} placementId {1}", a, p);
        OrvikAdsTrack::TrackGameEvent("custom_iaa", "video_play", m_M.LastAdScene, a, p);
        m_M.RewardVideoAd.OnEvent(OrvikAdsEvent::Opened, a, p, OrvikAdType::RewardVideoAd);
        // The play counts when the ad opens, so a video closed early still uses up part of the
        // limit, while a show that fails before opening does not.
        m_M.Strategy.RewardAdsStrategyConfig().IncreasePlay();
        if (AddCount) AddCount(1, false);
    }
    void OnRewardedVideoAdClosed(const std::string& a, const std::string& p) override
    {
        OrvikSDKLog::D("RewardVideoAdsListener OnRewardedVideoAdClosed advertiserType {0} placementId {1}", a, p);
        OrvikAdsTrack::TrackGameEvent("custom_iaa", "video_end", m_M.LastAdScene, a, p);
        m_M.RewardVideoAd.OnEvent(OrvikAdsEvent::Closed, a, p, OrvikAdType::RewardVideoAd);
        OrvikAdsTrack::TrackAdImpression();
    }
    void OnRewardedVideoAdPlayClicked(const std::string& a, const std::string& p) override
    {
        m_M.RewardVideoAd.OnEvent(OrvikAdsEvent::Clicked, a, p, OrvikAdType::RewardVideoAd);
    }
    void OnRewardedVideoAdRewarded(const std::string& a, const std::string& p, bool isRewarded) override
    {
        OrvikSDKLog::D("RewardVideoAdsListener OnRewardedVideoAdRewarded advertiserType {0} placementId {1} {2}", a, p,
                       isRewarded);
        // Without a reward no video_reward event is sent, yet the slot manager still hears of it
        // as RewardedFailed.
        if (isRewarded) OrvikAdsTrack::TrackGameEvent("custom_iaa", "video_reward", m_M.LastAdScene, a, p);
        m_M.RewardVideoAd.OnEvent(isRewarded ? OrvikAdsEvent::RewardedSuccess : OrvikAdsEvent::RewardedFailed, a, p,
                                  OrvikAdType::RewardVideoAd);
    }
    void OnRewardedVideoAdShowFailed(const std::string& a, const std::string& p, int32_t status,
                                     const std::string& message) override
    {
        OrvikSDKLog::D("RewardVideoAdsListener OnRewardedVideoAdShowFailed advertiserType {0} placementId {1}", a, p);
        m_M.RewardVideoAd.OnEvent(OrvikAdsEvent::Failed, a, p, OrvikAdType::RewardVideoAd);
    }
    void OnRewardedVideoAdShowPrice(const std::string& a, const std::string& p, int64_t price,
                                    const std::string& currencyCode) override
    {
        m_M.RewardVideoAd.OnShowPrice(a, p, OrvikAdType::RewardVideoAd, price, currencyCode);
        // The reward report carries the show in progress.
        OrvikAdsTrack::AdSource = a;
        OrvikAdsTrack::AdUnitID = p;
        OrvikAdsTrack::AdCurrencyCode = currencyCode;
        // A price of 12500 gives AdPrice 0.0125 and AdECPM 12.5, the same scaling as in
        // OrvikAdCommand::OnShowPrice.
        OrvikAdsTrack::AdPrice = static_cast<double>(price) / 1000000.0;
        OrvikAdsTrack::AdECPM = static_cast<double>(price) / 1000.0;
    }

private:
    OrvikAdsManager& m_M;
};

// Routes the events of an interstitial to InterstitialAd and counts its plays in the interstitial
// config, so its play limit is separate from that of rewarded videos. Unlike the rewarded listener
// it sends no custom game events.
class OrvikAdsManager::InterstitialAdsListener final : public IOrvikSDKInterstitialAdsListener
{
public:
    explicit InterstitialAdsListener(OrvikAdsManager& m) : m_M(m) {}
    void OnInterstitialAdOpened(const std::string& a, const std::string& p, int32_t, const std::string&) override
    {
        m_M.InterstitialAd.OnEvent(OrvikAdsEvent::Opened, a, p, OrvikAdType::InterstitialAd);
        m_M.Strategy.InterstitialStrategyConfig().IncreasePlay();
        if (AddCount) AddCount(1, false);
    }
    void OnInterstitialAdClosed(const std::string& a, const std::string& p) override
    {
        m_M.InterstitialAd.OnEvent(OrvikAdsEvent::Closed, a, p, OrvikAdType::InterstitialAd);
        OrvikAdsTrack::TrackAdImpression();
    }
    void OnInterstitialAdPlayClicked(const std::string& a, const std::string& p) override
    {
        m_M.InterstitialAd.OnEvent(OrvikAdsEvent::Clicked, a, p, OrvikAdType::InterstitialAd);
    }
    void OnInterstitialAdRewarded(const std::string& a, const std::string& p, bool isRewarded) override
    {
        m_M.InterstitialAd.OnEvent(isRewarded ? OrvikAdsEvent::RewardedSuccess : OrvikAdsEvent::RewardedFailed, a, p,
                                   OrvikAdType::InterstitialAd);
    }
    void OnInterstitialAdShowFailed(const std::string& a, const std::string& p, int32_t, const std::string&) override
    {
        m_M.InterstitialAd.OnEvent(OrvikAdsEvent::Failed, a, p, OrvikAdType::InterstitialAd);
    }
    void OnInterstitialAdShowPrice(const std::string& a, const std::string& p, int64_t price,
                                   const std::string& currencyCode) override
    {
        m_M.InterstitialAd.OnShowPrice(a, p, OrvikAdType::InterstitialAd, price, currencyCode);
    }

private:
    OrvikAdsManager& m_M;
};

// The listeners only store the reference while the manager is still being built. The availability
// hook captures this, which stays valid because the manager cannot be copied.
OrvikAdsManager::OrvikAdsManager()
    : _downloadListener(std::make_unique<DownloadListener>(*this)),
      _rewardVideoListener(std::make_unique<RewardVideoAdsListener>(*this)),
      _interstitialAdsListener(std::make_unique<InterstitialAdsListener>(*this))
{
    RewardVideoAd.OnAvailabilityChanged = [this] { NotifyRewardVideoAdStatus(); };
}

OrvikAdsManager::~OrvikAdsManager()
{
    // The agents outlive this manager; they must not call listeners that are gone.
    if (m_Initialised)
    {
        // This body runs before the unique_ptr members are destroyed, so the agents let go of the
        // listeners while those still exist.
        API::OrvikSDKDownloadManager::Instance().Init(nullptr);
        API::OrvikSDKRewardVideo::Instance().Init(nullptr);
    }
}

void OrvikAdsManager::Init(const InitArgs& args)
{
    // A second call is ignored as a whole, even with other arguments; the server, area and
    // callbacks of the first call stay in force.
    if (m_Initialised) return;
    m_Initialised = true;
    // The two game event actions have the same type, so swapping them would still compile; the
    // per-day one goes first.
    OrvikAdsTrack::Init(args.trackAction, args.serverURL, args.trackGameEventPerDayAction, args.trackGameEventAction,
                        args.trackAdAction);
    API::OrvikSDKDownloadManager::Instance().Init(_downloadListener.get());
    API::OrvikSDKRewardVideo::Instance().Init(_rewardVideoListener.get());
    // Subscribed before Strategy.Init so that a completion raised during that call would not be
    // missed.
    Strategy.OnDownloadComplete.push_back([this] { OnDownloadComplete(); });
    Strategy.Init(args.serverURL, args.area, args.version, "1", GetPlatformCode(), args.packageName, true);
    Strategy.SetOffline(args.offline);
}

void OrvikAdsManager::StartUpdate(const std::string& uid, const std::string& area)
{
    _startUpdate = true;
    Strategy.StartUpdate(uid, area);
}

void OrvikAdsManager::Update(float deltaTime)
{
    // Bridge callbacks reach the listeners here, on the main thread.
    Platforms::OrvikMainThreadDispatcher::Instance().RunPending();
    // Until StartUpdate has been called, a frame only delivers queued callbacks; no time passes
    // for the strategy, the downloads or the slots.
    if (!_startUpdate) return;
    Strategy.Update(deltaTime);
    API::OrvikSDKDownloadManager::Instance().Update(deltaTime);
    RewardVideoAd.Update(deltaTime);
}

bool OrvikAdsManager::HasRewardVideoAd()
{
    // A forced answer is good for one call: the first caller uses it up, and the next one gets the
    // real state again. This is why the method cannot be const.
    if (IsChangeAdTest)
    {
        IsChangeAdTest = false;
        return cutChangeAdTestValue;
    }
    // A loaded ad is not enough; once the play limit is reached the answer is false even though
    // the slot still has an ad.
    return RewardVideoAd.HasAd() && !Strategy.RewardAdsStrategyConfig().IsPlayLimited();
}

void OrvikAdsManager::ShowRewardVideoAd(const std::string& adScene, std::function<void()> onRewarded,
                                        std::function<void()> onFailed)
{
    // Tracked ahead of the limit check, so requests that are refused below are counted too.
    OrvikAdsTrack::TrackSDK(OrvikAdsTrack::Ad::AdRequestUser, OrvikAdsTrack::Ad::AdTypeReward, adScene, "", 0.0, "",
                            0.0, "");
    // A refusal runs onFailed before this method returns and leaves LastAdScene unchanged, so a
    // show that is still open keeps its own scene in its events.
    if (Strategy.RewardAdsStrategyConfig().IsPlayLimited())
    {
        OrvikSDKLog::W("OrvikAdsLogic ShowRewardVideoAd Reach play limit");
        if (onFailed) onFailed();
        return;
    }
    LastAdScene = adScene;
    // The network's reward opens exactly one claim for the game's reward request.
    auto rewarded = [onRewarded = std::move(onRewarded)]
    {
        // The claim opens before the game's callback, so code inside onRewarded already finds it
        // open.
        Orvik::AdvertisementComponent::OpenClaim();
        if (onRewarded) onRewarded();
    };
    RewardVideoAd.ShowAd(adScene, std::move(rewarded), std::move(onFailed));
}

void OrvikAdsManager::NotifyRewardVideoAdStatus()
{
    const bool has = HasRewardVideoAd();
    if (has == _lastHasRewardVideoAd) return;
    // Stored before the handlers run, so a handler that causes this check again with the same
    // answer stops at the comparison above. Two checks in a row that both find true raise only
    // once.
    _lastHasRewardVideoAd = has;
    RaiseHasRewardVideoAd(has);
}

void OrvikAdsManager::NotifyRewardVideoAdStatus(bool hasReward)
{
    // The forced value is raised without a comparison, and _lastHasRewardVideoAd keeps the last
    // real state. The flag is set first so that a handler asking HasRewardVideoAd() gets the value
    // it was just told.
    IsChangeAdTest = true;
    cutChangeAdTestValue = hasReward;
    RaiseHasRewardVideoAd(hasReward);
}

void OrvikAdsManager::OnDownloadComplete()
{
    OrvikSDKLog::D("OrvikAdsLogic Strategy OnDownloadComplete");
    // The limits are set up before the loads start, so an availability change caused by
    // DownloadAds is judged against the limits of the new strategy.
    Strategy.RewardAdsStrategyConfig().InitPlayLimit();
    Strategy.InterstitialStrategyConfig().InitPlayLimit();
    RewardVideoAd.DownloadAds(Strategy.RewardAdsStrategyConfig().Strategy());
}

int OrvikAdsManager::SubscribeHasRewardVideoAd(std::function<void(bool)> handler)
{
    // Tokens start at 1 and are not reused, so an old token cannot remove a later subscriber. The
    // handler is not called with the current state; it hears the next raise.
    const int token = m_NextToken++;
    m_HasRewardHandlers[token] = std::move(handler);
    return token;
}

void OrvikAdsManager::UnsubscribeHasRewardVideoAd(int token)
{
    // An unknown or already removed token is ignored.
    m_HasRewardHandlers.erase(token);
}

void OrvikAdsManager::RaiseHasRewardVideoAd(bool value)
{
    // Handlers are copied first because one may subscribe or unsubscribe while running, which
    // would disturb a loop over the map. A handler removed during a raise is still called this
    // once, and a new one waits for the next. They run in order of subscription, as the map is
    // sorted by token.
    std::vector<std::function<void(bool)>> handlers;
    for (const auto& [token, h] : m_HasRewardHandlers)
        handlers.push_back(h);
    for (const auto& h : handlers)
        if (h) h(value);
}
} // namespace OrvikSDK::Runtime::Ad
