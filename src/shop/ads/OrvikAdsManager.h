#pragma once
// The game's one entry to the ad layer: starts it at launch, starts the strategy updates
// after login, advances it every frame, answers whether a rewarded video can be shown,
// shows one, and publishes availability changes.

#include "frame/core/Singleton.h"
#include "shop/ads/OrvikAdsSlotsManager.h"
#include "shop/ads/OrvikAdsStrategy.h"
#include "shop/ads/OrvikAdsTrack.h"
#include "shop/ads/OrvikAdsTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace OrvikSDK::Runtime::Ad
{
class OrvikAdsManager final : public Orvik::Singleton<OrvikAdsManager>
{
public:
    struct InitArgs
    {
        OrvikAdsTrack::TrackAction trackAction;
        OrvikAdsTrack::GameEventAction trackGameEventPerDayAction;
        OrvikAdsTrack::GameEventAction trackGameEventAction;
        OrvikAdsTrack::AdAction trackAdAction;
        std::string serverURL; // "{scheme}://{host}:{port}"
        std::string version;
        std::string area;
        std::string packageName = "com.orvik.town";
        bool offline = false; // no game server: the strategy is the stored or shipped copy
    };

    OrvikAdsManager();
    ~OrvikAdsManager();
    OrvikAdsManager(const OrvikAdsManager&) = delete;
    OrvikAdsManager& operator=(const OrvikAdsManager&) = delete;

    void Init(const InitArgs& args);
    void StartUpdate(const std::string& uid, const std::string& area);
    void Update(float deltaTime);
    bool HasRewardVideoAd();
    void ShowRewardVideoAd(const std::string& adScene, std::function<void()> onRewarded,
                           std::function<void()> onFailed);
    void NotifyRewardVideoAdStatus();
    void NotifyRewardVideoAdStatus(bool hasReward);
    void OnDownloadComplete();
    static std::string GetPlatformCode() { return "0"; }
    bool IsInitialised() const { return m_Initialised; }
    bool IsStarted() const { return _startUpdate; }

    int SubscribeHasRewardVideoAd(std::function<void(bool)> handler);
    void UnsubscribeHasRewardVideoAd(int token);

    OrvikAdsStrategy Strategy;
    OrvikAdsSlotsManager RewardVideoAd;
    OrvikAdsSlotsManager InterstitialAd;
    std::string LastAdScene;
    bool IsChangeAdTest = false;
    bool cutChangeAdTestValue = false;

    // The play-count hook of the player labels; (count, false) when an ad opens.
    static inline std::function<void(int32_t, bool)> AddCount;

private:
    class DownloadListener;
    class RewardVideoAdsListener;
    class InterstitialAdsListener;
    void RaiseHasRewardVideoAd(bool value);

    std::unique_ptr<DownloadListener> _downloadListener;
    std::unique_ptr<RewardVideoAdsListener> _rewardVideoListener;
    std::unique_ptr<InterstitialAdsListener> _interstitialAdsListener;
    bool _startUpdate = false;
    bool _lastHasRewardVideoAd = false;
    bool m_Initialised = false;
    std::map<int, std::function<void(bool)>> m_HasRewardHandlers;
    int m_NextToken = 1;
};
} // namespace OrvikSDK::Runtime::Ad
